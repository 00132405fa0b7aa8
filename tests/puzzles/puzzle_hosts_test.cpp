// The puzzle hosts with the real hero and the shipped switch and panels: the control follows the
// reach, a hold opens one panel, the panel's back re-arms the host; the fade to the lift opens only
// the host's floor, on its timeline; the block host lifts its stone and ends side mission 42.
#include "puzzle_fixture.h"

#include "mechanisms/lifts/gear_trigger_lift.h"
#include "puzzles/hosts/puzzle_host.h"
#include "puzzles/panels/slot_panels.h"
#include "services/memery_manager.h"

namespace game::testing {
namespace {

class HostTest : public PuzzleWorld {
 protected:
  NumberLinkOnOff* NumberHost(int floor) {
    auto* host = MakeHost<NumberLinkOnOff>("puzzles/GearNumPanel");
    lift = Make("mechanisms/lifts/fiveFloorLift", {300, 0});
    host->lift = lift;
    host->floor = floor;
    Frames(2, "");
    return host;
  }
  GearTriggerLift& Lift() { return *lift->GetComponent<GearTriggerLift>(); }
  std::vector<bool> Gates() {
    std::vector<bool> g;
    for (int n = 1; n <= 5; ++n) g.push_back(*Lift().Gate(n));
    return g;
  }
  int Panels() { return static_cast<int>(world->FindObjectsOfType<GearNumPanel>().size()); }
  eng::GameObject* lift = nullptr;
};

TEST_F(HostTest, TheControlFollowsTheReachAndAHoldOpensOnePanelUntilBackReArmsIt) {
  NumberLinkOnOff* host = NumberHost(3);
  GearOpenBar& control = *host->openBar;
  heroObject->transform().SetPosition(eng::Vec3(200, 0, 0));
  Frames(3, "");
  EXPECT_FALSE(control.gameObject().activeSelf()) << "out of reach: hidden";
  heroObject->transform().SetPosition(eng::Vec3(0, 0, 0));
  Frames(3, "");
  ASSERT_TRUE(control.gameObject().activeSelf()) << "in reach: shown";

  control.StartOpen();
  ASSERT_TRUE(FramesUntil("", [&] { return host->isOpened; }, 10));
  ASSERT_TRUE(host->pp);
  EXPECT_TRUE(Paused());
  auto* panel = host->pp->GetComponent<GearNumPanel>();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->linkOnOff.get(), host) << "the panel knows its host";

  // A hold completing while open, or the hero walking off, changes nothing.
  control.isOpened = true;
  heroObject->transform().SetPosition(eng::Vec3(200, 0, 0));
  Frames(5, "");
  EXPECT_EQ(Panels(), 1);
  EXPECT_TRUE(control.gameObject().activeSelf()) << "an open host keeps the control as it was";
  heroObject->transform().SetPosition(eng::Vec3(0, 0, 0));

  panel->GoBack();
  EXPECT_FALSE(host->isOpened);
  EXPECT_FALSE(control.isOpened);
  EXPECT_TRUE(control.bar->activeSelf());
  Seconds(1.1);
  EXPECT_FALSE(Paused()) << "resumed when the shrink ends";
  Seconds(1);
  EXPECT_EQ(Panels(), 0) << "gone a second later";

  control.StartOpen();
  ASSERT_TRUE(FramesUntil("", [&] { return Panels() == 1; }, 10)) << "back re-armed it: a new panel";
}

TEST_F(HostTest, TheFadeToTheLiftOpensOnlyTheHostsFloorOnItsTimeline) {
  NumberLinkOnOff* host = NumberHost(3);
  Lift().isOpenOne = true;  // set in the scene: kept
  const std::vector<bool> before = Gates();
  host->OpenPuzzle();
  EXPECT_FALSE(hud->activeSelf()) << "the HUD goes at once";
  Seconds(1.45);
  EXPECT_FALSE(follow->IsCameraTarget(*lift));
  Seconds(0.1);  // 1.55 s: the lift in view
  EXPECT_TRUE(follow->IsCameraTarget(*lift));
  Seconds(3.7);  // 5.25 s: the blink has ended, the screen covered again
  EXPECT_EQ(Gates(), before);
  EXPECT_FALSE(hud->activeSelf());
  Seconds(0.1);  // 5.35 s: the hero back, the gate of floor 3 open
  std::vector<bool> after = before;
  after[2] = true;
  EXPECT_EQ(Gates(), after);
  EXPECT_TRUE(hud->activeSelf());
  EXPECT_TRUE(follow->IsCameraTarget(*heroObject));
  EXPECT_FLOAT_EQ(follow->horizontalFollowSmoothness, 0);
  Seconds(0.1);  // 0.1 s later: the smoothing of play
  EXPECT_FLOAT_EQ(follow->horizontalFollowSmoothness, 0.22f);
  EXPECT_FLOAT_EQ(follow->verticalFollowSmoothness, 0.22f);
}

TEST_F(HostTest, AFloorOutsideOneToFiveOpensNoGate) {
  NumberLinkOnOff* host = NumberHost(7);
  const std::vector<bool> before = Gates();
  host->OpenPuzzle();
  Seconds(6);
  EXPECT_EQ(Gates(), before);
  EXPECT_TRUE(hud->activeSelf()) << "the sequence still ends";
}

TEST_F(HostTest, TheBlockHostLiftsItsStoneAndEndsSideMission42) {
  auto* host = MakeHost<GearStoneOnOff>("puzzles/GearRussialPanel");
  eng::GameObject* stone = world->CreateObject("stone");
  stone->transform().SetPosition(eng::Vec3(120, 0, 0));
  host->tagetStone = stone;
  host->endPosY = 90;
  MemeryManager::Instance().UpdateSysMission(SysMission{42, 0});
  Frames(2, "");
  host->OpenGear();
  Seconds(3.5);
  EXPECT_GT(stone->transform().localPosition().y, 0) << "lifting after the 3 s pan";
  Seconds(1);
  EXPECT_FLOAT_EQ(stone->transform().localPosition().y, 90);
  EXPECT_EQ(MemeryManager::Instance().GetSysMission(42)->missionStatus, 0) << "not before the pan back";
  Seconds(3.2);
  EXPECT_EQ(MemeryManager::Instance().GetSysMission(42)->missionStatus, 1);
  EXPECT_FALSE(Paused());
}

}  // namespace
}  // namespace game::testing
