// The blinking arrow a level script puts on the HUD to lead the player to the next door: it
// blinks three times, rests 5 s, blinks again, and goes away when the view reaches its stop x.
#pragma once

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/core/tween.h"
#include "engine/render/picture.h"

namespace game {

class GuideTip final : public eng::Component {
 public:
  static constexpr float kScale = 2.5f;
  static constexpr double kFadeSeconds = 0.3;  ///< One way of the blink.
  static constexpr int kBlinks = 3;            ///< Round trips before the rest.
  static constexpr double kRestSeconds = 5;    ///< Game seconds hidden between blinks.
  static constexpr float kArriveDistance = 10;  ///< World units from the stop x that end the arrow.
  static constexpr int kRight = 1;

  static void Describe(eng::Type<GuideTip>& type);

  /// Points right (direction 1) or left (any other) until the HUD's x reaches `stopX`.
  void StartGuide(int direction, float stopX);
  float stopX() const { return stopPosx; }

  eng::Vec3 leftPos{0, 0, 0}, rightPos{0, 0, 0};  ///< Local positions for each direction.
  eng::PicturePath rightSp;  ///< The picture of a left-pointing arrow (the object's own points right).

 protected:
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  void Restart();
  /// Three blinks, then the rest.
  void Blink();
  eng::Routine Rest();
  void SetAlpha(float a);
  void ShowPicture(bool shown);

  float stopPosx = 0;  ///< World x at which the arrow ends.
  eng::Tween blink_;
  eng::RoutineHandle rest_;
};

}  // namespace game
