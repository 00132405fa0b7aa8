// Two fire mechanisms of the dark tunnels: the fire-rope ladder (a camp fire lit by its switch
// sends a flame along a rope, the camera trailing it; the rope drops a weight, the weight turns the
// ladder switch green and the ladder rises) and the flame ball that lights the lamps it rolls
// through.
#pragma once

#include "engine/core/handle.h"
#include "engine/render/picture.h"
#include "mechanisms/switches/switch_sequence.h"

namespace eng {
class Light;
class Rigidbody2D;
class CircleCollider2D;
}  // namespace eng

namespace game {

class GearFireLadder final : public SwitchSequence {
 public:
  static constexpr float kTrailSmoothness = 0.1f;
  static constexpr double kFlameShowsSeconds = 1.5;  ///< From the trail's start to the first flame step.
  static constexpr double kRopeDownSeconds = 1, kRopeAcrossSeconds = 1.2, kRopeLastSeconds = 0.6;
  static constexpr double kWeightSeconds = 0.5, kLadderSeconds = 1;
  static void Describe(eng::Type<GearFireLadder>& type);

  eng::Ref<eng::GameObject> campFire;  ///< Its first child is its flame.
  eng::Ref<eng::GameObject> firePoint;  ///< The flame that runs along the rope.
  eng::Ref<eng::GameObject> firePosA, firePosB, firePosC, firePosD;  ///< The rope's corners (A not read).
  eng::Ref<eng::GameObject> graveObj;
  eng::Vec3 graveDropPos{0, 0, 0};  ///< Its y: the weight's local y at the bottom.
  eng::Ref<eng::GameObject> ladderOnOffObj;
  eng::PicturePath onOffGreenSprite;
  eng::Ref<eng::GameObject> ladderObj;
  eng::Vec3 ladderUpPos{0, 0, 0};  ///< Its y: the ladder's raised local y.
  float moveCameraTimeLadder = 2, moveCameraTimePlayer = 2;
  eng::TemplatePath tipUi;  ///< Not read.

 protected:
  void OnUpdate() override;
  void OpenGear() override;

 private:
  void RunRope();
  void DropWeight();
  void ShowLadder();
};

/// A ball of fire that rolls right, lighting each lamp (layer "effect") it passes whose flame is
/// out; the second new lamp ends its run and hands the camera back to the hero.
class GearFlameBall final : public eng::Component {
 public:
  static constexpr float kPush = 100;
  static constexpr float kLampGain = 0.25f, kEndIntensity = 0.5f;
  static constexpr int kLampsToEnd = 2;
  static constexpr double kEndSeconds = 1.5;
  static void Describe(eng::Type<GearFlameBall>& type);

  eng::Ref<eng::Light> sunLight;
  eng::Ref<eng::GameObject> otherFlame;
  int count = 0;

 protected:
  void OnEnable() override;
  void OnUpdate() override;

 private:
  void EndRun();
  bool pushed_ = false, ending_ = false;
};

}  // namespace game
