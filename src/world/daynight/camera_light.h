// The look of the hour in an outdoor scene: sky, sky background, clouds, stars, the sun light, the
// hero's lamp, and the sun and moon on their paths. The scene starts with the look of the current
// hour; each new hour then brings its timed changes. Indoors it only keeps the hero's lamp off.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/tween.h"
#include "services/events.h"
#include "services/game_pause.h"

#include <string_view>
#include <vector>

namespace eng {
class GameObject;
class Light;
class SpriteRenderer;
}  // namespace eng

namespace game {

class PlayerController;
class WeatherManager;

class CameraLight final : public GamePause {
 public:
  static constexpr double kLightStepSeconds = 0.1;  ///< Game seconds between two light steps.
  static constexpr float kSunStep = 0.01f;          ///< Sun light per step.
  static constexpr float kLampStep = 0.046f;        ///< Hero's lamp per step.
  static constexpr float kNightLamp = 4.65f;        ///< The lamp's intensity through the night.
  static constexpr double kPhaseSeconds = 5;        ///< A sky or cloud phase change.

  static void Describe(eng::Type<CameraLight>& type);

  /// Starts the weather and sets the look of the current hour at once.
  void Init();
  /// Cancels every sky and sun-and-moon tween and sets the look of the hour anew.
  void ChangeStatus();
  /// The timed changes of a new hour.
  void ChangeLight(const DayTimeEventName& hour);
  void ChangeSkyLight(std::string_view daystatus, float sceneDuration);
  void ChangeCloudLight(std::string_view daystatus);
  /// Every third star dark, the others at a random brightness up to `alpha`.
  void ChangeStars(float alpha, float duration);
  void SetStartAlpha(float alpha) { ChangeStars(alpha, 0); }
  void SetCloudColor(eng::Color c);
  void SetCloudBgColor(eng::Color c);
  void UpdateSkyLightColor(eng::Color c);
  void UpdateSkyBgLightColor(eng::Color c);
  eng::Routine AddSunLight(float target);
  eng::Routine SubSunLight(float target);
  eng::Routine AddPlayerLight(float target);
  eng::Routine SubPlayerLight(float target);
  void SetStarsFalse();

  eng::Ref<eng::Light> sunLight;
  eng::Ref<eng::SpriteRenderer> sky;
  eng::Color MorningColor, DayColor, AfternoonColor, NightColor;
  eng::Ref<eng::SpriteRenderer> skyBg;
  eng::Color MorningSkyBgColor, DaySkyBgColor, AfternoonSkyBgColor, NightSkyBgColor;
  bool inRoom = false;
  eng::Color CloudDayColor, CloudAfternoonColor, CloudNightColor, CloudMorningColor;
  eng::Color CloudBgDayColor, CloudBgAfternoonColor, CloudBgNightColor, CloudBgMorningColor;
  eng::Ref<eng::GameObject> sunAndMoon;
  eng::Ref<eng::GameObject> stars;

  PlayerController* player() const;
  size_t tweenCount() const { return tweenIds.size(); }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  /// The four colours of a phase; false for an unknown text.
  struct Phase {
    eng::Color sky, skyBg, cloud, cloudBg;
  };
  bool PhaseNamed(std::string_view daystatus, Phase& out) const;
  void SetPhaseAtOnce(const Phase& phase);
  void SetEntryLook(int hour);
  void PlaceSunAndMoon(int hour);
  /// Switches the hero's lamp on at `intensity`, if there is a hero with a lamp.
  void LampOn(float intensity);
  eng::Light* Lamp() const;
  eng::Light* Sun() const;
  /// One light by `step` every 0.1 s towards `target`, upwards or downwards.
  eng::Routine StepLight(eng::Light* (CameraLight::*light)() const, float step, float target, bool up);
  void FindPlayer();
  void Record(eng::Tween t) { tweenIds.push_back(t); }

  eng::Ref<WeatherManager> weatherManager;
  eng::Ref<PlayerController> pcontroller;
  std::vector<eng::Tween> tweenIds;
};

}  // namespace game
