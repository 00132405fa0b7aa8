// The camera shake presets and the events that raise them.
#include "world/camera/camera_shake.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "services/event_service.h"
#include "services/events.h"

namespace game {
namespace {

// Strength x and y, duration, vibrato, smoothness, randomness, random start angle.
constexpr ShakePreset kLift{{16, 16}, 4, 120, 0.1f, 0.1f, true};
constexpr ShakePreset kFloor{{4, 4}, 1.5f, 10, 0.1f, 0.1f, true};
constexpr ShakePreset kHandBomb{{16, 16}, 0.5f, 10, 0.1f, 0.1f, false};
constexpr ShakePreset kTnt{{30, 10}, 2, 25, 0.1f, 0.1f, false};
constexpr ShakePreset kBugBossRoll{{16, 16}, 2, 30, 0.05f, 0.05f, true};
constexpr ShakePreset kBugBossHit{{20, 20}, 1, 30, 0.01f, 0.01f, true};
constexpr ShakePreset kLiftTnt{{26, 26}, 0.4f, 10, 0.1f, 0.1f, true};
constexpr ShakePreset kLevel21{{20, 20}, 3, 18, 0.1f, 0.1f, true};
constexpr ShakePreset kMissile{{20, 20}, 1, 14, 0.09f, 0.1f, true};
constexpr ShakePreset kEarth{{40, 40}, 1, 18, 0.07f, 0.1f, true};
constexpr ShakePreset kMissileMachineBurst{{30, 30}, 3, 18, 0.05f, 0.1f, true};
// The robot's explosion has no whole preset, because its duration and vibrato depend on the
// caller's time.
constexpr eng::Vec2 kRebotStrength{40, 40};
constexpr float kRebotSmoothness = 0.07f;
constexpr float kRebotRandomness = 0.1f;

}  // namespace

// The names are also used from code: OnStart and ShakeAllTime start the endless quake by the
// string "ShakeAllTime", so the routine's name must change in all three places together.
void CameraShake::Describe(eng::Type<CameraShake>& type) {
  type.Base<GamePause>()
      .Field("level", &CameraShake::level)
      .Field("shakeCamera", &CameraShake::shakeCamera)
      .Action("ShakeLift", &CameraShake::ShakeLift)
      .Action("FloorShake", &CameraShake::FloorShake)
      .Action("ShakeShouLei", &CameraShake::ShakeShouLei)
      .Action("ShakeTnt", &CameraShake::ShakeTnt)
      .Action("BugBossRollShake", &CameraShake::BugBossRollShake)
      .Action("BugBossHitShake", &CameraShake::BugBossHitShake)
      .Action("GearLiftTntShake", &CameraShake::GearLiftTntShake)
      .Action("ShakeLevel21", &CameraShake::ShakeLevel21)
      .Action("MissileBomb", &CameraShake::MissileBomb)
      .Action("ShakeEarth", &CameraShake::ShakeEarth)
      .Action("RebotBomb", &CameraShake::RebotBomb)
      .Action("MissileContinerBomb", &CameraShake::MissileContinerBomb)
      .Routine("ShakeAllTime", &CameraShake::ShakeAllTime);
}

// Subscribed once, at creation: a component disabled and enabled again answers only direct calls.
void CameraShake::OnCreate() {
  // Called for its side effect of filling shakeCamera. If there is no follow yet, nothing is lost,
  // as the next shake looks again.
  Facility();
  Subscribe();
}

void CameraShake::OnStart() {
  if (level == kEndlessShakeLevel) StartRoutine("ShakeAllTime");
}

// Ends both the bus subscriptions and the running routines, so a missile machine series or the
// endless quake stops between two bursts. Shakes already handed to the follow are not touched
// here.
void CameraShake::OnDisable() {
  UnSubscribe();
  StopAllRoutines();
}

// Seven presets answer the bus. The others, such as ShakeEarth and RebotBomb, have no event here
// and run only when called.
void CameraShake::Subscribe() {
  auto& bus = world().Service<EventService>();
  bus.GetEvent<GearPetrolEvent>().Subscribe(this, &CameraShake::ShakeTnt);
  bus.GetEvent<ShowLeiShakeEvent>().Subscribe(this, &CameraShake::ShakeShouLei);
  bus.GetEvent<LiftShakeEvent>().Subscribe(this, &CameraShake::ShakeLift);
  bus.GetEvent<BugBossRollShakeEvent>().Subscribe(this, &CameraShake::BugBossRollShake);
  bus.GetEvent<BugBossHitShakeEvent>().Subscribe(this, &CameraShake::BugBossHitShake);
  bus.GetEvent<GearLiftTntShakeEvent>().Subscribe(this, &CameraShake::GearLiftTntShake);
  bus.GetEvent<FloorShakeEvent>().Subscribe(this, &CameraShake::FloorShake);
}

// Mirrors Subscribe pair by pair. An event added there needs its line here with the same method,
// or the bus would keep calling a disabled component.
void CameraShake::UnSubscribe() {
  auto& bus = world().Service<EventService>();
  bus.GetEvent<GearPetrolEvent>().UnSubscribe(this, &CameraShake::ShakeTnt);
  bus.GetEvent<ShowLeiShakeEvent>().UnSubscribe(this, &CameraShake::ShakeShouLei);
  bus.GetEvent<LiftShakeEvent>().UnSubscribe(this, &CameraShake::ShakeLift);
  bus.GetEvent<BugBossRollShakeEvent>().UnSubscribe(this, &CameraShake::BugBossRollShake);
  bus.GetEvent<BugBossHitShakeEvent>().UnSubscribe(this, &CameraShake::BugBossHitShake);
  bus.GetEvent<GearLiftTntShakeEvent>().UnSubscribe(this, &CameraShake::GearLiftTntShake);
  bus.GetEvent<FloorShakeEvent>().UnSubscribe(this, &CameraShake::FloorShake);
}

// Looks up the main follow only while the reference is empty, so a follow named by the scene wins,
// and a lost one is replaced at the next shake. Returns null when neither exists.
eng::CameraFollow* CameraShake::Facility() {
  if (!shakeCamera) shakeCamera = eng::CameraFollow::Main();
  return shakeCamera.get();
}

// All presets end here. The six settings are written into the follow itself, so they stay there
// after the shake, until the next preset overwrites them.
void CameraShake::Shake(const ShakePreset& preset) {
  eng::CameraFollow* follow = Facility();
  if (!follow) {
    eng::log::Warn("{}: no camera follow on the main camera to shake", Path());
    return;
  }
  // The camera's own initial angle and time-scale setting stay as the scene set them.
  follow->shake.strength = preset.strength;
  follow->shake.duration = preset.duration;
  follow->shake.vibrato = preset.vibrato;
  follow->shake.smoothness = preset.smoothness;
  follow->shake.randomness = preset.randomness;
  follow->shake.randomStartAngle = preset.randomStartAngle;
  // Must come last: the shake is started with the settings written above.
  follow->Shake();
}

void CameraShake::ShakeLift() { Shake(kLift); }
void CameraShake::FloorShake() { Shake(kFloor); }
void CameraShake::ShakeShouLei() { Shake(kHandBomb); }
void CameraShake::ShakeTnt() { Shake(kTnt); }
void CameraShake::BugBossRollShake() { Shake(kBugBossRoll); }
void CameraShake::BugBossHitShake() { Shake(kBugBossHit); }
void CameraShake::GearLiftTntShake() { Shake(kLiftTnt); }
void CameraShake::ShakeLevel21() { Shake(kLevel21); }
void CameraShake::MissileBomb() { Shake(kMissile); }
void CameraShake::ShakeEarth() { Shake(kEarth); }

// Duration keeps the fraction but vibrato does not: a time of 5 gives 5 * 18 = 90, 2.9 gives 2 *
// 18 = 36 over 2.9 seconds, and a time below 1 gives a vibrato of 0.
void CameraShake::RebotBomb(float time) {
  ShakePreset p;
  p.strength = kRebotStrength;
  p.duration = time;
  p.vibrato = static_cast<int>(time) * kRebotVibratoPerSecond;  // the whole seconds, toward zero
  p.smoothness = kRebotSmoothness;
  p.randomness = kRebotRandomness;
  p.randomStartAngle = true;
  Shake(p);
}

// The routine is handed over as an object with a name for it, unlike the quake, which is started
// by its registered name.
void CameraShake::MissileContinerBomb(float) { StartRoutine(MissileMachineBomb(kMissileMachineBursts), "MissileMachineBomb"); }

// With 3 the bursts come at 0, 2 and 4 seconds, and the routine ends at 6, after a last wait. A
// fraction counts as a whole burst: 2.5 runs at 2.5, 1.5 and 0.5, so three times. Zero or less
// gives none. A burst lasts 3 seconds and the gap is 2, so neighbours overlap by one second.
eng::Routine CameraShake::MissileMachineBomb(float time) {
  while (time > 0) {
    Shake(kMissileMachineBurst);
    time -= 1;
    co_await eng::Seconds(kMissileBurstGap);
  }
}

eng::Routine CameraShake::ShakeAllTime() {
  ShakeLevel21();
  // The wait is taken from the preset, so a changed duration keeps the quakes end to end, with no
  // gap or overlap.
  co_await eng::Seconds(kLevel21.duration);
  // Starts a fresh run and lets this one end, instead of looping. The new run belongs to the
  // component too, so StopAllRoutines in OnDisable ends the chain.
  StartRoutine("ShakeAllTime");
}

}  // namespace game
