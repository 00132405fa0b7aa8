// An enemy somewhere off screen that cries out at random intervals (tunnels, the forest), heard
// through the sound manager so that the sound switch silences it.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace game {

class SceneEnemySound final : public eng::Component {
 public:
  static constexpr eng::Vec2 kDefaultSilence{15, 25};  ///< Shortest and longest, game seconds.

  static void Describe(eng::Type<SceneEnemySound>& type);

  eng::Vec2 randomTime = kDefaultSilence;  ///< Shortest and longest silence, game seconds.
  eng::Ref<eng::AudioSource> enemySound;
  /// Seconds of the silence now running; negative before the first.
  double currentSilence() const { return silence_; }

 protected:
  // Cries from its start; showing it again after it was hidden starts the cries again.
  void OnStart() override;
  void OnEnable() override;

 private:
  eng::Routine Cry();
  void Begin();

  eng::RoutineHandle crying_;
  double silence_ = -1;
};

}  // namespace game
