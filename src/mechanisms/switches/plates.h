// The floor plates worked by standing on them, the hero's or the pet dog's: the plate that raises
// a stone while someone stands on it, the pair that sinks when the hero stands on one and the dog
// on the other (and ends the dog's own control), and the one-shot plate that shows a pillar
// rising, opens an exit lift, or tears down a plant wall. None has a hold control.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/resources.h"
#include "engine/render/picture.h"

#include "engine/core/component.h"

namespace eng {
class Collider;
class SpriteRenderer;
}  // namespace eng

namespace game {

class GearTriggerUpDowStone;

/// What the pan plates share: back to the controlled character, then the smoothing of play.
class PanPlate : public eng::Component {
 public:
  void OpenGearOver();
  void ResumeCameSmooth();
  float moveCameraTime = 1;

 protected:
  void SetLook(const eng::PicturePath& picture);
};

/// Raises its stone while the hero or the dog stands on it; anyone of them leaving lowers it.
class TriggerUpDownOnOff final : public PanPlate {
 public:
  enum class TriggerWay { None = 0, Player = 1, Dog = 2 };
  static void Describe(eng::Type<TriggerUpDownOnOff>& type);

  void TiggerTarget(bool isOpen);
  void ShowChange();
  void OnTriggerStay(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;

  eng::PicturePath spRed, spGreen;
  eng::Ref<GearTriggerUpDowStone> gtuds;
  TriggerWay triggerWay = TriggerWay::None;
  bool isTrigger = false, isOutTrigger = false;

 protected:
  void OnStart() override;
};

/// One of a pair: when the hero is on one and the dog on the other, both sink to `downPosY` over
/// 10 s with the camera taking in both, and the hero gets the control back for good.
class DoubleTriggerOnOff final : public eng::Component {
 public:
  static constexpr double kSinkSeconds = 10;
  static void Describe(eng::Type<DoubleTriggerOnOff>& type);

  bool IsTriggered() const { return isDogTrigger || isPlayerTrigger; }
  void StartTriggerDown();
  void ChangeCameraTarget();
  void OnTriggerStay(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;

  eng::Ref<DoubleTriggerOnOff> other;
  bool isDogTrigger = false, isPlayerTrigger = false;
  bool isTriggered = false;
  eng::Ref<eng::GameObject> addTarget, overTarget;
  float downPosY = 0;
  eng::PicturePath spOn, spOff;  ///< spOff is not read.

 protected:
  void OnStart() override;

 private:
  eng::Ref<eng::SpriteRenderer> sr_;
};

/// Fires once when its character stands on it: a pillar rises to `endPos` or an exit lift opens,
/// shown by a pan with the game paused; a plant wall is torn down at once without one.
class GearFeetTrigger final : public PanPlate {
 public:
  enum class TriggerWay { Player = 0, Dog = 1 };
  enum class TargetType { StonePillar = 0, Lift = 1, Baffle = 2 };  ///< 石柱, 电梯, 档板
  static constexpr double kPillarSeconds = 1;
  static constexpr double kLiftShowSeconds = 2;
  static void Describe(eng::Type<GearFeetTrigger>& type);

  void TiggerTarget();
  void ShowChange();
  void OnTriggerStay(eng::Collider& other) override;

  TriggerWay triggerWay = TriggerWay::Player;
  TargetType targetType = TargetType::StonePillar;
  eng::Ref<eng::GameObject> target;
  float endPos = 0;
  bool isTrigger = false;
  eng::PicturePath spRed, spGreen;

 protected:
  void OnStart() override;
};

}  // namespace game
