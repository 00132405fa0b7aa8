// The laboratory fight with the shipped templates: the missile machine's damage by door state,
// its fire points and death, the homing missile's steering and contacts, the robot's heads,
// attacks and direction, the hand-over between the two, the bombs and the robot minion's launches.
#include "bosses/lab/machine_continer.h"
#include "bosses/lab/missiile_boss.h"
#include "bosses/lab/rebot_bombs.h"
#include "bosses/lab/rebot_boss.h"
#include "bosses/lab/rebot_boss_enemy.h"

#include "../player/hero_fixture.h"
#include "enemies/flyers/fly_enemy.h"
#include "enemies/frogs/small_forg_enemy.h"
#include "engine/content/pool.h"
#include "mechanisms/hazards/rebot_bass_laser_light.h"
#include "boss_arena.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace game::testing {
namespace {

// Fixture for the laboratory fight. SetUp only builds a bare floor; the five pointers stay null
// until a test calls MakeArena, so it has to come before any use of them. The missile, bomb and
// minion tests skip it and spawn their one object from a template or the pool. Tests that need a
// hero add him through the HeroWorld helpers.
class LabTest : public BossArena<HeroWorld> {
 protected:
  void SetUp() override {
    HeroWorld::SetUp();
    // A fatal assertion returns only from the function it stands in, so the base's failure has to
    // be asked for here before building on it.
    if (HasFatalFailure()) return;
    Builder();
    OpenArena("floor", "ground", 3000);
  }
  /// The housing at x 600 and the robot it hands over to, both shipped.
  void MakeArena() {
    // Housing and robot share one spot because the robot steps in where the machine stood. The two
    // are separate templates, so the link between them is made by hand below, and the robot starts
    // inactive, as it must until the hand-over.
    housingObject = Instantiate("boss/lab/MissileHousing", {600, 0});
    robotObject = Instantiate("boss/lab/RebotBoss", {600, 0});
    ASSERT_TRUE(housingObject && robotObject);
    robotObject->SetActive(false);
    housing = housingObject->GetComponent<MachineContiner>();
    housing->machineRebot = robotObject;
    machine = housing->missileMachine->GetComponent<MissiileBoss>();
    robot = robotObject->GetComponent<RebotBossContiner>();
    // These checks cover only the components; the housing was already used above to reach its
    // machine.
    ASSERT_TRUE(housing && machine && robot);
    machine->ShowHpBar();  // the bar the robot takes over
    Step();
  }
  template <class T>
  int Count() const {
    return static_cast<int>(world->FindObjectsOfType<T>().size());
  }

