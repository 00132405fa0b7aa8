// The stun mark's timer.
#include "player/effects/dizzy_effect.h"

#include "engine/content/pool.h"
#include "engine/core/world.h"

namespace game {

void DizzyEffect::Describe(eng::Type<DizzyEffect>& type) { type.Field("aliveTime", &DizzyEffect::aliveTime); }

void DizzyEffect::Init(float delayTime) {
  aliveTime = delayTime;
  startTime = world().time().time;
}

void DizzyEffect::OnUpdate() {
  // Not paused by a game pause: the stun it marks runs on game time.
  if (world().time().time - startTime > aliveTime) world().Service<eng::Pool>().Despawn(&gameObject());
}

}  // namespace game
