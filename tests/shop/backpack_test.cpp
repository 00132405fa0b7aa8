// The backpack window: which goods a shop lists, the tutorial strip move, and what closing does
// (time, the game's pause, the rooms' fingers, the save of a shop visit).
#include "shop_fixture.h"

#include "services/game_manager.h"
#include "shop/backpack/shop_room_finger.h"
#include "shop/entrances/shop_manager.h"

namespace game::testing {
namespace {

using Kind = BackPackUIManager::OpenType;

constexpr const char* kFourGuns = R"([
  {"Item_Id": 11, "Type": "gun", "ShopId": [1]}, {"Item_Id": 12, "Type": "gun", "ShopId": [2]},
  {"Item_Id": 13, "Type": "gun", "ShopId": [3]}, {"Item_Id": 14, "Type": "gun", "ShopId": [2, 3]}])";

class BackpackTest : public ShopTest {};

TEST_F(BackpackTest, ShopListsFollowTheFirstShopIdOrSeveralAndAllGoodsListsEverything) {
  UseTables("", kFourGuns, "");
  struct Case {
    int shop;
    std::vector<int> listed;
  };
  for (const Case& c : {Case{1, {11, 14}}, Case{2, {12, 14}}, Case{3, {11, 12, 13, 14}}}) {
    BackPackUIManager* window = Open(Kind::InShop, c.shop);
    ASSERT_NE(window, nullptr);
    window->Button_Click_ListAllGuns();
    Frames(1);
    EXPECT_EQ(Ids(*window), c.listed) << "shop " << c.shop;
    controller->CloseBackPack();
    Frames(2);
  }
  // The entrances' catalogue looks for the shop anywhere in the list instead.
  UseTables("", R"([{"Item_Id": 11, "Type": "gun", "ShopId": [1]}, {"Item_Id": 12, "Type": "gun", "ShopId": [2]},
    {"Item_Id": 13, "Type": "gun", "ShopId": [3]}, {"Item_Id": 14, "Type": "gun", "ShopId": [1, 3]}])", "");
  std::vector<int> ids;
  for (const ShopItem& s : ShopManager::Instance()->ListAllItems(3)) ids.push_back(s.Item_Id);
  EXPECT_EQ(ids, (std::vector<int>{13, 14}));
  EXPECT_EQ(ShopManager::Instance()->ListAllItems(2).size(), 1u);
}

TEST_F(BackpackTest, OwnAmmunitionListShowsBombsOnlyAndAShopOpensOnTheBigGunsRounds) {
  SetBag(117, 3);
  SetBag(1500, 40);
  SetBag(104, 2);
  BackPackUIManager* own = Open(Kind::OutShop);
  own->LoadMyWeapons();
  EXPECT_EQ(Ids(*own), (std::vector<int>{117}));
  controller->CloseBackPack();
  Frames(2);

  // The shipped shop 1 lists four bombs, then rounds 1100 … 2500: the rifle's (2000) is the 14th.
  Data().curBigGun = ConfigManager::Instance()->tables().FindGun(20);
  BackPackUIManager* shop = Open(Kind::InShop, 1);
  eng::Transform& strip = shop->CurrentWeaponDisplayContainer->transform();
  const float moved = strip.localPosition().x;
  ASSERT_EQ(Ids(*shop)[13], 2000);
  // Without a big gun the strip stays home.
  Data().curBigGun.reset();
  shop->OpenMyWeaponPanel();
  Frames(3);
  EXPECT_FLOAT_EQ(moved, strip.localPosition().x - 13 * BackPackUIManager::kRowStep);
}

TEST_F(BackpackTest, ShopTutorialWithoutItsGunMovesTheStripBack) {
  UseTables("", R"([{"Item_Id": 11, "Type": "gun", "ShopId": [1]}])", "");
  BackPackUIManager* window = Open(Kind::InShop, 1, BackPackUIManager::kShopGuide);
  const float before = window->CurrentWeaponDisplayContainer->transform().localPosition().x;
  window->Button_Click_ListAllGuns();
  // Position −3 when no row is guided: x − 200 × (−3).
  EXPECT_FLOAT_EQ(window->CurrentWeaponDisplayContainer->transform().localPosition().x, before + 600);
}

struct Room final : eng::Component, IShopRoomFinger {
  static void Describe(eng::Type<Room>&) {}
  void ShowTipFingerImage() override { ++shown; }
  int shown = 0;
};

TEST_F(BackpackTest, ClosingStartsTimeAndResumesInALevelButTellsTheRoomInAHub) {
  eng::Register<Room>();
  GameManager::Instance()->PauseGame();
  world->SetTimeScale(0);
  Open(Kind::OutShop);
  controller->CloseBackPack();
  Frames(2);
  EXPECT_EQ(world->timeScale(), 1);
  EXPECT_FALSE(player->paused);

  Room* room = world->CreateObject("shop room")->AddComponent<Room>();
  GameManager::Instance()->PauseGame();
  Open(Kind::InShop, 1);
  controller->CloseBackPack();
  Frames(2);
  EXPECT_EQ(room->shown, 1);
  EXPECT_TRUE(player->paused);  // The room's own flow resumes.
}

TEST_F(BackpackTest, OnlyAShopVisitWithoutTutorialIsSavedWhenItCloses) {
  struct Case {
    Kind open;
    int guide;
    bool saved;
  };
  for (const Case& c : {Case{Kind::InShop, 0, true}, Case{Kind::InShop, BackPackUIManager::kShopGuide, false},
                        Case{Kind::InShop, BackPackUIManager::kBlackMarketGuide, false}, Case{Kind::OutShop, 0, false}}) {
    fs::remove(MemeryManager::FilePath());
    Open(c.open, 1, c.guide);
    Money().Gold.Set(1234);
    controller->CloseBackPack();
    Frames(2);
    const auto disk = MemeryManager::Instance().GetDiskMemeryCountData();
    EXPECT_EQ(disk && disk->player && disk->player->Gold.Get() == 1234, c.saved) << c.guide;
  }
}

}  // namespace
}  // namespace game::testing
