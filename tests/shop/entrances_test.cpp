// The shop entrances from their shipped templates: reach, keys, story steps, and the second panel.
#include "shop_fixture.h"

#include "services/event_service.h"
#include "shop/entrances/shop_open.h"
#include "shop/entrances/shop_ui_controller.h"
#include "story/game_dialog.h"

namespace game::testing {
namespace {

class EntranceTest : public ShopTest {
 protected:
  // The story box is created here because the story steps reach it through GameDialog::share(). A
  // test that wants no box has to destroy this one.
  void SetUp() override {
    ShopTest::SetUp();
    if (HasFatalFailure()) return;
    SetPc(true);
    world->Service<eng::Templates>().Instantiate("story/GameDialog");
  }
  // The stall gets a parent of its own, so that a test can put other objects beside it on the same
  // street. Two frames pass before the stall is handed out.
  ShopOpen* Stall(float x) {
    eng::GameObject* street = world->CreateObject("street");
    eng::GameObject* stall = world->Service<eng::Templates>().Instantiate("shop/ShopOpen", eng::Vec3(x, 0, 0), 0, street);
    Frames(2);
    return stall->GetComponent<ShopOpen>();
  }
  // The key is down for one frame and then let go, so a second call is a new press and not a held
  // key. The two frames after it let whatever was opened appear.
  void PressE() {
    Key(eng::Key::E, true);
    Frames(1);
    Key(eng::Key::E, false);
    Frames(2);
  }
  ShopUIController* Panel() { return world->FindObjectOfType<ShopUIController>(); }
  // The mission is changed in a local copy and then handed back, since setting the status on the
  // copy alone would not reach the save.
  void Mission(int id, int status) {
    Data().curMissionId = id;
    MainMission mm = MemeryManager::Instance().GetMainMission(id);
    mm.missionStatus = status;
    MemeryManager::Instance().UpdateMainMissionStatus(mm);
  }
};

// A stall at 80 is out of reach and one at 45 is within it. The far stall is removed before the
// near one is made, so no other stall can answer the key.
TEST_F(EntranceTest, TheKeyOpensThePanelOnlyWithinTheAreaAndOnlyOnTheDesktop) {
  ShopOpen* far = Stall(80);
  PressE();
  EXPECT_EQ(Panel(), nullptr);
  world->Destroy(&far->gameObject());
  Stall(45);
  // The touch case comes first and at the same stall. Only the platform setting changes between
  // the two presses, so distance cannot explain the different results.
  SetPc(false);
  PressE();
  EXPECT_EQ(Panel(), nullptr) << "touch builds use the button";
  SetPc(true);
  PressE();
  ASSERT_NE(Panel(), nullptr);
  EXPECT_EQ(Panel()->ShopId, 2);
  EXPECT_TRUE(player->paused);
}

TEST_F(EntranceTest, MissionTwoTellsItsStoryFirstAndShowsThePuzzleDoor) {
  ShopOpen* stall = Stall(0);
  // The door hangs beside the stall under the same parent and starts hidden, so it can be active
  // at the end only if the story step found it and showed it.
  eng::GameObject* door = world->CreateObject("PuzzleDoor", stall->gameObject().parent());
  door->SetActive(false);
  Mission(2, 1);
  PressE();
  EXPECT_TRUE(GameDialog::share()->isChat());
  EXPECT_EQ(Panel(), nullptr);
  EXPECT_EQ(MemeryManager::Instance().GetMainMission(2).missionStatus, 2);
  EXPECT_TRUE(door->activeSelf());
}

// The same mission and status as with the box present, where the panel stays shut. Without a box
// the press goes straight on to the panel, and the mission still moves from status 1 to 2.
TEST_F(EntranceTest, AStoryWithNoBoxToTellItInStillOpensThePanel) {
  world->Destroy(&GameDialog::share()->gameObject());
  Frames(1);
  Stall(0);
  Mission(2, 1);
  PressE();
  EXPECT_NE(Panel(), nullptr) << "the game was left paused with nothing open";
  EXPECT_EQ(MemeryManager::Instance().GetMainMission(2).missionStatus, 2);
}

// Unlike mission 2, this one does not hold the panel back until the story is told, and the current
// mission is already 6 after the one press.
TEST_F(EntranceTest, MissionFiveOpensItsStoryAndThePanelTogether) {
  Stall(0);
  Mission(5, 0);
  PressE();
  EXPECT_TRUE(GameDialog::share()->isChat());
  EXPECT_NE(Panel(), nullptr);
  EXPECT_EQ(Data().curMissionId, 6);
}

TEST_F(EntranceTest, ThePanelsRowsTellAShortfallInItsBoxAndItsMoneyFollowsPurchases) {
  Stall(0);
  // No gold and only three diamonds, so pressing the first row has to end in the shortfall box.
  Money().Gold.Set(0);
  Money().diamond = 3;
  PressE();
  ShopUIController* panel = Panel();
  ASSERT_NE(panel, nullptr);
  Frames(2);
  ASSERT_FALSE(panel->ItemContainer->children().empty());
  auto* row = panel->ItemContainer->children().front()->GetComponent<ShopItemUI>();
  row->Button_OnClick_Upgrade();
  EXPECT_TRUE(panel->Dialog->activeSelf());
  Money().Gold.Set(777);
  // The new amount is set before the event goes out, and no frame is stepped before the text is
  // read. The panel therefore has to update its text while the event is being published.
  EventService::Instance().GetEvent<UIGoldEvent>().Publish();
  EXPECT_EQ(panel->Gold_Num->text, "777");
  panel->CloseShop();
  Frames(2);
  EXPECT_FALSE(player->paused);
}

TEST_F(EntranceTest, EachTabOfThePanelBeginsAtItsFirstRowWhereverTheLastTabWasScrolledTo) {
  Stall(0);
  PressE();
  ShopUIController* panel = Panel();
  ASSERT_NE(panel, nullptr);
  Frames(2);
  auto* strip = panel->ItemContainer->GetComponent<eng::ui::RectTransform>();
  // Each tab is pressed with the strip dragged 700 units to the left, so a tab that kept the last
  // position would show -700 instead of 0. The height is passed back unchanged, as only the
  // sideways position is of interest.
  for (void (ShopUIController::*tab)() : {&ShopUIController::Button_Click_Bombs, &ShopUIController::Button_Click_OpenGold,
                                          &ShopUIController::Button_Click_Guns}) {
    strip->SetAnchoredPosition(eng::Vec2(-700, strip->anchoredPosition().y));  // a drag along the strip
    (panel->*tab)();
    Frames(2);
    EXPECT_FLOAT_EQ(strip->anchoredPosition().x, 0);
  }
}

}  // namespace
}  // namespace game::testing
