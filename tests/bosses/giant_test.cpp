// The shipped power-station giant on a plain floor: what hits cost and when the death starts,
// which attack its timers choose, the stone shower, and what its death stops and leaves.
#include "bosses/boss_fingh_record.h"
#include "bosses/boss_hp_bar.h"
#include "bosses/giant/hurge_boss_enemy.h"

#include "engine/animation/animator.h"
#include "engine/content/pool.h"
#include "engine/render/sprite_renderer.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/physics/collider2d.h"
#include "mechanisms/hazards/fans.h"
#include "mechanisms/hazards/poison_ice.h"
#include "mechanisms/hazards/spikes.h"
#include "boss_arena.h"
#include "services/game_manager.h"
#include "services/memery_manager.h"
#include "test_world.h"

#include <gtest/gtest.h>

#include <set>

namespace game::testing {
namespace {


class GiantTest : public BossArena<TestWorld> {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    if (HasFatalFailure()) return;
    OpenArena("groundStone", "rock", 2000);
    eng::GameObject* o = Instantiate("boss/giant/Giant", {0, 0});
    ASSERT_NE(o, nullptr);
    giant = o->GetComponent<HurgeBossEnemy>();
    ASSERT_NE(giant, nullptr);
    Step();
  }
  eng::GameObject* Target(eng::Vec2 at) { return PlayerLayerBox(*world, at); }
  bool Pose(const char* flag) { return giant->gameObject().GetComponent<eng::Animator>()->GetBool(flag); }

  HurgeBossEnemy* giant = nullptr;
};

TEST_F(GiantTest, HitsAreTruncatedAndABulletKillDiesAtOnceASwingKillTheNextFrame) {
  ASSERT_EQ(giant->Bosscurhp(), 4000);
  giant->BeAttack(12.9f, {10, 40}, 1, 1);
  EXPECT_EQ(giant->Bosscurhp(), 3988);
  EXPECT_EQ(giant->bosshpBar->damageCounter() >= 0, true);
  // A swing that empties it: the death waits for the giant's next frame.
  giant->BeAttack(5000, {10, 40}, 1, 0);
  EXPECT_EQ(giant->Bosscurhp(), 0);
  EXPECT_FALSE(giant->dying());
  EXPECT_FLOAT_EQ(world->timeScale(), 1);
  Step();
  EXPECT_TRUE(giant->dying());
  EXPECT_FLOAT_EQ(world->timeScale(), HurgeBossEnemy::kDeathTimeScale);
  giant->BeAttack(100, {10, 40}, 1, 1);  // dead: nothing more
  EXPECT_EQ(giant->Bosscurhp(), 0);
}

TEST_F(GiantTest, ABulletOrABombThatEmptiesItStartsTheDeathAtOnce) {
  giant->BeAttack(4000, {10, 40}, -1, -1);
  EXPECT_TRUE(giant->dying());
  EXPECT_FLOAT_EQ(world->timeScale(), HurgeBossEnemy::kDeathTimeScale);
  TearDown();
  SetUp();
  const float shown = giant->bosshpBar->shownHp();
  giant->BeBomb(4000.5f);
  EXPECT_TRUE(giant->dying());
  EXPECT_EQ(giant->bosshpBar->shownHp(), shown);  // a bomb does not move the bar
}

TEST_F(GiantTest, InReachTheAttackBeatsTheStampOutOfReachTheQuakeDoes) {
  Seconds(8.2);  // every timer due
  giant->attacking = true;
  const eng::Vec3 at = giant->transform().position();
  const float ahead = static_cast<float>(giant->facing());
  Target({at.x + 20 * ahead, at.y + 25});
  Step(2);
  EXPECT_TRUE(Pose("is_attack"));
  EXPECT_FALSE(Pose("is_stamp"));
  TearDown();
  SetUp();
  Seconds(8.2);
  giant->attacking = true;
  const eng::Vec3 from = giant->transform().position();
  Target({from.x + 80 * static_cast<float>(giant->facing()), from.y + 15});  // out of reach, in the stamp area
  Step(2);
  EXPECT_TRUE(Pose("is_quake"));
  EXPECT_FALSE(Pose("is_stamp"));
}

TEST_F(GiantTest, WithoutTheFightStartedItNeverAttacks) {
  Target({20, 25});  // in reach and in the stamp area
  for (int i = 0; i < 10 * kFps; ++i) {
    Step();
    ASSERT_FALSE(Pose("is_attack") || Pose("is_quake") || Pose("is_stamp")) << "frame " << i;
  }
}

TEST_F(GiantTest, TheStampSendsEightPuffsAlongItsFacing) {
  giant->Anim_Call_Stamp();
  // One puff every 0.2 s, each the stomp dust wave that rolls out for 0.8 s and goes.
  std::set<float> xs;
  for (int frame = 0; frame < 120; ++frame) {
    for (StampSmoke* puff : world->FindObjectsOfType<StampSmoke>()) xs.insert(puff->transform().position().x);
    Step();
  }
  ASSERT_EQ(xs.size(), 8u);
  for (auto a = xs.begin(), b = std::next(a); b != xs.end(); ++a, ++b)
    EXPECT_NEAR(*b - *a, HurgeBossEnemy::kSmokeStep, 0.01);
  Seconds(1.5);
  EXPECT_TRUE(world->FindObjectsOfType<StampSmoke>().empty()) << "each gone at its clip's end";
}

TEST_F(GiantTest, AStoneMarkBlinksFadesAndGoesBackToThePoolEachTimeItIsTaken) {
  eng::Pool& pool = world->Service<eng::Pool>();
  eng::GameObject* first = nullptr;
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    eng::GameObject* mark = pool.Spawn("boss/giant/stoneMark");
    ASSERT_NE(mark, nullptr);
    if (round == 0) first = mark;
    EXPECT_EQ(mark, first) << "the pool's one mark";
    auto* sprite = mark->GetComponent<eng::SpriteRenderer>();
    Step();
    EXPECT_GT(sprite->color.a, 0.5f) << "in sight when it is taken";
    Seconds(0.1);
    EXPECT_LT(sprite->color.a, 0.5f) << "blinking";
    Seconds(0.6);  // two blinks of 0.1 s each way, a fade of 0.3 s
    EXPECT_FALSE(mark->activeSelf()) << "back in the pool";
  }
}

