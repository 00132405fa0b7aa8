// The camera's follow aids with the real hero: the look-ahead, the stop zone, the screen fit.
#include "../player/hero_fixture.h"
#include "engine/render/camera_follow.h"
#include "engine/render/renderer.h"
#include "services/game_manager.h"
#include "world/camera/camer_ctrol_move.h"
#include "world/camera/camera_aids.h"
#include "world/camera/smooth_camera.h"
#include "world/camera/stop_camera.h"
#include "world/registrations.h"

#include <algorithm>
#include <vector>

namespace game::testing {
namespace {

// Walks the real hero over a floor under a camera that carries CameraFollow, CamerCtrolMove and
// SmoothCamera. SetUp makes the camera first, then the hero, and gives him to the follow as its
// target, because the look-ahead tests read their result from that target's offset. Those tests
// record the offset frame by frame through Walk. The others watch the target list, the camera's
// position, its size or the transition cover instead. Time passes only through stepped frames, 60
// to the second, so waits are written as frame counts.
class CameraAidsTest : public HeroWorld {
 protected:
  void SetUp() override {
    HeroWorld::SetUp();
    // A failed gtest ASSERT leaves only the function it is in, so the base set-up's failure must
    // be checked here before its world is used.
    if (HasFatalFailure()) return;
    RegisterWorldComponents();
    manager = &Builder();
    eng::GameObject* cam = world->CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition(eng::Vec3(0, 0, -10));
    cam->AddComponent<eng::Camera>();
    follow = cam->AddComponent<eng::CameraFollow>();
    cam->AddComponent<CamerCtrolMove>();
    MakeHeroOnFloor();
    follow->AddCameraTarget(*heroObject);
    look = cam->AddComponent<SmoothCamera>();
    Frames(20);  // Settle, standing.
  }
  // With no target the result is -999, far outside the -60 to 60 of the slide, so a lost target
  // fails the comparison instead of reading an empty list.
  float Offset() const { return follow->cameraTargets().empty() ? -999 : follow->cameraTargets().front().offset.x; }
  /// Walks `frames` frames that way, recording the offset after each.
  std::vector<float> Walk(int frames, int direction) {
    // Steps one frame at a time so that no intermediate offset is missed; seen[i] is the offset
    // after frame i + 1.
    std::vector<float> seen;
    for (int i = 0; i < frames; ++i) {
      WalkFrames(1, direction);
      seen.push_back(Offset());
    }
    return seen;
  }
  static constexpr int kWaitFrames = 90;  // The 1.5 s before the slide.
  GameManager* manager = nullptr;
  eng::CameraFollow* follow = nullptr;
  SmoothCamera* look = nullptr;
};

TEST_F(CameraAidsTest, WalkingRightSlidesTheViewAheadOneUnitAStepToTheLimitAndHoldsIt) {
  // 290 frames: 90 for the wait and 200 for the sixty steps, with time left over to show that the
  // limit holds.
  const std::vector<float> seen = Walk(kWaitFrames + 200, +1);
  for (int i = 0; i < kWaitFrames - 2; ++i) ASSERT_EQ(seen[i], 0) << "frame " << i << " is still in the wait";
  // Each value 1 .. 60 in turn: no step skipped, none beyond the limit.
  std::vector<float> steps;
  // Drops the zeros and folds repeats: 0, 0, 1, 1, 2 gives 1, 2. A value that came back later
  // would be listed again and spoil the count of 60.
  for (float v : seen)
    if (v != 0 && (steps.empty() || steps.back() != v)) steps.push_back(v);
  ASSERT_EQ(steps.size(), 60u);
  for (size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(steps[i], static_cast<float>(i + 1));
  EXPECT_EQ(seen.back(), 60);
  EXPECT_EQ(follow->cameraTargets().front().offset.y, 0);
}

TEST_F(CameraAidsTest, ATurnPutsTheViewBackOnTheHeroAtOnceAndTheOtherSideStartsOver) {
  struct Case {
    const char* what;
    int rightFrames;  // walked right before the turn
  };
  // 45 frames turn him before the slide has begun, 130 frames when it is 40 frames old. Both cases
  // share one world, so each must leave the offset at 0 for the next.
  const Case cases[] = {{"in the wait", kWaitFrames / 2}, {"in the slide", kWaitFrames + 40}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Walk(c.rightFrames, +1);
    const std::vector<float> left = Walk(kWaitFrames + 200, -1);
    EXPECT_EQ(left.front(), 0) << "the turn's own frame";
    // The wait counts from the turn, not from the first step to the right, so frames 0 to 87 must
    // still read 0.
    for (int i = 0; i < kWaitFrames - 2; ++i) ASSERT_EQ(left[i], 0) << "frame " << i;
    EXPECT_EQ(left.back(), -60);
    Walk(2, +1);  // back to the right for the next case
    EXPECT_EQ(Offset(), 0);
    Frames(10);
  }
}

TEST_F(CameraAidsTest, StoppingLetsTheSlideRunOnAndNothingBringsItBack) {
  Walk(kWaitFrames + 20, +1);
  const float mid = Offset();
  // Both bounds matter: the hero has to stop in mid-slide, or reaching 60 afterwards would prove
  // nothing.
  ASSERT_GT(mid, 0);
  ASSERT_LT(mid, 60);
  Frames(300);  // standing
  EXPECT_EQ(Offset(), 60);
}

TEST_F(CameraAidsTest, APauseStopsTheSlideWhereItIsUntilTheNextTurn) {
  Walk(kWaitFrames + 20, +1);
  // Taken before the pause, 20 frames into the slide, so the later exact comparison covers the
  // pause itself as well as the 300 frames walked after it.
  const float at = Offset();
  manager->PauseGame();
  Frames(30);
  manager->ResumeGame();
  Walk(300, +1);
  EXPECT_EQ(Offset(), at) << "the look-ahead stays stopped while the hero walks on";
  // The flag stays true although the offset has stopped changing, so it can't be used to tell
  // whether the slide is advancing.
  EXPECT_TRUE(look->isCameraMoving);
  Walk(1, -1);
  EXPECT_EQ(Offset(), 0) << "a turn clears it, and the next slide starts";
  Walk(kWaitFrames + 200, -1);
  EXPECT_EQ(Offset(), -60);
}

TEST_F(CameraAidsTest, StopZoneParksTheCameraAndAnEarlyExitGetsTheHeroBackWithTheZonesVerticalFollow) {
  // A zone 30 wide ahead of the hero; the camera needs 3 s to park, he is through in a third.
  eng::GameObject* zone = world->CreateObject("arena");
  zone->transform().SetPosition(eng::Vec3(60, 10, 0));
  auto* box = zone->AddComponent<eng::BoxCollider2D>();
  box->size = {30, 40};
  box->isTrigger = true;
  auto* stop = zone->AddComponent<StopCamera>();
  // The z of 7 differs from the camera's -10, so the last check shows that parking leaves the
  // camera's depth alone.
  stop->stopPos = eng::Vec3(200, 50, 7);
  stop->moveCameraTime = 3;
  stop->isFllowCameraY = false;
  // The opposite of the zone's own value, so that finding it false after the exit proves that the
  // zone wrote it.
  follow->followVertical = true;
  const float cameraZ = follow->transform().position().z;

  ASSERT_TRUE(FramesUntil(ControlPlayerEvent::MoveRight, [&] { return bool(stop->cameraTarget); }, 120));
  EXPECT_EQ(follow->targetCount(), 0);
  EXPECT_FALSE(follow->following);
  ASSERT_TRUE(FramesUntil(ControlPlayerEvent::MoveRight, [&] { return !stop->cameraTarget; }, 120));
  EXPECT_TRUE(follow->following);
  ASSERT_EQ(follow->targetCount(), 1);
  EXPECT_TRUE(follow->IsCameraTarget(*heroObject));
  EXPECT_FALSE(follow->followVertical) << "the zone's setting, whatever it was before";

  // The park still completes, then the follow takes the camera from there back to the hero.
  const float heroX = X();
  // The peak is tracked on every frame, since the camera may already be on its way back when the
  // three seconds end.
  float farthest = 0;
  for (int i = 0; i < 3 * 60; ++i) {
    Frames(1);
    farthest = std::max(farthest, follow->transform().position().x);
  }
  EXPECT_GT(farthest, heroX + 40) << "pulled away towards the parked point";
  Frames(2 * 60);
  EXPECT_NEAR(follow->transform().position().x, heroX, 2);
  EXPECT_EQ(follow->transform().position().z, cameraZ);
}

TEST_F(CameraAidsTest, ScreenFitKeepsTheDesignWidthInView) {
  struct Case {
    int w, h;
    float halfHeight;
  };
  // 4:3 needs a view 281.25 high for its 375 units of width; wider windows keep 250.
  const Case cases[] = {{960, 720, 140.625f}, {1136, 640, 125}, {960, 640, 125}, {2400, 1080, 125}};
  // The height needed is 375 * h / w: 960 x 720 gives 281.25, half of it 140.625. 960 x 640 gives
  // exactly 250, the border case, and 1136 x 640 only about 211, so 250 applies.
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.w << " x " << c.h);
    world->Service<eng::Renderer>().OpenHeadless(c.w, c.h);
    eng::GameObject* o = world->CreateObject("fitted camera");
    auto* camera = o->AddComponent<eng::Camera>();
    o->AddComponent<PPCamera>();
    // No frame has run since the component was added, so the fit must happen on adding it, with
    // the window already at its new size.
    EXPECT_FLOAT_EQ(camera->orthographicSize, c.halfHeight);
    world->Destroy(o);
    Frames(1);
  }
}

TEST_F(CameraAidsTest, TheSceneEnterTransitionCoversTheView3sAfterTheStartAndClearsOverItsDuration) {
  follow->enterDuration = 0.5f;
  world->CreateObject("camera base")->AddComponent<CameraBase>();
  // Stops at frame 177, three short of the 3 s delay. The checks that follow fall at frames 183,
  // 198 and 218; the half-second fade takes 30 frames from about 180, so they see it nearly full,
  // part way and over.
  Frames(int(CameraBase::kDelaySeconds * 60) - 3);
  EXPECT_EQ(follow->transitionCover(), 0);
  Frames(6);
  const float early = follow->transitionCover();
  EXPECT_GT(early, 0.8f);
  Frames(15);
  EXPECT_LT(follow->transitionCover(), early);
  EXPECT_GT(follow->transitionCover(), 0);
  Frames(20);
  EXPECT_EQ(follow->transitionCover(), 0);
}

}  // namespace
}  // namespace game::testing
