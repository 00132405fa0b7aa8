// The scripted camera pan: leaving the followed character, the glide, the hand-over, the pause.
#include "engine/core/scheduler.h"
#include "world_fixture.h"

namespace game::testing {
namespace {

class PanTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    player = world->CreateObject("player");
    door = world->CreateObject("door");
    door->transform().SetPosition(eng::Vec2(kDoorX, kDoorY));
    follow->AddCameraTarget(*player);
    follow->cameraTargets().front().offset = {kLookAhead, 0};
    world->Step();
  }
  static constexpr float kDoorX = 300, kDoorY = 60, kLookAhead = 60;
  static constexpr float kPanSeconds = 1.5f;
  eng::GameObject* player = nullptr;
  eng::GameObject* door = nullptr;
};

TEST_F(PanTest, GlidesInGameTimeThenFollowsTheNewTargetAndCallsBackOnce) {
  int calls = 0;
  pan->MoveTo(kPanSeconds, eng::Vec3(kDoorX, kDoorY, 99), [&] { ++calls; }, door);
  // Led: no target, no smoothing, from the call on.
  EXPECT_EQ(follow->targetCount(), 0);
  EXPECT_EQ(follow->horizontalFollowSmoothness, 0);
  EXPECT_EQ(follow->verticalFollowSmoothness, 0);

  Run(kPanSeconds / 2);
  EXPECT_NEAR(CameraAt().x, kDoorX / 2, kDoorX * 0.03f);  // linear: half way at half time
  EXPECT_NEAR(CameraAt().y, kDoorY / 2, kDoorY * 0.03f);
  Run(kPanSeconds / 2 - 2 * kFrame);
  EXPECT_EQ(calls, 0);
  EXPECT_LT(CameraAt().x, kDoorX);
  Run(3 * kFrame);
  EXPECT_EQ(calls, 1);
  EXPECT_FLOAT_EQ(CameraAt().x, kDoorX);
  EXPECT_FLOAT_EQ(CameraAt().y, kDoorY);
  EXPECT_FLOAT_EQ(CameraAt().z, kCameraZ);  // the z of the target point is ignored
  ASSERT_EQ(follow->targetCount(), 1);
  EXPECT_TRUE(follow->IsCameraTarget(*door));
  EXPECT_EQ(follow->cameraTargets().front().offset, eng::Vec2(0, 0));
  EXPECT_EQ(follow->horizontalFollowSmoothness, 0);  // left to the caller

  // Smoothing 0: the camera stays on the moving mechanism exactly.
  door->transform().SetPosition(eng::Vec2(kDoorX + 40, kDoorY));
  world->Step();
  EXPECT_FLOAT_EQ(CameraAt().x, kDoorX + 40);
  Run(1);
  EXPECT_EQ(calls, 1);
}

TEST_F(PanTest, TheClosingStepGivesThePlayerBackWithTheSmoothingOfPlay) {
  bool resumedFirst = false;
  manager->PauseGame();
  pan->MoveTo(kPanSeconds, door->transform().position(), [&] {
    pan->MoveBackTo(1, *player, [&] {
      // The smoothing is back before the sequence's own ending runs.
      resumedFirst = follow->horizontalFollowSmoothness == CamerCtrolMove::kFollowSmoothness &&
                     follow->verticalFollowSmoothness == CamerCtrolMove::kFollowSmoothness;
      manager->ResumeGame();
    });
  }, door);
  Run(kPanSeconds + 1 + 4 * kFrame);
  EXPECT_TRUE(resumedFirst);
  EXPECT_FALSE(manager->paused);
  ASSERT_EQ(follow->targetCount(), 1);
  EXPECT_TRUE(follow->IsCameraTarget(*player));
  EXPECT_FLOAT_EQ(follow->horizontalFollowSmoothness, 0.22f);
  EXPECT_FLOAT_EQ(follow->verticalFollowSmoothness, 0.22f);
  EXPECT_NEAR(CameraAt().x, 0, 0.01f);
}

TEST_F(PanTest, APanStartedAfterThePauseRunsAndOneRunningBeforeItWaitsForTheResume) {
  // Started after the pause: moves while the game stands still.
  manager->PauseGame();
  bool arrived = false;
  pan->MoveTo(1, eng::Vec3(kDoorX, 0, 0), [&] { arrived = true; }, nullptr);
  Run(1 + 2 * kFrame);
  EXPECT_TRUE(arrived);
  manager->ResumeGame();

  // Running when a pause (a dialogue) begins: stands still until the resume.
  arrived = false;
  pan->MoveTo(1, eng::Vec3(0, 0, 0), [&] { arrived = true; }, nullptr);
  Run(0.5);
  manager->PauseGame();
  const float heldAt = CameraAt().x;
  Run(2);
  EXPECT_FALSE(arrived);
  EXPECT_FLOAT_EQ(CameraAt().x, heldAt);
  manager->ResumeGame();
  Run(0.5 + 2 * kFrame);
  EXPECT_TRUE(arrived);
  EXPECT_FLOAT_EQ(CameraAt().x, 0);
}

TEST_F(PanTest, WithoutANewTargetTheCameraStaysWhereThePanEnded) {
  bool arrived = false;
  pan->MoveTo(0.5f, eng::Vec3(kDoorX, kDoorY, 0), [&] { arrived = true; }, nullptr);
  Run(0.5 + 2 * kFrame);
  EXPECT_TRUE(arrived);
  EXPECT_EQ(follow->targetCount(), 0);
  player->transform().SetPosition(eng::Vec2(-200, 0));
  Run(1);
  EXPECT_FLOAT_EQ(CameraAt().x, kDoorX);
}

TEST_F(PanTest, ASecondPanReplacesTheFirstSoOnlyItsEndingRunsOnce) {
  int first = 0, second = 0;
  float arrivedAt = 0;
  pan->MoveTo(1, eng::Vec3(kDoorX, 0, 0), [&] { ++first; }, door);
  Run(0.5);
  pan->MoveTo(2, eng::Vec3(-kDoorX, 0, 0), [&] {
    ++second;
    arrivedAt = CameraAt().x;
  }, player);
  Run(0.6);  // the first pan's time is over: its ending must not run the second's early
  EXPECT_EQ(second, 0);
  Run(1.5 + 2 * kFrame);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_FLOAT_EQ(arrivedAt, -kDoorX);
  EXPECT_TRUE(follow->IsCameraTarget(*player));
  EXPECT_FALSE(follow->IsCameraTarget(*door));
}

TEST_F(PanTest, MainFindsThePanOnTheMainCamera) { EXPECT_EQ(CamerCtrolMove::Main(), pan); }

}  // namespace
}  // namespace game::testing
