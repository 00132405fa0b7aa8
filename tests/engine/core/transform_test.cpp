// Transforms: mirroring by negative x scale, zero scale, and keeping the world pose on re-parenting.
#include "engine/core/world.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

TEST(TransformTest, UnderAMirroredParentTheWorldAngleIsTheVisibleOne) {
  World world;
  GameObject* hero = world.CreateObject("hero");
  GameObject* gun = world.CreateObject("gun", hero);
  gun->transform().SetLocalPosition(Vec3(10, 0, 0));
  gun->transform().SetLocalRotation(30);
  hero->transform().SetLocalScale(Vec3(-1, 1, 1));  // facing left
  EXPECT_NEAR(gun->transform().rotation(), 330, 1e-3);
  EXPECT_NEAR(gun->transform().position().x, -10, 1e-4);
  EXPECT_TRUE(gun->transform().mirrored());
  // The right vector ignores scale: it follows the visible angle.
  EXPECT_NEAR(gun->transform().right().x, std::cos(330 * kDegToRad), 1e-4);
  gun->transform().SetRotation(300);
  EXPECT_NEAR(gun->transform().localRotation(), 60, 1e-3);
  EXPECT_NEAR(WrapDegrees(-30), 330, 1e-4);
}

TEST(TransformTest, ZeroScaleAndKeepingTheWorldPoseWhenReparenting) {
  World world;
  GameObject* lift = world.CreateObject("lift");
  lift->transform().SetLocalPosition(Vec3(100, 50, 0));
  lift->transform().SetLocalRotation(90);
  GameObject* box = world.CreateObject("box");
  box->transform().SetLocalPosition(Vec3(110, 50, 0));
  box->transform().SetParent(&lift->transform(), true);
  EXPECT_NEAR(box->transform().position().x, 110, 1e-3);
  EXPECT_NEAR(box->transform().position().y, 50, 1e-3);
  EXPECT_NEAR(box->transform().rotation(), 0, 1e-3);
  lift->transform().SetLocalScale(Vec3(0, 0, 1));  // shrinks away
  EXPECT_NEAR(box->transform().position().x, 100, 1e-3);
  box->transform().SetPosition(Vec3(105, 50, 0));  // no inverse: must not blow up
  EXPECT_TRUE(std::isfinite(box->transform().localPosition().x));
  box->transform().SetParent(nullptr, false);
  EXPECT_EQ(world.roots().back().get(), box);
}

TEST(TransformTest, AValueSetAgainAsItWasLeavesTheWorldsEpochWhereItWas) {
  World world;
  GameObject* root = world.CreateObject("walker");
  GameObject* arm = world.CreateObject("arm", root);
  arm->transform().SetLocalPosition(Vec3(3, 0, 0));
  root->transform().SetLocalPosition(Vec3(10, 0, 0));
  root->transform().SetLocalScale(Vec3(-1, 1, 1));
  root->transform().SetLocalRotation(370);
  const unsigned long long epoch = world.transformEpoch();
  const unsigned version = root->transform().version();
  root->transform().SetLocalPosition(Vec3(10, 0, 0));
  root->transform().SetLocalScale(Vec3(-1, 1, 1));
  root->transform().SetLocalRotation(10);  // 370 as it was kept
  EXPECT_EQ(world.transformEpoch(), epoch);
  EXPECT_GT(root->transform().version(), version);  // still a possible move of its own
  root->transform().SetLocalPosition(Vec3(20, 0, 0));
  EXPECT_GT(world.transformEpoch(), epoch);
  EXPECT_NEAR(arm->transform().position().x, 20 - 3 * std::cos(10 * kDegToRad), 1e-4);  // the child follows, mirrored
}

}  // namespace
}  // namespace eng
