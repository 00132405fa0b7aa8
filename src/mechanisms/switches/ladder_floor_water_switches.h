// Switches that move or change a piece of the level and show it: the ladder switch (a fade; used
// again and again), the floor switch (a pan; once, then it starts an electric floor), the water
// switch (a short pan; floods, or drains and lifts a ladder; the pet dog may work it) and the pad
// that turns a ladder a quarter turn whenever the hero or the dog steps on it.
#pragma once

#include "engine/core/handle.h"
#include "engine/render/picture.h"
#include "mechanisms/switches/switch_sequence.h"

namespace eng {
class AudioSource;
}

namespace game {

class TrapElectircFoor;

class GearSwitchLadder final : public SwitchSequence {
 public:
  static constexpr double kLadderSeconds = 1, kShownSeconds = 2;
  static void Describe(eng::Type<GearSwitchLadder>& type);

  eng::Ref<eng::AudioSource> moveSound;
  eng::Ref<eng::GameObject> ladder;
  float ladderUpPosY = 0, ladderDownPosY = 0;
  eng::Ref<eng::GameObject> tipUi, camerTarget;  ///< Not read.
  bool isUp = false;

 protected:
  void OnStart() override;
  void OpenGear() override;

 private:
  void MoveLadder();
};

class GearSwitchFloor final : public SwitchSequence {
 public:
  static constexpr double kPanSeconds = 1.5, kMoveSeconds = 1, kShownSeconds = 2, kBackSeconds = 1;
  static void Describe(eng::Type<GearSwitchFloor>& type);

  bool isStartPos = true;
  eng::Ref<eng::GameObject> target, posStart, posEnd;
  eng::Ref<TrapElectircFoor> tef;

 protected:
  void OnStart() override;
  void OpenGear() override;

 private:
  void MoveFloor();
};

class GearWaterBar final : public SwitchSequence {
 public:
  static constexpr double kActSeconds = 1.5;
  static void Describe(eng::Type<GearWaterBar>& type);

  eng::Ref<eng::GameObject> waterPool;  ///< Carries the GearWaterArea.
  eng::Ref<eng::GameObject> tipUi, camerTarget;  ///< Not read.
  int openWay = 0;  ///< 1 drains and lifts the ladder; anything else floods.
  float moveCameraTime = 1;
  eng::Ref<eng::GameObject> ladder;
  float ladderPosY = 0;

 protected:
  void OpenGear() override;

 private:
  void Act();
};

class GearSpinLadderTigger final : public eng::Component {
 public:
  static constexpr float kTurnDegrees = -90;
  static constexpr double kTurnSeconds = 1;
  static constexpr float kUpsideDownTolerance = 0.5f;  ///< Degrees.
  static void Describe(eng::Type<GearSpinLadderTigger>& type);
  void OnTriggerStay(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;

  eng::PicturePath spRed, spGreen;
  eng::Ref<eng::GameObject> spinLadder, changeLadder, donwLadder;
  bool isTrigger = false, openning = false;
  int tiggerType = 1;  ///< 0 the pet dog, 1 the hero.
  float moveCameraTime = 0.5f;  ///< Not read.

 private:
  void StartTurn(int type);
  void TurnOver();
  void Look(const eng::PicturePath& picture);
};

}  // namespace game
