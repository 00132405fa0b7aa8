// The ambient cry: a silence of random length in game time, then the cry, for ever.
#include "services/scene_enemy_sound.h"

#include "engine/core/world.h"
#include "services/sound_manager.h"

#include <algorithm>

namespace game {

void SceneEnemySound::Describe(eng::Type<SceneEnemySound>& type) {
  type.Field("randomTime", &SceneEnemySound::randomTime)
      .Field("enemySound", &SceneEnemySound::enemySound);
}

void SceneEnemySound::OnStart() { Begin(); }

void SceneEnemySound::OnEnable() {
  if (started()) Begin();
}

void SceneEnemySound::Begin() {
  if (crying_.running()) return;
  crying_ = StartRoutine(Cry(), "Cry");
}

eng::Routine SceneEnemySound::Cry() {
  for (;;) {
    // Either order of the two ends is read as a range.
    const float shortest = std::min(randomTime.x, randomTime.y);
    const float longest = std::max(randomTime.x, randomTime.y);
    silence_ = world().random().Range(shortest, longest);
    co_await eng::Seconds(silence_);
    if (enemySound) PlaySoundEffect(*enemySound);
  }
}

}  // namespace game