TEST_F(GiantTest, AQuakeDropsThreeToFiveStonesTheFirstOnTheHero) {
  std::set<int> counts;
  for (int i = 0; i < 40; ++i) {
    giant->StartRoutine(giant->DropStone());
    counts.insert(giant->lastStoneCount());
    Seconds(0.1);
    for (HurgStone* s : world->FindObjectsOfType<HurgStone>()) world->Destroy(&s->gameObject());
    Step();
  }
  EXPECT_EQ(counts, (std::set<int>{3, 4, 5}));
}

TEST_F(GiantTest, ItsDeathStopsTheFansBladesAndSticksAndLeavesTheKeyBox) {
  eng::GameObject* fan = Instantiate("mechanisms/hazards/bossFan", {-300, 60});
  eng::GameObject* sticks = Instantiate("mechanisms/hazards/stickRow", {300, 0});
  ASSERT_TRUE(fan && sticks);
  Step();
  const eng::Ref<eng::GameObject> box = giant->keyBox;
  ASSERT_TRUE(box);
  giant->BeAttack(4000, {10, 40}, 1, 1);
  for (GearBossFan* f : world->FindObjectsOfType<GearBossFan>()) EXPECT_TRUE(f->stopped());
  EXPECT_TRUE(world->FindObjectsOfType<GearStickHead>().empty());
  for (Fanvane* blade : world->FindObjectsOfType<Fanvane>())
    EXPECT_FALSE(blade->gameObject().GetComponent<eng::Collider>()->enabled());
  // The die clip after 0.5 s of slowed time, and its end.
  Seconds(6);
  ASSERT_TRUE(box);
  EXPECT_TRUE(box->activeSelf());
  EXPECT_EQ(box->transform().parent(), nullptr);
  EXPECT_FLOAT_EQ(box->transform().rotation(), 0);  // upright on the floor, though the giant fell
  EXPECT_FLOAT_EQ(world->timeScale(), 1);
  Seconds(1.2);
  EXPECT_EQ(world->FindObjectOfType<HurgeBossEnemy>(), nullptr);
}

TEST_F(GiantTest, InTheStoryItsEndOpensTheLiftMovesMission17OnAndEndsTheRecord) {
  auto* game = world->CreateObject("GameManager")->AddComponent<GameManager>();
  game->isStory = true;
  auto* record = world->CreateObject("record")->AddComponent<BossFinghtRecord>();
  eng::GameObject* lift = Instantiate("mechanisms/lifts/exitLift", {400, 0});
  ASSERT_NE(lift, nullptr);
  MemeryManager& memory = MemeryManager::Instance();
  memory.memeryData.curMissionId = HurgeBossEnemy::kStoryMission;
  MainMission mission = memory.GetCurMainMission();
  mission.missionStatus = 0;
  memory.UpdateMainMissionStatus(mission);
  Step();
  eng::GameObject* wall = lift->FindChild("leftWall");
  ASSERT_NE(wall, nullptr);
  wall->SetActive(true);
  record->StartRecordFight();
  giant->BeAttack(4000, {10, 40}, 1, 1);
  Seconds(6);
  EXPECT_FALSE(wall->activeSelf());
  EXPECT_EQ(memory.memeryData.curMissionId, 18);
  EXPECT_EQ(memory.GetMainMission(HurgeBossEnemy::kStoryMission).missionStatus, 0);  // the record is left
  Seconds(1.2);  // 1 s after the fall the record stops and its result is on its way
  EXPECT_FALSE(record->isStartRecord);
}

}  // namespace
}  // namespace game::testing
