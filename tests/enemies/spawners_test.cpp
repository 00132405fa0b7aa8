// The spawners in a tiny world: the area box and the hero, the wave box's cap, the screen-edge
// spawner's hours, crowding, story window and placement, the Level_6 gun alert and the runner.
#include "enemies/spawners/enemy_runner.h"
#include "enemies/spawners/gear_level6_enemy.h"
#include "enemies/spawners/pos_spawner.h"
#include "enemies/spawners/screen_spawner.h"
#include "enemies_fixture.h"
#include "engine/render/camera.h"
#include "services/event_service.h"
#include "world/daynight/day_time_manager.h"
#include "world/registrations.h"

#include <cmath>

namespace game::testing {
namespace {

class SpawnerTest : public EnemiesTest {
 protected:
  static constexpr float kCameraY = 40;

  void SetUp() override {
    EnemiesTest::SetUp();
    eng::Register<eng::Camera>();
    RegisterWorldComponents();
    camera = world->CreateObject("Main Camera");
    camera->SetTag("MainCamera");
    camera->transform().SetPosition(eng::Vec2(0, kCameraY));
    camera->AddComponent<eng::Camera>();
  }

  /// An area spawner at x on the ground whose box reaches `half` units either side and 60 up.
  template <class T = PosSpawner>
  T* Area(float x, float half, int total) {
    eng::GameObject* o = world->CreateObject("spawner");
    o->transform().SetPosition(eng::Vec2(x, kGroundTop + 2));
    eng::GameObject* a = world->CreateObject("a", o);
    a->transform().SetLocalPosition(eng::Vec3(-half, -2, 0));
    eng::GameObject* b = world->CreateObject("b", o);
    b->transform().SetLocalPosition(eng::Vec3(half, 60, 0));
    auto* s = o->AddComponent<T>();
    s->pointA.Reset(a);
    s->pointB.Reset(b);
    s->enemyPoolNames = {"PlainEnemy"};
    s->totalNum = total;
    s->delayTime = {1, 1};
    s->isRandomMove = true;
    s->isFllowPlayer = false;
    return s;
  }
  ScreenSpawner* Screen() {
    auto* s = world->CreateObject("screen spawner")->AddComponent<ScreenSpawner>();
    s->enemyPoolNames = {"PlainEnemy"};
    s->enemyPercents = {1};
    s->leftX = -3000;
    s->rightX = 3000;
    s->dayDelayTime = {2, 2};
    s->nightDelayTime = {0.5f, 0.5f};
    s->dayEnemyNum = {1, 2};    // always 1 by day
    s->nightEnemyNum = {3, 4};  // always 3 by night
    return s;
  }
  DayTimeManager* Clock(int hour) {
    auto* clock = world->CreateObject("clock")->AddComponent<DayTimeManager>();
    clock->curHour = hour;
    return clock;
  }
  /// An enemy that stays where it is put.
  BaseEnemy* Still(float x) {
    BaseEnemy* e = Spawn("PlainEnemy", x);
    e->SetPaused(true);
    return e;
  }
  size_t Enemies() { return world->FindObjectsOfType<BaseEnemy>().size(); }
  /// The live enemies of the copies of the template `kind` (a group's members too).
  std::vector<IEnemy*> Sent(const std::string& kind) {
    std::vector<IEnemy*> out;
    for (const auto& o : world->roots())
      if (!o->isDestroyPending() && o->activeInHierarchy() && o->name() == kind + "(Clone)")
        for (IEnemy* e : o->GetComponentsInChildren<IEnemy>()) out.push_back(e);
    return out;
  }

