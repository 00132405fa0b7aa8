// The shipped ladders that lead up to a one-way floor: whenever the climber lets go of "up" at the
// top, and whether he then steps along the floor or not, he ends standing on it.
#include "level_scene_fixture.h"

#include "enemies/base_enemy.h"

#include <cmath>

namespace game::testing {
namespace {

struct LadderTop {
  const char* scene;
  const char* ladder;  ///< Path of the ladder in the scene.
  float floorTop;      ///< World y of the floor the ladder leads up to.
  int mission;         ///< The main mission the scene is played in.
};

class LadderTopTest : public LevelSceneTest, public ::testing::WithParamInterface<LadderTop> {
 protected:
  static constexpr int kHopFrames = 45;   ///< Longer than one hop off the top and back, in frames.
  static constexpr int kStepFrames = 20;  ///< A short step along the floor.
  static constexpr int kSettleFrames = 60;

  // The scene's HUD turns held keys into the hero's commands, as in play.
  void Key(eng::Key k, bool down) {
    world->input().Queue({down ? eng::InputEvent::Type::KeyDown : eng::InputEvent::Type::KeyUp, k});
  }
  template <class F>
  bool StepsUntil(F done, int limit) {
    for (int i = 0; i < limit && !done(); ++i) world->Step();
    return done();
  }
  /// W held from the ladder's foot until the hop off its top, and `upAfterHop` frames more.
  void ClimbToTheTop(eng::Vec3 foot, int upAfterHop) {
    heroObject->transform().SetPosition(foot);
    player->Body()->SetVelocity({0, 0});
    Key(eng::Key::W, true);
    ASSERT_TRUE(StepsUntil([&] { return player->inLabber; }, 5)) << "on the ladder";
    ASSERT_TRUE(StepsUntil([&] { return !player->inLabber; }, 300)) << "off its top";
    Step(upAfterHop);
    Key(eng::Key::W, false);
  }
  bool StandsOn(float floorTop) const { return std::fabs(Y() - floorTop) < 1 && std::fabs(V().y) < 1; }
};

TEST_P(LadderTopTest, LettingGoAtTheTopAlwaysLeavesTheHeroStandingOnTheFloor) {
  const LadderTop& top = GetParam();
  Mission(top.mission, 0);
  Load(top.scene);
  if (HasFatalFailure()) return;
  Bind(world->FindWithTag("player"));
  // The floors and the ladder are what is tried here: the scene's enemies would only hurt him.
  for (BaseEnemy* enemy : world->FindObjectsOfType<BaseEnemy>()) world->Destroy(&enemy->gameObject());
  world->Step();
  eng::GameObject* ladder = world->Find(top.ladder);
  ASSERT_NE(ladder, nullptr) << top.ladder;
  const eng::Vec3 foot = ladder->transform().position();
  // Every moment of the hop to let go in, each with and without a step along the floor after.
  for (int upAfterHop = 0; upAfterHop < kHopFrames; ++upAfterHop)
    for (bool step : {false, true}) {
      SCOPED_TRACE(::testing::Message() << top.scene << ": up held " << upAfterHop << " frames after the hop"
                                        << (step ? ", then a step along" : ""));
      ClimbToTheTop(foot, upAfterHop);
      if (HasFatalFailure()) return;
      if (step) {  // east, along the floor
        Key(eng::Key::D, true);
        Step(kStepFrames);
        Key(eng::Key::D, false);
      }
      Step(kSettleFrames);
      EXPECT_TRUE(StandsOn(top.floorTop)) << "at x " << X() << ", y " << Y();
    }
}

INSTANTIATE_TEST_SUITE_P(ShippedScenes, LadderTopTest,
                         ::testing::Values(LadderTop{"Level_4", "Level_4/loft ladder", 88, 8},
                                           LadderTop{"Level_20", "Ledge/ladder", 88, 20}),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
}  // namespace game::testing
