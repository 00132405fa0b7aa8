// Returning pooled sound objects when they fall silent.
#include "services/pooled_sound.h"

#include "engine/content/pool.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace game {

void RecyleSoundObject::Describe(eng::Type<RecyleSoundObject>& type) {
  type.Field("asSound", &RecyleSoundObject::asSound).Action("Play", &RecyleSoundObject::Play);
}

void RecyleSoundObject::Play() {
  if (asSound) asSound->Play();
}

void RecyleSoundObject::OnUpdate() {
  if (asSound && !asSound->isPlaying()) world().Service<eng::Pool>().Despawn(&gameObject());
}

void EnemyDieSound::Describe(eng::Type<EnemyDieSound>& type) { type.Field("dieSound", &EnemyDieSound::dieSound); }

void EnemyDieSound::OnUpdate() {
  if (!dieSound || !dieSound->isPlaying()) world().Service<eng::Pool>().Despawn(&gameObject());
}

}  // namespace game
