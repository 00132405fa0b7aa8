// The sun and the moon of an outdoor scene: each rises and sets along a curve through its rest,
// top and setting points, and the sun's three layers take the colours of the hour. The day-night
// lighting drives it; a rise or set begun within its first three hours starts part of the way.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/tween.h"
#include "services/game_pause.h"

#include <vector>

namespace eng {
class GameObject;
}

namespace game {

class SunMoon final : public GamePause {
 public:
  static void Describe(eng::Type<SunMoon>& type);

  /// The sun and moon of the scene now loaded: each scene's own, empty between scenes.
  static SunMoon* Instance();

  void SunRaise(int curHour);
  void SunSet(int curHour);
  void MoonRaise(int curHour);
  void MoonSet(int curHour);
  /// Places the body at its top point; a move still running goes on.
  void SunTop();
  void MoonTop();
  /// Colour tweens of the three sun layers at 7, 11 and 16.
  void ChangeSunColor(int curHour);
  /// The sun layers' colours at once for an hour (11-16 top, 7-8 moving, 17-20 rest).
  void SetSunColor(int curHour);
  /// Cancels every move and colour tween this component started.
  void CanelTween();

  eng::Ref<eng::GameObject> Sun_Default, Sun_Top, Sun_Set;
  eng::Ref<eng::GameObject> Moon_Default, Moon_Set, Moon_Top;
  eng::Ref<eng::GameObject> Sun, Moon;
  float SunDuration = 30;   ///< Game seconds of a whole rise or set of the sun.
  float MoonDuration = 30;  ///< The same for the moon.
  eng::Ref<eng::GameObject> sunSp1, sunSp2, sunSp3;
  eng::Color sunDefaultColor1, sunMoveColor1, sunTopColor1;
  eng::Color sunDefaultColor2, sunMoveColor2, sunTopColor2;
  eng::Color sunDefaultColor3, sunMoveColor3, sunTopColor3;

 protected:
  void OnCreate() override;

 public:
  /// How far along a late start begins, how much shorter it is, and the curve's control offset.
  struct LateStart {
    float covered = 0;
    float durationFactor = 1;
    float k = 100;
  };

 private:
  /// The late start for `curHour`: one of three from `firstHour`, else the whole path.
  static LateStart LateFor(const LateStart (&starts)[3], int firstHour, int curHour);
  enum class Curve { Rise, Set };
  void Move(eng::GameObject* body, eng::GameObject* other, eng::GameObject* otherRest, eng::GameObject* from,
            eng::GameObject* to, float duration, Curve curve, LateStart late);
  void SetLayers(const eng::Color& c1, const eng::Color& c2, const eng::Color& c3);
  void TweenLayers(const eng::Color& c1, const eng::Color& c2, const eng::Color& c3, double seconds);

  std::vector<eng::Tween> ltTweens;
};

}  // namespace game
