// Starting, drawing and fading the weather.
#include "world/daynight/weather_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "engine/render/rain.h"
#include "engine/render/sprite_renderer.h"
#include "world/daynight/sky_tweens.h"

namespace game {

// Picks a scene's weather, from a fixed mode or a draw, and switches between sun, rain and clouds.
// Starting one records it as current, fades the other two and then shows its own object; a false
// call only fades. Fading and showing share one list of remembered sprite alphas, so a weather
// that was faded out can come back as the scene set it. Rain also has an intensity, kept apart
// from its sprites' alpha. The English and Chinese names stand for the same modes.
#define HOUNDFALL_WEATHER_NAMES                                                                          \
  {{"Random", Weather::Random}, {"Sunny", Weather::Sunny}, {"Cloudy", Weather::Cloudy}, {"Rain", Weather::Rain}, \
   {"随机", Weather::Random}, {"晴天", Weather::Sunny}, {"多云", Weather::Cloudy}, {"下雨", Weather::Rain}}

void WeatherManager::Describe(eng::Type<WeatherManager>& type) {
  type.Field("Rain", &WeatherManager::Rain)
      .Field("Sunny", &WeatherManager::Sunny)
      .Field("Cloudy", &WeatherManager::Cloudy)
      .Enum("Mode", &WeatherManager::Mode, HOUNDFALL_WEATHER_NAMES)
      .Action("StartWeather", &WeatherManager::StartWeather)
      .Action("Weather_Sunny", &WeatherManager::Weather_Sunny)
      .Action("Weather_Rain", &WeatherManager::Weather_Rain)
      .Action("Weather_Cloudy", &WeatherManager::Weather_Cloudy);
}

// With the limits 34 and 69, a 34 is sun, 35 to 69 is rain, and from 70 on the result is Random,
// which here means no change. Clouds never come from a draw.
Weather WeatherManager::Drawn(int r) {
  if (r <= kLastSunDraw) return Weather::Sunny;
  if (r <= kLastRainDraw) return Weather::Rain;
  return Weather::Random;
}

void WeatherManager::StartWeather() {
  switch (Mode) {
    case Weather::Random:
      switch (Drawn(world().random().Range(1, 100))) {
        case Weather::Sunny:
          if (CurrentWeather == Weather::Sunny) break;
          Weather_Sunny(true);
          if (Rain) Rain->SetActive(false);
          break;
        case Weather::Rain:
          if (CurrentWeather != Weather::Rain) Weather_Rain(true);
          break;
        default:
          break;  // the weather stays as the scene placed it
      }
      break;
    case Weather::Sunny:
      Weather_Sunny(true);
      if (Rain) Rain->SetActive(false);
      break;
    case Weather::Cloudy:
      Weather_Cloudy(true);
      if (Rain) Rain->SetActive(false);
      break;
    case Weather::Rain:
      Weather_Rain(true);
      break;
  }
}

void WeatherManager::Show(eng::GameObject& object) {
  object.SetActive(true);
  for (eng::SpriteRenderer* sprite : object.GetComponentsInChildren<eng::SpriteRenderer>())
    for (const SceneAlpha& known : sceneAlphas_)
      if (known.sprite.get() == sprite) {
        // A fade still running on this sprite has to end first, or it would carry the restored
        // alpha down again.
        world().scheduler().KillTarget(&sprite->gameObject());
        sprite->color.a = known.alpha;
      }
}

void WeatherManager::FadeOut(eng::GameObject& object) {
  for (eng::SpriteRenderer* sprite : object.GetComponentsInChildren<eng::SpriteRenderer>()) {
    bool known = false;
    // Only the first fade records an alpha. A later one may find the sprite half or fully
    // transparent, and storing that would bring it back too faint.
    for (const SceneAlpha& k : sceneAlphas_) known = known || k.sprite.get() == sprite;
    if (!known) sceneAlphas_.push_back({sprite, sprite->color.a});
  }
  FadeObject(object, 0, kFadeSeconds);
}

void WeatherManager::SetRainIntensity(float intensity) {
  if (!Rain) return;
  for (eng::Rain* rain : Rain->GetComponentsInChildren<eng::Rain>(true)) rain->intensity = intensity;
}

void WeatherManager::Weather_Sunny(bool isStart) {
  if (!isStart) {
    if (Sunny) FadeOut(*Sunny);
    return;
  }
  CurrentWeather = Weather::Sunny;
  Weather_Rain(false);
  Weather_Cloudy(false);
  if (Sunny) Show(*Sunny);
}

void WeatherManager::Weather_Rain(bool isStart) {
  if (!isStart) {
    if (Rain) FadeOut(*Rain);
    // The effect's intensity drops at once, while the sprites take the whole fade.
    SetRainIntensity(0);
    return;
  }
  CurrentWeather = Weather::Rain;
  Weather_Cloudy(false);
  Weather_Sunny(false);
  if (Rain) Show(*Rain);
  SetRainIntensity(world().random().Range(kRainMin, kRainMax));
}

void WeatherManager::Weather_Cloudy(bool isStart) {
  // Without a cloud object even a start does nothing: the current weather stays recorded and the
  // others are not faded. Sun and rain switch even when their object is unset.
  if (!Cloudy) return;
  if (!isStart) {
    FadeOut(*Cloudy);
    return;
  }
  CurrentWeather = Weather::Cloudy;
  Weather_Rain(false);
  Weather_Sunny(false);
  Show(*Cloudy);
}

}  // namespace game
