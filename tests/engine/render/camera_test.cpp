// The view's size and world <-> window conversions, camera follow (smoothing, weights, bounds,
// blending, no target) and overlapping shakes that come back to rest.
#include "render_helpers.h"

#include "engine/render/camera_follow.h"
#include "engine/render/display.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

namespace eng {
namespace {

// Checks how a view is sized from its window, then steps a world to see where a followed or shaken
// camera ends up. The view shows 250 world units of height unless that would make it wider than
// 470; then the width is held and the height shrinks. The Follow fixture puts a CameraFollow on
// the camera's own object, and its tests compare the camera's position after a number of frames.
// Shakes take another path: they go into the camera's shakeOffset and from there into the
// renderer's view, leaving the object's position alone.
TEST(View, FillsTheWindowAtMost470WideAndRoundTrips) {
  struct Case {
    int w, h;
    float width, height;  // world units shown
  };
  // A 20:9 phone (2400 x 1080) and a wider window keep the 470 and lose height: never bars.
  const Case cases[] = {{1136, 640, 443.75f, 250},   {2400, 1080, 470, 211.5f}, {1280, 600, 470, 220.31f},
                        {1600, 640, 470, 188},       {640, 960, 166.67f, 250}};
  for (const Case& c : cases) {
    // For 1136 x 640 the width is 250 * 1136 / 640 = 443.75. For 2400 x 1080 it would be 555.6, so
    // it is held at 470 and the height becomes 470 * 1080 / 2400 = 211.5.
    const View v = View::Make({30, -20}, View::kDefaultHalfHeight, c.w, c.h);
    EXPECT_NEAR(2 * v.halfWidth, c.width, 0.01f) << c.w << "x" << c.h;
    EXPECT_NEAR(2 * v.halfHeight, c.height, 0.01f) << c.w << "x" << c.h;
    EXPECT_EQ(v.viewportX, 0);
    EXPECT_EQ(v.viewportW, static_cast<float>(c.w));
    EXPECT_EQ(v.viewportH, static_cast<float>(c.h));
    // In the narrow 640 x 960 window the last two points lie outside the view, so the conversions
    // must not clamp.
    for (Vec2 p : {Vec2(30, -20), Vec2(-100, 77.5f), Vec2(250, 100)}) {
      const Vec2 back = v.ScreenToWorld(v.WorldToScreen(p));
      EXPECT_NEAR(back.x, p.x, 1e-3f);
      EXPECT_NEAR(back.y, p.y, 1e-3f);
    }
    // The centre is the middle of the window; the view's corners are the window's.
    EXPECT_NEAR(v.WorldToScreen({30, -20}).x, c.w / 2.0f, 1e-3f);
    EXPECT_NEAR(v.WorldToScreen({30, -20}).y, c.h / 2.0f, 1e-3f);
    // The view's lower left corner maps to pixel (0, 0), so y grows upwards in window coordinates.
    EXPECT_NEAR(v.WorldToScreen(v.min()).x, 0, 1e-3f);
    EXPECT_NEAR(v.WorldToScreen(v.max()).x, static_cast<float>(c.w), 1e-2f);
    EXPECT_NEAR(v.WorldToScreen(v.min()).y, 0, 1e-3f);
  }
}

TEST(View, CameraConvertsWindowPixelsWithTheOriginBottomLeft) {
  World world;
  // Sets the window's size, on which the view's width and the expected pixels depend.
  world.Service<Renderer>().OpenHeadless(1136, 640);
  Camera* cam = test::MakeCamera(world, {100, 50});
  EXPECT_EQ(Camera::main(), cam);
  const Vec2 topRight = cam->ScreenToWorldPoint({1136, 640});
  // Half of the shown width to the right of the camera's centre: 100 + 221.875.
  EXPECT_NEAR(topRight.x, 100 + 443.75f / 2, 1e-3f);
  EXPECT_NEAR(topRight.y, 50 + 125, 1e-3f);
  const Vec2 px = cam->WorldToScreenPoint({100, 50});
  EXPECT_NEAR(px.x, 568, 1e-3f);
  EXPECT_NEAR(px.y, 320, 1e-3f);
}

class Follow : public ::testing::Test {
 protected:
  void SetUp() override {
    cam = test::MakeCamera(world);
    follow = cam->gameObject().AddComponent<CameraFollow>();
    hero = world.CreateObject("hero");
  }
  // The position of the camera's object, which leaves out any shake.
  Vec3 CameraAt() const { return cam->transform().position(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step();
  }
  // The three pointers below point to things that live in this world. A test that destroys the
  // hero must not use its pointer afterwards.
  World world;
  Camera* cam = nullptr;
  CameraFollow* follow = nullptr;
  GameObject* hero = nullptr;
};

TEST_F(Follow, ZeroSmoothingSnapsAndTheGameSmoothingEasesInWithoutOvershoot) {
  // The two axes get different smoothing, so one frame shows both cases: x arrives at once while y
  // has covered less than half of the way.
  follow->horizontalFollowSmoothness = 0;
  follow->verticalFollowSmoothness = CameraFollow::kGameSmoothness;
  follow->AddCameraTarget(*hero);
  hero->transform().SetPosition(Vec2(100, 100));
  Frames(1);
  EXPECT_FLOAT_EQ(CameraAt().x, 100);
  EXPECT_FLOAT_EQ(CameraAt().z, -10) << "follow keeps the camera's depth";
  EXPECT_GT(CameraAt().y, 0);
  EXPECT_LT(CameraAt().y, 50);
  float last = CameraAt().y;
  // The camera may never move back or pass the target while it eases in, so each frame is compared
  // with the one before.
  for (int i = 0; i < 90; ++i) {
    Frames(1);
    EXPECT_GE(CameraAt().y, last);
    EXPECT_LE(CameraAt().y, 100);
    last = CameraAt().y;
  }
  EXPECT_NEAR(CameraAt().y, 100, 0.5f) << "within 1.5 s";
  EXPECT_TRUE(follow->IsCameraTarget(*hero));
  EXPECT_EQ(follow->targetCount(), 1);
}

TEST_F(Follow, WeightsOffsetsAndAxes) {
  follow->horizontalFollowSmoothness = follow->verticalFollowSmoothness = 0;
  GameObject* dog = world.CreateObject("dog");
  hero->transform().SetPosition(Vec2(0, 0));
  dog->transform().SetPosition(Vec2(90, 30));
  // After the target come the horizontal weight, the vertical weight, the blend time and an
  // offset.
  follow->AddCameraTarget(*hero, 1, 1, 0, {0, 12});
  follow->AddCameraTarget(*dog, 0.5f, 0);
  follow->overallOffset = {5, 0};
  Frames(1);
  // The weighted mean is 45 / 1.5 = 30, and the overall offset makes it 35.
  EXPECT_NEAR(CameraAt().x, (0 + 0.5f * 90) / 1.5f + 5, 1e-3f);
  // The dog's vertical weight is 0, so y is the hero's 0 plus its own offset of 12.
  EXPECT_NEAR(CameraAt().y, 12, 1e-3f);
  follow->followVertical = false;
  hero->transform().SetPosition(Vec2(0, 200));
  Frames(1);
  EXPECT_NEAR(CameraAt().y, 12, 1e-3f) << "vertical follow off";
}

TEST_F(Follow, BoundsKeepTheViewInsideTheLevel) {
  follow->horizontalFollowSmoothness = follow->verticalFollowSmoothness = 0;
  follow->useBounds = true;
  follow->boundsMin = {-300, -100};
  follow->boundsMax = {300, 1000};
  follow->AddCameraTarget(*hero);
  hero->transform().SetPosition(Vec2(1000, -500));
  Frames(1);
  // The bounds hold the view's edges and not its centre: the right edge stops at 300, so the
  // centre stops at 78.125. Below, the bottom edge at -100 puts the centre at 25.
  EXPECT_NEAR(CameraAt().x, 300 - 443.75f / 2, 1e-2f);
  EXPECT_NEAR(CameraAt().y, -100 + 125, 1e-2f);
}

TEST_F(Follow, WithoutATargetTheCameraIsLeftToOthersAndRemovalBlendsOut) {
  follow->horizontalFollowSmoothness = follow->verticalFollowSmoothness = 0;
  cam->transform().SetPosition(Vec3(40, 40, -10));  // as a tween would
  Frames(3);
  EXPECT_EQ(CameraAt(), Vec3(40, 40, -10));

  // At the camera's height, so only x has to move during the blend.
  hero->transform().SetPosition(Vec2(100, 40));
  follow->AddCameraTarget(*hero, 1, 1, 0.5f);  // blends in over half a second
  Frames(3);
  // Three of the blend's 30 frames have passed, so the camera has left 40 but is still far from
  // 100.
  EXPECT_GT(CameraAt().x, 40.5f);
  EXPECT_LT(CameraAt().x, 70.0f);
  Frames(30);
  EXPECT_NEAR(CameraAt().x, 100, 1e-3f);

  follow->RemoveCameraTarget(*hero, 0.25f);
  EXPECT_EQ(follow->targetCount(), 1) << "still blending out";
  // A quarter of a second is 15 frames; one more makes sure that the blend is over.
  Frames(16);
  EXPECT_EQ(follow->targetCount(), 0);
  EXPECT_FALSE(follow->IsCameraTarget(*hero));
  hero->transform().SetPosition(Vec2(-300, 0));
  Frames(2);
  // With its last target gone the camera stays where it was and no longer follows the hero.
  EXPECT_NEAR(CameraAt().x, 100, 1e-3f);

  follow->AddCameraTarget(*hero);
  // Destroyed without RemoveCameraTarget, so the follow has to notice by itself.
  world.Destroy(hero);
  Frames(2);
  EXPECT_EQ(follow->targetCount(), 0) << "a destroyed target drops out";
}

TEST_F(Follow, OverlappingShakesAddUpMoveOnlyTheViewAndReturnToRest) {
  ShakeSettings grenade;  // the game's grenade shake
  grenade.strength = {16, 16};
  grenade.duration = 0.5f;
  grenade.vibrato = 10;
  grenade.smoothness = 0.1f;
  grenade.randomness = 0.1f;
  // Copied to keep the grenade's smoothness and randomness; the fields set below are the ones that
  // differ.
  ShakeSettings tnt = grenade;
  tnt.strength = {30, 10};
  tnt.duration = 2;
  tnt.vibrato = 25;
  tnt.randomStartAngle = true;
  follow->Shake(grenade);
  Frames(6);
  follow->Shake(tnt);
  float biggest = 0;
  // The grenade lasts 30 frames and 26 have passed when this loop ends, so both shakes are active
  // throughout.
  for (int i = 0; i < 20; ++i) {
    Frames(1);
    biggest = std::max(biggest, glm::length(cam->shakeOffset));
    // Overlapping shakes add up, so the bound is the sum of both horizontal strengths.
    EXPECT_LE(std::abs(cam->shakeOffset.x), 16 + 30);
  }
  EXPECT_GT(biggest, 2.0f);
  EXPECT_TRUE(follow->shaking());
  EXPECT_EQ(CameraAt(), Vec3(0, 0, -10)) << "the camera object stays put";
  const View shaken = world.Service<Renderer>().view();
  // The camera's object is at the origin, so the view's centre equals the offset itself.
  EXPECT_EQ(shaken.center, cam->shakeOffset);
  // With the 20 frames above this makes 140, more than the 120 that the longer shake lasts.
  Frames(2 * 60);
  EXPECT_FALSE(follow->shaking());
  // Exactly zero rather than close to it, so that no small offset stays in the view.
  EXPECT_EQ(cam->shakeOffset, Vec2(0, 0));
  EXPECT_EQ(world.Service<Renderer>().view().center, Vec2(0, 0));
}

}  // namespace
}  // namespace eng
