// The turret's bullet: hero and enemies alike.
#include "enemies/turret/machine_gun_bullet.h"

#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "player/base_player.h"
#include "player/i_enemy.h"

namespace game {

// Gives the shared cast bullet its turret behaviour: which layers stop the cast, and how the
// struck object's tag decides who is hurt.
void MachineGunBullet::Describe(eng::Type<MachineGunBullet>& type) { type.Base<CastBullet>(); }

unsigned MachineGunBullet::StopMask() const { return eng::Layers::Mask({"bulletWall", "player", "enemy"}); }

void MachineGunBullet::Strike(eng::GameObject& target) {
  // An object with neither tag, or without the component looked for, takes no damage.
  if (target.tag() == "player") {
    if (auto* hero = target.GetComponent<BasePlayer>()) hero->BeAttack(attackNum);
  } else if (target.tag() == "enemy") {
    if (auto* enemy = target.GetComponent<IEnemy>())
      enemy->BeAttack(attackNum, hitPoint(), transform().localScale().x, moveVector);
  }
}

}  // namespace game
