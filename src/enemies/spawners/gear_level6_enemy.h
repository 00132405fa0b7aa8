// The Level_6 gun alert: the screen-edge spawner beside it stays off until the hero fires a gun
// in the scene; from then on enemies come every second while he lives.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace game {

class BasePlayer;
class ScreenSpawner;

class GearLevel6Enemy final : public eng::Component {
 public:
  /// Game seconds between waves once the alert is raised.
  static constexpr float kAlertDelay = 1;

  static void Describe(eng::Type<GearLevel6Enemy>& type);

  /// The hero's gun was heard: set by FireAlertEnemy on the bus, or by the scene's content.
  void GunFired() { isGunFired = true; }

  bool isGunFired = false;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  eng::Ref<BasePlayer> player;  ///< Found on first need.
  eng::Ref<ScreenSpawner> spawner_;
};

}  // namespace game
