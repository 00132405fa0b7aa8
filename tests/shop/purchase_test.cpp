// The item rows' prices and purchases in the shop window, with small tables of known prices.
#include "shop_fixture.h"

#include "player/bombs/base_bobm.h"
#include "services/event_service.h"
#include "ui/tip_canvas.h"

#include <algorithm>

namespace game::testing {
namespace {

using Kind = BackPackUIManager::OpenType;

// Counts how often the event it is subscribed to reaches it, so a case can tell one notice from
// none or several.
struct Counter : EventOwner {
  int n = 0;
  void Hit() { ++n; }
};

// A pack of ten nails for 1 gold, a tonic for 4 diamonds, a free crate, the pistol's rounds (pack
// 12, its gun carries 240) and a gun with two levels.
constexpr const char* kItems = R"([
  {"Item_Id": 116, "Type": "item", "Formula": "none", "Icon": "116.png", "Image": "116"},
  {"Item_Id": 131, "Type": "medicine", "Formula": "none", "Icon": "131.png", "Image": "131"},
  {"Item_Id": 104, "Type": "item", "Formula": "none", "Icon": "104.png", "Image": "104"},
  {"Item_Id": 1500, "Type": "bullet", "Formula": "none", "Icon": "1500.png", "Image": "1500"},
  {"Item_Id": 15, "Type": "gun", "Formula": "none", "Icon": "15.png", "Image": "15"},
  {"Item_Id": 2000, "Type": "bullet", "Formula": "none", "Icon": "2000.png", "Image": "2000"}])";
// Every item is listed for shop 1, the one ShopRow opens. An item left out here would have no row
// there, whatever its price.
constexpr const char* kShop = R"([
  {"Item_Id": 116, "Type": "item", "ShopId": [1]}, {"Item_Id": 131, "Type": "medicine", "ShopId": [1]},
  {"Item_Id": 104, "Type": "item", "ShopId": [1]}, {"Item_Id": 1500, "Type": "bullet", "ShopId": [1]},
  {"Item_Id": 15, "Type": "gun", "ShopId": [1]}, {"Item_Id": 2000, "Type": "bullet", "ShopId": [1]}])";
// Duration is the pack size: one purchase adds 10 nails, 12 pistol rounds or 30 of item 2000. The
// gun has a row for each level instead, 100 gold to buy it and 300 to reach level 2.
constexpr const char* kPrices = R"([
  {"Item_Id": 116, "Level": 1, "Cost": 1, "Diamond": 0, "Duration": 10},
  {"Item_Id": 131, "Level": 1, "Cost": 0, "Diamond": 4, "Duration": 1},
  {"Item_Id": 104, "Level": 1, "Cost": 0, "Diamond": 0, "Duration": 1},
  {"Item_Id": 1500, "Level": 1, "Cost": 5, "Diamond": 0, "Duration": 12},
  {"Item_Id": 2000, "Level": 1, "Cost": 5, "Diamond": 0, "Duration": 30},
  {"Item_Id": 15, "Level": 1, "Cost": 100, "Diamond": 0, "Attack_Num": 10},
  {"Item_Id": 15, "Level": 2, "Cost": 300, "Diamond": 0, "Attack_Num": 12}])";

class PurchaseTest : public ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    // A failed ASSERT in the base SetUp only leaves that function, so without this check the lines
    // below would run on a half-built world.
    if (HasFatalFailure()) return;
    UseTables(kItems, kShop, kPrices);
    // The gun store is absent, not just empty, so the first gun bought has to create it. The bag
    // exists but holds nothing, so Bag() gives -1 until an item is added.
    Data().playerGuns.reset();
    Data().playerBag.emplace();
    Money().Gold.Set(1000);
    Money().diamond = 10;
    EventService::Instance().GetEvent<UIGoldEvent>().Subscribe(&gold, &Counter::Hit);
  }
  // Opens a new window on each call and keeps it in `window`, so a case that calls this again
  // closes the old one first. Gives null when the list on show has no row for the item.
  ShopItemUI* ShopRow(int id, bool guns = false) {
    window = Open(Kind::InShop, 1);
    if (guns) window->Button_Click_ListAllGuns();
    Frames(2);
    return Row(*window, id);
  }
  BackPackUIManager* window = nullptr;
  Counter gold;
};

TEST_F(PurchaseTest, PriceIsGoldFromOneAndDiamondsBelowAndDiamondsStillTellTheGoldDisplays) {
  ShopItemUI* nails = ShopRow(116);
  ASSERT_NE(nails, nullptr);
  EXPECT_TRUE(nails->GoldContainer->activeSelf());
  EXPECT_FALSE(nails->DiamondContainer->activeSelf());
  window->Button_Click_ListAllAmor();
  Frames(2);
  ShopItemUI* tonic = Row(*window, 131);
  ASSERT_NE(tonic, nullptr);
  EXPECT_FALSE(tonic->GoldContainer->activeSelf());
  EXPECT_TRUE(tonic->DiamondContainer->activeSelf());
  // The tonic costs 4 of the 10 diamonds, leaving 6. Gold stays at 1000, yet the gold event is
  // still raised once.
  tonic->Button_OnClick_Upgrade();
  EXPECT_EQ(Money().diamond, 6);
  EXPECT_EQ(Money().Gold.Get(), 1000);
  EXPECT_EQ(gold.n, 1);
  // Cost 0 and Diamond 0: free, on the diamond side.
  window->Button_Click_ListAllAmmo();
  Frames(2);
  // Changing the list changes the rows on show, so the row is looked up again after two frames
  // instead of being kept from an earlier list.
  ShopItemUI* crate = Row(*window, 104);
  ASSERT_NE(crate, nullptr);
  crate->Button_OnClick_Upgrade();
  EXPECT_EQ(Bag(104), 1);
  EXPECT_EQ(Money().diamond, 6);
}

