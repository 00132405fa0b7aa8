// Pooled sound objects (coin pick-ups, enemy death cries): each goes back to the object pool as
// soon as its source has stopped sounding, so the spawner only places it and plays it.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace game {

/// A pooled sound that returns once its set source is silent; with none set it stays out.
class RecyleSoundObject final : public eng::Component {
 public:
  static void Describe(eng::Type<RecyleSoundObject>& type);

  /// Plays the source whatever the sound switch says (spawners go through the sound manager).
  void Play();

  eng::Ref<eng::AudioSource> asSound;

 protected:
  void OnUpdate() override;
};

/// An enemy's pooled death cry: back to the pool in every frame its source is silent.
class EnemyDieSound final : public eng::Component {
 public:
  static void Describe(eng::Type<EnemyDieSound>& type);

  eng::Ref<eng::AudioSource> dieSound;

 protected:
  void OnUpdate() override;
};

}  // namespace game
