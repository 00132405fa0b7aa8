// A cell of the mission book's picture page (an enemy met in a passed scene) and the window that
// tells of it when the cell is pressed.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/picture.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/records/config_records.h"

#include <string_view>

namespace game {

class PicItem final : public eng::Component {
 public:
  static constexpr const char* kPictureFolder = "Images/Pic/";
  static constexpr const char* kNoPicture = "none";

  static void Describe(eng::Type<PicItem>& type);

  /// Keeps the record and shows its picture.
  void InitItem(const PicItemConf& param);
  /// The record's picture under "Images/Pic/"; empty for "none" and for a name that would leave
  /// the folder.
  eng::PicturePath SearchItemPic() const;
  /// The cell's button: the open book shows the record's detail window.
  void ShowDesc();

  const PicItemConf& conf() const { return conf_; }

  eng::Ref<eng::ui::Image> picImg;

 private:
  PicItemConf conf_;
};

class PicDialogWindow final : public eng::Component {
 public:
  static void Describe(eng::Type<PicDialogWindow>& type);

  /// Shows `picture` and the record's name and description in the player's language ("curLan"
  /// "cn", "en" or "tw"; any other value keeps the texts).
  void LoadData(const PicItemConf& piConf, const eng::PicturePath& picture);
  void ClickClose();

  eng::Ref<eng::ui::Image> iconImg;
  eng::Ref<eng::ui::Text> name;
  eng::Ref<eng::ui::Text> desc;
};

/// A side mission's detail: its Chinese name and description, whatever the language.
class MissionDialogWindow final : public eng::Component {
 public:
  static void Describe(eng::Type<MissionDialogWindow>& type);

  void LoadData(int sysmid);
  void OnCloseClicked();

  eng::Ref<eng::ui::Text> title;
  eng::Ref<eng::ui::Text> Content;
  eng::Ref<eng::GameObject> Button;
};

}  // namespace game