TEST_F(PurchaseTest, PackLimitsAreNineHundredNinetyEightAndTheGunsCarryingLimitAndARefusalIsTold) {
  struct Case {
    int id, before, after;
  };
  // 988 + 10 = 998 is allowed, 989 + 10 not; the pistol's 228 + 12 reaches its 240 and is refused.
  for (const Case& c : {Case{116, 988, 998}, Case{116, 989, 989}, Case{1500, 227, 239}, Case{1500, 228, 228}}) {
    // The stock is set before the window opens, and gold and tips are noted before the press, so
    // each case is judged by its own change and not by what earlier ones spent.
    SetBag(c.id, c.before);
    ShopItemUI* row = ShopRow(c.id);
    ASSERT_NE(row, nullptr);
    const int goldBefore = Money().Gold.Get();
    const size_t tipsBefore = world->FindObjectsOfType<TipCanvas>().size();
    row->Button_OnClick_Upgrade();
    Frames(1);
    const bool refused = c.before == c.after;
    EXPECT_EQ(Bag(c.id), c.after) << c.id << " from " << c.before;
    EXPECT_EQ(Money().Gold.Get() == goldBefore, refused) << "paid only when bought";
    const std::vector<TipCanvas*> tips = world->FindObjectsOfType<TipCanvas>();
    EXPECT_EQ(tips.size(), tipsBefore + (refused ? 1 : 0)) << c.id << " from " << c.before;
    // This counts the tips in the world, not just the new ones. The refusal at 989 must therefore
    // be gone by the next case, which is bought and expects none.
    EXPECT_EQ(std::count_if(tips.begin(), tips.end(),
                            [](TipCanvas* t) { return t->tipWord->text == "You cannot carry any more."; }),
              refused ? 1 : 0)
        << c.id << " from " << c.before;
    controller->CloseBackPack();
    Frames(2);
  }
}

TEST_F(PurchaseTest, ShortOfMoneyNothingChangesAndTheWindowShowsItsTip) {
  Money().Gold.Set(0);
  ShopItemUI* nails = ShopRow(116);
  ASSERT_NE(nails, nullptr);
  nails->Button_OnClick_Upgrade();
  // -1 means the bag has no entry at all; a refused purchase must not leave one with quantity 0.
  EXPECT_EQ(Bag(116), -1);
  EXPECT_EQ(gold.n, 0);
  Frames(1);
  ASSERT_EQ(world->FindObjectsOfType<TipCanvas>().size(), 1u);
  EXPECT_EQ(world->FindObjectOfType<TipCanvas>()->tipWord->text, "Gold is not enough.");
}

TEST_F(PurchaseTest, BoughtRoundsRaiseTheOwnedGunsReserveByThePackSoTheBagStaysClipPlusReserve) {
  // A copy of the table's gun, so loading it here leaves the table alone. UseTables replaces only
  // items, shop lists and prices, so gun 20 is the shipped one.
  Weapon_Gun rifle = ConfigManager::Instance()->tables().FindGun(20);
  rifle.CurClipNum.Set(30);
  rifle.CurBulletNum.Set(60);
  Data().playerGuns.emplace().Set("20", rifle);
  // The bag counts the loaded rounds too: 30 in the clip and 60 in reserve make 90. After the pack
  // it is 120 = 30 + 90, with the clip untouched.
  SetBag(2000, 90);
  ShopItemUI* rounds = ShopRow(2000);
  ASSERT_NE(rounds, nullptr);
  rounds->Button_OnClick_Upgrade();
  const Weapon_Gun* owned = Data().playerGuns->Find("20");
  EXPECT_EQ(Bag(2000), 120);
  EXPECT_EQ(owned->CurClipNum.Get(), 30);
  EXPECT_EQ(owned->CurBulletNum.Get(), 90) << "60 and the pack of 30";
}