  eng::GameObject* housingObject = nullptr;
  eng::GameObject* robotObject = nullptr;
  MachineContiner* housing = nullptr;
  MissiileBoss* machine = nullptr;
  RebotBossContiner* robot = nullptr;
};

// --- the missile machine --------------------------------------------------------------------

TEST_F(LabTest, TheMachineTakesHalfClosedFullOpenAndNeverBelowZero) {
  MakeArena();
  ASSERT_TRUE(machine->bosshpBar);
  struct Case {
    bool open;
    float hit;
    int lost;
  };
  // Closed halves the hit before the fraction is dropped: 15 gives 7.5 and costs 7, and 1 gives
  // 0.5 and costs nothing. Open, 15.9 costs 15. The door state is set through the animation-end
  // callbacks, so no clip has to play. Health carries over from case to case, hence the reading
  // before each hit.
  for (const Case& c : {Case{false, 15, 7}, Case{true, 15, 15}, Case{false, 1, 0}, Case{true, 15.9f, 15}}) {
    if (c.open) {
      machine->PlayOpenAnimOver();
    } else {
      machine->PlayCloseAnimOver();
    }
    const int before = machine->Hp();
    machine->BeAttack(c.hit, {600, 30}, 1, 1);
    EXPECT_EQ(before - machine->Hp(), c.lost) << (c.open ? "open " : "closed ") << c.hit;
  }
  // Far more than the health that is left, so the result must be held at 0 rather than go
  // negative.
  machine->BeBomb(5000);
  EXPECT_EQ(machine->Hp(), 0);
  EXPECT_FALSE(machine->dead());  // the death waits for the machine's next frame
}

TEST_F(LabTest, MissilesStartAtTheFirstOfTwoPointsAndAtTheOnlyOne) {
  MakeArena();
  // A copy, because the loop overwrites the machine's own list with the first one or two of these
  // four points.
  std::vector<eng::Ref<eng::GameObject>> all = machine->firePoses;
  ASSERT_EQ(all.size(), 4u);
  for (size_t points : {size_t{1}, size_t{2}}) {
    machine->firePoses.assign(all.begin(), all.begin() + static_cast<long>(points));
    const eng::Vec3 first = all[0]->transform().position();
    // Repeated because one shot from the first point would not show whether the second of two can
    // also be picked.
    for (int i = 0; i < 6; ++i) {
      machine->BuildMissile();
      std::vector<missileEnemy*> flying = world->FindObjectsOfType<missileEnemy>();
      ASSERT_FALSE(flying.empty());
      const eng::Vec3 at = flying.back()->transform().position();
      EXPECT_FLOAT_EQ(at.x, first.x) << points << " points";
      EXPECT_FLOAT_EQ(at.y, first.y) << points << " points";
      EXPECT_FLOAT_EQ(flying.back()->attackNum, 15);
      EXPECT_FLOAT_EQ(flying.back()->moveSpeed, 60);
      // Each missile goes back to the pool before the next is built, so the checks above look at
      // the new one and not at one left from an earlier round.
      world->Service<eng::Pool>().Despawn(&flying.back()->gameObject());
    }
  }
  machine->paused = true;  // a game pause: the salvo counts on, but nothing leaves
  const int before = Count<missileEnemy>();
  machine->BuildMissile();
  EXPECT_EQ(Count<missileEnemy>(), before);
}

TEST_F(LabTest, TheMachinesDeathSlowsTimeAndHandsTheArenaToTheRobot) {
  MakeArena();
  // The bomb only empties the health; the step after it is the frame in which the machine notices
  // and dies.
  machine->BeBomb(5000);
  Step();
  EXPECT_TRUE(machine->dead());
  EXPECT_FALSE(machine->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(world->timeScale(), 0.3f);
  ASSERT_TRUE(housing->diePs);
  EXPECT_TRUE(housing->diePs->activeInHierarchy());
  EXPECT_EQ(housing->diePs->transform().parent(), nullptr);  // it outlives the housing
  // One second of game time at a scale of 0.3 takes 1 / 0.3, about 3.33 s, of stepping; the 0.1 is
  // margin.
  Seconds(1 / 0.3 + 0.1);
  EXPECT_FLOAT_EQ(world->timeScale(), 1);
  EXPECT_FALSE(robotObject->activeSelf());
  // In game time 1.1 s have passed since the death, and 2.8 more make 3.9, just short of the 3 + 1
  // s the robot waits. The next 0.5 s brings it to 4.4, past the hand-over.
  Seconds(2 + 1 - 0.2);  // 3 s after the death the doors open for 1 s: the robot waits for them
  EXPECT_FALSE(robot->isActiveRebot);
  Seconds(0.5);
  EXPECT_TRUE(robot->isActiveRebot);
  EXPECT_EQ(robot->curHp(), 3000);
  EXPECT_FLOAT_EQ(robot->head1hp, 1500);
  EXPECT_FLOAT_EQ(robot->head2hp, 1500);
  ASSERT_TRUE(machine->bosshpBar);  // the machine's bar, taken over by the robot
  EXPECT_FLOAT_EQ(machine->bosshpBar->shownHp(), 3000);
  // A Ref turns false once its object is destroyed, whereas the plain pointer housingObject would
  // be left dangling and could not be tested.
  eng::Ref<eng::GameObject> theHousing(housingObject);
  Seconds(2.2);
  EXPECT_FALSE(theHousing);
  EXPECT_TRUE(robotObject->activeSelf());
}

TEST_F(LabTest, TheHousingStartsOnce) {
  MakeArena();
  const float downY = housing->downDoor->transform().localPosition().y;
  housing->StartMissileMachine();
  housing->StartMissileMachine();
  Seconds(0.6);
  // The door has moved 100 down, the travel of one start; a second run adding its own travel would
  // show here.
  EXPECT_FLOAT_EQ(housing->downDoor->transform().localPosition().y, downY - 100);
  EXPECT_TRUE(housing->isStart);
}

// --- the homing missile ---------------------------------------------------------------------

TEST(MissileSteer, TurnsAtMostTheLimitFoldingTheDifferenceOnce) {
  struct Case {
    eng::Vec2 target;
    float facing;
    float turn;
  };
  const float r = 100;
  const auto at = [r](float degrees) {
    return eng::Vec2(r * std::cos(degrees / 57.29578f), r * std::sin(degrees / 57.29578f));
  };
  // First case: 100 - 350 = -250, cut to -1.5, although the short way round would be +110. Last
  // case: the target counts as 200, so 200 - 190 = 10, cut to +1.5; taken as -160 it would give
  // -350 and a turn the other way.
  for (const Case& c : {
           Case{at(100), 350, -1.5f},    // the long way, down through 180
           Case{at(45), 44.5f, 0.5f},    // within the limit: all of it
           Case{{100, 0}, 10, -1.5f},    // level to the right: the target angle is 0
           Case{{-100, 0}, 10, -1.5f},   // level to the left: 0 as well
           Case{{-100, 0}, 0, 0},        //   so a missile facing right flies on
           Case{at(200), 190, 1.5f},     // lower left, folded into 0..360
       }) {
    const float turn = missileEnemy::SteerTurn({0, 0}, c.target, c.facing, 1.5f);
    // The targets come from cosines and sines in float, so the angle found again is off by a
    // little rounding.
    EXPECT_NEAR(turn, c.turn, 1e-3) << "target " << c.target.x << "," << c.target.y << " facing " << c.facing;
  }
}

TEST_F(LabTest, AMissileBurstsOnTheHeroOrAGroundStoneAndFliesThroughTheRest) {
  MakeHeroOnFloor();
  ASSERT_FALSE(HasFatalFailure());
  Step();
  const float full = health->curHp;
  struct Case {
    const char* name;
    eng::Vec2 at;
    bool bursts;
  };
  // Both blocks have the same layer and size and differ only in name and place, so it is the name
  // that decides whether the missile bursts.
  for (const Case& c : {Case{"crate", {-300, 40}, false}, Case{"groundStone", {-500, 40}, true}}) {
    eng::GameObject* block = world->CreateObject(c.name);
    block->SetLayer(eng::Layers::Index("ground"));
    block->transform().SetPosition(eng::Vec3(c.at, 0));
    block->AddComponent<eng::BoxCollider2D>()->size = {30, 30};
    eng::GameObject* o = world->Service<eng::Pool>().Spawn(MissiileBoss::kMissilePool);
    ASSERT_NE(o, nullptr);
    auto* missile = o->GetComponent<missileEnemy>();
    // Speed 0 keeps the missile on the spot where it is put, and a life of 10 s rules out its
    // running out within the three frames. Pooled missiles are reused, so each one is set up anew.
    missile->aliveTime = 10;
    missile->moveSpeed = 0;
    missile->attackNum = 15;
    o->transform().SetPosition(eng::Vec3(c.at, 0));
    Step(3);
    EXPECT_EQ(o->activeSelf(), !c.bursts) << c.name;
    // Only the missile at the crate is still active here; left alone it would hang there for the
    // rest of its 10 s.
    if (o->activeSelf()) world->Service<eng::Pool>().Despawn(o);
    world->Destroy(block);
    Step();
  }
  // Neither block's missile may have cost the hero anything, so the 15 lost below comes from the
  // direct contact alone.
  EXPECT_FLOAT_EQ(health->curHp, full);
  eng::GameObject* o = world->Service<eng::Pool>().Spawn(MissiileBoss::kMissilePool);
  auto* missile = o->GetComponent<missileEnemy>();
  missile->aliveTime = 10;
  missile->moveSpeed = 0;
  missile->attackNum = 15;
  o->transform().SetPosition(eng::Vec3(X(), Y() + 14, 0));
  Step(3);
  EXPECT_FALSE(o->activeSelf());
  EXPECT_FLOAT_EQ(health->curHp, full - 15);
  // One out of everything's way explodes when its life is up.
  o = world->Service<eng::Pool>().Spawn(MissiileBoss::kMissilePool);
  missile = o->GetComponent<missileEnemy>();
  // Life of 0.5 s, looked at on both sides: still there after 0.4 s, gone after 0.6 s.
  missile->aliveTime = 0.5f;
  missile->moveSpeed = 0;
  o->transform().SetPosition(eng::Vec3(0, 400, 0));
  Seconds(0.4);
  EXPECT_TRUE(o->activeSelf());
  Seconds(0.2);
  EXPECT_FALSE(o->activeSelf());
}

// --- the robot ------------------------------------------------------------------------------

TEST_F(LabTest, TheRobotIsHurtThroughItsHeadsAndTheLastHeadEndsIt) {
  MakeArena();
  robot->ActivedRebot();
  auto* leftHole = robot->leftHead->GetComponent<RebotBossHole>();
  auto* rightHole = robot->rightHead->GetComponent<RebotBossHole>();
  ASSERT_TRUE(leftHole && rightHole);
  // The right head has 1500, yet all 2000 come off the robot: 3000 - 2000 = 1000. One head gone
  // does not end it while the other stands.
  rightHole->BeAttack(2000, {0, 0}, 1, 1);  // beyond the head's share: taken in full
  EXPECT_EQ(robot->curHp(), 1000);
  EXPECT_FALSE(robot->rightHead->GetComponent<eng::Collider>()->enabled());
  EXPECT_TRUE(robot->rightDiePs->activeSelf());
  EXPECT_FALSE(robot->dying());

  robot->ActivedRebot();  // afresh: 3000, and 1500 a head
  leftHole->BeAttack(12.7f, {0, 0}, 1, 1);
  EXPECT_FLOAT_EQ(robot->head1hp, 1500 - 12.7f);
  EXPECT_EQ(robot->curHp(), 3000 - 12);
  leftHole->BeBomb(500);  // bombs do not hurt it
  EXPECT_EQ(robot->curHp(), 2988);
  // The heads lose the fractions that the whole-number health keeps: both go with 2 left.
  leftHole->BeAttack(robot->head1hp, {0, 0}, 1, 1);
  EXPECT_LE(robot->head1hp, 0);
  EXPECT_EQ(robot->curHp(), 1501);
  rightHole->BeAttack(1499.9f, {0, 0}, 1, 1);
  EXPECT_EQ(robot->curHp(), 2);
  rightHole->BeAttack(0.9f, {0, 0}, 1, 1);
  EXPECT_LE(robot->head2hp, 0);
  EXPECT_EQ(robot->curHp(), 0);  // the last head's end is the robot's
  Step();
  EXPECT_TRUE(robot->dying());
}

TEST_F(LabTest, WithDropAndLaunchBothDueTheDropWins) {
  MakeArena();
  robot->ActivedRebot();
  // Held paused for 7 s so that both attacks come due without either starting; the single step
  // after the pause then has to choose between them.
  robot->paused = true;
  Seconds(7);
  robot->paused = false;
  Step();
  eng::Animator* a = robotObject->GetComponent<eng::Animator>();
  EXPECT_TRUE(a->GetBool("attack_down"));
  EXPECT_FALSE(a->GetBool("attack_up"));
}

TEST_F(LabTest, WithinFourUnitsTheRobotKeepsItsWay) {
  MakeArena();
  MakeHero({0, 0});
  ASSERT_FALSE(HasFatalFailure());
  Step(30);  // the hero settles on the floor
  struct Case {
    float heroLeftBy;
    int direction;
  };
  // The robot stands this far to the right of the hero. At exactly 4 it keeps walking right, so
  // the limit itself still counts as near; at 5 it turns left toward him.
  for (const Case& c : {Case{4, 1}, Case{5, -1}}) {
    robot->ActivedRebot();  // walking right
    robotObject->transform().SetPosition(eng::Vec3(X() + c.heroLeftBy, 0, 0));
    Step();
    EXPECT_EQ(robot->direction(), c.direction) << c.heroLeftBy;
    robotObject->SetActive(false);
  }
}

TEST_F(LabTest, NoLaserFiresOnTheSideOfADeadHead) {
  MakeArena();
  // The hero stands 120 to the left of the robot at 600, on the side of the head that the second
  // round destroys.
  MakeHero({480, 0});
  ASSERT_FALSE(HasFatalFailure());
  for (bool headAlive : {true, false}) {
    // The robot walks during a round, so its place is reset. ActivedRebot also gives each head its
    // 1500 back, which the hit below uses up exactly.
    robotObject->transform().SetPosition(eng::Vec3(600, 0, 0));
    robot->ActivedRebot();
    if (!headAlive) robot->leftHead->GetComponent<RebotBossHole>()->BeAttack(1500, {0, 0}, 1, 1);
    bool fired = false;
    for (int i = 0; i < 4 * kFps && !fired; ++i) {  // the laser is due at 3 s, before the drop
      Step();
      fired = robot->laserFiring();
    }
    EXPECT_EQ(fired, headAlive);
    Seconds(1.2);
    robotObject->SetActive(false);
  }
}

// --- bombs and the minion -------------------------------------------------------------------

TEST_F(LabTest, ABombSetOffByAnyPlayerTagHurtsOnlyTheExactOne) {
  MakeHeroOnFloor();
  ASSERT_FALSE(HasFatalFailure());
  Step();
  for (const char* tag : {"Player", "player"}) {
    heroObject->SetTag(tag);
    const float before = health->curHp;
    eng::GameObject* o = world->Service<eng::Pool>().Spawn(RebotBomb::kPoolName);
    ASSERT_NE(o, nullptr);
    auto* bomb = o->GetComponent<RebotBomb>();
    // With all four powers at 0 before Reinit, the bomb is not thrown aside or upward and drops
    // from 40 above onto the hero.
    bomb->minPowerY = bomb->maxPowerY = bomb->minPowerX = bomb->maxPowerX = 0;
    bomb->Reinit();
    o->transform().SetPosition(eng::Vec3(X(), Y() + 40, 0));
    bool burst = false;
    // One second of frames at most, half the bomb's life, so a burst seen here comes from the
    // contact and not from its time running out.
    for (int i = 0; i < kFps && !burst; ++i) {  // it falls on him well before its 2 s
      Step();
      burst = !o->activeSelf();
    }
    EXPECT_TRUE(burst) << tag;
    EXPECT_FLOAT_EQ(before - health->curHp, std::string(tag) == "player" ? 20 : 0) << tag;
  }
}

TEST_F(LabTest, ABlueBombWithoutLiftTurnsAtOnce) {
  eng::GameObject* o = Instantiate("boss/lab/rebotBlueBomb", {0, 200});
  ASSERT_NE(o, nullptr);
  // Taken before the steps, so that the check is for exactly one new flyer. The blue bomb must be
  // gone as well: it is replaced, not joined.
  const int flyers = Count<FlyBomb>();
  Step(2);
  EXPECT_EQ(Count<RebotBlueBomb>(), 0);
  EXPECT_EQ(Count<FlyBomb>(), flyers + 1);
}

TEST_F(LabTest, TheMinionBelowChangeHpLaunchesItsBlueBombAlone) {
  eng::GameObject* o = Instantiate("boss/lab/RebotBossEnemy", {0, 0});
  ASSERT_NE(o, nullptr);
  auto* minion = o->GetComponent<RebotBossEnemy>();
  Step();
  // Counts by health, so a dead frog that is still in the world does not pass for a launched one.
  const auto livingFrogs = [this] {
    int n = 0;
    for (SmallForgEnemy* f : world->FindObjectsOfType<SmallForgEnemy>()) n += f->curHp > 0;
    return n;
  };
  struct Case {
    float curHp;
    int extras;  ///< Frogs and bombs besides the blue bomb.
  };
  // The low-health case has to come first: the extras are counted outright, and a frog launched by
  // the other case is not cleared away between rounds. The single extra may be a frog or a bomb,
  // so the two are added together. Blue bombs stay too, which is why they are compared with the
  // count before.
  for (const Case& c : {Case{minion->changeHp - 1, 0}, Case{minion->changeHp + 1, 1}}) {
    for (RebotBomb* b : world->FindObjectsOfType<RebotBomb>()) world->Service<eng::Pool>().Despawn(&b->gameObject());
    minion->curHp = c.curHp;
    const int blue = Count<RebotBlueBomb>();
    minion->Anim_Call_FireUp();
    EXPECT_EQ(Count<RebotBlueBomb>(), blue + 1) << c.curHp;
    EXPECT_EQ(livingFrogs() + Count<RebotBomb>(), c.extras) << c.curHp;
  }
}

TEST(ThrowSide, TheSidewaysRangeFollowsTheWalk) {
  const ThrowPowers powers{10, 20, -30, 40};
  // Walking right keeps only the right half of the range, 0 to 40. Walking left or standing still
  // gives the left half, -30 to 0. The upward range of 10 to 20 is the same for all three.
  for (int walk : {-1, 0, 1}) {
    RebotBomb bomb;
    HandPowers(bomb, powers, walk);
    EXPECT_FLOAT_EQ(bomb.minPowerY, 10);
    EXPECT_FLOAT_EQ(bomb.maxPowerY, 20);
    EXPECT_FLOAT_EQ(bomb.minPowerX, walk > 0 ? 0 : -30) << walk;
    EXPECT_FLOAT_EQ(bomb.maxPowerX, walk > 0 ? 40 : 0) << walk;
  }
}

}  // namespace
}  // namespace game::testing
