// The flash steps shared by the muzzle flash and its pausing twin.
#include "player/effects/gun_fire_effect.h"

#include "engine/content/pool.h"
#include "engine/core/world.h"

namespace game {

template <class Base>
void ShortFlash<Base>::OnEnable() {
  Base::OnEnable();
  startTime = this->world().time().time;
  if (sp && !sps.empty())
    sp->SetPicture(sps[static_cast<size_t>(this->world().random().Range(0, static_cast<int>(sps.size())))].path);
}

template <class Base>
void ShortFlash<Base>::Expire() {
  if (this->world().time().time - startTime > liveTime) this->world().template Service<eng::Pool>().Despawn(&this->gameObject());
}

template class ShortFlash<eng::Component>;
template class ShortFlash<GamePause>;

}  // namespace game
