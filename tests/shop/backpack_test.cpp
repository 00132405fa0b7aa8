// The backpack window: which goods a shop lists, the tutorial strip move, and what closing does
// (time, the game's pause, the rooms' fingers, the save of a shop visit).
#include "shop_fixture.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "services/game_manager.h"
#include "shop/backpack/shop_room_finger.h"
#include "shop/entrances/shop_manager.h"

namespace game::testing {
namespace {

using Kind = BackPackUIManager::OpenType;

// Gun 14 is the one with two shops and the others have one each, which is what tells the window's
// listing rule apart from a plain search for the shop's id.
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
  // Shop 1 lists gun 14 although its ids are 2 and 3: a row with several ids appears whatever the
  // shop, a row with one id only where that id matches. Shop 3 lists all four, including gun 11,
  // which names shop 1 alone.
  for (const Case& c : {Case{1, {11, 14}}, Case{2, {12, 14}}, Case{3, {11, 12, 13, 14}}}) {
    BackPackUIManager* window = Open(Kind::InShop, c.shop);
    ASSERT_NE(window, nullptr);
    window->Button_Click_ListAllGuns();
    Frames(1);
    EXPECT_EQ(Ids(*window), c.listed) << "shop " << c.shop;
    // The window is closed and given two frames to go before the next shop opens, so each case
    // reads a list of its own.
    controller->CloseBackPack();
    Frames(2);
  }
  // The entrances' catalogue looks for the shop anywhere in the list instead.
  UseTables("", R"([{"Item_Id": 11, "Type": "gun", "ShopId": [1]}, {"Item_Id": 12, "Type": "gun", "ShopId": [2]},
    {"Item_Id": 13, "Type": "gun", "ShopId": [3]}, {"Item_Id": 14, "Type": "gun", "ShopId": [1, 3]}])", "");
  // Gun 14 now has the ids 1 and 3. Shop 3 finds it by its second id, and shop 2 gets gun 12
  // alone, since having several ids earns a row nothing here.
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
  // The big gun has to be in the save before the window opens, because opening is what moves the
  // strip. The distance is noted here and compared once the strip has been seen at home.
  BackPackUIManager* shop = Open(Kind::InShop, 1);
  eng::Transform& strip = shop->CurrentWeaponDisplayContainer->transform();
  const float moved = strip.localPosition().x;
  // The list counts from 0, so index 13 is the fourteenth row and the strip has to move by
  // thirteen row steps, not fourteen.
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
  // Read after opening and just before the press, so that only what the list button does to the
  // strip is measured.
  const float before = window->CurrentWeaponDisplayContainer->transform().localPosition().x;
  window->Button_Click_ListAllGuns();
  // Position −3 when no row is guided: x − 200 × (−3).
  EXPECT_FLOAT_EQ(window->CurrentWeaponDisplayContainer->transform().localPosition().x, before + 600);
}

/// A rectangle as laid out, in world units.
struct Box {
  eng::Vec2 min, max;
};
// The box starts inside out, so the first corner replaces both ends and the later ones can only
// widen it. Taking all the corners keeps the result right for a turned rectangle as well. The
// object must have a RectTransform, since it is used without a test.
Box BoxOf(const eng::GameObject& o) {
  Box b{{1e9f, 1e9f}, {-1e9f, -1e9f}};
  for (eng::Vec2 c : o.GetComponent<eng::ui::RectTransform>()->WorldCorners()) {
    b.min = {std::min(b.min.x, c.x), std::min(b.min.y, c.y)};
    b.max = {std::max(b.max.x, c.x), std::max(b.max.y, c.y)};
  }
  return b;
}

TEST_F(BackpackTest, TheBagsEightColumnsFitTheTabsStandApartAndTheOpenTabLooksChosen) {
  for (int id : {63, 104, 106, 111, 60, 61, 1, 2, 3}) SetBag(id, 1);  // nine entries: a second row
  BackPackUIManager* window = Open(Kind::OutShop);
  Frames(2);
  const Box view = BoxOf(*window->ItemContainer->parent());
  // Without this the loop below would pass on an empty bag, having compared nothing. Nine is one
  // more than a row of eight holds.
  ASSERT_GE(window->ItemContainer->children().size(), 9u);
  for (auto& row : window->ItemContainer->children()) {
    const Box b = BoxOf(*row);
    EXPECT_GE(b.min.x, view.min.x - 0.5f) << row->name();
    EXPECT_LE(b.max.x, view.max.x + 0.5f) << row->name() << ": cut by the panel's edge";
  }
  const eng::ui::Button* tabs[] = {window->btn_Bag.get(), window->btn_Comb.get(), window->btn_Cur.get()};
  // Each tab is compared with the next in the array, so the array must keep the order in which the
  // tabs stand from left to right; in another order the gap would come out negative.
  for (size_t i = 0; i + 1 < std::size(tabs); ++i) {
    const Box a = BoxOf(tabs[i]->gameObject()), b = BoxOf(tabs[i + 1]->gameObject());
    // A gap of at least 5 % of a tab's width (10 of 140 units).
    EXPECT_GE(b.min.x - a.max.x, 0.05f * (a.max.x - a.min.x))
        << tabs[i]->gameObject().name() << " and " << tabs[i + 1]->gameObject().name();
  }
  // The open tab is not pressable again and shows as chosen, the others as they always do.
  auto picture = [](const eng::ui::Button* b) { return b->gameObject().GetComponent<eng::ui::Image>()->sprite.path; };
  // The three panels are opened one after another in the same window, so a tab chosen in one round
  // also has to get its ordinary look back in the next.
  for (auto open : {&BackPackUIManager::OpenBackPack, &BackPackUIManager::OpenCombinePanel, &BackPackUIManager::OpenMyWeaponPanel}) {
    (window->*open)();
    Frames(1);
    for (const eng::ui::Button* tab : tabs) {
      if (!tab->gameObject().activeInHierarchy()) continue;  // the weapons panel hides the Gear tab
      // The expected picture is worked out from the button's own interactable flag, which ties
      // look and behaviour together: a tab that cannot be pressed has to be the blue one.
      EXPECT_EQ(picture(tab), tab->interactable ? "Images/UI/panel_button" : "Images/UI/panel_button_blue")
          << tab->gameObject().name();
    }
  }
}

