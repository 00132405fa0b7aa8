// The hour's look: the scene-entry table, the hourly changes and the light routines.
#include "world/daynight/camera_light.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "engine/render/light.h"
#include "engine/render/sprite_renderer.h"
#include "player/player_controller.h"
#include "services/event_service.h"
#include "world/daynight/day_time_manager.h"
#include "world/daynight/sky_motion.h"
#include "world/daynight/sky_tweens.h"
#include "world/daynight/sun_moon.h"
#include "world/daynight/weather_manager.h"

namespace game {
namespace {

// Sets the colours of sky, background and clouds, the stars, the sun light and the hero's lamp to
// suit the hour. Init applies a finished look at once for the current hour, then DayTimeEvent
// drives ChangeLight, which blends from there with tweens and stepped light routines. Both paths
// take their colours from PhaseNamed, so a phase looks the same whichever way it is reached. The
// tweens recorded in tweenIds let ChangeStatus cancel the blends and run the entry again. In a
// room both paths stop early and the lamp is held off.
constexpr std::string_view kCloudTag = "cloud", kCloudBgTag = "cloudBg";
constexpr int kDarkStarEvery = 3;  ///< Every third star of the list stays dark.
constexpr double kStarsGoSeconds = 1;  ///< The morning fade of the stars.
// Lamp intensities of the scene-entry look and the evening change.
constexpr float kDawnLamp = 4.6f, kDuskLamp = 0.46f, kEveningLampStart = 0.3f, kMorningLamp = 0.5f;
constexpr float kDuskSun = 0.5f;

}  // namespace

void CameraLight::Describe(eng::Type<CameraLight>& type) {
  type.Base<GamePause>()
      .Field("sunLight", &CameraLight::sunLight)
      .Field("sky", &CameraLight::sky)
      .Field("MorningColor", &CameraLight::MorningColor)
      .Field("DayColor", &CameraLight::DayColor)
      .Field("AfternoonColor", &CameraLight::AfternoonColor)
      .Field("NightColor", &CameraLight::NightColor)
      .Field("skyBg", &CameraLight::skyBg)
      .Field("MorningSkyBgColor", &CameraLight::MorningSkyBgColor)
      .Field("DaySkyBgColor", &CameraLight::DaySkyBgColor)
      .Field("AfternoonSkyBgColor", &CameraLight::AfternoonSkyBgColor)
      .Field("NightSkyBgColor", &CameraLight::NightSkyBgColor)
      .Field("inRoom", &CameraLight::inRoom)
      .Field("CloudDayColor", &CameraLight::CloudDayColor)
      .Field("CloudAfternoonColor", &CameraLight::CloudAfternoonColor)
      .Field("CloudNightColor", &CameraLight::CloudNightColor)
      .Field("CloudMorningColor", &CameraLight::CloudMorningColor)
      .Field("CloudBgDayColor", &CameraLight::CloudBgDayColor)
      .Field("CloudBgAfternoonColor", &CameraLight::CloudBgAfternoonColor)
      .Field("CloudBgNightColor", &CameraLight::CloudBgNightColor)
      .Field("CloudBgMorningColor", &CameraLight::CloudBgMorningColor)
      .Field("sunAndMoon", &CameraLight::sunAndMoon)
      .Field("stars", &CameraLight::stars)
      .Action("Init", &CameraLight::Init)
      .Action("ChangeStatus", &CameraLight::ChangeStatus)
      .Action("SetStarsFalse", &CameraLight::SetStarsFalse);
}

void CameraLight::OnCreate() {
  weatherManager = world().FindObjectOfType<WeatherManager>();
  // The sun stays dark until SetEntryLook picks its intensity. In a room that step is skipped, so
  // this zero remains.
  if (sunLight) sunLight->intensity = 0;
}

void CameraLight::OnStart() { Init(); }

void CameraLight::OnDestroy() {
  world().Service<EventService>().GetEvent<DayTimeEvent>().UnSubscribe(this, &CameraLight::ChangeLight);
}

// Searches only while the reference is empty. It runs from OnUpdate, so a hero who appears late or
// is replaced is picked up within a frame.
void CameraLight::FindPlayer() {
  if (!pcontroller) pcontroller = world().FindObjectOfType<PlayerController>();
}

PlayerController* CameraLight::player() const { return pcontroller.get(); }

// Null when there is no hero or he has no lamp. The callers test for it, and StepLight ends its
// run on it.
eng::Light* CameraLight::Lamp() const { return pcontroller ? pcontroller->playerLight.get() : nullptr; }

// Switches the lamp's object on as well, which StepLight does not do. An intensity of 0 leaves the
// object active but dark, ready to be raised later.
void CameraLight::LampOn(float intensity) {
  if (eng::Light* lamp = Lamp()) {
    lamp->gameObject().SetActive(true);
    lamp->intensity = intensity;
  }
}

void CameraLight::OnUpdate() {
  FindPlayer();
  // Indoors the lamp stays off, whoever switched it on.
  if (inRoom)
    if (eng::Light* lamp = Lamp()) lamp->gameObject().SetActive(false);
}

// The weather starts first, because the next test reads whether its Rain object is active. The
// subscription is made before the room test, so a component in a room hears the hours too, and
// ChangeLight drops them itself.
void CameraLight::Init() {
  if (weatherManager) weatherManager->StartWeather();
  if (weatherManager && weatherManager->Rain && weatherManager->Rain->activeSelf()) {
    if (sunAndMoon) sunAndMoon->SetActive(false);
    if (stars) stars->SetActive(false);
  } else if (sunAndMoon) {
    sunAndMoon->SetActive(true);  // a dry start after a rainy one has its sun again
  }
  FindPlayer();
  world().Service<EventService>().GetEvent<DayTimeEvent>().Subscribe(this, &CameraLight::ChangeLight);
  if (inRoom) return;
  DayTimeManager* clock = DayTimeManager::Instance();
  // Without a clock the hour is 0, which gives the night look with the moon at the top.
  const int hour = clock ? clock->curHour : 0;
  SetEntryLook(hour);
  PlaceSunAndMoon(hour);
  if (SunMoon* sunMoon = SunMoon::Instance()) sunMoon->SetSunColor(hour);
}

// Old blends are killed before Init, or they would go on writing their colours over the new look.
void CameraLight::ChangeStatus() {
  for (eng::Tween& t : tweenIds) t.Kill();
  if (SunMoon* sunMoon = SunMoon::Instance()) sunMoon->CanelTween();
  Init();
}

// Fills the four colours of a named phase; "evening" takes the Night set. An unknown name returns
// false and leaves the output as it was, so callers must test the result.
bool CameraLight::PhaseNamed(std::string_view daystatus, Phase& out) const {
  if (daystatus == "morning") out = {MorningColor, MorningSkyBgColor, CloudMorningColor, CloudBgMorningColor};
  else if (daystatus == "day") out = {DayColor, DaySkyBgColor, CloudDayColor, CloudBgDayColor};
  else if (daystatus == "afternoon") out = {AfternoonColor, AfternoonSkyBgColor, CloudAfternoonColor, CloudBgAfternoonColor};
  else if (daystatus == "evening") out = {NightColor, NightSkyBgColor, CloudNightColor, CloudBgNightColor};
  else return false;
  return true;
}

void CameraLight::SetPhaseAtOnce(const Phase& phase) {
  UpdateSkyLightColor(phase.sky);
  UpdateSkyBgLightColor(phase.skyBg);
  SetCloudColor(phase.cloud);
  SetCloudBgColor(phase.cloudBg);
}

// Starts from the night row and replaces it for the hours that differ. At 19, for example, the sun
// is at 0.5, the stars are gone, the sky is "afternoon" and the lamp is at 0.46; at 20 the sun is
// 0, the stars are at 0.5 and the sky is "evening".
void CameraLight::SetEntryLook(int hour) {
  struct Look {
    float sun, stars;
    const char* phase;
    float lamp;
  };
  Look look{0, 1, "evening", kNightLamp};  // 0 to 5 and 21 to 23
  if (hour == 6) look = {0, 0.2f, "evening", kDawnLamp};
  else if (hour == 7) look = {1, 0, "morning", 0};
  else if (hour >= 8 && hour <= 18) look = {1, 0, "day", 0};
  else if (hour == 19) look = {kDuskSun, 0, "afternoon", kDuskLamp};
  else if (hour == 20) look = {0, 0.5f, "evening", kNightLamp};
  if (sunLight) sunLight->intensity = look.sun;
  SetStartAlpha(look.stars);
  Phase phase;
  if (PhaseNamed(look.phase, phase)) SetPhaseAtOnce(phase);
  LampOn(look.lamp);
  // At 6 the sky is still the evening one and the sun is at 0, so it is raised in steps.
  // ChangeLight has no case for this hour, and its raise at seven ends at once if the sun is
  // already at 1.
  if (hour == 6) StartRoutine(AddSunLight(1));
}

// The tests run in order, so each upper bound starts where the last one ended: 4 to 6 sets the
// moon, 7 to 9 raises the sun, 10 to 15 holds it at the top, 16 to 18 sets it. Hour 23 must be
// caught first, or it would count as a moonrise like 20 to 22. At 19 neither is placed.
void CameraLight::PlaceSunAndMoon(int hour) {
  SunMoon* sunMoon = SunMoon::Instance();
  if (!sunMoon) return;
  if (hour <= 3 || hour == 23) sunMoon->MoonTop();
  else if (hour <= 6) sunMoon->MoonSet(hour);
  else if (hour <= 9) sunMoon->SunRaise(hour);
  else if (hour <= 15) sunMoon->SunTop();
  else if (hour <= 18) sunMoon->SunSet(hour);
  else if (hour >= 20) sunMoon->MoonRaise(hour);
}

void CameraLight::ChangeLight(const DayTimeEventName& event) {
  if (inRoom) return;
  SunMoon* sunMoon = SunMoon::Instance();
  // Passed where PlaceSunAndMoon passes the hour: an event starts a motion from its beginning,
  // while an entry joins it partway.
  constexpr int kWholePath = 0;
  switch (event.hour) {
    case DayTimeEventName::Four:
      if (sunMoon) sunMoon->MoonSet(kWholePath);
      break;
    case DayTimeEventName::Seven:
      ChangeSkyLight("morning", kPhaseSeconds);
      // The lamp goes down in two stages, to 0.5 now and to 0 at eight. A lamp already below 0.5
      // is set to 0.5 by the last line of StepLight.
      if (pcontroller) StartRoutine(SubPlayerLight(kMorningLamp));
      if (sunMoon) sunMoon->SunRaise(kWholePath);
      StartRoutine(AddSunLight(1));
      break;
    case DayTimeEventName::Eight:
      if (pcontroller) StartRoutine(SubPlayerLight(0));
      ChangeSkyLight("day", kPhaseSeconds);
      break;
    case DayTimeEventName::Sixteen:
      if (sunMoon) sunMoon->SunSet(kWholePath);
      break;
    case DayTimeEventName::Eighteen:
      ChangeSkyLight("afternoon", kPhaseSeconds);
      break;
    case DayTimeEventName::Nineteen:
      StartRoutine(SubSunLight(0));
      if (pcontroller) {
        // Gives the rise a low visible start of 0.3 and makes sure that the lamp's object is
        // active before the steps begin.
        LampOn(kEveningLampStart);
        StartRoutine(AddPlayerLight(kNightLamp));
      }
      break;
    case DayTimeEventName::Twenty:
      ChangeSkyLight("evening", kPhaseSeconds);
      if (sunMoon) sunMoon->MoonRaise(kWholePath);
      break;
    default:
      break;
  }
  // Outside the switch, so hours without a case of their own tint the sun too.
  if (sunMoon) sunMoon->ChangeSunColor(event.hour);
}

// Blends sky and background from whatever colour they have now, so a change that comes early
// starts without a jump. The tween's writer tests the component first, and the Update methods test
// the sky objects, since either may go during the blend. Clouds and stars run on their own fixed
// times, not on sceneDuration.
void CameraLight::ChangeSkyLight(std::string_view daystatus, float sceneDuration) {
  Phase phase;
  if (PhaseNamed(daystatus, phase)) {
    eng::Ref<CameraLight> self(this);
    auto& scheduler = world().scheduler();
    if (sky)
      Record(scheduler
                 .To<eng::Color>(
                     &gameObject(), [s = sky] { return s ? s->color : eng::Color{}; },
                     [self](const eng::Color& c) { if (self) self->UpdateSkyLightColor(c); }, phase.sky, sceneDuration)
                 .SetEase(eng::Ease::Linear));
    if (skyBg)
      Record(scheduler
                 .To<eng::Color>(
                     &gameObject(), [s = skyBg] { return s ? s->color : eng::Color{}; },
                     [self](const eng::Color& c) { if (self) self->UpdateSkyBgLightColor(c); }, phase.skyBg,
                     sceneDuration)
                 .SetEase(eng::Ease::Linear));
  }
  if (daystatus == "day" || daystatus == "afternoon") {
    if (stars) stars->SetActive(false);
  } else if (daystatus == "evening") {
    // Must come before ChangeStars, which does nothing while the stars are inactive.
    if (stars) stars->SetActive(true);  // rain or not
    ChangeStars(1, kPhaseSeconds);
  } else if (daystatus == "morning") {
    eng::Ref<CameraLight> self(this);
    // The delay equals the fade below, so the stars are switched off when they have faded out. It
    // is recorded like a tween, so ChangeStatus can cancel it before it hides the stars of a new
    // look.
    Record(world().scheduler().DelayedCall(*this, kStarsGoSeconds, [self] { if (self) self->SetStarsFalse(); }));
    ChangeStars(0, kStarsGoSeconds);
  }
  ChangeCloudLight(daystatus);
}

// Looks the clouds up by tag at each change, so clouds made since the last one are tinted as well.
void CameraLight::ChangeCloudLight(std::string_view daystatus) {
  Phase phase;
  if (!PhaseNamed(daystatus, phase)) return;
  for (eng::GameObject* cloud : world().FindAllWithTag(kCloudTag))
    for (eng::Tween& t : TintObject(*cloud, phase.cloud, kPhaseSeconds)) Record(t);
  for (eng::GameObject* cloud : world().FindAllWithTag(kCloudBgTag))
    for (eng::Tween& t : TintObject(*cloud, phase.cloudBg, kPhaseSeconds)) Record(t);
}

void CameraLight::SetCloudColor(eng::Color c) {
  // A duration of 0 puts the colour on at once, through the same helper as the slow change.
  for (eng::GameObject* cloud : world().FindAllWithTag(kCloudTag))
    for (eng::Tween& t : TintObject(*cloud, c, 0)) Record(t);
}

void CameraLight::SetCloudBgColor(eng::Color c) {
  for (eng::GameObject* cloud : world().FindAllWithTag(kCloudBgTag))
    for (eng::Tween& t : TintObject(*cloud, c, 0)) Record(t);
}

void CameraLight::UpdateSkyLightColor(eng::Color c) {
  if (sky) sky->color = c;
}

void CameraLight::UpdateSkyBgLightColor(eng::Color c) {
  if (skyBg) skyBg->color = c;
}

// With an alpha of 1 and seven stars, the third and sixth go to 0 and the other five to a random
// value between 0 and 1. With an alpha of 0 every star fades out, and no star animation is
// started.
void CameraLight::ChangeStars(float alpha, float duration) {
  if (!stars || !stars->activeInHierarchy()) return;
  eng::Random& random = world().random();
  int n = 0;
  for (const auto& child : stars->children()) {
    float target = alpha;
    if (alpha > 0) {
      ++n;
      target = n % kDarkStarEvery == 0 ? 0 : random.Range(0.f, alpha);
      if (Star* star = child->GetComponent<Star>()) {
        // Set before the animation starts, so that it begins with this star's own brightness.
        star->outAlpha = target;
        star->StartStarAnim();
      }
    }
    for (eng::Tween& t : FadeObject(*child, target, duration)) Record(t);
  }
}

void CameraLight::SetStarsFalse() {
  if (stars) stars->SetActive(false);
}

// The test comes before the first wait, so a light already at its target only gets corrected.
// `light` reads the light anew at each step (the hero may go), `up` says which way it runs.
eng::Routine CameraLight::StepLight(eng::Light* (CameraLight::*light)() const, float step, float target, bool up) {
  // The test follows the direction: rising is done at or above the target, falling at or below it.
  auto reached = [&](float v) { return up ? v >= target : v <= target; };
  while ((this->*light)() && !reached((this->*light)()->intensity)) {
    (this->*light)()->intensity += up ? step : -step;
    // Leaves before the wait once the target is reached, so the correction below follows in the
    // same step.
    if (reached((this->*light)()->intensity)) break;
    co_await eng::Seconds(kLightStepSeconds);
  }
  // Removes the overshoot of the last step. Rising to 1 in steps of 0.4 gives 0.4, 0.8 and 1.2,
  // which is then set to 1. If the light has gone, nothing is written.
  if (eng::Light* l = (this->*light)(); l && (up ? l->intensity > target : l->intensity < target)) l->intensity = target;
}

// Has the same shape as Lamp, so StepLight can take either one as its source.
eng::Light* CameraLight::Sun() const { return sunLight.get(); }

// These four only build the routine. It has to go through StartRoutine to run on the component, as
// the callers above do.
eng::Routine CameraLight::AddSunLight(float target) { return StepLight(&CameraLight::Sun, kSunStep, target, true); }
eng::Routine CameraLight::SubSunLight(float target) { return StepLight(&CameraLight::Sun, kSunStep, target, false); }
eng::Routine CameraLight::AddPlayerLight(float target) { return StepLight(&CameraLight::Lamp, kLampStep, target, true); }
eng::Routine CameraLight::SubPlayerLight(float target) { return StepLight(&CameraLight::Lamp, kLampStep, target, false); }

}  // namespace game
