// The boss base's fields as content sets them.
#include "bosses/base_boss.h"

namespace game {

void BaseBoss::Describe(eng::Type<BaseBoss>& type) {
  type.Implements<IBossHit>();
  type.Base<GamePause>()
      .Field("Hp", &BaseBoss::sceneHp_)
      .Field("attackNum", &BaseBoss::attackNum)
      .Field("hpBar", &BaseBoss::hpBar);
}

}  // namespace game
