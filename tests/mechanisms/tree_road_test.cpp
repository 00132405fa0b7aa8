// The forest tree with the shipped templates and a wall clock of our own: the shot fall and its
// event, the road's whole seconds over the calendar (a clock set back counts as rotted), and the
// paid repair (more than 10 gold, charged once, refused behind a modal).
#include "level_fixture.h"

#include "engine/content/templates.h"
#include "engine/core/clock.h"
#include "engine/platform/preferences.h"
#include "engine/ui/text.h"
#include "mechanisms/switches/tree_road.h"
#include "services/event_service.h"
#include "services/events.h"
#include "ui/tip_canvas.h"

namespace game::testing {
namespace {

constexpr int64_t kNow = 1'800'000'000;

class TreeRoadTest : public LevelPieceTest {
 protected:
  void SetUp() override {
    LevelPieceTest::SetUp();
    if (HasFatalFailure()) return;
    auto owned = std::make_unique<eng::ManualClock>(kNow);
    clock = owned.get();
    world->SetClock(std::move(owned));
    SetPc(true);
  }
  eng::GameObject* Make(const char* path, eng::Vec2 at) {
    eng::GameObject* o = world->Service<eng::Templates>().Instantiate(path, eng::Vec3(at, 0), 0);
    EXPECT_NE(o, nullptr) << path;
    return o;
  }
  /// The save says the tree fell (or was mended) `ago` seconds before now.
  void FellAgo(int64_t ago) { Data().disAliveTreeStartTime = LocalDateText(clock->UnixSeconds() - ago); }
  eng::ManualClock* clock = nullptr;
};

TEST_F(TreeRoadTest, AShotFellsTheStandingTreeOnceAndTellsTheLevelWhenItLies) {
  Make("mechanisms/tree/standingTree", {0, 0});
  auto* standing = world->FindObjectOfType<GearTree>();
  ASSERT_NE(standing, nullptr);
  EXPECT_EQ(standing->gameObject().name(), "AliveTree") << "the name bullets look for";
  int told = 0;
  struct Listener : EventOwner {
    int* count = nullptr;
    void On() { ++*count; }
  } listener;
  listener.count = &told;
  EventService::Instance().GetEvent<GearTreeEvent>().Subscribe(&listener, &Listener::On);
  standing->BeAttack();
  EXPECT_EQ(Data().disAliveTreeStartTime, LocalDateText(kNow));
  clock->Advance(100);
  standing->BeAttack();  // a second shot changes nothing
  EXPECT_EQ(Data().disAliveTreeStartTime, LocalDateText(kNow));
  Frames(3 * 60, "");
  EXPECT_EQ(told, 0) << "still falling";
  Frames(61, "");
  EXPECT_EQ(told, 1);
  EXPECT_NEAR(std::remainder(standing->transform().localRotation(), 360.0f), -90, 0.01) << "lying to the right";
  EventService::Instance().GetEvent<GearTreeEvent>().UnSubscribe(&listener, &Listener::On);
}

TEST_F(TreeRoadTest, TheRoadIsWholeForItsWholeSecondsAndRottedOutsideThem) {
  auto* fallen = Make("mechanisms/tree/fallenTree", {300, 0})->GetComponent<GearDisAliveTree>();
  struct Case {
    int64_t ago;
    bool whole;
  };
  for (const Case& c : {Case{359, true}, Case{360, true}, Case{0, true}, Case{361, false},
                        Case{3600 + 120, false}, Case{-60, false}}) {
    SCOPED_TRACE(c.ago);
    FellAgo(c.ago);
    Frames(1, "");
    EXPECT_EQ(fallen->road->activeSelf(), c.whole);
    EXPECT_EQ(fallen->leftMend->activeSelf(), !c.whole);
    EXPECT_EQ(fallen->rightMend->activeSelf(), !c.whole);
  }
  Data().disAliveTreeStartTime = "not a date";
  Frames(1, "");
  EXPECT_FALSE(fallen->road->activeSelf()) << "an unreadable moment counts as rotted";
}

TEST_F(TreeRoadTest, ARepairTakesMoreThanTenGoldOnceAndRenewsTheRoad) {
  eng::Preferences::SetString("curLan", "en");
  auto* fallen = Make("mechanisms/tree/fallenTree", {-20, 0})->GetComponent<GearDisAliveTree>();
  FellAgo(400);
  Frames(2, "");
  ASSERT_FALSE(fallen->road->activeSelf());

  Gold(10);
  PressE();
  EXPECT_EQ(Gold(), 10);
  EXPECT_FALSE(fallen->IsMending());
  EXPECT_EQ(Tips(), std::vector<std::string>{"Gold is not enough."});

  Gold(11);
  world->SetTimeScale(0);  // behind a modal the key does nothing
  fallen->MendRoad();
  EXPECT_EQ(Gold(), 11);
  world->SetTimeScale(1);

  PressE();
  EXPECT_EQ(Gold(), 1);
  EXPECT_TRUE(fallen->IsMending());
  PressE();  // again during the repair
  EXPECT_EQ(Gold(), 1) << "charged once";
  EXPECT_FALSE(fallen->road->activeSelf()) << "unchanged while mending";
  Frames(60, "");
  EXPECT_FALSE(fallen->IsMending());
  EXPECT_EQ(Data().disAliveTreeStartTime, LocalDateText(clock->UnixSeconds()));
  Frames(1, "");
  EXPECT_TRUE(fallen->road->activeSelf()) << "whole at once after the repair";
  Gold(50);
  PressE();
  EXPECT_EQ(Gold(), 50) << "a whole road is not mended again";
}

}  // namespace
}  // namespace game::testing
