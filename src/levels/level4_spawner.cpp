/*
 * Chooses between the dark and the lit church once, at the start, from the place where the hero
 * arrives. No known arrival, or one at other coordinates, means the dark church. The save after
 * the blood is a separate action and does not change the lighting.
 */
#include "levels/level4_spawner.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/render_components.h"
#include "player/player_controller.h"
#include "services/destination.h"
#include "services/game_manager.h"
#include "services/memery_manager.h"
#include "services/mission_service.h"

namespace game {

void Level4Spawner::Describe(eng::Type<Level4Spawner>& type) {
  using eng::Material;
  type.Base<LevelScript>()
      .Enum("noLight", &Level4Spawner::noLight, HOUNDFALL_MATERIAL_NAMES)
      .Action("SaveStoryMission", &Level4Spawner::SaveStoryMission);
}

void Level4Spawner::OnStart() {
  LevelScript::OnStart();
  const auto arrived = ArrivedAt();
  // The match is exact in x and y and ignores z: (171, -348) lights the church, (171, -347) leaves
  // it dark. If the arena's continue point moves, kLitAt must move with it.
  if (arrived && IsLitArrival(*arrived)) {
    LightChurch(*arrived);
    return;
  }
  // The church is dark: unlike the other indoor levels the hero carries his lamp here.
  if (PlayerController* pc = playerController(); pc && pc->playerLight) pc->playerLight->gameObject().SetActive(true);
}

void Level4Spawner::LightChurch(eng::Vec3 at) {
  // The light is looked up under the camera's object; if a link is missing, its intensity stays as
  // it was and the tiles and the hero are still handled.
  if (auto* camera = world().FindObjectOfType<eng::Camera>())
    if (eng::GameObject* sun = camera->gameObject().FindChild(kLightName))
      if (auto* light = sun->GetComponent<eng::Light>()) light->intensity = kLitIntensity;
  for (eng::GameObject* tile : world().FindAllWithTag(kTileTag))
    if (auto* sprite = tile->GetComponent<eng::SpriteRenderer>()) sprite->material = noLight;
  // The lit church places the hero at the continue point from the level list too.
  if (_player) {
    eng::Transform& hero = _player->transform();
    hero.SetPosition(eng::Vec3(at.x, at.y, hero.position().z));
  }
}

void Level4Spawner::SaveStoryMission() {
  const GameManager* manager = GameManager::Instance();
  // Outside story mode nothing below runs, so missions, passed scenes and the continue point stay
  // untouched.
  if (!manager || !manager->isStory) return;
  MissionService::CompleteSide(kBloodFound, MissionTip::Quiet);
  MissionService::AcceptSide(kNextSide, MissionTip::Quiet);
  // The missions and the passed scene are changed before SaveContinue, so they are already in
  // place when it saves.
  AddPassedSence(MemeryManager::Instance().memeryData, kScene);
  SaveContinue(*this, {kContinueScene, kContinueArrival});
}

}  // namespace game
