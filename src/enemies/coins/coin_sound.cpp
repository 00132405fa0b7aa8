// The coin's drop sound: play if sound is on, and come back after the clip either way.
#include "enemies/coins/coin_sound.h"

#include "engine/audio/audio_source.h"
#include "engine/content/pool.h"
#include "engine/core/game_object.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "services/sound_manager.h"

namespace game {

void CoinSound::Describe(eng::Type<CoinSound>& type) {
  type.Field("source", &CoinSound::source).Action("PlaySound", &CoinSound::PlaySound).Action("Recycle", &CoinSound::Recycle);
}

void CoinSound::PlaySound() {
  // The engine's sources always play at pitch 1.
  double length = 0;
  if (source) {
    length = source->clipLength();
    PlaySoundEffect(*source);
  }
  // Game time, so a sound object does not outlast a slowed scene's coin.
  world().scheduler().DelayedCall(*this, length, [this] { Recycle(); });
}

void CoinSound::Recycle() { world().Service<eng::Pool>().Despawn(&gameObject()); }

}  // namespace game
