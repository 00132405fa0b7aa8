// The ground shooters' bullet: cast on bullet walls and the hero's layer, hurts the hero.
#include "enemies/bullets/god_enemy_bullet.h"

#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "player/base_player.h"

namespace game {

void GodEnemyBullet::Describe(eng::Type<GodEnemyBullet>& type) { type.Base<CastBullet>(); }

unsigned GodEnemyBullet::StopMask() const { return eng::Layers::Mask({"bulletWall", "player"}); }

void GodEnemyBullet::Strike(eng::GameObject& target) {
  if (!target.CompareTag("player")) return;
  if (auto* hero = target.GetComponent<BasePlayer>()) hero->BeAttack(attackNum);
}

}  // namespace game
