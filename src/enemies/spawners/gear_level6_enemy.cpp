// The gun alert of Level_6: hearing the shot and opening the screen-edge spawner.
#include "enemies/spawners/gear_level6_enemy.h"

#include "enemies/spawners/screen_spawner.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "player/base_player.h"
#include "services/event_service.h"
#include "services/events.h"

namespace game {

void GearLevel6Enemy::Describe(eng::Type<GearLevel6Enemy>& type) {
  type.Field("player", &GearLevel6Enemy::player)
      .Field("isGunFired", &GearLevel6Enemy::isGunFired)
      .Action("GunFired", &GearLevel6Enemy::GunFired);
}

void GearLevel6Enemy::OnEnable() {
  // The hero's weapons publish the alert when a gun fires in an alert scene.
  EventService::Instance().GetEvent<FireAlertEnemy>().Subscribe(this, &GearLevel6Enemy::GunFired);
}

void GearLevel6Enemy::OnDisable() {
  if (eng::World::Current())
    EventService::Instance().GetEvent<FireAlertEnemy>().UnSubscribe(this, &GearLevel6Enemy::GunFired);
}

void GearLevel6Enemy::OnStart() {
  spawner_.Reset(gameObject().GetComponent<ScreenSpawner>());
  if (spawner_) spawner_->isProduceEnemy = false;
}

void GearLevel6Enemy::OnUpdate() {
  if (!player) player.Reset(world().FindObjectOfType<BasePlayer>());
  if (!isGunFired || !spawner_) return;
  if (player) {
    spawner_->dayDelayTime = spawner_->nightDelayTime = {kAlertDelay, kAlertDelay};
    spawner_->isProduceEnemy = true;
  } else {
    spawner_->isProduceEnemy = false;
  }
}

}  // namespace game
