// The bag row: filled from a bag entry and the item table, and its two buttons.
#include "shop/backpack/player_bag_item.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "services/config_manager.h"
#include "shop/backpack/back_pack_ui_manager.h"
#include "shop/shop_common.h"

namespace game {
namespace {
// Fills a row's own fields from a bag entry and its item record, and passes the row's presses on
// to the window. Load finds the record by id and lets CopyFrom take the texts, recipe and icon
// name, while the entry supplies the id and the quantity. Both press methods look the window up in
// the world each time and hand it this row.
constexpr const char* kChineseSetting = "CN";
}

void PlayerBagItem::Describe(eng::Type<PlayerBagItem>& type) {
  type.Field("Item_Id", &PlayerBagItem::Item_Id)
      .Field("CN_Name", &PlayerBagItem::CN_Name)
      .Field("EN_Name", &PlayerBagItem::EN_Name)
      .Field("CN_Desc", &PlayerBagItem::CN_Desc)
      .Field("EN_Desc", &PlayerBagItem::EN_Desc)
      .Field("TW_Name", &PlayerBagItem::TW_Name)
      .Field("TW_Desc", &PlayerBagItem::TW_Desc)
      .Field("Type", &PlayerBagItem::Type)
      .Field("Formula", &PlayerBagItem::Formula)
      .Field("Effect", &PlayerBagItem::Effect)
      .Field("Qty", &PlayerBagItem::Qty)
      .Field("QtyText", &PlayerBagItem::QtyText)
      .Field("Icon", &PlayerBagItem::Icon)
      .Field("IconFile", &PlayerBagItem::iconFile_)
      .Action("OnSelected", &PlayerBagItem::OnSelected)
      .Action("OnCombineItemSelected", &PlayerBagItem::OnCombineItemSelected);
}

// Leaves `Qty` alone, since a record describes the item and not how many the player has.
void PlayerBagItem::CopyFrom(const Item& item) {
  Item_Id = item.Item_Id;
  CN_Name = item.CN_Name;
  EN_Name = item.EN_Name;
  CN_Desc = item.CN_Desc;
  EN_Desc = item.EN_Desc;
  TW_Name = item.TW_Name;
  TW_Desc = item.TW_Desc;
  Type = item.Type;
  Formula = item.Formula;
  Effect = item.Effect;
  iconFile_ = item.Icon;
}

void PlayerBagItem::Load(const PlayerBagItemSave& item) {
  const Item* record = Tables().FindItem(item.Item_Id);
  Item_Id = item.Item_Id;
  // Without a record the row keeps its new id, but its texts and quantity stay as they were and
  // only the icon is hidden.
  if (!record) {
    eng::log::Error("{}: bag item {} has no record in config/items; shown without texts", Path(), item.Item_Id);
    if (Icon) Icon->SetEnabled(false);
    return;
  }
  CopyFrom(*record);
  Qty = item.Qty.Get();
  if (QtyText) QtyText->SetText(std::to_string(Qty));
  if (!Icon) return;
  // Named from the bundled table, never from anything the save holds.
  const eng::PicturePath icon = IconIn(*record, kBagIconFolder);
  // An empty path and the no-icon picture both count as nothing to show. The sprite and the
  // picture are then cleared, so a row that is loaded again does not keep the former item's image.
  const bool shown = !icon.empty() && icon.path != kNoIconPicture;
  Icon->sprite = shown ? icon : eng::PicturePath{};
  if (!shown) Icon->SetPicture(nullptr);
  Icon->SetEnabled(shown);
}

void PlayerBagItem::OnCreate() {
  if (QtyText) QtyText->SetText(std::to_string(Qty));
}

const std::string& PlayerBagItem::Name() const {
  // Only the exact setting "CN" picks Chinese; the TW texts are copied into the row but not chosen
  // here.
  return Tables().gameSetting.DefaultLanguage == kChineseSetting ? CN_Name : EN_Name;
}

const std::string& PlayerBagItem::Desc() const {
  return Tables().gameSetting.DefaultLanguage == kChineseSetting ? CN_Desc : EN_Desc;
}

void PlayerBagItem::OnSelected() {
  if (auto* window = world().FindObjectOfType<BackPackUIManager>()) window->OnBackPackItemSelected(this);
}

void PlayerBagItem::OnCombineItemSelected() {
  if (auto* window = world().FindObjectOfType<BackPackUIManager>()) window->OnCombineItemSelected(this);
}

}  // namespace game
