// The shipped quicksand pit around the real hero: standing he sinks 10 a second, walking he rises
// again and stops one step short of the surface, and leaving frees him with his body dynamic.
#include "level_fixture.h"

#include "engine/content/templates.h"
#include "engine/physics/rigidbody2d.h"
#include "mechanisms/sand/gear_trap_sand.h"

namespace game::testing {
namespace {

class QuicksandTest : public LevelPieceTest {};

TEST_F(QuicksandTest, StandingSinksWalkingRisesToJustUnderTheSurfaceAndLeavingFrees) {
  // The pit's west edge a little east of the hero; its surface is the floor's top.
  ASSERT_NE(world->Service<eng::Templates>().Instantiate("mechanisms/quicksand", eng::Vec3(50, 0, 0), 0), nullptr);
  ASSERT_TRUE(FramesUntil(ControlPlayerEvent::MoveRight, [&] { return player->inSand; }, 120));
  EXPECT_TRUE(player->Body()->isKinematic());

  const float caught = Y();
  Frames(60);
  const float sunk = caught - Y();
  EXPECT_NEAR(sunk, 10, 0.4f) << "10 units a second while standing";

  WalkFrames(30, 1);
  EXPECT_NEAR(Y(), caught - sunk + 5, 0.4f) << "and 10 a second back up while walking";
  WalkFrames(45, 1);
  constexpr float kOneStep = GearTrapSand::kSinkSpeed / 60.0f;
  EXPECT_LT(Y(), 0) << "the last step short of the surface is not taken";
  EXPECT_GT(Y(), -kOneStep - 0.01f);

  ASSERT_TRUE(FramesUntil(ControlPlayerEvent::MoveRight, [&] { return !player->inSand; }, 240)) << "walked out";
  EXPECT_FALSE(player->Body()->isKinematic());
  Frames(30);
  EXPECT_NEAR(Y(), 0, 0.5f) << "back on the floor";
}

}  // namespace
}  // namespace game::testing