  eng::GameObject* camera = nullptr;
};

// --- the area box ------------------------------------------------------------------------------

TEST_F(SpawnerTest, AnAreaBoxSpawnsNothingWhileTheHeroIsOutsideThenOneAtItsPlaceAndTheNextOnlyWhenTheFirstIsGone) {
  BasePlayer* hero = Hero(-600);
  hero->isDebug = true;
  PosSpawner* box = Area(300, 100, 1);
  Seconds(6);
  EXPECT_EQ(Enemies(), 0u) << "the hero is outside the box";

  hero->transform().SetPosition(eng::Vec2(300, kGroundTop));
  ASSERT_GT(FramesUntil([&] { return Enemies() == 1; }, 2), 0);
  BaseEnemy* first = world->FindObjectOfType<BaseEnemy>();
  EXPECT_NEAR(first->transform().position().x, 300, 1) << "placed at the spawner";
  EXPECT_FLOAT_EQ(first->leftPosX, 200);
  EXPECT_FLOAT_EQ(first->rightPosX, 400);
  EXPECT_TRUE(first->is_radomMove);
  EXPECT_FALSE(first->is_follwer_palyer);
  Seconds(5);
  EXPECT_EQ(Enemies(), 1u) << "the box holds its one";
  EXPECT_EQ(box->CheckEnemyNum(), 1);

  first->BeAttack(first->hp, {300, 15}, 1, 0);
  EXPECT_GT(FramesUntil([&] { return Enemies() == 1 && first->gameObject().activeSelf() && first->curHp > 0; }, 3), 0)
      << "another comes after the first died";
}

TEST_F(SpawnerTest, AnAreaBoxSwitchedOffOrPausedRefusesButItsRoundsGoOn) {
  BasePlayer* hero = Hero(300);
  hero->isDebug = true;
  PosSpawner* box = Area(300, 100, 1);
  box->isProduceEnemy = false;
  Seconds(4);
  EXPECT_EQ(Enemies(), 0u);
  box->isProduceEnemy = true;
  box->SetPaused(true);
  Seconds(4);
  EXPECT_EQ(Enemies(), 0u);
  box->SetPaused(false);
  EXPECT_GT(FramesUntil([&] { return Enemies() == 1; }, 2), 0);
}

TEST_F(SpawnerTest, AnAreaEnemysBlowGrowsByOnePercentADayOnWhatThePooledBodyAlreadyHas) {
  save().player.emplace().liveDay = 10;
  PosSpawner* box = Area(0, 100, 3);
  BaseEnemy* e = box->BuilderEnemy();
  ASSERT_NE(e, nullptr);
  EXPECT_FLOAT_EQ(e->attackNum, 5 * 1.1f);
  e->Anim_Call_Die();  // back to the pool as it is
  Frames(1);
  BaseEnemy* again = box->BuilderEnemy();
  EXPECT_EQ(again, e) << "the pool gives the same body";
  EXPECT_FLOAT_EQ(again->attackNum, 5 * 1.1f * 1.1f) << "scaled again, as the game does";
}

TEST_F(SpawnerTest, AnAreaBoxArmsEveryBatOfTheGroupItSendsWithItsLimitsItsWaysAndTheDaysGrowth) {
  save().player.emplace().liveDay = 10;
  PosSpawner* box = Area(300, 100, 1);
  box->enemyPoolNames = {"bats"};
  box->isFllowPlayer = true;  // not the bat's own way: it comes from the box
  box->isRandomMove = false;
  BaseEnemy* first = box->BuilderEnemy();
  ASSERT_NE(first, nullptr) << "the group's first bat";
  eng::GameObject* group = first->gameObject().parent();
  ASSERT_NE(group, nullptr);
  EXPECT_NEAR(group->transform().position().x, 300, 0.01) << "the group at the spawner";
  const auto bats = group->GetComponentsInChildren<BaseEnemy>();
  ASSERT_EQ(bats.size(), 3u);
  for (BaseEnemy* bat : bats) {
    SCOPED_TRACE(bat->gameObject().name());
    EXPECT_FLOAT_EQ(bat->leftPosX, 200);
    EXPECT_FLOAT_EQ(bat->rightPosX, 400);
    EXPECT_TRUE(bat->is_follwer_palyer);
    EXPECT_FALSE(bat->is_radomMove);
    EXPECT_FLOAT_EQ(bat->attackNum, 6 * 1.1f);
    EXPECT_FLOAT_EQ(bat->curHp, bat->hp);
  }
  EXPECT_EQ(box->CheckEnemyNum(), 3) << "all three fill the box of one, until the last is gone";
}

TEST_F(SpawnerTest, EveryKindTheArenasBoxesSendComesBackWholeWhenSentAgain) {
  // A killed enemy waits in the pool (or is gone, and a new one is made), so a box's second send
  // may be the body of its first: it must be out, at the first one's health, hurt by a hit and
  // killed by a heavy one.
  const char* const kinds[] = {"SoldierEnemy", "GodEnemy", "FemalePoliceEnemy", "MercenaryEnemy", "MercenaryEnemy2",
                               "MercenaryEnemy3", "FrogEnemy", "SnakeEnemy", "ExplodeEnemy", "CactiEnemy",
                               "smallbug", "bats", "FlyEnemy", "FlyBatEnemy", "FlyBomb"};
  for (const char* kind : kinds) {
    SCOPED_TRACE(kind);
    TearDown();
    SetUp();
    PosSpawner* box = Area(0, 100, 1);
    box->enemyPoolNames = {kind};
    std::vector<float> firstHealth;
    for (int life = 1; life <= 2; ++life) {
      SCOPED_TRACE(life);
      box->BuilderEnemy();
      Seconds(2);  // longer than a death clip: one sent still dying would be gone by now
      const std::vector<IEnemy*> sent = Sent(kind);
      if (sent.empty()) {
        ADD_FAILURE() << "nothing out";
        break;
      }
      std::vector<float> health;
      for (IEnemy* e : sent) {
        health.push_back(e->GetCurrentHealth());
        EXPECT_GT(health.back(), 0);
        e->BeAttack(1, {0, 10}, 1, 1);
        EXPECT_LT(e->GetCurrentHealth(), health.back()) << "a hit hurts";
        e->BeAttack(1000, {0, 10}, 1, 1);
      }
      if (life == 1)
        firstHealth = health;
      else
        EXPECT_EQ(health, firstHealth);
      EXPECT_GT(FramesUntil([&] { return Sent(kind).empty(); }, 3), 0) << "a heavy hit kills";
    }
  }
}

// --- the wave box ------------------------------------------------------------------------------

TEST_F(SpawnerTest, AWaveBoxHoldingOneOfFiveSendsThreeOneAfterEachDelayThenTheLastAtTheNextWave) {
  Still(-100);
  auto* box = Area<StagePosSpawner>(0, 150, 5);
  box->delayTime = {1, 1};
  Frames(2);
  EXPECT_EQ(Enemies(), 2u) << "the first of the wave at once";
  Seconds(1.1);
  EXPECT_EQ(Enemies(), 3u);
  Seconds(1);
  EXPECT_EQ(Enemies(), 4u);
  Seconds(5);
  EXPECT_EQ(Enemies(), 4u) << "three at most in one wave";
  Seconds(3);
  EXPECT_EQ(Enemies(), 5u) << "the next wave, 10 s on, tops it up";
  Seconds(11);
  EXPECT_EQ(Enemies(), 5u) << "full";
}

TEST_F(SpawnerTest, AnEmptiedWaveBoxStaysEmpty) {
  BasePlayer* hero = Hero(0);
  hero->isDebug = true;
  Area<StagePosSpawner>(0, 150, 5);
  Seconds(25);
  EXPECT_EQ(Enemies(), 0u) << "nothing left to fight in it, hero or not";
}

// --- the screen-edge spawner ------------------------------------------------------------------

TEST_F(SpawnerTest, AnAreaBoxWithNightKindsSendsThemFromEighteenToFiveOClockAndItsOwnKindsByDay) {
  for (auto [hour, night] : {std::pair{12, false}, {17, false}, {6, false}, {18, true}, {5, true}}) {
    SCOPED_TRACE(hour);
    TearDown();
    SetUp();
    Clock(hour);
    PosSpawner* box = Area(300, 100, 1);
    box->nightEnemyPoolNames = {"bats"};
    BaseEnemy* sent = box->BuilderEnemy();
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->gameObject().parent() != nullptr, night) << "a bat of the group by night, a walker by day";
  }
}

TEST_F(SpawnerTest, TheScreenSpawnerTakesTheDayValuesFromSixToSeventeenOClockAndTheNightValuesOtherwise) {
  struct Case {
    int hour;  // -1: no clock in the scene
    size_t wave;
  };
  const Case cases[] = {{17, 1}, {18, 3}, {6, 1}, {5, 3}, {12, 1}, {0, 3}, {-1, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hour);
    TearDown();
    SetUp();
    if (c.hour >= 0) Clock(c.hour);
    ScreenSpawner* s = Screen();
    s->isProduceEnemy = true;
    // The first wait is always a day wait (2 s); the wave's size is the hour's.
    Seconds(1.9);
    EXPECT_EQ(Enemies(), 0u);
    EXPECT_GT(FramesUntil([&] { return Enemies() > 0; }, 0.3), 0);
    EXPECT_EQ(Enemies(), c.wave);
    EXPECT_EQ(s->IsDay(), c.wave == 1);
  }
}

TEST_F(SpawnerTest, SixEnemiesNearTheCameraStopTheScreenSpawnerAndFiveLetItGoOn) {
  struct Case {
    int near;
    bool waves;
  };
  for (const Case c : {Case{6, false}, Case{5, true}, Case{0, true}}) {
    SCOPED_TRACE(c.near);
    TearDown();
    SetUp();
    Clock(12);
    // Within 1000 units of the camera's x, either side.
    for (int i = 0; i < c.near; ++i) Still(i % 2 ? -950.0f + 40 * i : 950.0f - 40 * i);
    Still(1100);  // too far to count
    Frames(1);
    ScreenSpawner* s = Screen();
    s->isProduceEnemy = true;
    Frames(1);
    EXPECT_EQ(s->CheckEnemyNum(), !(c.near >= 6));
    const size_t before = Enemies();
    Seconds(3);
    EXPECT_EQ(Enemies() > before, c.waves);
  }
}

TEST_F(SpawnerTest, TheScreenSpawnersTimerRunsOnWhileItIsOffSoTheFirstAllowedFrameSendsAWave) {
  Clock(12);
  ScreenSpawner* s = Screen();
  Seconds(5);
  EXPECT_EQ(Enemies(), 0u);
  s->isProduceEnemy = true;
  Frames(1);
  EXPECT_EQ(Enemies(), 1u);
}

TEST_F(SpawnerTest, ScreenEnemiesAreArmedForTheChaseAndAppearOutsideTheView) {
  save().player.emplace().liveDay = 20;
  ScreenSpawner* s = Screen();
  Frames(1);
  s->StartProduce(1);
  BaseEnemy* e = world->FindObjectOfType<BaseEnemy>();
  ASSERT_NE(e, nullptr);
  EXPECT_FALSE(e->is_radomMove);
  EXPECT_FALSE(e->is_follwer_palyer);
  EXPECT_FLOAT_EQ(e->hatedDis, ScreenSpawner::kChaseDistance);
  EXPECT_FLOAT_EQ(e->attackNum, 5 * 1.2f);
  EXPECT_FLOAT_EQ(std::fabs(e->transform().position().x), 250);
  EXPECT_FLOAT_EQ(e->transform().position().y, kCameraY) << "at the camera's height, to fall";
  ASSERT_GT(FramesUntil([&] { return e->transform().position().y < 1; }, 2), 0) << "down to the ground";
}

TEST_F(SpawnerTest, TheStoryWindowChoosesTheKindsOnceAtStart) {
  struct Case {
    int mission;
    const char* kind;
  };
  const Case cases[] = {{2, "WolfEnemy"}, {3, "NurseEnemy"}, {4, "MaleEnemy"}, {5, "MaleEnemy"}, {6, "NurseEnemy"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mission);
    TearDown();
    SetUp();
    Clock(12);
    save().curMissionId = c.mission;
    ScreenSpawner* s = Screen();
    s->mainMissionId = 3;
    s->nextMissionId = 5;
    s->enemyPoolNamesMin = {"WolfEnemy"};
    s->enemyPercentsMin = {1};
    s->enemyPoolNames = {"NurseEnemy"};
    s->enemyPercents = {1};
    s->enemyPoolNamesNext = {"MaleEnemy"};
    s->enemyPercentsNext = {1};
    s->isProduceEnemy = true;
    Frames(1);
    save().curMissionId = 1;  // read at start only
    ASSERT_GT(FramesUntil([&] { return Enemies() > 0; }, 3), 0);
    EXPECT_EQ(world->FindObjectOfType<BaseEnemy>()->type().name, c.kind);
  }
}

TEST_F(SpawnerTest, ScreenEnemiesGoToTheSideWithRoomAndStayInsideALevelNarrowerThanTheView) {
  // The camera is at x 0 and enemies appear 250 from it; a side has room when the level reaches
  // 30 past that.
  struct Case {
    float leftX, rightX;
    bool askLeft;
    float x;  // index 2
  };
  const Case cases[] = {
      {-3000, 3000, true, -230},  {-3000, 3000, false, 270},  // room on both sides
      {-100, 3000, true, 270},    {-100, 3000, false, 270},   // near the left end: all on the right
      {-3000, 100, false, -230},  {-3000, 279, false, -230},  // near the right end: all on the left
      {-3000, 280, false, 270},                               // exactly enough room
      {-100, 100, true, -100},    {-100, 100, false, 100},    // neither: kept inside the level
      {-40, -40, true, -40},
  };
  ScreenSpawner* s = Screen();
  Frames(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.leftX << ".." << c.rightX << (c.askLeft ? " left" : " right"));
    s->leftX = c.leftX;
    s->rightX = c.rightX;
    eng::GameObject* enemy = world->CreateObject("enemy");
    if (c.askLeft)
      s->ProduceLeft(*enemy, 2);
    else
      s->ProduceRight(*enemy, 2);
    EXPECT_FLOAT_EQ(enemy->transform().position().x, c.x);
    EXPECT_FLOAT_EQ(enemy->transform().position().y, kCameraY);
  }
}

