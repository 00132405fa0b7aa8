// The shipped streets' screen-edge walkers while the hero stands about: however long he waits,
// by night, the crowd stops at the spawner's limit instead of filling the screen.
#include "level_scene_fixture.h"

#include "enemies/base_enemy.h"
#include "enemies/spawners/screen_spawner.h"
#include "player/base_player.h"
#include "world/daynight/day_time_manager.h"

#include <algorithm>
#include <cmath>

namespace game::testing {
namespace {

class ScreenCrowdTest : public LevelSceneTest {};

TEST_F(ScreenCrowdTest, AHeroWaitingFiveMinutesByNightFacesNoMoreThanTheSpawnersLimit) {
  constexpr int kWaitFrames = 60 * 300;  // five minutes of game time
  struct Case {
    const char* scene;
    float along;  ///< Where the hero waits, as a share of the way from the spawner's leftX to its rightX.
  };
  const Case cases[] = {{"Level_1", 0.25f}, {"Level_1", 0.75f}, {"Level_2", 0.25f},
                        {"Level_2", 0.75f}, {"Level_11", 0.25f}, {"Level_11", 0.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.scene << " at " << c.along);
    NewWorld();
    Mission(4, 0);
    Load(c.scene);
    if (HasFatalFailure()) return;
    auto* spawner = world->FindObjectOfType<ScreenSpawner>();
    auto* hero = world->FindObjectOfType<BasePlayer>();
    ASSERT_NE(spawner, nullptr);
    ASSERT_NE(hero, nullptr);
    ASSERT_TRUE(spawner->isProduceEnemy) << "the street sends walkers in this mission";
    const size_t placed = world->FindObjectsOfType<BaseEnemy>().size();
    const float x = spawner->leftX + (spawner->rightX - spawner->leftX) * c.along;
    hero->transform().SetPosition(eng::Vec3(x, hero->transform().position().y, 0));
    size_t most = 0;
    for (int f = 0; f < kWaitFrames; ++f) {
      // He holds his ground and does not fall: the walkers' blows and shoves leave him where he waits.
      hero->curHp = hero->hp;
      const eng::Vec3 at = hero->transform().position();
      if (std::fabs(at.x - x) > 5) hero->transform().SetPosition(eng::Vec3(x, at.y, at.z));
      // Night, when a wave comes every 1 to 5 s (a scene without a clock, the tunnel, is at hour 0).
      if (DayTimeManager* clock = DayTimeManager::Instance()) clock->curHour = 22;
      Frames(1);
      most = std::max(most, world->FindObjectsOfType<BaseEnemy>().size());
    }
    ASSERT_EQ(world->Service<eng::Scenes>().current(), c.scene) << "he waited where he stood";
    // A wave starts only below the limit, so one may overshoot it by a night wave less one.
    const size_t limit = placed + ScreenSpawner::kFullScreen - 1 + static_cast<size_t>(spawner->nightEnemyNum.y) - 1;
    EXPECT_GT(most, placed) << "walkers came";
    EXPECT_LE(most, limit) << "where the count did not hold, a wave every few seconds would have made some hundred";
  }
}

}  // namespace
}  // namespace game::testing
