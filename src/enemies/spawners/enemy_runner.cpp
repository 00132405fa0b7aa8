// The chase runner's one rule: run left while moved, otherwise hold still.
#include "enemies/spawners/enemy_runner.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera_follow.h"

namespace game {

void EnemyRunner::Describe(eng::Type<EnemyRunner>& type) {
  type.Base<GamePause>()
      .Field("moveSpeed", &EnemyRunner::moveSpeed)
      .Field("moved", &EnemyRunner::moved)
      .Action("StartMove", &EnemyRunner::StartMove)
      .Action("StopMove", &EnemyRunner::StopMove);
}

void EnemyRunner::OnStart() {
  rbody.Reset(gameObject().GetComponent<eng::Rigidbody2D>());
  view_.Reset(world().FindObjectOfType<eng::CameraFollow>());
}

void EnemyRunner::OnUpdate() {
  if (moved && AtLevelEdge()) {
    atEdge_ = true;
    moved = false;
  }
  // (0, 0) also holds it still vertically.
  if (rbody) rbody->SetVelocity(moved ? eng::Vec2(-moveSpeed, 0) : eng::Vec2(0, 0));
}

bool EnemyRunner::AtLevelEdge() const {
  auto& physics = eng::Physics2D::Of(world());
  const unsigned ground = eng::Layers::Mask({"ground"});
  const eng::Vec3 feet = transform().position();
  const eng::Vec2 middle{feet.x, feet.y + kBodyMiddle};
  if (physics.Raycast(middle, {-1, 0}, kReach, ground, eng::QueryTriggers::Ignore)) return true;
  // A level without a wall there ends where its camera may show no more.
  return view_ && view_->useBounds && feet.x - kReach <= view_->boundsMin.x;
}

}  // namespace game
