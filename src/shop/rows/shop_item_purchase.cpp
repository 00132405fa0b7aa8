// The item row's filling, prices and purchase: a shop row sells levelled goods (guns, armour)
// once and then upgrades them, and stackable goods by the pack; an own-item row only shows.
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/utf8.h"
#include "services/mission_service.h"
#include "player/base_player.h"
#include "services/config_manager.h"
#include "services/event_service.h"
#include "services/events.h"
#include "shop/backpack/back_pack_ui_manager.h"
#include "shop/entrances/shop_ui_controller.h"
#include "shop/rows/shop_item_ui.h"
#include "shop/shop_common.h"
#include "story/props/item_grant.h"

#include <map>
#include <optional>

namespace game {
namespace {

constexpr float kTipBesideSelect = 85;   ///< Tip beside the select button, change-weapon tutorial.
constexpr float kTipBesideBuy = 75;      ///< Tip beside the buy button.
constexpr float kTipRowY = 22;
const eng::Color kLevelOffColor{0.45f, 0.45f, 0.5f, 1};

const LangText kBuyCaption{"购买", "Buy", "購買"};
const LangText kUpgradeCaption{"升级", "Upgrade", "升級"};

/// Effects of bombs and medicine that the tables do not hold: the fire and flash bombs' kinds,
/// and what a dose heals (the hero's own fixed amounts, not the item table's figures).
std::optional<std::string> FixedText(int itemId) {
  // Built once, while the language is picked at each call. FixedEffectText asks here first, so for
  // these ids the bomb table is not read.
  static const std::map<int, LangText> texts = {{120, {"燃烧", "Burning", "燃燒"}}, {121, {"眩晕", "Dizzy", "眩暈"}},
                                                {127, {"100", "100", "100"}},       {130, {"240", "240", "240"}},
                                                {131, {"600", "600", "600"}}};
  auto it = texts.find(itemId);
  if (it == texts.end()) return std::nullopt;
  return it->second.CurrentOrEmpty();
}

}  // namespace

// Collects the longest name per language over all shop goods, since a row can be filled with any
// of them. The three results may come from different items.
std::vector<IShownTexts::Shown> ShopItemUI::ShownTexts() const {
  LangText longest;
  auto keep = [](std::string& kept, const std::string& name) {
    // Compares decoded characters, not bytes: a common Chinese character takes three bytes in
    // UTF-8, so byte counts would overrate those names. Of two equally long names the first is
    // kept.
    if (eng::ui::DecodeUtf8(name).size() > eng::ui::DecodeUtf8(kept).size()) kept = name;
  };
  const ConfigTables& tables = ConfigManager::Instance()->tables();
  for (const ShopItem& good : tables.ShopItems)
    if (const Item* item = tables.FindItem(good.Item_Id)) {
      keep(longest.cn, item->CN_Name);
      keep(longest.en, item->EN_Name);
      keep(longest.tw, item->TW_Name);
    }
  return {{Name, longest}};
}

void ShopItemUI::Describe(eng::Type<ShopItemUI>& type) {
  // The strings below are the registered names of the fields and actions. Renaming a member in C++
  // is harmless while its string stays; changing the string breaks whatever refers to it. Run-time
  // state such as the prices and the selection is not registered.
  type.Implements<IShownTexts>();
  type.Field("Item_Id", &ShopItemUI::Item_Id)
      .Field("Name", &ShopItemUI::Name)
      .Field("Desc", &ShopItemUI::Desc)
      .Field("Gold", &ShopItemUI::Gold)
      .Field("Diamond", &ShopItemUI::Diamond)
      .Field("Level", &ShopItemUI::Level)
      .Field("GoldContainer", &ShopItemUI::GoldContainer)
      .Field("DiamondContainer", &ShopItemUI::DiamondContainer)
      .Enum("ItemType", &ShopItemUI::ItemType, {{"MyWeapon", Type::MyWeapon}, {"Shop", Type::Shop}})
      .Field("BtnSelectItem", &ShopItemUI::BtnSelectItem)
      .Field("BtnUpgradeItem", &ShopItemUI::BtnUpgradeItem)
      .Field("SelectedStatus", &ShopItemUI::SelectedStatus)
      .Field("BG_Price", &ShopItemUI::BG_Price)
      .Field("Price_Container", &ShopItemUI::Price_Container)
      .Field("ShopItemImage", &ShopItemUI::ShopItemImage)
      .Field("attackPower_Container", &ShopItemUI::attackPower_Container)
      .Field("SelectedStatusText", &ShopItemUI::SelectedStatusText)
      .Field("medicineHp", &ShopItemUI::medicineHp)
      .Field("armHp", &ShopItemUI::armHp)
      .Field("gunAttack", &ShopItemUI::gunAttack)
      .Field("BombAttack", &ShopItemUI::BombAttack)
      .Field("guidetip", &ShopItemUI::guidetip)
      .Field("guideType", &ShopItemUI::guideType)
      .Field("BtnUpgradeText", &ShopItemUI::BtnUpgradeText)
      .Field("levelOnColor", &ShopItemUI::levelOnColor)
      .Action("Button_OnClick_Upgrade", &ShopItemUI::Button_OnClick_Upgrade)
      .Action("Button_OnClick_SelectItem", &ShopItemUI::Button_OnClick_SelectItem)
      .Action("HidePricingDetails", &ShopItemUI::HidePricingDetails)
      .Action("LoadImageAndIcon", &ShopItemUI::LoadImageAndIcon);
}

// --- start-up ------------------------------------------------------------------------------------

void ShopItemUI::OnStart() {
  // The own-item filling does not set this, yet its SetCaption reads it. The 0 passed to either
  // filling keeps the Item_Id the row already has.
  purchaseType_ = kPurchase;
  if (ItemType == Type::Shop)
    LoadDataForShop(0);
  else
    LoadDataForMyWeapon(0);
  if (!guidetip) return;
  if (guideType == BackPackUIManager::kChangeWeaponGuide && SelectedStatus) {
    const eng::Vec3 at = SelectedStatus->transform().localPosition();
    // The tip takes its x from the button and a fixed height: a button at x 100 puts it at 185.
    // The button is then moved to the end of the sibling list and the tip after it, so the tip
    // ends up last.
    guidetip->transform().SetLocalPosition(eng::Vec3(at.x + kTipBesideSelect, kTipRowY, SelectedStatus->transform().position().z));
    guidetip->SetActive(true);
    SelectedStatus->transform().SetAsLastSibling();
    guidetip->transform().SetAsLastSibling();
  } else if (guideType >= 1 && guideType <= 4 && BtnUpgradeItem) {
    const eng::Vec3 at = BtnUpgradeItem->transform().localPosition();
    // Here the tip also follows the button's height. It stays up until TutorialStepAfterPurchase
    // or a selection moves or hides it.
    guidetip->transform().SetLocalPosition(eng::Vec3(at.x + kTipBesideBuy, at.y, guidetip->transform().position().z));
    guidetip->SetActive(true);
    guidetip->transform().SetAsLastSibling();
  }
}

// --- filling -------------------------------------------------------------------------------------

const Item* ShopItemUI::FindRecord() {
  const Item* item = Tables().FindItem(Item_Id);
  if (!item) {
    eng::log::Error("{}: item {} has no record in config/items; the row stays empty", Path(), Item_Id);
    return nullptr;
  }
  // The one place where the kind is set. Filling, buying, equipping and DeselectSiblings all
  // branch on it, so a record must be found before any of them can work. When the lookup fails,
  // the former kind stays.
  currentObjectType_ = item->Type;
  return item;
}

// Points into the tables and copies nothing, so the pointers last no longer than the table's
// records. The table's order is kept, and FillStackable relies on it by taking the first entry as
// the pack.
std::vector<const WeaponAttribute*> ShopItemUI::Attributes() const {
  std::vector<const WeaponAttribute*> out;
  for (const WeaponAttribute& a : Tables().WeaponAttribures)
    if (a.Item_Id == Item_Id) out.push_back(&a);
  return out;
}

// Null means the item has no such level. FillLevelled uses that to recognise the highest one.
const WeaponAttribute* ShopItemUI::AttributeAt(int level) const {
  for (const WeaponAttribute* a : Attributes())
    if (a->Level == level) return a;
  return nullptr;
}

void ShopItemUI::Show(eng::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

// Brings back one of the values that BeginFill has hidden. The object is shown even if the text is
// empty or it has no label child.
void ShopItemUI::SetValueText(eng::GameObject* object, const std::string& text) {
  if (!object) return;
  object->SetActive(true);
  if (object->children().empty()) return;
  if (auto* label = object->children().front()->GetComponent<eng::ui::Text>()) label->SetText(text);
}

void ShopItemUI::ShowUpgradeMark(bool shown) {
  if (BtnUpgradeItem && !BtnUpgradeItem->gameObject().children().empty())
    BtnUpgradeItem->gameObject().children().front()->SetActive(shown);
}

// The inner part is the first child of the mark, which is itself the first child of the button;
// changing that nesting breaks both methods.
void ShopItemUI::ShowUpgradeInner(bool shown) {
  if (!BtnUpgradeItem || BtnUpgradeItem->gameObject().children().empty()) return;
  eng::GameObject* mark = BtnUpgradeItem->gameObject().children().front().get();
  if (!mark->children().empty()) mark->children().front()->SetActive(shown);
}

void ShopItemUI::ShowLevelMarks(int count) {
  if (!attackPower_Container || attackPower_Container->children().empty()) return;
  eng::GameObject* marks = attackPower_Container->children().front().get();
  int index = 0;
  // The index moves on only for children with an image, so other children do not shift the count.
  // A count of 3 lights the first three images and dims the rest; 0 dims them all.
  for (const auto& mark : marks->children())
    if (auto* image = mark->GetComponent<eng::ui::Image>()) image->color = index++ < count ? levelOnColor : kLevelOffColor;
}

void ShopItemUI::SetPrices(const WeaponAttribute* attribute, bool showTexts) {
  // A missing attribute makes both prices 0, and Pay lets a price of 0 through. The numbers are
  // stored even when the texts are not to be written.
  goldPrice_ = attribute ? attribute->Cost : 0;
  diamondPrice_ = attribute ? attribute->Diamond : 0;
  if (!showTexts) return;
  if (Gold) Gold->SetText(std::to_string(goldPrice_));
  if (Diamond) Diamond->SetText(std::to_string(diamondPrice_));
}

void ShopItemUI::SetCaption() {
  if (BtnUpgradeText) BtnUpgradeText->SetText((purchaseType_ == kUpgrade ? kUpgradeCaption : kBuyCaption).CurrentOrEmpty());
}

void ShopItemUI::SelectIfEquipped(bool equipped) {
  // Runs the whole click handler, so the save slot, the sibling rows, the basket and the hand are
  // all brought into line. That handler toggles: on a row already selected it would take the item
  // off.
  if (equipped) Button_OnClick_SelectItem();
}

std::string ShopItemUI::FixedEffectText() const {
  // The fixed texts win over the bomb table. Medicine without a fixed text gets an empty string,
  // and so does a bomb whose damage is 0 or less.
  if (std::optional<std::string> fixed = FixedText(Item_Id)) return *fixed;
  // Other bombs: the damage of the bomb table, which the thrown bombs' templates also carry.
  if (currentObjectType_ != "bomb") return std::string();
  const int damage = Tables().FindBomb(Item_Id).Attack_Num;
  return damage > 0 ? std::to_string(damage) : std::string();
}

// Fills a gun or armour row. Owned at level 2, it shows the price of level 3, two lit marks and
// the value of level 2. Not owned, it shows the price and value of level 1 with no mark lit.
void ShopItemUI::FillLevelled(int level, bool owned, eng::GameObject* valueObject, const std::string& valuePrefix) {
  ShowUpgradeInner(false);
  if (owned) {
    purchaseType_ = kUpgrade;
    const WeaponAttribute* next = AttributeAt(level + 1);
    if (next) {
      SetPrices(next, true);
      // An upgrade adds nothing to the bag; it raises the level of the owned record.
      buyNum_ = 0;
      if (BtnUpgradeItem) BtnUpgradeItem->interactable = true;
      ShowUpgradeMark(true);
      ShowUpgradeInner(true);
      Show(Price_Container.get(), true);
    } else {
      // The highest level: nothing left to buy; the prices keep their last values.
      if (BtnUpgradeItem) BtnUpgradeItem->interactable = false;
      ShowUpgradeMark(false);
      Show(Price_Container.get(), false);
    }
  } else {
    purchaseType_ = kPurchase;
    SetPrices(AttributeAt(1), true);
    // One piece is bought, and from then on the row offers upgrades.
    buyNum_ = 1;
    if (BtnUpgradeItem) BtnUpgradeItem->interactable = true;
    ShowUpgradeMark(false);
    Show(Price_Container.get(), true);
  }
  if (Level) Level->gameObject().SetActive(false);
  Show(attackPower_Container.get(), true);
  ShowLevelMarks(owned ? level : 0);
  // The value is that of the level in hand, not of the level being sold. A level without an
  // attribute shows 0.
  const WeaponAttribute* current = AttributeAt(owned ? level : 1);
  SetValueText(valueObject, valuePrefix + std::to_string(current ? current->Attack_Num : 0));
}

void ShopItemUI::FillStackable(eng::GameObject* valueObject, const std::string& value) {
  purchaseType_ = kPurchase;
  ShowUpgradeInner(false);
  const auto attributes = Attributes();
  // The first attribute describes the pack, with Duration as its size. A Duration of 20 shows "x
  // 20", and a purchase adds 20 to the bag. Without an attribute the size and both prices are 0.
  const WeaponAttribute* pack = attributes.empty() ? nullptr : attributes.front();
  if (Level) {
    Level->gameObject().SetActive(true);
    Level->SetText("x " + std::to_string(pack ? pack->Duration : 0));
  }
  Show(attackPower_Container.get(), false);
  SetPrices(pack, true);
  buyNum_ = pack ? pack->Duration : 0;
  if (BtnUpgradeItem) BtnUpgradeItem->interactable = true;
  ShowUpgradeMark(currentObjectType_ == "bomb");
  Show(Price_Container.get(), true);
  if (valueObject) SetValueText(valueObject, value);
}

void ShopItemUI::ShowPriceContainers() {
  // Gold goes first: with a gold price of 500 and a diamond price of 5, the row shows gold, and
  // Pay takes gold by the same test. Keep the two tests alike, or the row would show one currency
  // and charge the other.
  const bool gold = goldPrice_ >= 1;
  Show(GoldContainer.get(), gold);
  Show(DiamondContainer.get(), !gold);
  if (guideType <= 0) return;
  // The one row a tutorial points at is free.
  goldPrice_ = diamondPrice_ = 0;
  if (Gold) Gold->SetText("0");
  if (Diamond) Diamond->SetText("0");
  Show(GoldContainer.get(), true);
  Show(DiamondContainer.get(), false);
}

const Item* ShopItemUI::BeginFill(int itemId, bool& owned) {
  // Zero or less keeps the present item, which is how OnStart and AfterPurchase refill a row.
  if (itemId > 0) Item_Id = itemId;
  const Item* item = FindRecord();
  if (!item) return nullptr;
  if (auto name = MissionService::ItemName(*item); name && Name) Name->SetText(*name);
  // Written only once the record is found, so callers start it at false. It tells of the bag entry
  // alone; guns and armour are also checked for their own record.
  owned = BagEntry(SaveData(), Item_Id) != nullptr;
  // A row may be refilled with an item of another kind, so the value shown for the last one must
  // go first.
  for (eng::GameObject* value : {medicineHp.get(), armHp.get(), gunAttack.get(), BombAttack.get()}) Show(value, false);
  return item;
}

// Fills a selling row, at the start and again after each purchase. The kind's filling comes first,
// because the price containers and the caption read the prices and the purchase type it leaves
// behind. An item without a record returns early.
void ShopItemUI::LoadDataForShop(int itemId) {
  bool owned = false;
  if (!BeginFill(itemId, owned)) return;
  MemeryData& data = SaveData();
  const std::string key = std::to_string(Item_Id);
  const std::string& kind = currentObjectType_;
  if (kind == "gun") {
    const Weapon_Gun* gun = data.playerGuns ? data.playerGuns->Find(key) : nullptr;
    // Both the bag entry and the gun record are needed to offer an upgrade; with either one absent
    // the gun is sold as new.
    FillLevelled(gun ? gun->Level : 0, owned && gun, gunAttack.get(), "");
    Show(attackPower_Container.get(), true);
    const bool equipped = (data.curSmallGun && data.curSmallGun->Item_Id == Item_Id) ||
                          (data.curBigGun && data.curBigGun->Item_Id == Item_Id);
    // The last condition matters because the row is refilled after a purchase: without it,
    // upgrading the equipped gun would toggle it off.
    SelectIfEquipped(owned && gun && equipped && !isSelected_);
  } else if (kind == "ammor") {
    const Weapon_Armmor* armour = data.PlayerAmmor ? data.PlayerAmmor->Find(key) : nullptr;
    FillLevelled(armour ? armour->Level : 0, owned && armour, armHp.get(), "+");
    SelectIfEquipped(owned && armour && data.curAmmor && data.curAmmor->Item_Id == Item_Id && !isSelected_);
  } else if (kind == "bomb") {
    FillStackable(BombAttack.get(), FixedEffectText());
    SelectIfEquipped(owned && data.waponBomb && data.waponBomb->Item_Id == Item_Id && !isSelected_);
  } else if (kind == "medicine") {
    FillStackable(medicineHp.get(), FixedEffectText());
    SelectIfEquipped(owned && data.curMedicine && data.curMedicine->Item_Id == Item_Id && !isSelected_);
  } else {
    // Other kinds, bullets among them, are sold by the pack and show no value.
    FillStackable(nullptr, "");
  }
  ShowPriceContainers();
  SetCaption();
  LoadImageAndIcon();
}

void ShopItemUI::LoadDataForMyWeapon(int itemId) {
  // Done before the record is looked up, so a row without one cannot be bought from either.
  if (BtnUpgradeItem) BtnUpgradeItem->interactable = false;
  ShowUpgradeMark(false);
  Show(Price_Container.get(), false);
  bool owned = false;
  const Item* item = BeginFill(itemId, owned);
  if (!item) return;
  SetCaption();
  if (auto desc = ItemDesc(*item); desc && Desc) Desc->SetText(*desc);
  MemeryData& data = SaveData();
  const std::string key = std::to_string(Item_Id);
  const std::string& kind = currentObjectType_;
  if (kind == "gun") {
    const Weapon_Gun* gun = data.playerGuns ? data.playerGuns->Find(key) : nullptr;
    // A gun that is not owned keeps its value hidden, as BeginFill left it.
    if (owned && gun) {
      ShowLevelMarks(gun->Level);
      if (Level) Level->gameObject().SetActive(false);
      const WeaponAttribute* current = AttributeAt(gun->Level);
      SetValueText(gunAttack.get(), std::to_string(current ? current->Attack_Num : 0));
      SelectIfEquipped((data.curSmallGun && data.curSmallGun->Item_Id == Item_Id) ||
                       (data.curBigGun && data.curBigGun->Item_Id == Item_Id));
    }
  } else {
    Show(attackPower_Container.get(), false);
    if (Level) Level->gameObject().SetActive(false);
    if (kind == "bomb") {
      SelectIfEquipped(owned && data.waponBomb && data.waponBomb->Item_Id == Item_Id);
      SetValueText(BombAttack.get(), FixedEffectText());
    } else if (kind == "stell") {
      SelectIfEquipped(owned && data.stell && data.stell->Item_Id == Item_Id);
      // The attack of melee weapons is one fixed text for all of them; no table is read.
      SetValueText(gunAttack.get(), kMeleeAttack);
    } else if (kind == "ammor") {
      SelectIfEquipped(owned && data.curAmmor && data.curAmmor->Item_Id == Item_Id);
      const Weapon_Armmor* armour = data.PlayerAmmor ? data.PlayerAmmor->Find(key) : nullptr;
      // Without an armour record, or an attribute for its level, the row shows "+0".
      const WeaponAttribute* current = armour ? AttributeAt(armour->Level) : nullptr;
      SetValueText(armHp.get(), "+" + std::to_string(current ? current->Attack_Num : 0));
    } else if (kind == "medicine") {
      SelectIfEquipped(owned && data.curMedicine && data.curMedicine->Item_Id == Item_Id);
      SetValueText(medicineHp.get(), FixedEffectText());
    }
  }
  LoadImageAndIcon();
}

void ShopItemUI::LoadImageAndIcon() {
  if (!ShopItemImage) return;
  const eng::PicturePath picture = ShopPicture(Item_Id);
  // An item without a picture keeps the one already on the image.
  if (!picture.empty()) ShopItemImage->sprite = picture;
}

void ShopItemUI::HidePricingDetails(bool hide) {
  Show(BG_Price.get(), !hide);
  Show(Price_Container.get(), !hide);
}

// --- buying --------------------------------------------------------------------------------------

bool ShopItemUI::PackLimitReached(int bagQty) const {
  // A round's item id is its gun's id times kAmmoPerGun, so the division finds the gun whose
  // Bullet_Num is the cap. Reaching the cap is refused already: with a cap of 300 and 270 in the
  // bag, a pack of 30 does not go through.
  if (currentObjectType_ == "bullet") {
    const int cap = Tables().FindGun(Item_Id / kAmmoPerGun).Bullet_Num.Get();
    return bagQty + buyNum_ >= cap;
  }
  // Here the limit itself may be reached: 988 and a pack of 10 make 998 and pass, while 989 and 10
  // are refused.
  return bagQty + buyNum_ > kPackLimit;
}

// True means the money is already taken, so every check that can refuse a purchase belongs before
// the call. On false the balance is untouched and the player has been told.
bool ShopItemUI::Pay() {
  MemeryPlayer& player = SavedPlayer();
  // A free item, with both prices 0, comes through here and costs nothing.
  if (goldPrice_ < 1) {
    if (player.diamond < diamondPrice_) {
      ShowNotEnoughtMoney(kDiamondMoney);
      return false;
    }
    player.diamond -= diamondPrice_;
    return true;
  }
  if (player.Gold.Get() < goldPrice_) {
    ShowNotEnoughtMoney(kGoldMoney);
    return false;
  }
  player.Gold.Add(-goldPrice_);
  return true;
}

void ShopItemUI::Button_OnClick_Upgrade() {
  MemeryData& data = SaveData();
  // A copy, because the refill inside AfterPurchase writes currentObjectType_ again.
  const std::string kind = currentObjectType_;
  const std::string key = std::to_string(Item_Id);
  if (purchaseType_ == kPurchase) {
    // Tested before Pay, so a refused pack costs nothing. An item not yet in the bag has no entry
    // and skips the test.
    if (const PlayerBagItemSave* entry = BagEntry(data, Item_Id); entry && PackLimitReached(entry->Qty.Get())) {
      ShowCannotCarryMore();
      return;
    }
    if (!Pay()) return;
    if (kind == "gun" || kind == "ammor") {
      // The bag entry and the owned record at level 1, a copy of the table's gun with the rounds
      // the bag already holds for it.
      GrantItem(Item_Id, buyNum_, Path());
    } else if (PlayerBagItemSave* entry = MissionService::AddToBag(Item_Id, buyNum_)) {
      if (kind == "bullet") {
        MissionService::SyncAmmunition(Item_Id / kAmmoPerGun, *entry);
        const int qty = entry->Qty.Get();
        // A basket slot shows the rounds of the equipped gun, so the number changes only if these
        // rounds belong to it. Rounds for a gun not in use go to the bag, and SetItemIntoBasket
        // reads them when that gun is selected.
        if (data.curBigGun && data.curBigGun->Item_Id * kAmmoPerGun == Item_Id) SetBasketCount(0, qty);
        else if (data.curSmallGun && data.curSmallGun->Item_Id * kAmmoPerGun == Item_Id) SetBasketCount(1, qty);
      } else if ((kind == "medicine" && data.curMedicine && data.curMedicine->Item_Id == Item_Id) ||
                 (kind == "bomb" && data.waponBomb && data.waponBomb->Item_Id == Item_Id)) {
        // The same positions as kMedicineSlot and kBombSlot in the equipping code.
        const int slot = kind == "medicine" ? 3 : 2;
        if (eng::GameObject* object = BasketSlot(slot); object && !object->children().empty())
          if (auto* icon = object->children().front()->GetComponent<eng::ui::Image>()) icon->sprite = SearchSubImg();
        SetBasketCount(slot, entry->Qty.Get());
      }
    }
  } else {
    // No limit test here: an upgrade puts nothing in the bag.
    if (!Pay()) return;
    if (kind == "gun") {
      if (Weapon_Gun* gun = data.playerGuns ? data.playerGuns->Find(key) : nullptr) ++gun->Level;
    } else if (kind == "ammor") {
      UpgradeArmour();
    }
  }
  // Refusals have returned by now, so the refill, the gold event and the tutorial step follow a
  // paid purchase.
  AfterPurchase(kind);
}

void ShopItemUI::UpgradeArmour() {
  MemeryData& data = SaveData();
  Weapon_Armmor* armour = data.PlayerAmmor ? data.PlayerAmmor->Find(std::to_string(Item_Id)) : nullptr;
  if (!armour) return;
  // Raised first: from here on Level is the new level and Level - 1 the one the player has been
  // wearing.
  ++armour->Level;
  BasePlayer* player = world().FindObjectOfType<BasePlayer>();
  // Armour that is not worn needs no more than the new level in the save.
  if (!player || !data.curAmmor || data.curAmmor->Item_Id != Item_Id) return;
  const WeaponAttribute* before = AttributeAt(armour->Level - 1);
  // Full health before the upgrade is the base health plus the old level's bonus. With a base of
  // 100 and a bonus of 20, a player at 120 counts as full and takes the branch below; one at 90
  // just has the armour refreshed.
  const int fullBefore = Tables().gameSetting.Player_Health + (before ? before->Attack_Num : 0);
  if (SavedPlayer().CurHp.Get() >= fullBefore) {
    // At full health: off and on again, so the player ends at the new full health.
    data.curAmmor.reset();
    player->SetAmmorCloth();
    if (const Item* item = Tables().FindItem(Item_Id)) data.curAmmor = *item;
    player->SetAmmorCloth();
  } else {
    player->SetAmmorCloth();
  }
}

void ShopItemUI::AfterPurchase(const std::string&) {
  // The refill reads the new save: a bought gun turns into an upgrade offer, and one raised to
  // level 3 now shows the price of level 4. The tutorial step runs last, on the refilled row.
  LoadDataForShop(0);
  EventService::Instance().GetEvent<UIGoldEvent>().Publish();
  PlayClick();
  TutorialStepAfterPurchase();
}

void ShopItemUI::TutorialStepAfterPurchase() {
  eng::GameObject* mask = gameObject().FindChild(kTutorialMask);
  auto* window = world().FindObjectOfType<BackPackUIManager>();
  switch (guideType) {
    case 1:
      // The item is bought and the next step is to select it, so the tip moves from the buy button
      // to the select mark and stays visible.
      if (guidetip && SelectedStatus) {
        const eng::Vec3 at = SelectedStatus->transform().localPosition();
        guidetip->transform().SetLocalPosition(eng::Vec3(at.x, kTipRowY, SelectedStatus->transform().position().z));
      }
      // The mask goes to the end of the sibling list first and the select button after it;
      // swapped, the mask would come after the button.
      if (mask) mask->transform().SetAsLastSibling();
      if (BtnSelectItem) BtnSelectItem->transform().SetAsLastSibling();
      break;
    case 3:
      if (window) window->ShowGuideNext();
      if (mask) mask->transform().SetAsLastSibling();
      Show(guidetip.get(), false);
      break;
    case 2:
    case 4:
      // Counts down from kTutorialPurchases: the first four purchases leave the tip up, and the
      // fifth brings the count to 0 and ends the step.
      if (--guideBuyCount_ > 0) break;
      if (mask) mask->transform().SetAsLastSibling();
      if (window) window->GuideBuyBulletOver();
      Show(guidetip.get(), false);
      break;
    default: break;
  }
}

void ShopItemUI::ShowNotEnoughtMoney(int moneyType) {
  eng::log::Info("{}", moneyType == kGoldMoney ? "金币不足" : "钻石不足");
  // The backpack window is asked first; the second shop panel is tried only if no such window is
  // in the world. With neither, the shortage appears in the log alone.
  if (auto* window = world().FindObjectOfType<BackPackUIManager>()) {
    window->ShowNotEnoughGold();
    return;
  }
  // The second shop panel has no tip of its own: its message box tells the shortage.
  if (auto* panel = world().FindObjectOfType<ShopUIController>()) panel->OpenDialog_Purchase_NoMoney();
}

void ShopItemUI::ShowCannotCarryMore() {
  // The same order as for missing money: the backpack window, then the second panel's dialog.
  if (auto* window = world().FindObjectOfType<BackPackUIManager>()) {
    window->ShowCannotCarryMore();
    return;
  }
  if (auto* panel = world().FindObjectOfType<ShopUIController>()) panel->OpenDialog_Purchase_Full();
}

}  // namespace game
