// The swimmer's water area and the pool's side borders.
#include "mechanisms/water/gear_water_area.h"

#include "mechanisms/player_zone.h"

namespace game {

void GearWaterArea::Describe(eng::Type<GearWaterArea>& type) { type.Field("waterPosY", &GearWaterArea::waterPosY); }

void GearWaterArea::OnTriggerEnter(eng::Collider& other) {
  if (auto* player = PlayerIn(other)) {
    player->inWater = true;
    player->is_bobm = false;
  }
}

void GearWaterArea::OnTriggerStay(eng::Collider& other) {
  auto* player = PlayerIn(other);
  if (!player || !waterPosY) return;
  eng::Transform& t = player->transform();
  const eng::Vec3 p = t.position();
  t.SetPosition(eng::Vec3(p.x, waterPosY->transform().position().y, p.z));
}

void GearWaterArea::OnTriggerExit(eng::Collider& other) {
  if (auto* player = PlayerIn(other)) {
    player->MoveOutWater();
    player->inWater = false;
    player->is_roll = false;
  }
}

void GearWaterBorder::Describe(eng::Type<GearWaterBorder>& type) { type.Field("isLeft", &GearWaterBorder::isLeft); }

void GearWaterBorder::OnTriggerEnter(eng::Collider& other) {
  if (auto* player = PlayerIn(other)) (isLeft ? player->inWaterLeft : player->inWaterRight) = true;
}

void GearWaterBorder::OnTriggerExit(eng::Collider& other) {
  if (auto* player = PlayerIn(other)) (isLeft ? player->inWaterLeft : player->inWaterRight) = false;
}

}  // namespace game
