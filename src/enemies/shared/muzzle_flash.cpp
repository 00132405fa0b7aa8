// The muzzle flash's short life.
#include "enemies/shared/muzzle_flash.h"

#include "engine/content/pool.h"
#include "engine/core/world.h"

namespace game {

void MuzzleFlash::Describe(eng::Type<MuzzleFlash>& type) { type.Field("lifeTime", &MuzzleFlash::lifeTime); }

void MuzzleFlash::OnEnable() {
  shownAt_ = world().time().time;
  gone_ = false;
}

void MuzzleFlash::OnUpdate() {
  if (gone_ || world().time().time - shownAt_ < lifeTime) return;
  gone_ = true;
  // The pool takes back its own copies and destroys fresh ones.
  world().Service<eng::Pool>().Despawn(&gameObject());
}

}  // namespace game
