// The shared boss start: who fires it, once; the pans, the bar and the release in game time while
// the game stands still; the camera, the pause and the fight record afterwards.
#include "rooms/triggers/boss_start_sequence.h"

#include "../player/hero_fixture.h"
#include "bosses/boss_fingh_record.h"
#include "world/camera/camer_ctrol_move.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace game::testing {
namespace {

/// A boss start whose steps note the game clock they ran at.
class ProbeStart final : public BossStartSequence {
 public:
  static void Describe(eng::Type<ProbeStart>& type) { type.Base<BossStartSequence>(); }
  double showDelay = 0;
  double entered = -1, filled = -1, released = -1, afterRecord = -1;
  bool pausedAtRelease = false;

 protected:
  void EntrySteps() override {
    entered = Now();
    PauseGame();
  }
  double ShowBossSeconds() const override { return showDelay; }
  void FillHpBar() override { filled = Now(); }
  double HpBarSeconds() const override { return 4; }
  void ReleaseBoss() override {
    released = Now();
    pausedAtRelease = GameManager::Instance()->paused;
  }
  void AfterRecordStarts() override { afterRecord = Now(); }

 private:
  double Now() const { return world().time().time; }
};

class BossStartTest : public HeroWorld {
 protected:
  void SetUp() override {
    HeroWorld::SetUp();
    if (HasFatalFailure()) return;
    eng::Register<ProbeStart>();
    Builder();
    MakeHeroOnFloor();
    if (HasFatalFailure()) return;
    camera = Instantiate("world/main_camera", {0, 0});
    ASSERT_NE(camera, nullptr);
    camera->transform().SetPosition(eng::Vec3(0, 0, kCameraZ));
    follow = camera->GetComponent<eng::CameraFollow>();
    follow->AddCameraTarget(*heroObject);
    record = world->CreateObject("record")->AddComponent<BossFinghtRecord>();
    boss = world->CreateObject("boss");
    point = world->CreateObject("bossCameraPos");
    point->transform().SetPosition(eng::Vec3(300, 80, 0));
    area = world->CreateObject("bossTrigger");
    area->transform().SetPosition(eng::Vec3(600, 0, 0));  // away from the hero until moved
    auto* box = area->AddComponent<eng::BoxCollider2D>();
    box->size = {40, 80};
    box->isTrigger = true;
    start = area->AddComponent<ProbeStart>();
    start->bossTarget = boss;
    start->bossCameraPos = point;
    Step();
  }
  void Enter() {
    area->transform().SetPosition(eng::Vec3(X(), 20, 0));
    Step(2);
  }
  void Leave() {
    area->transform().SetPosition(eng::Vec3(600, 0, 0));
    Step(2);
  }
  /// Game seconds of frames.
  void Run(double seconds) { Step(static_cast<int>(std::lround(seconds * 60))); }
  eng::Vec3 CameraAt() const { return camera->transform().position(); }

  static constexpr float kCameraZ = -10;
  eng::GameObject* camera = nullptr;
  eng::CameraFollow* follow = nullptr;
  BossFinghtRecord* record = nullptr;
  eng::GameObject* boss = nullptr;
  eng::GameObject* point = nullptr;
  eng::GameObject* area = nullptr;
  ProbeStart* start = nullptr;
};

TEST_F(BossStartTest, PansToTheBossFillsTheBarPansBackAndStartsTheFightOnce) {
  Enter();
  ASSERT_TRUE(start->isShow);
  const double t0 = start->entered;
  EXPECT_TRUE(GameManager::Instance()->paused);
  EXPECT_EQ(follow->horizontalFollowSmoothness, 0);

  Run(1.5 + 0.05);  // the pan to the boss: the bar fills on arrival, the camera keeps its depth
  EXPECT_NEAR(start->filled - t0, 1.5, 0.05);
  EXPECT_FLOAT_EQ(CameraAt().x, 300);
  EXPECT_FLOAT_EQ(CameraAt().y, 80);
  EXPECT_FLOAT_EQ(CameraAt().z, kCameraZ);
  EXPECT_TRUE(follow->IsCameraTarget(*point));
  EXPECT_LT(start->released, 0);

  Run(4 + 1.5 + 0.1);  // the bar's wait, the pan back: then the release, in the pause
  EXPECT_NEAR(start->released - t0, 1.5 + 4 + 1.5, 0.05);
  EXPECT_TRUE(start->pausedAtRelease);
  EXPECT_FALSE(GameManager::Instance()->paused);
  EXPECT_TRUE(record->isStartRecord);
  EXPECT_EQ(start->afterRecord, start->released);
  ASSERT_EQ(follow->targetCount(), 1);
  EXPECT_TRUE(follow->IsCameraTarget(*heroObject));
  EXPECT_FLOAT_EQ(follow->horizontalFollowSmoothness, 0.22f);
  EXPECT_FLOAT_EQ(follow->verticalFollowSmoothness, 0.22f);

  // A second entry fires nothing.
  const double firstEntry = start->entered;
  Leave();
  Enter();
  Run(8);
  EXPECT_EQ(start->entered, firstEntry);
  EXPECT_FALSE(GameManager::Instance()->paused);
}

TEST_F(BossStartTest, OnlyTheExactPlayerTagFires) {
  heroObject->SetTag("Player");
  Enter();
  EXPECT_FALSE(start->isShow);
  EXPECT_FALSE(GameManager::Instance()->paused);
  heroObject->SetTag("player");
  Leave();
  Enter();
  EXPECT_TRUE(start->isShow);
}

TEST_F(BossStartTest, AWaitBeforeTheShowHoldsTheCameraInThePause) {
  start->showDelay = 2;
  const eng::Vec3 before = CameraAt();
  Enter();
  EXPECT_TRUE(GameManager::Instance()->paused);
  Run(1.9);
  EXPECT_NEAR(CameraAt().x, before.x, 1);  // paused, not yet moving
  EXPECT_LT(start->filled, 0);
  Run(1.5 + 0.2);
  EXPECT_NEAR(start->filled - start->entered, 2 + 1.5, 0.05);
  EXPECT_FLOAT_EQ(CameraAt().x, 300);
}

}  // namespace
}  // namespace game::testing