TEST_F(PurchaseTest, ABoughtGunIsACopyAtLevelOneWithTheRoundsTheBagHasThenUpgradesToItsLastLevel) {
  SetBag(1500, 36);
  ShopItemUI* gun = ShopRow(15, true);
  ASSERT_NE(gun, nullptr);
  gun->Button_OnClick_Upgrade();
  // The store was reset in SetUp, so it is tested before the lookup; a purchase that failed then
  // ends in the ASSERT below and not in a crash.
  const Weapon_Gun* owned = Data().playerGuns ? Data().playerGuns->Find("15") : nullptr;
  ASSERT_NE(owned, nullptr);
  EXPECT_EQ(owned->Level, 1);
  EXPECT_EQ(owned->CurBulletNum.Get(), 36);
  EXPECT_EQ(ConfigManager::Instance()->tables().FindGun(15).CurBulletNum.Get(), 0) << "the table is not written";
  // The same row turns from buying to upgrading with no frame in between, and its price moves on
  // to the level 2 row.
  EXPECT_EQ(gun->PurchaseType(), ShopItemUI::kUpgrade);
  EXPECT_EQ(gun->goldPrice(), 300);
  gun->Button_OnClick_Upgrade();
  EXPECT_EQ(Data().playerGuns->Find("15")->Level, 2);
  EXPECT_EQ(Money().Gold.Get(), 1000 - 100 - 300);
  // The prices have no level 3 for this gun, so the button is disabled and the price hidden.
  EXPECT_FALSE(gun->BtnUpgradeItem->interactable);
  EXPECT_FALSE(gun->Price_Container->activeSelf());
}

TEST_F(PurchaseTest, TheGuidedRowIsFreeAndItsFifthPurchaseEndsTheBuyingStep) {
  window = Open(Kind::InShop, 1, BackPackUIManager::kShopGuide);
  window->LoadMyWeapons();
  Frames(2);
  ShopItemUI* guided = Row(*window, 2000);
  ShopItemUI* other = Row(*window, 1500);
  ASSERT_TRUE(guided && other);
  EXPECT_EQ(guided->guideType, 2);
  EXPECT_EQ(guided->Gold->text, "0");
  EXPECT_EQ(other->goldPrice(), 5);
  // Four purchases must not move the guide on; the fifth does. Five packs of 30 make the 150 in
  // the bag, and the gold stays at 1000 because the guided row charges nothing.
  for (int i = 0; i < 4; ++i) guided->Button_OnClick_Upgrade();
  EXPECT_FALSE(window->guideFinger->activeSelf());
  guided->Button_OnClick_Upgrade();
  EXPECT_EQ(Bag(2000), 150);
  EXPECT_EQ(Money().Gold.Get(), 1000);
  EXPECT_TRUE(window->guideFinger->activeSelf()) << "the finger now points at the close button";
  EXPECT_FALSE(guided->guidetip->activeSelf());
}

// The shipped tables and the black market, which sells every bomb and medicine.
class ShopCardTest : public ShopTest {
 protected:
  // Reads the text on the holder's first child. The bracketed answers stand for a missing,
  // inactive or childless holder and for a child without text, so a failed comparison shows which
  // it was.
  static std::string Value(eng::GameObject* holder) {
    if (!holder || !holder->activeSelf() || holder->children().empty()) return "(hidden)";
    auto* text = holder->children().front()->GetComponent<eng::ui::Text>();
    return text ? text->text : "(no text)";
  }
  /// The damage of the bomb the hero throws with bomb `id` equipped.
  float ThrownDamage(int id) {
    Data().waponBomb = ConfigManager::Instance()->tables().FindBomb(id);
    SetBag(id, 2);
    // The test below throws twice with no frame in between, so the first bomb may still be in the
    // world. The new one is whichever was not here before the throw; -1 means none appeared.
    std::vector<BaseBobm*> before = world->FindObjectsOfType<BaseBobm>();
    player->ThrowBomb();
    for (BaseBobm* bomb : world->FindObjectsOfType<BaseBobm>())
      if (std::find(before.begin(), before.end(), bomb) == before.end()) return bomb->attackNum;
    return -1;
  }
};

TEST_F(ShopCardTest, CardsShowTheDamageThrownBombsDoAndTheHealthADoseGivesBack) {
  BackPackUIManager* window = Open(Kind::InShop, 2);
  ASSERT_NE(window, nullptr);
  ASSERT_NE(player, nullptr);
  struct Case {
    int id;
    std::string shown;
  };
  window->Button_Click_ListAllAmmo();
  Frames(2);
  // Bombs 120 and 121 show the name of their effect where the others show a number, so only 117
  // and 118 are thrown to compare the damage.
  for (const Case& c : {Case{117, "60"}, Case{118, "120"}, Case{120, "Burning"}, Case{121, "Dizzy"}}) {
    ShopItemUI* row = Row(*window, c.id);
    ASSERT_NE(row, nullptr) << c.id;
    EXPECT_EQ(Value(row->BombAttack.get()), c.shown) << c.id;
  }
  // The figures are what the thrown bombs really do.
  EXPECT_EQ(ThrownDamage(117), 60);
  EXPECT_EQ(ThrownDamage(118), 120);
  window->Button_Click_ListAllAmor();
  Frames(2);
  for (const Case& c : {Case{127, "100"}, Case{130, "240"}, Case{131, "600"}}) {
    ShopItemUI* row = Row(*window, c.id);
    ASSERT_NE(row, nullptr) << c.id;
    EXPECT_EQ(Value(row->medicineHp.get()), c.shown) << c.id;
  }
}

}  // namespace
}  // namespace game::testing
