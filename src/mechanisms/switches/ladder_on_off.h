// The ladder switch: held, it shows its ladder (a pan there), lowers or raises it and pans back;
// it can be used again at once and toggles the ladder each time.
#pragma once

#include "mechanisms/switches/switch_sequence.h"

namespace eng {
class SpriteRenderer;
}  // namespace eng

namespace game {

class LadderOnOff final : public SwitchSequence {
 public:
  static constexpr double kPanSeconds = 1.5;     ///< To the ladder.
  static constexpr double kLadderSeconds = 1;    ///< Of the ladder's move.
  static constexpr double kShowSeconds = 2;      ///< The moved ladder stays in view.
  static constexpr double kBackSeconds = 1;      ///< Back to the character.

  static void Describe(eng::Type<LadderOnOff>& type);

  void MoveLadder();
  void AnimOver();
  void OpenOver();
  void ResumeCameSmooth();

  eng::Ref<eng::GameObject> ladder;
  float ladderUpPosY = 0, ladderDownPosY = 0;  ///< The ladder's local y up and down.
  bool isUp = false;
  eng::Ref<eng::GameObject> camerTarget;  ///< Not read.

 protected:
  void OnStart() override;
  void OpenGear() override;

 private:
  void FlipSprite();
};

}  // namespace game
