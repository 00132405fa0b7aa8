// The named camera shakes of a level: bombs, lifts, breaking floors, TNT, bosses, and the endless
// quake of level 21. Each preset writes its settings into the main camera's follow and starts one
// shake; shakes already running go on and add up.
//
//   world.FindObjectOfType<CameraShake>()->RebotBomb(5);                  // a boss's death
//   EventService::Instance().GetEvent<ShowLeiShakeEvent>().Publish();     // any explosion
#pragma once

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/render/camera_follow.h"
#include "services/game_pause.h"

namespace game {

/// One row of the preset table; strength in world units, duration in game seconds.
struct ShakePreset {
  eng::Vec2 strength{0, 0};
  float duration = 0;
  int vibrato = 0;
  float smoothness = 0;
  float randomness = 0;
  bool randomStartAngle = false;
};

class CameraShake final : public GamePause {
 public:
  /// The level whose scene shakes without end.
  static constexpr int kEndlessShakeLevel = 21;
  /// Bursts of the missile machine's death, whatever its caller asks for.
  static constexpr float kMissileMachineBursts = 3;
  /// Game seconds between two bursts of the missile machine.
  static constexpr double kMissileBurstGap = 2;
  /// Vibrato of the robot's explosion per whole second of its length.
  static constexpr int kRebotVibratoPerSecond = 18;

  static void Describe(eng::Type<CameraShake>& type);

  // Presets raised by the bus (and callable directly).
  void ShakeLift();
  void FloorShake();
  void ShakeShouLei();
  void ShakeTnt();
  void BugBossRollShake();
  void BugBossHitShake();
  void GearLiftTntShake();
  // Presets called by bosses and the endless quake.
  void ShakeLevel21();
  void MissileBomb();
  void ShakeEarth();
  /// Strength 40 for `time` seconds, vibrato 18 per whole second.
  void RebotBomb(float time);
  /// Three bursts of the missile machine, 2 s apart; the argument changes nothing.
  void MissileContinerBomb(float time);
  /// While `time` is above 0: one burst, one less, 2 s of game time.
  eng::Routine MissileMachineBomb(float time);
  /// The quake of level 21: a shake, 3 s, and again.
  eng::Routine ShakeAllTime();

  int level = 0;  ///< Set in the scene; 21 shakes without end.
  /// The follow whose shakes these are; the main camera's unless the scene names one.
  eng::Ref<eng::CameraFollow> shakeCamera;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDisable() override;

 private:
  void Shake(const ShakePreset& preset);
  eng::CameraFollow* Facility();
  void Subscribe();
  void UnSubscribe();
};

}  // namespace game
