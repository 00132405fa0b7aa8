// One row of the backpack's bag panel or crafting panel: an item's texts, quantity and icon.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/records/config_records.h"
#include "services/records/memery_records.h"

#include <string>

namespace game {

class PlayerBagItem final : public eng::Component {
 public:
  static constexpr const char* kBagIconFolder = "Images/Prop/";

  static void Describe(eng::Type<PlayerBagItem>& type);

  PlayerBagItem() = default;
  /// Copies an item record's id, texts, type and recipe, and its icon name.
  void CopyFrom(const Item& item);

  /// Fills the row from a bag entry: the item record's texts and icon, the entry's quantity.
  void Load(const PlayerBagItemSave& item);
  /// The Chinese texts when the game setting's language is "CN", else the English ones.
  const std::string& Name() const;
  const std::string& Desc() const;
  /// The row's own copy only; the bag is not touched.
  void Get(int qty) { Qty += qty; }
  void Use(int qty) { Qty -= qty; }
  void OnSelected();
  void OnCombineItemSelected();
  const std::string& IconFile() const { return iconFile_; }

  int Item_Id = 0;
  std::string CN_Name, EN_Name, CN_Desc, EN_Desc, TW_Name, TW_Desc;
  std::string Type;
  std::string Formula, Effect;
  int Qty = 0;
  eng::Ref<eng::ui::Text> QtyText;
  eng::Ref<eng::ui::Image> Icon;

 protected:
  void OnCreate() override;

 private:
  std::string iconFile_;
};

}  // namespace game
