// The lamp routines and the dark room.
#include "world/daynight/light_effects.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/render/light.h"
#include "engine/render/sprite_renderer.h"
#include "player/player_controller.h"

namespace game {
namespace {

// Drives lamps with endless coroutines that sleep for a spell of game time, change a cone angle,
// an intensity, an animator or an object's active state, and sleep again. The glow runs while its
// component is enabled, the lab blink between a start and a stop call, and the other loops from
// the first frame on. The dark room has no loop: contact with its trigger writes straight to the
// hero's lamp.
constexpr std::string_view kPlayerTag = "player";
// Waits of the failing supply: lit, then dark, in game seconds.
constexpr float kLitMin = 0.01f, kLitMax = 0.3f, kDarkMin = 0.01f, kDarkMax = 0.5f;

}  // namespace

void GlowEffect::Describe(eng::Type<GlowEffect>& type) {
  type.Field("currentLight", &GlowEffect::currentLight)
      .Field("GlowMin", &GlowEffect::GlowMin)
      .Field("GlowMax", &GlowEffect::GlowMax)
      .Field("Freq", &GlowEffect::Freq);
}

void GlowEffect::OnCreate() {
  // A light set in the scene wins; only an empty field falls back to the light on the same object.
  if (!currentLight) currentLight = gameObject().GetComponent<eng::Light>();
}

// Paired with OnDisable, so switching the component off and on leaves one jitter loop, not two.
void GlowEffect::OnEnable() { glowEffect = StartRoutine(Glow()); }
void GlowEffect::OnDisable() { glowEffect.Stop(); }

eng::Routine GlowEffect::Glow() {
  for (;;) {
    // The wait comes first, so the scene's own angle holds for the first Freq seconds.
    co_await eng::Seconds(Freq);
    if (currentLight) currentLight->spotAngle = world().random().Range(GlowMin, GlowMax);
  }
}

void LibLightEffect::Describe(eng::Type<LibLightEffect>& type) {
  type.Field("minDelay", &LibLightEffect::minDelay)
      .Field("maxDelay", &LibLightEffect::maxDelay)
      .Field("lightRange", &LibLightEffect::lightRange)
      .Action("StartBlink", &LibLightEffect::StartBlink)
      .Action("StopBlink", &LibLightEffect::StopBlink);
}

void LibLightEffect::StartBlink() {
  // Ends the earlier loop first; two loops would toggle the same cone against each other.
  changelightEffect.Stop();
  changelightEffect = StartRoutine(Blink());
}

void LibLightEffect::StopBlink() { changelightEffect.Stop(); }

eng::Routine LibLightEffect::Blink() {
  for (;;) {
    co_await eng::Seconds(world().random().Range(minDelay, maxDelay));
    // Flips whatever state the cone is in now, so a restarted blink goes on from where StopBlink
    // left it.
    if (lightRange) lightRange->gameObject().SetActive(!lightRange->gameObject().activeSelf());
  }
}

void LightAnimEffect::Describe(eng::Type<LightAnimEffect>& type) { type.Field("ranomdShow", &LightAnimEffect::ranomdShow); }

void LightAnimEffect::OnStart() {
  lightAnim = gameObject().GetComponent<eng::Animator>();
  if (lightAnim) lightAnim->speed = kAnimatorSpeed;
  changeLightAnim = StartRoutine(Show());
}

eng::Routine LightAnimEffect::Show() {
  for (;;) {
    co_await eng::Seconds(world().random().Range(ranomdShow.x, ranomdShow.y));
    // Tested after the wait, so a lamp without an animator goes round asleep instead of spinning.
    if (!lightAnim) continue;
    if (!lightAnim->enabled()) {
      lightAnim->SetEnabled(true);
      co_await eng::Seconds(kPlaySeconds);
      // Asked again because the animator may have gone during the second of play.
      if (lightAnim) lightAnim->SetEnabled(false);
    } else {
      lightAnim->SetEnabled(false);  // one found playing rests first
    }
  }
}

void LightEffect::Describe(eng::Type<LightEffect>& type) {
  type.Field("lightObj", &LightEffect::lightObj)
      .Field("lightRange", &LightEffect::lightRange)
      .Enum("Effect", &LightEffect::Effect,
            {{"Normal", enumLightEffect::Normal},
             {"UnstableVoltage", enumLightEffect::UnstableVoltage},
             {"Fading", enumLightEffect::Fading}});
}

void LightEffect::OnStart() {
  // The choice is made once: Normal starts no loop, and a later change of Effect has no influence.
  if (Effect == enumLightEffect::UnstableVoltage) changelightEffect = StartRoutine(Unstable());
  else if (Effect == enumLightEffect::Fading) changelightEffect = StartRoutine(Fade());
}

void LightEffect::SetLit(bool on) {
  if (lightObj) lightObj->gameObject().SetActive(on);
  if (lightRange) lightRange->gameObject().SetActive(on);
}

void LightEffect::SetIntensity(float intensity) {
  if (lightObj) lightObj->intensity = intensity;
}

eng::Routine LightEffect::Unstable() {
  eng::Random& random = world().random();
  for (;;) {
    // Waits before the first dark spell, so the lamp should start lit. One lit and dark round asks
    // for 0.02 to 0.8 s.
    co_await eng::Seconds(random.Range(kLitMin, kLitMax));
    SetLit(false);
    co_await eng::Seconds(random.Range(kDarkMin, kDarkMax));
    SetLit(true);
  }
}

eng::Routine LightEffect::Fade() {
  for (;;) {
    float level = kFadeTop;
    SetIntensity(level);
    co_await eng::Seconds(kFadeStepSeconds);
    // Looks one step ahead so the level never passes the bottom. From 1.2 to 0.28 makes about 92
    // steps of 0.01.
    while (level - kFadeStep >= kFadeBottom) {
      level -= kFadeStep;
      SetIntensity(level);
      co_await eng::Seconds(kFadeStepSeconds);
    }
    // Sets the exact bound, so rounding from the many small steps does not carry over into the
    // climb.
    level = kFadeBottom;
    SetIntensity(level);
    co_await eng::Seconds(kFadeStepSeconds);
    while (level + kFadeStep <= kFadeTop) {
      level += kFadeStep;
      SetIntensity(level);
      co_await eng::Seconds(kFadeStepSeconds);
    }
  }
}

void GearNoLightRoom::Describe(eng::Type<GearNoLightRoom>&) {}

void GearNoLightRoom::SetLamp(eng::Collider& other, bool on) {
  if (other.gameObject().tag() != kPlayerTag) return;
  auto* player = other.gameObject().GetComponent<PlayerController>();
  // The tagged collider may sit on an object without the controller; the world is searched then.
  if (!player) player = other.world().FindObjectOfType<PlayerController>();
  if (!player || !player->playerLight) return;
  // Written on leaving too, so the lamp stays at 5 while off; whoever lights it next must set its
  // own intensity.
  player->playerLight->intensity = kRoomLamp;
  player->playerLight->gameObject().SetActive(on);
}

void GearNoLightRoom::OnTriggerEnter(eng::Collider& other) { SetLamp(other, true); }
// Whatever the hour: the lighting lights it again only at its next evening or start.
void GearNoLightRoom::OnTriggerExit(eng::Collider& other) { SetLamp(other, false); }

}  // namespace game
