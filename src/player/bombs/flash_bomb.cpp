// The flash bomb's stun.
#include "player/bombs/flash_bomb.h"

#include "engine/content/pool.h"
#include "engine/content/templates.h"
#include "engine/core/layers.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "player/effects/dizzy_effect.h"
#include "player/i_enemy.h"

namespace game {

void FlashBomb::Bobmed() {
  if (!BeginExplosion()) return;
  BlastAndShake();
  for (eng::Collider* collider : CollidersInBlast()) {
    eng::GameObject& o = collider->gameObject();
    // The search also returns bosses, which the tag test drops. The mark is parented to the enemy
    // below, so an enemy with two colliders in the blast is skipped the second time.
    if (!o.CompareTag("enemy") || o.GetComponentInChildren<DizzyEffect>()) continue;
    eng::GameObject* mark = world().Service<eng::Pool>().Spawn(kMarkPool);
    if (!mark && !dizzyEffectPreafab.empty()) mark = world().Service<eng::Templates>().Instantiate(dizzyEffectPreafab.path);
    if (mark) {
      if (auto* dizzy = mark->GetComponent<DizzyEffect>()) dizzy->Init(flahsTime);
      const auto [lo, hi] = collider->bounds();
      const eng::Vec3 enemyAt = o.transform().position();
      // An enemy at y 10 with a collider 40 high gets its mark at y 20. The position is set before
      // parenting because it is in world units.
      mark->transform().SetPosition(eng::Vec3(enemyAt.x, enemyAt.y + kMarkHeight * (hi.y - lo.y), 0));
      mark->transform().SetParent(&o.transform(), true);
    }
    // Outside the mark's block on purpose of order: the enemy is stunned even when neither pool
    // nor template gave a mark.
    if (auto* enemy = o.GetComponent<IEnemy>()) enemy->BeFlashBomb(flahsTime);
  }
  LeaveEffect(kEffect);
}

}  // namespace game
