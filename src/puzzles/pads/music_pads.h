// The music pads: floor pads only the pet dog presses, each with its note, and a board of lamps,
// one a pad. Every 10 s the board plays the current stage's order, lamp by lamp with its note;
// the dog must press the pads in that order, and a wrong pad puts them all out. Three stages;
// after the third the camera shows `target` turning to -90°, the spark floor starts, the ladder
// ground shows, the wall goes and the camera comes back to the dog.
#pragma once

#include "engine/core/routine.h"
#include "engine/render/picture.h"
#include "mechanisms/switches/switch_sequence.h"

#include <vector>

namespace eng {
class Collider;
class SpriteRenderer;
}  // namespace eng

namespace game {

class GearTriggerMusic;
class TrapElectircFoor;

/// The puzzle, one a layout; `isOpened` (the sequence's own flag) is set when the finale begins.
class GearMusicTip final : public SwitchSequence {
 public:
  static constexpr double kHintEverySeconds = 10, kLampSeconds = 0.5;
  static constexpr double kTargetPanSeconds = 1.5, kTurnSeconds = 1, kOverSeconds = 2, kBackSeconds = 1;
  static constexpr float kTurnDegrees = -90;
  static constexpr const char* kLampsName = "指示灯";
  static void Describe(eng::Type<GearMusicTip>& type);

  /// Judges a press of `pad`; true may complete the stage.
  bool CheckOrderIsRight(GearTriggerMusic& pad);
  /// The stage test: all the stage's pads lit completes it; the third stage runs the finale.
  void CheckOpened();
  /// The current stage's list; empty once all three are done.
  const std::vector<int>& CurrentOrder() const;
  /// 0, 1 or 2; 3 once all stages are done.
  int Stage() const;
  void MoveTarget();
  void AnimOver();
  void OpenOver();
  void ResumeCameSmooth();

  eng::Ref<eng::GameObject> target, playerWall, ladderGround;
  std::vector<int> orderRightArr1, orderRightArr2, orderRightArr3;
  std::vector<eng::Ref<eng::GameObject>> triggerObjs;
  bool isOpenedStage1 = false, isOpenedStage2 = false, isOpenedStage3 = false;
  eng::PicturePath tipSpShow, tipSpHide;
  eng::Ref<TrapElectircFoor> tef;

 protected:
  void OnStart() override;
  /// The finale's pan to `target`.
  void OpenGear() override;
  eng::GameObject* ControlledCharacter() const override;

 private:
  eng::Routine ShowTipLight();
  /// One play of `order`: each lamp lit for 0.5 s with its note.
  eng::Routine ShowOrderLight(std::vector<int> order);
  eng::SpriteRenderer* Lamp(int id) const;
  void TurnAllOff();
  void RunFinale();
};

/// One pad; `orderId` is its id and the name of its note's clip.
class GearTriggerMusic final : public eng::Component {
 public:
  static constexpr const char* kDogTag = "pet_dog";
  static void Describe(eng::Type<GearTriggerMusic>& type);
  void TriggerGearLight();
  void SetLook(const eng::PicturePath& picture);
  void PlayNote();

  int orderId = 0;
  eng::Ref<GearMusicTip> gmt;
  eng::PicturePath spOn, spOff;
  eng::Ref<eng::SpriteRenderer> sp;
  bool isTrigger = false;

 protected:
  void OnStart() override;
  void OnTriggerStay(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;
};

}  // namespace game
