/*
 * Places the tunnel's elevator and lights the hero's lamp on top of the shared level start, which
 * builds the hero before it calls InitMapByStatus, so his height is known there.
 */
#include "levels/level6_spawner.h"

#include "engine/core/game_object.h"
#include "engine/render/light.h"
#include "player/player_controller.h"
#include "services/mission_service.h"

namespace game {

void Level6Spawner::Describe(eng::Type<Level6Spawner>& type) {
  type.Base<LevelScript>().Field("elevator", &Level6Spawner::elevator);
}

void Level6Spawner::InitMapByStatus() {
  if (elevator) {
    // A height of exactly 0, or no hero at all, counts as the lower floor.
    const bool above = _player && _player->transform().position().y > 0;
    elevator->InitePos(above ? GearElevator::Floor::Up : GearElevator::Floor::Down);
    if (MissionService::CurrentId() == kBoxMission && MissionService::StatusOf(kBoxMission) == 0) {
      elevator->InitePos(GearElevator::Floor::Middle);
      elevator->ShowDownGuide();
    }
  }
  LevelScript::InitMapByStatus();
}

void Level6Spawner::OnStart() {
  // The base start switches an indoor hero's lamp off, so lighting it has to come after.
  LevelScript::OnStart();
  // The galleries are darker than any other indoor level: the hero's lamp burns bright.
  if (PlayerController* pc = playerController(); pc && pc->playerLight) {
    pc->playerLight->gameObject().SetActive(true);
    pc->playerLight->intensity = kLampIntensity;
  }
}

}  // namespace game
