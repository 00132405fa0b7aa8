// The shipped chasing wall: its pace from the start to the end, and its touch, which kills the
// hero whatever his health, also once it has stopped.
#include "bosses/wall/final_boss.h"

#include "../player/hero_fixture.h"
#include "boss_arena.h"

#include <gtest/gtest.h>

#include <cmath>

namespace game::testing {
namespace {

class FinalBossTest : public BossArena<HeroWorld> {
 protected:
  /// A wall at x `at` on the floor of y -10.
  FinalBoss* MakeWall(float at, float end) {
    eng::GameObject* o = Instantiate("boss/FinalBoss", {at, -10});
    if (!o) return nullptr;
    auto* wall = o->GetComponent<FinalBoss>();
    wall->startPosX = at;
    wall->endPosX = end;
    return wall;
  }
  static float LocalX(const FinalBoss* wall) { return wall->transform().localPosition().x; }
};

TEST_F(FinalBossTest, SlidesAtAHundredUnitsASecondToItsEndAndStays) {
  FinalBoss* wall = MakeWall(0, 3000);
  ASSERT_NE(wall, nullptr);
  Seconds(1);
  EXPECT_FLOAT_EQ(LocalX(wall), 0);  // at rest until started
  wall->StartMove();
  Seconds(15);
  EXPECT_NEAR(LocalX(wall), 1500, 2);
  Seconds(15.1);
  EXPECT_FLOAT_EQ(LocalX(wall), 3000);
  EXPECT_FALSE(wall->moving());
  Seconds(2);
  EXPECT_FLOAT_EQ(LocalX(wall), 3000);

}

TEST_F(FinalBossTest, StartedAgainItSlidesFromWhereItIsForTheSameTime) {
  FinalBoss* wall = MakeWall(0, 3000);
  ASSERT_NE(wall, nullptr);
  wall->StartMove();
  Seconds(15);
  ASSERT_NEAR(LocalX(wall), 1500, 2);
  wall->StartMove();  // a second entry of the trigger, were there one: 1500 more in 30 s
  Seconds(15);
  EXPECT_NEAR(LocalX(wall), 2250, 2);
  Seconds(15.1);
  EXPECT_FLOAT_EQ(LocalX(wall), 3000);
}

TEST_F(FinalBossTest, ItsTouchKillsTheHeroWhateverHisHealthAndAStoppedWallStillKills) {
  MakeHeroOnFloor();
  Step();
  health->hp = health->curHp = 5000;
  FinalBoss* wall = MakeWall(-150, -50);  // the hero stands at x 0
  ASSERT_NE(wall, nullptr);
  wall->StartMove();
  Seconds(1.1);
  ASSERT_FALSE(wall->moving());
  EXPECT_GT(health->curHp, 0);  // stopped 50 short of him

  // He walks into the stopped wall. A dead hero's object goes with his death, so it is watched
  // by reference; his last health is read from the frame before.
  float lastHp = health->curHp;
  for (int f = 0; f < 60 && heroObject; ++f) {
    lastHp = health->curHp;
    WalkFrames(1, -1);
  }
  EXPECT_FALSE(heroObject) << "the wall never killed him; he still has " << lastHp;
}

TEST_F(FinalBossTest, ADebugHeroAndOtherThingsAreLeftAlone) {
  MakeHeroOnFloor();
  Step();
  health->isDebug = true;
  const float before = health->curHp;
  FinalBoss* wall = MakeWall(-200, 200);
  ASSERT_NE(wall, nullptr);
  wall->AttackPalyer(nullptr);  // nothing to kill
  wall->StartMove();
  Seconds(4.5);  // through him
  EXPECT_FALSE(health->IsDead());
  EXPECT_EQ(health->curHp, before);
}

}  // namespace
}  // namespace game::testing
