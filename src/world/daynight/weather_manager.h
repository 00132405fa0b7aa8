// The weather of a scene with the day-night lighting: fixed by the scene or drawn when the
// lighting starts (sun 34 in 99, rain 35 in 99, else as placed); a new weather fades the others'
// sprites out over 2 s. Scenes may write the modes in Chinese: 随机, 晴天, 多云, 下雨.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

#include <vector>

namespace eng {
class GameObject;
class SpriteRenderer;
}  // namespace eng

namespace game {

enum class Weather { Random = 0, Sunny = 1, Cloudy = 2, Rain = 3 };

class WeatherManager final : public eng::Component {
 public:
  static constexpr double kFadeSeconds = 2;
  static constexpr float kRainMin = 0.4f, kRainMax = 0.5f;  ///< Intensity of a started rain.
  static constexpr int kLastSunDraw = 34, kLastRainDraw = 69;  ///< Of a draw from 1 to 99.

  static void Describe(eng::Type<WeatherManager>& type);

  /// Chooses and starts the weather by `Mode`.
  void StartWeather();
  /// True starts that weather (fading the other two), false fades it out.
  void Weather_Sunny(bool isStart);
  void Weather_Rain(bool isStart);
  void Weather_Cloudy(bool isStart);

  /// The weather a draw of `r` (1..99) starts: sun, rain, or as it is.
  static Weather Drawn(int r);
  Weather currentWeather() const { return CurrentWeather; }

  eng::Ref<eng::GameObject> Rain;    ///< Carries the rain effect; may hold sprites.
  eng::Ref<eng::GameObject> Sunny;   ///< Sun rays and the like.
  eng::Ref<eng::GameObject> Cloudy;  ///< The cloud cover; may be unset.
  Weather Mode = Weather::Random;

 private:
  /// Shows a weather object again, its faded sprites back at the alpha the scene gave them.
  void Show(eng::GameObject& object);
  /// Fades a weather object's sprites out, remembering each one's own alpha first.
  void FadeOut(eng::GameObject& object);
  void SetRainIntensity(float intensity);

  Weather CurrentWeather = Weather::Random;
  struct SceneAlpha {
    eng::Ref<eng::SpriteRenderer> sprite;
    float alpha;
  };
  std::vector<SceneAlpha> sceneAlphas_;
};

}  // namespace game
