// The colour-ring, lever and temperature panels on their shipped templates, with the real hero,
// switch, laser door, exit lift and pool: which rings a swipe turns and where they snap, the
// tolerance, the solve and a back pressed in the second after it; which levers a press throws,
// the solve that no later press can undo, the side mission; the number's steps and the submit
// button, a submit and a back with and without a switch.
#include "puzzle_fixture.h"

#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "mechanisms/hold/gear_open_bar.h"
#include "mechanisms/lifts/gear_lift_exit.h"
#include "mechanisms/switches/gear_laser_door.h"
#include "puzzles/hosts/puzzle_host.h"
#include "puzzles/panels/ring_panel.h"
#include "puzzles/panels/switch_panel.h"
#include "puzzles/panels/temperature_panel.h"
#include "services/memery_manager.h"

#include <array>
#include <vector>

namespace game::testing {
namespace {

// Gives the panel tests two ways in. One goes through a host switch with the hero beside it, whose
// control must be held before a panel appears. The other instantiates a panel template on its own,
// to test its rules with no switch behind it. Both wait out the pop-in before handing the panel
// back, so a test can act on it straight away. Either can return null, and the callers assert on
// that before using the pointer.
class GearPanelTest : public PuzzleWorld {
 protected:
  /// A puzzle switch with host `H` and its panel template; the hero stands at it.
  template <class H>
  H* MakeHostByHero(const char* panel) {
    H* host = MakeHost<H>(panel);
    heroObject->transform().SetPosition(eng::Vec3(0, 0, 0));
    Frames(2, "");
    return host;
  }
  /// Holds the switch's control until its panel is there, then waits out the pop-in.
  template <class P>
  P* Open(PuzzleHost& host) {
    // The panel arrives some frames after the hold starts, so this polls until pp is set. A failed
    // EXPECT does not leave the function, which is why the return below still guards against an
    // empty pp.
    host.openBar->StartOpen();
    EXPECT_TRUE(FramesUntil("", [&] { return static_cast<bool>(host.pp); }, 10));
    Seconds(1.1);
    return host.pp ? host.pp->GetComponentInChildren<P>() : nullptr;
  }
  // Makes a panel with no host, so nothing pauses the game for it and its switch link stays empty.
  // The name is joined to the puzzles folder here, while MakeHostByHero takes the whole path.
  template <class P>
  P* Panel(const char* name) {
    eng::GameObject* panel = world->Service<eng::Templates>().Instantiate(std::string("puzzles/") + name);
    EXPECT_NE(panel, nullptr);
    Seconds(1.1);
    return panel ? panel->GetComponent<P>() : nullptr;
  }
  // A panel that is still shrinking counts too, so tests can tell closing (1) from gone (0).
  template <class P>
  int Count() { return static_cast<int>(world->FindObjectsOfType<P>().size()); }
};

// --- the colour rings -------------------------------------------------------------------------------

using Angles = std::array<float, 6>;
// Rings are numbered from 1 and the array from 0, so ring 3 lands at index 2. The results are
// compared exactly, which works because a turn snaps onto whole angles.
Angles AnglesOf(const GearColorPanel& p) {
  Angles a{};
  for (int n = 1; n <= 6; ++n) a[n - 1] = p.Angle(n);
  return a;
}
// Writes the rotations directly, so no partner ring moves, nothing snaps and the solve is not
// checked. The caller has to make a RotationCirle call afterwards to have the new angles judged.
void SetAngles(GearColorPanel& p, const Angles& a) {
  eng::GameObject* rings[] = {p.circle1.get(), p.circle2.get(), p.circle3.get(),
                              p.circle4.get(), p.circle5.get(), p.circle6.get()};
  for (int i = 0; i < 6; ++i) rings[i]->transform().SetLocalRotation(a[i]);
}

// The height of the release picks the side, and the sideways direction then gives the sign. From
// (100, 250) to (160, 300) with the centre at 300, the release is not above the centre, so the
// swipe is under it, and rightwards there gives -1.
TEST_F(GearPanelTest, ASwipesWayHangsOnItsReleaseAndItsSideOfTheCentre) {
  struct Case {
    eng::Vec2 from, to;
    int type;
  };
  const float centre = 300;
  const Case cases[] = {
      {{100, 400}, {160, 400}, 1},   // rightwards over the top: clockwise
      {{160, 400}, {100, 400}, -1},  // leftwards over the top
      {{160, 200}, {100, 200}, 1},   // leftwards under the centre: clockwise
      {{100, 200}, {160, 200}, -1},
      {{100, 250}, {160, 300}, -1},  // released at the centre's height counts as under it
      {{100, 400}, {160, 200}, -1},  // pressed above, released below: the release decides
      {{100, 200}, {100, 400}, 0},   // no sideways movement: nothing
  };
  for (const Case& c : cases)
    EXPECT_EQ(UITouchMove::SwipeType(c.from, c.to, centre), c.type) << c.from.x << "," << c.from.y << " -> " << c.to.x << "," << c.to.y;
}

// A clockwise turn takes 51 off the angle and an anticlockwise one adds 51, then the ring snaps to
// a nearby stop. Partners follow in one direction: 1 and 3 go together clockwise, 5 and 6
// anticlockwise. Rings 2 and 4 turn alone, and a number outside 1 to 6 moves nothing.
TEST_F(GearPanelTest, EachSwipeTurnsItsRingsAndTheirPartnersOntoTheDial) {
  struct Case {
    int num, type;
    Angles after;
  };
  // From the start, 257 on the left and 283 on the right.
  const Case cases[] = {
      {1, 1, {205, 257, 205, 283, 283, 283}},   // 257 - 51 = 206 snaps to 205, ring 3 along
      {1, -1, {309, 257, 257, 283, 283, 283}},  // 308 snaps to 309, alone
      {2, 1, {257, 205, 257, 283, 283, 283}},
      {3, 1, {205, 257, 205, 283, 283, 283}},   // ring 3 and ring 1
      {3, -1, {257, 257, 257, 283, 283, 283}},  // ring 3 never turns anticlockwise
      {4, -1, {257, 257, 257, 335, 283, 283}},  // 334 snaps to 335
      {5, 1, {257, 257, 257, 283, 231, 283}},   // 232 snaps to 231, alone
      {5, -1, {257, 257, 257, 283, 335, 335}},  // ring 6 along
      {6, 1, {257, 257, 257, 283, 283, 283}},   // ring 6 never turns clockwise
      {6, -1, {257, 257, 257, 283, 335, 335}},
      {7, 1, {257, 257, 257, 283, 283, 283}},
  };
  for (const Case& c : cases) {
    // Each case gets a fresh panel because the expected angles are counted from the template's
    // start, and partner turns would otherwise carry over into the next case.
    auto* panel = Panel<GearColorPanel>("GearColorPanel");
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(AnglesOf(*panel), (Angles{257, 257, 257, 283, 283, 283})) << "the start";
    panel->RotationCirle(c.num, c.type);
    EXPECT_EQ(AnglesOf(*panel), c.after) << "ring " << c.num << " type " << c.type;
    world->Destroy(&panel->gameObject());
    Frames(1, "");
  }
}

// The sum is brought back into 0 to 360 before it snaps: 1 - 51 = -50 becomes 310 and snaps to
// 309, while 309 + 51 = 360 becomes 0. A result with no stop to pull it stays put, as 52 - 51 = 1
// does.
TEST_F(GearPanelTest, TurnsAcrossNoughtWrapAndSnapOrStayBetweenWindows) {
  struct Case {
    float from;
    int type;
    float to;
  };
  // Ring 2 turns alone either way.
  const Case cases[] = {{309, -1, 0}, {52, 1, 1}, {1, 1, 309}, {1, -1, 52}, {258, -1, 309}};
  // One panel serves all the cases, since the ring is set by hand before each turn. The rings not
  // under test stay off their targets, so the panel never solves and never stops taking turns.
  auto* panel = Panel<GearColorPanel>("GearColorPanel");
  ASSERT_NE(panel, nullptr);
  for (const Case& c : cases) {
    panel->circle2->transform().SetLocalRotation(c.from);
    panel->RotationCirle(2, c.type);
    EXPECT_FLOAT_EQ(panel->Angle(2), c.to) << c.from << " type " << c.type;
  }
  // The right dial past 360: 335 + 51 = 386 is 26.
  panel->circle4->transform().SetLocalRotation(335);
  panel->RotationCirle(4, -1);
  EXPECT_FLOAT_EQ(panel->Angle(4), 26);
}

// Both ends of the tolerance belong to it: for a target of 205, 200 and 210 pass, while 199.99 and
// 210.01 fail.
TEST_F(GearPanelTest, ARingCountsOnItsTargetWithinFiveDegreesAndATurnOfNothingStillChecks) {
  struct Case {
    float ring1;
    bool solved;
  };
  const Case cases[] = {{205, true}, {200, true}, {210, true}, {210.01f, false}, {199.99f, false}};
  for (const Case& c : cases) {
    auto* panel = Panel<GearColorPanel>("GearColorPanel");
    ASSERT_NE(panel, nullptr);
    // The five other rings sit exactly on their targets, so ring 1 alone decides the outcome.
    SetAngles(*panel, {c.ring1, 52, 103, 128, 77, 231});
    // Ring 3 has no anticlockwise turn, so this call leaves the angles as they were set and still
    // runs the solve check.
    panel->RotationCirle(3, -1);  // turns nothing
    EXPECT_EQ(panel->isOpened, c.solved) << c.ring1;
    EXPECT_EQ(panel->middle->activeSelf(), c.solved);
    world->Destroy(&panel->gameObject());
    Frames(1, "");
  }
}

// Puts a laser door 120 to the right of a ring-panel switch, to follow a solve from the rings
// through the switch to the door. Nothing here ties the door to the switch by hand.
class RingHostTest : public GearPanelTest {
 protected:
  void SetUp() override {
    GearPanelTest::SetUp();
    // A fatal assertion in the base SetUp leaves that function alone, so without this test the
    // setup would go on with a world that was never finished.
    if (HasFatalFailure()) return;
    door = Make("mechanisms/switches/laserDoor", {120, 0});
    host = MakeHostByHero<GearLaserDoorOnOff>("puzzles/GearColorPanel");
  }
  /// The swipes that set every ring on its target from the start.
  static void Solve(GearColorPanel& p) {
    for (int i = 0; i < 3; ++i) p.RotationCirle(3, 1);   // ring 3 to 103, ring 1 along to 103
    for (int i = 0; i < 2; ++i) p.RotationCirle(1, -1);  // ring 1 on to 205
    for (int i = 0; i < 4; ++i) p.RotationCirle(2, 1);   // ring 2 to 52
    for (int i = 0; i < 3; ++i) p.RotationCirle(4, 1);   // ring 4 to 128
    for (int i = 0; i < 6; ++i) p.RotationCirle(6, -1);  // ring 6 to 231, ring 5 along to 231
    for (int i = 0; i < 3; ++i) p.RotationCirle(5, 1);   // ring 5 to 77
  }
  // The height of the door's upper half tells its state: 48 is shut and 96 is fully open.
  float UpHalf() { return door->FindChild("up")->transform().localPosition().y; }
  eng::GameObject* door = nullptr;
  GearLaserDoorOnOff* host = nullptr;
};

TEST_F(RingHostTest, SolvedTheCentreLightsThePanelShrinksAndTheDoorOpensForTheRestOfTheRun) {
  auto* panel = Open<GearColorPanel>(*host);
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(Paused());
  Solve(*panel);
  ASSERT_TRUE(panel->isOpened);
  EXPECT_TRUE(panel->middle->activeSelf());
  // Ring 2 stands at 52 here and would go to 1 if the turn below were taken, so comparing with
  // this copy shows that the solved panel ignores it.
  const Angles solved = AnglesOf(*panel);
  panel->RotationCirle(2, 1);
  EXPECT_EQ(AnglesOf(*panel), solved) << "no turn once solved";
  EXPECT_FALSE(manager->passLaserDoor) << "marked when the solved sequence begins, a second on";
  // The solved sequence starts one second after the solve and the shrink takes about another, so
  // the first wait ends inside the shrink and the second one after it. The panel pointer must not
  // be used past that point.
  Seconds(1.1);
  EXPECT_TRUE(manager->passLaserDoor);
  EXPECT_EQ(Count<GearColorPanel>(), 1) << "still shrinking";
  Seconds(1.1);
  EXPECT_EQ(Count<GearColorPanel>(), 0);
  EXPECT_FALSE(Paused());
  Seconds(2);
  EXPECT_FLOAT_EQ(UpHalf(), 96) << "the door open";
  EXPECT_TRUE(MemeryManager::Instance().memeryData.passLaserDoor);
  EXPECT_TRUE(host->isOpened) << "the switch spent";

  // Closed again behind the hero; the re-armed switch opens it at once, with no panel.
  door->GetComponent<GearLaserDoor>()->CloseLaserDoor();
  // Gives the door time to shut; otherwise the 96 checked at the end could be left over from the
  // first opening.
  Seconds(1.1);
  host->ReArm();
  host->openBar->StartOpen();
  Seconds(2);
  EXPECT_EQ(Count<GearColorPanel>(), 0);
  EXPECT_FALSE(Paused());
  EXPECT_FLOAT_EQ(UpHalf(), 96);
}

// Covers the gap between the solve and the start of the solved sequence, where a back has to do
// the sequence's work itself: mark the door, open it, resume the game and leave the switch spent.
TEST_F(RingHostTest, BackInTheSecondAfterTheSolveOpensTheDoorOnceAndNothingActsOnThePanelAfter) {
  auto* panel = Open<GearColorPanel>(*host);
  ASSERT_NE(panel, nullptr);
  Solve(*panel);
  Seconds(0.5);
  // Unlike the lever and temperature panels, this one goes without a shrink, so two frames are
  // enough and the pointer is dead after them.
  panel->GoBack();
  Frames(2, "");
  EXPECT_EQ(Count<GearColorPanel>(), 0) << "gone at once";
  EXPECT_FALSE(Paused());
  EXPECT_TRUE(manager->passLaserDoor) << "the door counts as passed";
  EXPECT_TRUE(host->isOpened) << "solved: the switch is not armed again";
  Seconds(1.6);
  ASSERT_FLOAT_EQ(UpHalf(), 96);
  // A stale solved sequence would open the door a second time 2 s after the solve.
  door->GetComponent<GearLaserDoor>()->CloseLaserDoor();
  Seconds(3);
  EXPECT_FLOAT_EQ(UpHalf(), 48) << "stays shut";
  EXPECT_FALSE(Paused());
}

TEST_F(RingHostTest, BackUnsolvedArmsTheSwitchAgainAndANewPanelStartsFromTheStartAngles) {
  auto* panel = Open<GearColorPanel>(*host);
  ASSERT_NE(panel, nullptr);
  // Moves ring 2 to 205 first, so finding 257 in the second panel shows that nothing is carried
  // over from the one that was closed.
  panel->RotationCirle(2, 1);
  panel->GoBack();
  Frames(2, "");
  EXPECT_EQ(Count<GearColorPanel>(), 0);
  EXPECT_FALSE(Paused());
  EXPECT_FALSE(host->isOpened);
  EXPECT_FALSE(host->openBar->isOpened);
  EXPECT_TRUE(host->openBar->bar->activeSelf());
  EXPECT_FLOAT_EQ(UpHalf(), 48) << "the door stays shut";
  auto* again = Open<GearColorPanel>(*host);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(AnglesOf(*again), (Angles{257, 257, 257, 283, 283, 283}));
}

// --- the levers -------------------------------------------------------------------------------------

using Levers = std::vector<bool>;  // up, in row order

// Ties the lever panel to its brake switch and an exit lift. The lift's wall and the brake's
// picture are the outward signs the tests read.
class LeverTest : public GearPanelTest {
 protected:
  void SetUp() override {
    GearPanelTest::SetUp();
    if (HasFatalFailure()) return;
    lift = Make("mechanisms/lifts/exitLift", {300, 0});
    lift->GetComponent<GearLiftExit>()->mapId = 13;
    host = MakeHostByHero<GearElectricBrake>("puzzles/GearSwitch");
    // The pictures have to be set before ShowOn runs, because ShowOn is what puts one of them on
    // the switch.
    host->onSp = eng::PicturePath{"Images/Mechanisms/clock_lever_on"};
    host->offSp = eng::PicturePath{"Images/Mechanisms/clock_lever_off"};
    host->ShowOn(false);  // as its start shows it, with the pictures the scene gives
  }
  static Levers State(const GearSwitch& p) {
    Levers up;
    for (const auto& lever : p.objs) up.push_back(p.IsUp(*lever));
    return up;
  }
  // A lamp counts as green when its picture is the panel's green one; a lamp showing anything else
  // reads as off. The result has the same order as State, so the two can be compared directly.
  static Levers Lamps(const GearSwitch& p) {
    Levers green;
    for (const auto& lamp : p.imgLights) green.push_back(lamp->sprite.path == p.greenSp.path);
    return green;
  }
  // Levers are numbered from 1 in the tests, so lever 6 is index 5. The press goes in as the
  // lever's object, the way the panel itself looks it up in its row.
  void Press(GearSwitch& p, int lever) { p.ChangeSwitchVector(p.objs[lever - 1].get()); }
  // The lift counts as open once its right wall is switched off.
  bool LiftOpen() { return !lift->FindChild("rightWall")->activeSelf(); }
  std::string Picture() { return host->gameObject().GetComponent<eng::SpriteRenderer>()->picture.path; }
  eng::GameObject* lift = nullptr;
  GearElectricBrake* host = nullptr;
};

// A press flips the lever and whichever neighbours it has: two levers at the ends of the row,
// three inside. Lever 5 turns 4, 5 and 6 from down, up, down into up, down, up. None of these
// cases brings all six up, so the panel stays unsolved and takes the second press.
TEST_F(LeverTest, APressThrowsTheLeverAndItsNeighboursAndTwiceUndoes) {
  struct Case {
    int lever;
    Levers after;
  };
  // The layout: levers 1 to 4 and 6 down, 5 up.
  const Levers start{false, false, false, false, true, false};
  const Case cases[] = {
      {1, {true, true, false, false, true, false}},    // the first and the second
      {6, {false, false, false, false, false, true}},  // the last two
      {3, {false, true, true, true, true, false}},     // three
      {5, {false, false, false, true, false, true}},
  };
  for (const Case& c : cases) {
    auto* panel = Panel<GearSwitch>("GearSwitch");
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(State(*panel), start);
    EXPECT_EQ(Lamps(*panel), start) << "the layout's lamps match its levers";
    Press(*panel, c.lever);
    EXPECT_EQ(State(*panel), c.after) << "lever " << c.lever;
    EXPECT_EQ(Lamps(*panel), c.after) << "lever " << c.lever;
    Press(*panel, c.lever);
    EXPECT_EQ(State(*panel), start) << "lever " << c.lever << " twice";
    world->Destroy(&panel->gameObject());
    Frames(1, "");
  }
}

TEST_F(LeverTest, ALeverBetweenTheHeightsIsDownAndGoesUpAndANameNotInTheRowThrowsNothing) {
  auto* panel = Panel<GearSwitch>("GearSwitch");
  ASSERT_NE(panel, nullptr);
  eng::GameObject& first = *panel->objs[0];
  const float x = first.transform().localPosition().x;
  // 40 lies between the two resting heights, and anything short of the upper one reads as down.
  // Lever 2 takes its neighbour 1 along, so that lever is thrown up to 120 and keeps its x.
  first.transform().SetLocalPosition(eng::Vec3(x, 40, 0));
  EXPECT_FALSE(panel->IsUp(first));
  Press(*panel, 2);
  EXPECT_FLOAT_EQ(first.transform().localPosition().y, 120);
  EXPECT_FLOAT_EQ(first.transform().localPosition().x, x);

  const Levers before = State(*panel);
  // An object that is not in the row has no place and so no neighbours; the press must leave every
  // lever alone.
  eng::GameObject* stranger = world->CreateObject("lever9");
  panel->ChangeSwitchVector(stranger);
  EXPECT_EQ(State(*panel), before);
}

TEST_F(LeverTest, SolvedTheBrakeIsOnLaterPressesAndBackAreIgnoredAndTheLiftOpens) {
  struct Case {
    bool story;
    int sideStatus;  ///< After the solve.
  };
  // The side mission is completed by a solve in story mode and left alone when the level was
  // picked from the list.
  for (const Case c : {Case{true, 1}, Case{false, 0}}) {
    SCOPED_TRACE(c.story ? "story" : "level list");
    manager->isStory = c.story;
    // Puts the mission back to 0 each round, so the status read at the end comes from this round's
    // solve and not from the one before.
    MemeryManager::Instance().UpdateSysMission(SysMission{GearSwitch::kSideMission, 0});
    auto* panel = Open<GearSwitch>(*host);
    ASSERT_NE(panel, nullptr);
    // Lever 1 gives up, up, down, down, up, down; lever 4 flips 3, 4 and 5 to give four up and two
    // down; lever 6 flips the last two, and all six are up.
    for (int lever : {1, 4, 6}) Press(*panel, lever);
    ASSERT_TRUE(panel->isOpened);
    EXPECT_TRUE(host->isOpened);
    EXPECT_TRUE(host->openBar->isOpened);
    EXPECT_EQ(Picture(), "Images/Mechanisms/clock_lever_on");
    Press(*panel, 3);  // during the shrink
    // A back on a solved panel must not arm the brake again, or the lift would stay shut after a
    // solve.
    panel->StopPuzzle();
    EXPECT_EQ(State(*panel), Levers(6, true)) << "the solve stands";
    EXPECT_TRUE(host->isOpened);
    EXPECT_FALSE(LiftOpen());
    EXPECT_TRUE(Paused());
    // The lift and the pause both wait for the shrink to end, while the brake's own state and
    // picture changed on the solving press.
    Seconds(1.1);
    EXPECT_EQ(Count<GearSwitch>(), 0);
    EXPECT_FALSE(Paused());
    EXPECT_TRUE(LiftOpen());
    EXPECT_EQ(Picture(), "Images/Mechanisms/clock_lever_on");
    EXPECT_EQ(MemeryManager::Instance().GetSysMission(GearSwitch::kSideMission)->missionStatus, c.sideStatus);
    // The next round: the lift shut and the brake armed again.
    lift->FindChild("rightWall")->SetActive(true);
    host->ReArm();
    host->ShowOn(false);
    Frames(2, "");
  }
}

// An unsolved back splits in two: the switch is armed and its picture reset in the call itself,
// while the game resumes about a second later, once the panel has shrunk away.
TEST_F(LeverTest, BackArmsTheBrakeAgainAtOnceAndLeavesTheLiftShut) {
  auto* panel = Open<GearSwitch>(*host);
  ASSERT_NE(panel, nullptr);
  Press(*panel, 1);
  panel->StopPuzzle();
  EXPECT_FALSE(host->isOpened);
  EXPECT_FALSE(host->openBar->isOpened);
  EXPECT_TRUE(host->openBar->bar->activeSelf());
  EXPECT_EQ(Picture(), "Images/Mechanisms/clock_lever_off");
  EXPECT_TRUE(Paused()) << "until the shrink ends";
  Seconds(1.1);
  EXPECT_EQ(Count<GearSwitch>(), 0);
  EXPECT_FALSE(Paused());
  EXPECT_FALSE(LiftOpen());
  auto* again = Open<GearSwitch>(*host);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(State(*again), (Levers{false, false, false, false, true, false})) << "from the layout again";
}

// --- the temperature --------------------------------------------------------------------------------

TEST_F(GearPanelTest, TheSubmitButtonTakesPressesExactlyWhileTheNumberIsTheTarget) {
  auto* panel = Panel<GearTemperaturePanel>("GearTemperaturePanel");
  ASSERT_NE(panel, nullptr);
  struct Step {
    int add;
    const char* shown;
    bool enabled;
  };
  // The steps add up on one panel: 33, 38, 43, 44, 45, 44, -6, 44. They pass the target from both
  // sides and go below zero, as the number has no floor at 0.
  const Step steps[] = {{0, "33", false}, {5, "38", false}, {5, "43", false}, {1, "44", true},
                        {1, "45", false}, {-1, "44", true}, {-50, "-6", false}, {50, "44", true}};
  for (const Step& s : steps) {
    // The first step adds nothing, so it checks the panel as the template leaves it.
    if (s.add != 0) panel->AddNum(s.add);
    Frames(1, "");
    EXPECT_EQ(panel->_text->text, s.shown);
    EXPECT_EQ(panel->submitBtn->interactable, s.enabled) << s.shown;
  }
}

// Joins the temperature panel to a water switch and a pool. The pool is handed to the switch by
// hand, as its target.
class WaterHostTest : public GearPanelTest {
 protected:
  void SetUp() override {
    GearPanelTest::SetUp();
    if (HasFatalFailure()) return;
    pool = Make("mechanisms/water/pool", {400, 0});
    host = MakeHostByHero<GearWaterOnOff>("puzzles/GearTemperaturePanel");
    host->waterPool = pool;
  }
  eng::GameObject* pool = nullptr;
  GearWaterOnOff* host = nullptr;
};

TEST_F(WaterHostTest, ASubmitOnTargetFloodsThePoolAndTheGameStaysPausedUntilTheSwitchIsDone) {
  auto* panel = Open<GearTemperaturePanel>(*host);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->linkOnOff.get(), host);
  // The number is still 33 here, so the call is ignored and the panel stays. After 5, 5 and 1 it
  // is 44, and the same call is accepted.
  panel->Submit();
  EXPECT_EQ(Count<GearTemperaturePanel>(), 1) << "off target: no submit";
  for (int add : {5, 5, 1}) panel->AddNum(add);
  panel->Submit();
  panel->ReturnBack();  // during the shrink: ignored
  Seconds(1.1);
  EXPECT_EQ(Count<GearTemperaturePanel>(), 0);
  EXPECT_TRUE(Paused()) << "the switch's sequence still runs";
  Seconds(0.3);  // the 1 s pan to the pool is over
  EXPECT_TRUE(pool->GetComponent<eng::Animator>()->IsInState("flood"));
  EXPECT_TRUE(host->isOpened) << "spent";
  Seconds(2.5);  // 1.5 s shown, 1 s back
  EXPECT_FALSE(Paused());
  EXPECT_TRUE(host->isOpened);
}

TEST_F(WaterHostTest, BackArmsTheSwitchAgainAndResumesWhenTheShrinkEnds) {
  auto* panel = Open<GearTemperaturePanel>(*host);
  ASSERT_NE(panel, nullptr);
  // 33 + 11 is the target, yet the panel is left by back: a right number without a submit must not
  // flood the pool.
  panel->AddNum(11);
  panel->ReturnBack();
  EXPECT_FALSE(host->isOpened);
  EXPECT_TRUE(host->openBar->bar->activeSelf());
  EXPECT_TRUE(Paused());
  Seconds(1.1);
  EXPECT_EQ(Count<GearTemperaturePanel>(), 0);
  EXPECT_FALSE(Paused());
  EXPECT_FALSE(pool->GetComponent<eng::Animator>()->IsInState("flood"));
  auto* again = Open<GearTemperaturePanel>(*host);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->_text->text, "33") << "from the template's start again";
}

TEST_F(GearPanelTest, APanelWithNoSwitchStillClosesBackResumingAndSubmitLeavingThePause) {
  for (const bool submit : {false, true}) {
    SCOPED_TRACE(submit ? "submit" : "back");
    // With no switch to pause the game, the test does it, so that the two ways out can be told
    // apart.
    manager->PauseGame();
    auto* panel = Panel<GearTemperaturePanel>("GearTemperaturePanel");
    ASSERT_NE(panel, nullptr);
    ASSERT_FALSE(panel->linkOnOff);
    panel->AddNum(11);
    if (submit)
      panel->Submit();
    else
      panel->ReturnBack();
    Seconds(1.1);
    EXPECT_EQ(Count<GearTemperaturePanel>(), 0);
    // Back resumes the game itself. Submit leaves that to the switch's sequence, and with no
    // switch the pause stays until the test lifts it.
    EXPECT_EQ(Paused(), submit);
    manager->ResumeGame();
    Frames(1, "");
  }
}

}  // namespace
}  // namespace game::testing
