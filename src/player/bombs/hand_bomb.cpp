// The explosive bomb's blast.
#include "player/bombs/hand_bomb.h"

#include "engine/core/layers.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "player/bullets/bullet_targets.h"
#include "player/i_enemy.h"

namespace game {

void HandBomb::Bobmed() {
  if (!BeginExplosion()) return;
  BlastAndShake();
  for (eng::Collider* collider : CollidersInBlast()) {
    eng::GameObject& o = collider->gameObject();
    // An enemy with two colliders in the circle is hit twice.
    if (o.CompareTag("enemy")) {
      if (auto* enemy = o.GetComponent<IEnemy>()) enemy->BeAttack(attackNum, {0, 0}, 0, 0);
    } else if (o.CompareTag("boss")) {
      if (auto* boss = o.GetComponent<IBossHit>()) boss->BeBombed(attackNum);
    }
  }
  LeaveEffect(wapon_id == kSmallEffectId ? kSmallEffect : wapon_id == kBigEffectId ? kBigEffect : "");
}

}  // namespace game