// --- the Level_6 alert and the runner ----------------------------------------------------------

TEST_F(SpawnerTest, TheGunAlertKeepsTheScreenSpawnerOffUntilAShotIsHeardThenSendsEverySecondWhileTheHeroLives) {
  Clock(12);
  BasePlayer* hero = Hero(0);
  hero->isDebug = true;
  ScreenSpawner* s = Screen();
  s->isProduceEnemy = true;
  auto* alert = s->gameObject().AddComponent<GearLevel6Enemy>();
  Seconds(4);
  EXPECT_FALSE(s->isProduceEnemy) << "switched off before its first frame";
  EXPECT_EQ(Enemies(), 0u);

  EventService::Instance().GetEvent<FireAlertEnemy>().Publish();
  EXPECT_TRUE(alert->isGunFired);
  Frames(1);
  EXPECT_TRUE(s->isProduceEnemy);
  EXPECT_EQ(s->dayDelayTime, eng::Vec2(1, 1));
  EXPECT_EQ(s->nightDelayTime, eng::Vec2(1, 1));
  ASSERT_GT(FramesUntil([&] { return Enemies() == 1; }, 1.1), 0);
  EXPECT_GT(FramesUntil([&] { return Enemies() == 2; }, 1.1), 50) << "a second later";

  world->Destroy(&hero->gameObject());
  Frames(2);
  EXPECT_FALSE(s->isProduceEnemy) << "no hero, no alert";
}

TEST_F(SpawnerTest, ARunnerStandsStillUntilStartedRunsLeftAtItsSpeedAndStopsWhenTold) {
  eng::GameObject* o = world->CreateObject("runner");
  o->transform().SetPosition(eng::Vec2(0, 50));  // in the air: stopped also means not falling
  auto* rb = o->AddComponent<eng::Rigidbody2D>();
  rb->gravityScale = 9;
  o->AddComponent<eng::BoxCollider2D>()->size = {10, 20};
  auto* runner = o->AddComponent<EnemyRunner>();
  runner->moveSpeed = 80;
  Seconds(1);
  EXPECT_NEAR(o->transform().position().x, 0, 0.01);
  // Each frame's zero velocity undoes the step of gravity before it: a free fall would be 44 down.
  EXPECT_NEAR(o->transform().position().y, 50, 2);

  runner->StartMove();
  runner->SetPaused(true);  // a runner ignores the game pause
  Seconds(1);
  EXPECT_NEAR(o->transform().position().x, -80, 2);
  EXPECT_FLOAT_EQ(rb->velocity().x, -80);
  runner->StopMove();
  Frames(2);
  EXPECT_EQ(rb->velocity(), eng::Vec2(0, 0));
}

}  // namespace
}  // namespace game::testing
