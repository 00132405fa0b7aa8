// The item row's select button: an owned item goes into its slot of the save (or comes out
// again), the window's equipped slots show it, and the hero's weapon in hand is rebuilt.
#include "engine/content/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "player/base_player.h"
#include "player/effects/change_bar.h"
#include "player/guns/base_gun.h"
#include "player/melee/base_wapon.h"
#include "player/player_controller.h"
#include "shop/backpack/back_pack_ui_manager.h"
#include "shop/rows/shop_item_ui.h"
#include "shop/shop_common.h"

namespace game {
namespace {

// A path of child names, resolved by FindChild from the panel that BasketSlot climbs to. Both this
// text and the number of steps up depend on how the panel is built.
constexpr const char* kBasket = "子武器列表容器/容器";
constexpr int kBasketUp = 3;  ///< Parents from a row up to the panel that holds the basket.
// The values are child positions under the basket, so their order must follow the order of its
// children. Button_OnClick_Upgrade passes the first four as bare numbers, 0 to 3, and has to
// change with them.
enum BasketSlot { kBigGunSlot = 0, kSmallGunSlot = 1, kBombSlot = 2, kMedicineSlot = 3, kArmourSlot = 4 };

// The three tests plug into DeselectSiblings, which has already compared the kinds. Bombs, armour
// and medicine have one slot per kind, so any row passes; guns have two slots and need the split
// below.
bool SameKind(const ShopItemUI&, int) { return true; }
bool SmallGunRow(const ShopItemUI& row, int) { return IsSmallGun(row.Item_Id); }
bool BigGunRow(const ShopItemUI& row, int) { return !IsSmallGun(row.Item_Id); }

/// The template among the hero's weapons whose gun (or melee weapon) has `id`; the last wins.
eng::TemplatePath WeaponTemplate(PlayerController& pc, int id, bool gun) {
  // Stays empty when no template matches, and the caller then stores that empty path as the hero's
  // weapon.
  eng::TemplatePath found;
  auto& templates = pc.world().Service<eng::Templates>();
  // Walks a copy of the list, so nothing that happens to pc.wapons during a load can upset the
  // loop.
  for (const eng::TemplatePath& path : std::vector<eng::TemplatePath>(pc.wapons)) {
    eng::GameObject* original = templates.Load(path.path);
    if (!original) continue;
    if (gun) {
      if (auto* g = original->GetComponent<BaseGun>(); g && g->wapon_id == id) found = path;
    } else if (auto* w = original->GetComponent<BaseWapon>(); w && w->wapon_id == id) {
      found = path;
    }
  }
  return found;
}

}  // namespace

// Takes the mark off the rows that compete for the same slot. It changes the rows alone, not the
// save, whose slot the caller overwrites. Choosing a big gun leaves the chosen small gun's row
// marked, because BigGunRow turns that row down.
void ShopItemUI::DeselectSiblings(bool (*sameSlot)(const ShopItemUI&, int id)) {
  eng::GameObject* parent = gameObject().parent();
  if (!parent) return;
  for (const auto& child : parent->children()) {
    auto* row = child->GetComponent<ShopItemUI>();
    // A row that has not been filled yet still has an empty kind and is passed over here too.
    if (!row || row == this || row->currentObjectType_ != currentObjectType_ || row->Item_Id == Item_Id) continue;
    if (!sameSlot(*row, Item_Id)) continue;
    row->isSelected_ = false;
    Show(row->SelectedStatus.get(), false);
  }
}

// Toggles the row. It serves the button and also SelectIfEquipped, which runs it while a row is
// being filled, so it has to work without a hero in the world. An item without a bag entry changes
// nothing.
void ShopItemUI::Button_OnClick_SelectItem() {
  MemeryData& data = SaveData();
  if (!BagEntry(data, Item_Id)) return;
  const std::string& kind = currentObjectType_;
  // With the flag forced to false, the flip below gives true, so a second click equips the weapon
  // again.
  if (kind == "stell") isSelected_ = false;  // A melee row is never taken off.
  PlayerController* pc = world().FindObjectOfType<PlayerController>();
  BasePlayer* player = world().FindObjectOfType<BasePlayer>();
  const ConfigTables& tables = Tables();
  const std::string key = std::to_string(Item_Id);

  isSelected_ = !isSelected_;
  Show(SelectedStatus.get(), isSelected_);
  if (ItemType == Type::Shop) Show(SelectedStatusText.get(), false);

  if (isSelected_) {
    if (kind == "gun" && IsSmallGun(Item_Id)) {
      DeselectSiblings(SmallGunRow);
      data.curSmallGun.reset();
      if (pc) pc->smallGun = WeaponTemplate(*pc, Item_Id, true);
      data.curSmallGun = tables.FindGun(Item_Id);  // A copy: the table stays as it is.
    } else if (kind == "gun") {
      DeselectSiblings(BigGunRow);
      data.curBigGun.reset();
      if (pc) pc->bigGun = WeaponTemplate(*pc, Item_Id, true);
      data.curBigGun = tables.FindGun(Item_Id);
    } else if (kind == "bomb") {
      DeselectSiblings(SameKind);
      data.waponBomb = tables.FindBomb(Item_Id);
    } else if (kind == "stell") {
      // Melee weapons come from the owned records of the save, not from the tables. If there is no
      // such record, the weapon already in the slot stays.
      if (const Weapon_Stell* owned = data.playerStells ? data.playerStells->Find(key) : nullptr) data.stell = *owned;
      if (pc) pc->stellWapon = WeaponTemplate(*pc, Item_Id, false);
    } else if (kind == "ammor") {
      DeselectSiblings(SameKind);
      // The player is refreshed once with the slot empty and once with the new armour in it, the
      // same off and on that UpgradeArmour uses. An item without a record leaves the armour off.
      data.curAmmor.reset();
      if (player) player->SetAmmorCloth();
      if (const Item* item = tables.FindItem(Item_Id)) data.curAmmor = *item;
      if (player) player->SetAmmorCloth();
    } else if (kind == "medicine") {
      DeselectSiblings(SameKind);
      if (const Item* item = tables.FindItem(Item_Id)) data.curMedicine = *item;
    } else {
      Show(SelectedStatus.get(), false);
    }
    auto* window = world().FindObjectOfType<BackPackUIManager>();
    // The tip must still be showing for the tutorial to move on. It is hidden first, so selecting
    // the item again does not repeat the step.
    if (guidetip && guidetip->activeSelf() && guideType == BackPackUIManager::kShopGuide) {
      guidetip->SetActive(false);
      if (window) window->ShowGuideNext();
      if (eng::GameObject* mask = gameObject().FindChild(kTutorialMask)) mask->transform().SetAsLastSibling();
    } else if (guidetip && guidetip->activeSelf() && guideType == BackPackUIManager::kChangeWeaponGuide) {
      guidetip->SetActive(false);
      if (window) window->GuideChangeWeaponOver();
    }
  } else {
    if (kind == "gun") {
      // A slot is emptied only if it still holds this item; a different gun chosen since then
      // stays equipped.
      if (data.curBigGun && data.curBigGun->Item_Id == Item_Id) data.curBigGun.reset();
      if (data.curSmallGun && data.curSmallGun->Item_Id == Item_Id) data.curSmallGun.reset();
    } else if (kind == "bomb") {
      data.waponBomb.reset();
    } else if (kind == "ammor") {
      if (data.curAmmor && data.curAmmor->Item_Id == Item_Id) {
        data.curAmmor.reset();
        if (player) player->SetAmmorCloth();
      }
    } else if (kind == "medicine") {
      if (data.curMedicine && data.curMedicine->Item_Id == Item_Id) data.curMedicine.reset();
    } else if (kind != "stell") {
      Show(SelectedStatus.get(), false);
    }
  }
  // Reads isSelected_ to fill or clear the slot, so it has to come after the flip. The save and
  // the basket are done before the hero is looked at.
  SetItemIntoBasket();
  if (!pc) return;
  EquipHand();
  PlayClick();
}

// Settles which weapon is in hand after the save has changed. The current kind stays if its slot
// is filled, otherwise the other gun is taken, then melee. With a small gun in hand, its slot just
// emptied and a big gun equipped, the type becomes BigGun and the id that gun's.
void ShopItemUI::EquipHand() {
  PlayerController* pc = world().FindObjectOfType<PlayerController>();
  if (!pc) return;
  MemeryData& data = SaveData();
  using Kind = PlayerController::CurWaponType;
  int chosen = data.stell ? data.stell->Item_Id : 0;
  // These two read their slot without a test, so call them only where the slot is known to be
  // filled. The melee one copes with an empty slot and gives id 0.
  auto big = [&] { chosen = data.curBigGun->Item_Id; pc->curWaponType = Kind::BigGun; };
  auto small = [&] { chosen = data.curSmallGun->Item_Id; pc->curWaponType = Kind::SmallGun; };
  auto melee = [&] { chosen = data.stell ? data.stell->Item_Id : 0; pc->curWaponType = Kind::StellWapn; };
  switch (pc->curWaponType) {
    case Kind::SmallGun:
      if (data.curSmallGun) small();
      else if (data.curBigGun) big();
      else melee();
      break;
    case Kind::BigGun:
      if (data.curBigGun) big();
      else if (data.curSmallGun) small();
      else melee();
      break;
    // With melee in hand, equipping a gun fills its slot but does not draw it.
    case Kind::StellWapn: melee(); break;
  }
  // The type and the id must both be set before SetCurGun is called.
  pc->curWaponId = chosen;
  pc->is_changeBullet = false;
  if (pc->changeBar) pc->changeBar->gameObject().SetActive(false);
  pc->SetCurGun();
  // Cleared last, so SetCurGun still runs with the old template paths in place.
  if (!data.curBigGun) pc->bigGun = {};
  if (!data.curSmallGun) pc->smallGun = {};
}

// Gives null when the row has too few parents, the panel has no basket or the index is out of
// range. Callers take that as a row without a basket.
eng::GameObject* ShopItemUI::BasketSlot(int index) const {
  eng::GameObject* up = &gameObject();
  for (int i = 0; i < kBasketUp && up; ++i) up = up->parent();
  eng::GameObject* basket = up ? up->FindChild(kBasket) : nullptr;
  if (!basket || index < 0 || index >= static_cast<int>(basket->children().size())) return nullptr;
  return basket->children()[index].get();
}

// The number sits on the first child of the slot's icon. If any link of that chain is absent, the
// count is left alone.
void ShopItemUI::SetBasketCount(int index, int count) const {
  eng::GameObject* slot = BasketSlot(index);
  if (!slot || slot->children().empty()) return;
  eng::GameObject* icon = slot->children().front().get();
  if (icon->children().empty()) return;
  if (auto* text = icon->children().front()->GetComponent<eng::ui::Text>()) text->SetText(std::to_string(count));
}

void ShopItemUI::SetItemIntoBasket() {
  MemeryData& data = SaveData();
  const std::string& kind = currentObjectType_;
  int index = 0;
  std::optional<int> count;
  if (kind == "gun") {
    index = IsSmallGun(Item_Id) ? kSmallGunSlot : kBigGunSlot;
    // A gun's rounds are a bag item of their own, with the gun's id times kAmmoPerGun as its id.
    // The slot therefore shows rounds, not guns; PackLimitReached divides to get back to the gun.
    count = BagQty(data, Item_Id * kAmmoPerGun);
  } else if (kind == "bomb" || kind == "medicine") {
    index = kind == "bomb" ? kBombSlot : kMedicineSlot;
    count = BagQty(data, Item_Id);
  } else if (kind == "ammor") {
    // Armour leaves the count unset, so no number is written for it.
    index = kArmourSlot;
  } else {
    return;
  }
  eng::GameObject* slot = BasketSlot(index);
  if (!slot || slot->children().empty()) return;  // A row without a basket (the second panel).
  eng::GameObject* iconObject = slot->children().front().get();
  auto* icon = iconObject->GetComponent<eng::ui::Image>();
  const eng::PicturePath picture = SearchSubImg();
  if (icon && kind != "gun" && kind != "ammor") icon->sprite = picture;
  if (count) SetBasketCount(index, *count);
  if (!icon) return;
  if (isSelected_) {
    icon->sprite = picture;
    // An item without an icon picture hides the icon object instead of showing a blank one.
    iconObject->SetActive(!picture.empty());
  } else {
    icon->sprite = {};
    icon->SetPicture(nullptr);
    iconObject->SetActive(false);
  }
}

eng::PicturePath ShopItemUI::SearchSubImg() const { return ItemIcon(Item_Id); }

}  // namespace game
