/*
 * Draws one pool name at random, spawns that enemy at the given point and switches it from
 * wandering to following the hero. A full or missing pool means no enemy for this call; no other
 * name is tried.
 */
#include "rooms/defence/defence_waves.h"

#include "enemies/base_enemy.h"
#include "engine/content/pool.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace game {

void SpawnWaveEnemy(eng::Component& owner, const std::vector<std::string>& names, const eng::GameObject& at) {
  if (names.empty()) return;
  eng::World& world = owner.world();
  const std::string& name = names[world.random().Range(0, static_cast<int>(names.size()))];
  const eng::Vec3 p = at.transform().position();
  eng::Pool& pool = world.Service<eng::Pool>();
  if (pool.AtLimit(name)) return;  // as many of its kind are out as the scene allows: skipped
  eng::GameObject* enemy = pool.Spawn(name, eng::Vec3(p.x, p.y, 0));
  if (!enemy) {
    eng::log::Warn("{}: the pool gives no enemy \"{}\"", owner.Path(), name);
    return;
  }
  if (auto* e = enemy->GetComponent<BaseEnemy>()) {
    e->is_radomMove = false;
    e->is_follwer_palyer = true;
    e->hatedDis = kWaveHatedDis;
  }
  // The spawn passed z 0, so the depth the enemy now has is read back and kept.
  const float z = enemy->transform().position().z;
  enemy->transform().SetPosition(eng::Vec3(p.x, p.y, z));
}

}  // namespace game
