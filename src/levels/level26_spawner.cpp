#include "levels/level26_spawner.h"

#include "engine/core/world.h"
#include "engine/render/camera.h"

namespace game {

void Level26Spawner::OnEnable() {
  auto* camera = world().FindObjectOfType<eng::Camera>();
  if (!camera) return;
  eng::Transform& at = camera->transform();
  // Whatever the direction: the entry's x first, then the arrival's when one is known.
  float x = EntryPosition().x;
  if (auto arrived = ArrivedAt()) x = arrived->x;
  at.SetPosition(eng::Vec3(x, at.position().y, at.position().z));
}

}  // namespace game