TEST_F(BackpackTest, TheItemPopUpTakesEveryPressAroundItAndTheBowsFingerPointsAtClose) {
  SetBag(106, 1);
  BackPackUIManager* window = Open(Kind::OutShop);
  window->OnBackPackItemSelected(window->ItemContainer->children().front()->GetComponent<PlayerBagItem>());
  Frames(2);
  ASSERT_TRUE(window->Wnd_UseItem->gameObject().activeInHierarchy());
  eng::ui::UiSystem& ui = world->Service<eng::ui::UiSystem>();
  const Box craft = BoxOf(window->btn_Comb->gameObject());
  // The ray goes through the middle of the craft tab, turned from world units into screen
  // coordinates. While the pop-up is open, the pop-up or something below it in the tree must be
  // hit, even though the point lies on the tab.
  eng::GameObject* hit = ui.Raycast(ui.WorldToScreen((craft.min + craft.max) * 0.5f));
  ASSERT_NE(hit, nullptr);
  EXPECT_TRUE(hit->transform().IsChildOf(window->Wnd_UseItem->transform())) << hit->Path() << ": the tab behind took it";
  // Using the item puts the pop-up away, and the same point must then reach the tab itself. This
  // shows that the tab was covered before and not simply out of the ray's reach.
  window->OnUseButtonClicked();
  Frames(1);
  hit = ui.Raycast(ui.WorldToScreen((craft.min + craft.max) * 0.5f));
  EXPECT_EQ(hit, &window->btn_Comb->gameObject()) << (hit ? hit->Path() : "nothing");

  // The change-weapon guide's last step: the finger at the close button.
  window->GuideChangeWeaponOver();
  Frames(1);
  const Box close = BoxOf(*window->gameObject().FindChild("顶部条/关闭"));
  // World y grows upwards, so below the button means a smaller y. The finger may stand up to 80
  // units under the button's lower edge and up to 40 to either side of it.
  const eng::Vec2 finger(window->guideFinger->transform().position());
  EXPECT_GT(finger.x, close.min.x - 40);
  EXPECT_LT(finger.x, close.max.x + 40);
  EXPECT_LT(finger.y, close.min.y + 5) << "below the button";
  EXPECT_GT(finger.y, close.min.y - 80);
}

struct Room final : eng::Component, IShopRoomFinger {
  static void Describe(eng::Type<Room>&) {}
  void ShowTipFingerImage() override { ++shown; }
  int shown = 0;
};

// Closing has two outcomes. With no room in the world it sets the time scale back to 1 and ends
// the pause. With a room there and the window opened as a shop, it calls the room once and leaves
// the player paused.
TEST_F(BackpackTest, ClosingStartsTimeAndResumesInALevelButTellsTheRoomInAHub) {
  eng::Register<Room>();
  GameManager::Instance()->PauseGame();
  // Time is stopped separately from the game's pause, so that closing has to undo both.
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
    // The save is deleted before each case, so a file from the case before cannot pass for one
    // written by this closing.
    fs::remove(MemeryManager::FilePath());
    Open(c.open, 1, c.guide);
    // The gold is changed while the window is open. Finding 1234 on disk therefore means that the
    // save was written after this point and not when the window opened.
    Money().Gold.Set(1234);
    controller->CloseBackPack();
    Frames(2);
    const auto disk = MemeryManager::Instance().GetDiskMemeryCountData();
    // A missing file, or a file without a player, makes the chain false before the gold is read.
    // That counts as not saved, which is what three of the four cases expect.
    EXPECT_EQ(disk && disk->player && disk->player->Gold.Get() == 1234, c.saved) << c.guide;
  }
}

}  // namespace
}  // namespace game::testing
