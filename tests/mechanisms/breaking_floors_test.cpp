// The crumbling floors with the real hero, from the shipped templates: the single floor's delay
// and shake, the long floor's pieces 0.5 s apart with its laser after the last, held by a game
// pause, the pace a slowing piece gives back, the level's sequence and the laser row it sets off.
#include "hazard_fixture.h"

#include "engine/animation/animator.h"
#include "engine/core/transform.h"
#include "mechanisms/hazards/laser_group.h"
#include "mechanisms/lifts/breaking_floors.h"
#include "services/event_service.h"
#include "services/events.h"

namespace game::testing {
namespace {

// Places crumbling floors either under the real hero or far off at kAway, steps the world by
// frames and seconds, and reads what has broken by then. A counter bound to the shake event for
// the life of each test tells how often a floor shook. The waits within a test add up, so a step
// put in between shifts every later check. Floors are watched through Refs, because their own end
// is part of what is checked.
struct ShakeCount : EventOwner {
  int shakes = 0;
  void Count() { ++shakes; }
};

class BreakingFloorTest : public HazardTest {
 protected:
  void SetUp() override {
    // The counter is bound before a test body places a floor, so a shake in the very first frames
    // is counted too.
    HazardTest::SetUp();
    EventService::Instance().GetEvent<FloorShakeEvent>().Subscribe(&shake, &ShakeCount::Count);
  }
  void TearDown() override {
    // The event was given the address of a member of this fixture, so the binding is undone while
    // that member still exists.
    EventService::Instance().GetEvent<FloorShakeEvent>().UnSubscribe(&shake, &ShakeCount::Count);
    HazardTest::TearDown();
  }
  eng::GameObject* PlaceFloor(const char* what, eng::Vec2 at) {
    eng::GameObject* o = world->Service<eng::Templates>().Instantiate(std::string("mechanisms/floors/") + what,
                                                                       eng::Vec3(at, 0), 0);
    EXPECT_NE(o, nullptr) << what;
    return o;
  }
  // True from the moment the animator is enabled and still true once the piece is destroyed, so
  // false means both present and not yet started. A live piece must carry an Animator.
  static bool Breaking(const eng::Ref<eng::GameObject>& piece) {
    return !piece || piece->GetComponent<eng::Animator>()->enabled();
  }
  ShakeCount shake;
};

TEST_F(BreakingFloorTest, AFloorBreaksOneAndAHalfSecondsAfterTheHeroStepsOnItAndShakesAtOnce) {
  eng::Ref<eng::GameObject> floor(PlaceFloor("breakingFloor", {0, 0}));
  eng::GameObject* stand = world->Find("breakingFloor(Clone)/slab/stand");
  ASSERT_NE(stand, nullptr);
  Frames(3);
  EXPECT_EQ(shake.shakes, 1);
  // Counted from here: whole at 1.4 s, breaking at 1.6 s, the stand off by 2.4 s and the floor
  // gone by 3.0 s.
  Seconds(1.4);
  EXPECT_FALSE(Breaking(floor));
  Seconds(0.2);
  EXPECT_TRUE(Breaking(floor));
  EXPECT_TRUE(stand->activeSelf());
  Seconds(0.8);  // 0.6 of the clip at 0.8
  EXPECT_FALSE(stand->activeSelf()) << "nothing to stand on";
  Seconds(0.6);
  EXPECT_FALSE(floor) << "gone";
  EXPECT_EQ(shake.shakes, 1) << "once";
}

TEST_F(BreakingFloorTest, FourPiecesBreakHalfASecondApartTheLaserShowsAt2sAndAPauseHoldsThem) {
  eng::GameObject* row = PlaceFloor("sixPieceFloor", kAway);
  auto* big = row->GetComponent<BigFloorBroken>();
  // Cut from six pieces to four, so the last breaks 3 x 0.5 = 1.5 s after the first.
  big->floors.resize(4);
  // With this off the row ignores the hero's weight and waits for StartBroken.
  big->isTrigger = false;
  eng::GameObject* laser = world->CreateObject("laser");
  laser->SetActive(false);
  big->laserObj.Reset(laser);
  std::vector<eng::Ref<eng::GameObject>> pieces(big->floors.begin(), big->floors.end());
  MoveTo(row, {-16, 0});  // the hero stands on it, but it waits for its cue
  Seconds(1);
  EXPECT_FALSE(Breaking(pieces[0]));
  EXPECT_EQ(shake.shakes, 0);
  // Away from the hero again before the cue, so what follows comes from StartBroken alone.
  MoveTo(row, kAway);

  big->StartBroken();
  Frames(1);
  EXPECT_TRUE(Breaking(pieces[0]));
  // One frame and 1.45 s fall just short of the fourth piece's 1.5 s; the next 0.1 s passes it.
  Seconds(1.45);
  EXPECT_FALSE(Breaking(pieces[3]));
  Seconds(0.1);
  EXPECT_TRUE(Breaking(pieces[3])) << "the last 1.5 s after the first";
  EXPECT_FALSE(laser->activeSelf());
  Seconds(0.5);
  EXPECT_TRUE(laser->activeSelf()) << "2 s after the first";

  // Again with a pause from 0.7 s to 2.2 s: the third piece waits for the resume.
  eng::GameObject* second = PlaceFloor("sixPieceFloor", kAway + eng::Vec2{0, 100});
  auto* other = second->GetComponent<BigFloorBroken>();
  std::vector<eng::Ref<eng::GameObject>> more(other->floors.begin(), other->floors.end());
  Frames(2);
  other->StartBroken();
  Seconds(0.7);
  // The third piece is due at 1.0 s, so 0.3 s of its wait is left here. The 1.5 s pause would use
  // that up if it counted; after the resume 0.6 s is enough.
  manager->PauseGame();
  Seconds(1.5);
  EXPECT_TRUE(Breaking(more[1]));
  EXPECT_FALSE(Breaking(more[2])) << "held by the pause";
  manager->ResumeGame();
  Seconds(0.6);
  EXPECT_TRUE(Breaking(more[2]));
}

TEST_F(BreakingFloorTest, ASlowingPieceHalvesThePaceAndGivesItBackWhenItBreaksUnderHim) {
  eng::GameObject* row = PlaceFloor("sixPieceFloor", {-80, 0});  // piece2 under him
  auto* big = row->GetComponent<BigFloorBroken>();
  big->isTrigger = false;
  Frames(3);
  EXPECT_FLOAT_EQ(health->slowVelocity, ChildFloorBroken::kSlow);
  eng::Ref<eng::GameObject> piece = big->floors[2];
  // This one piece is broken directly and the hero is not moved off it, so his pace has to come
  // back through the piece's own end.
  piece->GetComponent<ChildFloorBroken>()->FloorDestory();
  Seconds(1.5);
  EXPECT_FALSE(piece);
  EXPECT_FLOAT_EQ(health->slowVelocity, 1);
}

TEST_F(BreakingFloorTest, TheSequenceBreaksItsGroupsAfterTheirDelaysOnceAndSetsOffTheLaserRow) {
  eng::GameObject* lasers = Place("laserRow", kAway + eng::Vec2{0, 200});
  eng::GameObject* a = PlaceFloor("sixPieceFloor", kAway);
  eng::GameObject* b = PlaceFloor("sixPieceFloor", kAway + eng::Vec2{0, 60});
  eng::GameObject* sequence = PlaceFloor("brokenSequence", kAway + eng::Vec2{0, 120});
  auto* gear = sequence->GetComponent<GearMapBrokenFloor>();
  gear->floorGroups = {eng::Ref<eng::GameObject>(a), eng::Ref<eng::GameObject>(b)};
  gear->delayTimes = {1, 2};
  eng::Ref<eng::GameObject> firstA = a->GetComponent<BigFloorBroken>()->floors[0];
  eng::Ref<eng::GameObject> firstB = b->GetComponent<BigFloorBroken>()->floors[0];
  // Nothing here hands the row to the sequence; a bar coming on shows that the sequence reaches it
  // without being wired.
  eng::Ref<eng::GameObject> bar0 = lasers->GetComponent<GearLaserGroup>()->lasers[0];
  eng::Ref<eng::GameObject> bar1 = lasers->GetComponent<GearLaserGroup>()->lasers[1];
  Frames(2);

  MoveTo(sequence, {0, 0});  // the hero walks into its start area
  Frames(2);
  // Taken away again at once: the run has to go on without the hero in the start area.
  MoveTo(sequence, kAway + eng::Vec2{0, 120});
  // Counted from here: nothing at 0.9 s, the first group and bar at 1.1 s, the second bar at 1.9
  // s, the second group by 3.0 s, the first bar gone by 4.0 s.
  Seconds(0.9);
  EXPECT_FALSE(Breaking(firstA));
  Seconds(0.2);
  EXPECT_TRUE(Breaking(firstA));
  EXPECT_TRUE(bar0->activeSelf()) << "the row is set off with the first group";
  EXPECT_FALSE(bar1->activeSelf());
  Seconds(0.8);
  EXPECT_TRUE(bar1->activeSelf()) << "0.8 s apart";
  Seconds(1.1);
  EXPECT_TRUE(Breaking(firstB));
  Seconds(1);
  EXPECT_FALSE(bar0) << "gone at the end of its 2.5 s run";

  MoveTo(sequence, {0, 0});
  Seconds(4);
  EXPECT_TRUE(gear->isStart) << "entered again: it ran once and stays done";
}

}  // namespace
}  // namespace game::testing
