// Lamps that live on their own (a jittering spot, a blinking lab lamp, a lamp that plays now and
// then, a failing or breathing lamp) and the dark room that lights the hero's lamp while he is in.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace eng {
class Animator;
class Light;
class SpriteRenderer;
}  // namespace eng

namespace game {

/// A spot whose cone angle jitters between `GlowMin` and `GlowMax` every `Freq` seconds.
class GlowEffect final : public eng::Component {
 public:
  static void Describe(eng::Type<GlowEffect>& type);

  eng::Ref<eng::Light> currentLight;
  float GlowMin = 104, GlowMax = 110;  ///< Degrees of the whole cone.
  float Freq = 0.1f;                   ///< Game seconds between changes.

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  eng::Routine Glow();
  eng::RoutineHandle glowEffect;
};

/// A lab lamp whose light cone blinks at random while the lab defence runs it.
class LibLightEffect final : public eng::Component {
 public:
  static void Describe(eng::Type<LibLightEffect>& type);

  void StartBlink();
  /// The cone keeps the state of its last toggle.
  void StopBlink();

  float minDelay = 0.1f, maxDelay = 0.3f;  ///< Game seconds between toggles.
  eng::Ref<eng::SpriteRenderer> lightRange;

 private:
  eng::Routine Blink();
  eng::RoutineHandle changelightEffect;
};

/// A lamp whose animation plays for 1 s after a random wait between `ranomdShow.x` and `.y`.
class LightAnimEffect final : public eng::Component {
 public:
  static constexpr float kAnimatorSpeed = 0.5f;
  static constexpr double kPlaySeconds = 1;

  static void Describe(eng::Type<LightAnimEffect>& type);

  eng::Vec2 ranomdShow{5, 8};

 protected:
  void OnStart() override;

 private:
  eng::Routine Show();
  eng::Ref<eng::Animator> lightAnim;
  eng::RoutineHandle changeLightAnim;
};

enum class enumLightEffect { Normal = 0, UnstableVoltage = 1, Fading = 2 };

/// A lamp that flickers like a failing supply or fades down and up without end.
class LightEffect final : public eng::Component {
 public:
  static constexpr float kFadeTop = 1.2f, kFadeBottom = 0.28f, kFadeStep = 0.01f;
  static constexpr double kFadeStepSeconds = 0.01;

  static void Describe(eng::Type<LightEffect>& type);

  eng::Ref<eng::Light> lightObj;
  eng::Ref<eng::SpriteRenderer> lightRange;
  enumLightEffect Effect = enumLightEffect::Normal;

 protected:
  void OnStart() override;

 private:
  eng::Routine Unstable();
  eng::Routine Fade();
  void SetLit(bool on);
  void SetIntensity(float intensity);
  eng::RoutineHandle changelightEffect;
};

/// A dark room: the hero's lamp burns at 5 while he is inside and goes off when he leaves.
class GearNoLightRoom final : public eng::Component {
 public:
  static constexpr float kRoomLamp = 5;

  static void Describe(eng::Type<GearNoLightRoom>& type);

  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;

 private:
  static void SetLamp(eng::Collider& other, bool on);
};

}  // namespace game
