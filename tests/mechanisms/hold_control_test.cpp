// The press-and-hold control: reach, the one-frame hold, the needed item, and opening once.
#include "level_fixture.h"

#include "ui/tip_canvas.h"

namespace game::testing {
namespace {

// Each test here builds a hold control around the hero, lets one frame run its start, then drives
// it through StartOpen and StopOpen or through queued E keys. The results are read from the
// control's own flags, its bar and the carried items in the shared MemeryManager. The platform
// flag is set before the hold begins, because touch and desktop take the press by different ways.
constexpr float kInReachLeft = -30, kInReachRight = 30;  // Around the hero at x 0.
constexpr float kAwayLeft = 200, kAwayRight = 260;

TEST_F(LevelPieceTest, HoldTouchCases) {
  struct Case {
    const char* what;
    float left, right;
    std::string condition;
    int keysCarried;  // Of the key 8001.
    bool releaseFirst;
    bool opens;
    int keysAfter;
  };
  const Case cases[] = {
      {"a press in reach opens on the next frame", kInReachLeft, kInReachRight, "", 0, false, true, 0},
      {"a release before that frame opens nothing", kInReachLeft, kInReachRight, "", 0, true, false, 0},
      {"out of reach the press is refused", kAwayLeft, kAwayRight, "", 0, false, false, 0},
      {"a missing key refuses", kInReachLeft, kInReachRight, "8001", 0, false, false, 0},
      {"a carried key opens and is used up", kInReachLeft, kInReachRight, "8001", 2, false, true, 1},
      {"blanks are no condition", kInReachLeft, kInReachRight, "  ", 0, false, true, 0},
  };
  SetPc(false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The items outlive a row: the carried-key row leaves one key behind, and without this reset
    // the blanks row would count 1 instead of 0.
    Data().propItems.reset();
    // With 0 carried no entry is added at all, so the missing-key row tests an absent item and not
    // one with a count of 0.
    if (c.keysCarried > 0) MemeryManager::Instance().AddPropItem(PropItem{8001, c.keysCarried, "KEY"});
    GearOpenBar* control = MakeOpenBar(c.left, c.right, c.condition);
    Frames(1);  // Its start.
    EXPECT_FLOAT_EQ(control->needTime, 0) << "the start sets the hold time to 0";
    control->StartOpen();
    if (c.releaseFirst) control->StopOpen();
    Frames(1);
    EXPECT_EQ(control->isOpened, c.opens);
    // The bar goes only on success; a refused or broken-off hold leaves it up for another try.
    EXPECT_EQ(control->bar->activeSelf(), !c.opens);
    const PropItem* key = MemeryManager::Instance().GetPropItem("8001");
    // An item used up has no entry left, so null counts as 0.
    EXPECT_EQ(key ? key->itemNum : 0, c.keysAfter);
    world->Destroy(&control->gameObject());
    Frames(1);
  }
}

TEST_F(LevelPieceTest, HoldMissingKeyShowsTheEnglishTip) {
  SetPc(false);
  eng::Preferences::SetString("curLan", "en");
  GearOpenBar* control = MakeOpenBar(kInReachLeft, kInReachRight, "8001");
  Frames(1);
  // True means the need is not met, and the same call puts up the tip.
  EXPECT_TRUE(control->CheckNeedCondiction());
  auto tips = world->FindObjectsOfType<TipCanvas>();
  ASSERT_EQ(tips.size(), 1u);
  EXPECT_EQ(tips.front()->tipWord->text, "Need【<color=#00ffffff><b>KEY</b></color> 】");
}

TEST_F(LevelPieceTest, HoldGrantsOnceAndOnlyTheOwnerRearms) {
  SetPc(false);
  MemeryManager::Instance().AddPropItem(PropItem{8001, 1, "KEY"});
  GearOpenBar* control = MakeOpenBar(kInReachLeft, kInReachRight, "8001");
  Frames(1);
  control->StartOpen();
  Frames(1);
  ASSERT_TRUE(control->isOpened);
  EXPECT_EQ(MemeryManager::Instance().GetPropItem("8001"), nullptr) << "the one key is used";
  // Pressing again while opened changes nothing and takes nothing.
  MemeryManager::Instance().AddPropItem(PropItem{8001, 1, "KEY"});
  control->StartOpen();
  // One frame is enough to complete a hold, so three would show a second opening.
  Frames(3);
  EXPECT_FALSE(control->isStarting);
  ASSERT_NE(MemeryManager::Instance().GetPropItem("8001"), nullptr) << "a second press takes no second key";
}

TEST_F(LevelPieceTest, HoldDesktopNeedsEHeldIntoTheNextFrame) {
  SetPc(true);
  GearOpenBar* control = MakeOpenBar(kInReachLeft, kInReachRight);
  Frames(1);
  Key(eng::Key::E, true);
  Key(eng::Key::E, false);  // Down and up in one frame: spread over two.
  Frames(3);
  EXPECT_FALSE(control->isOpened) << "a one-frame press";
  Key(eng::Key::E, true);
  Frames(1);
  EXPECT_FALSE(control->isOpened) << "the frame E goes down";
  Frames(1);
  EXPECT_TRUE(control->isOpened) << "held into the next frame";
}

TEST_F(LevelPieceTest, HoldForThePetDogIgnoresThePlayer) {
  SetPc(false);
  GearOpenBar* control = MakeOpenBar(kInReachLeft, kInReachRight);
  control->isPetDog = true;
  Frames(1);
  // The hero stands at x 0, well between -30 and 30, so only the pet dog flag can make this false.
  EXPECT_FALSE(control->CheckReachOpenArea());
  control->StartOpen();
  Frames(1);
  EXPECT_FALSE(control->isOpened);
}

TEST_F(LevelPieceTest, HoldAlreadyOpenedShowsNoBar) {
  GearOpenBar* control = MakeOpenBar(kInReachLeft, kInReachRight);
  // Set before the first frame, so that the control's start already finds itself opened.
  control->isOpened = true;
  Frames(1);
  EXPECT_FALSE(control->bar->activeSelf());
}

}  // namespace
}  // namespace game::testing
