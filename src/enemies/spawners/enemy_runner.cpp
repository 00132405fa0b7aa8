// The chase runner's one rule: run left while moved, otherwise hold still.
#include "enemies/spawners/enemy_runner.h"

#include "engine/core/game_object.h"
#include "engine/physics/rigidbody2d.h"

namespace game {

void EnemyRunner::Describe(eng::Type<EnemyRunner>& type) {
  type.Base<GamePause>()
      .Field("moveSpeed", &EnemyRunner::moveSpeed)
      .Field("moved", &EnemyRunner::moved)
      .Action("StartMove", &EnemyRunner::StartMove)
      .Action("StopMove", &EnemyRunner::StopMove);
}

void EnemyRunner::OnStart() { rbody.Reset(gameObject().GetComponent<eng::Rigidbody2D>()); }

void EnemyRunner::OnUpdate() {
  // (0, 0) also holds it still vertically.
  if (rbody) rbody->SetVelocity(moved ? eng::Vec2(-moveSpeed, 0) : eng::Vec2(0, 0));
}

}  // namespace game
