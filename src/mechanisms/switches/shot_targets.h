// Parts that the hero's bullets set off (object name "子弹触发机关"): the gate that sinks on its
// own and rises a step per hit, the counterweight held up the same way until a burning box lights
// its rope, and the flame that eats the rope's fuse pieces.
#pragma once

#include "engine/core/handle.h"
#include "engine/render/picture.h"
#include "mechanisms/switches/switch_sequence.h"
#include "player/bullets/bullet_targets.h"

namespace game {

/// One hit's lamp flash: green at once, red again 1 s later (one delayed call per hit; a later
/// hit does not cancel an earlier one's).
void FlashHitLamp(eng::Component& owner, const eng::Ref<eng::GameObject>& lightSp, const eng::PicturePath& redSp,
                  const eng::PicturePath& greenSp);

/// The gate: it sinks `downSpeed` a second between `downPosY` and just under `upPosY`, and each
/// hit on its target lifts it by `upSpeed`, flashes the lamp and twitches the chain.
class GearHitParent final : public eng::Component {
 public:
  static constexpr float kChainDegrees = 1;
  static constexpr double kChainSeconds = 0.2;
  static void Describe(eng::Type<GearHitParent>& type);
  void BeHitGearObj();

  eng::Ref<eng::GameObject> hitObj;  ///< Not read.
  eng::Ref<eng::GameObject> door, liantiao;
  float upSpeed = 10, downSpeed = 10, upPosY = 0, downPosY = 0;
  eng::Ref<eng::GameObject> lightSp;  ///< The lamp; red idle, green a second after a hit.
  eng::PicturePath redSp, greenSp;

 protected:
  void OnUpdate() override;
};

/// The counterweight: held like the gate until its rope burns (FireDownRope), then the weight
/// drops onto the stone switch and the stone block slides away, shown by a camera pan.
class GravityObjParent final : public SwitchSequence {
 public:
  static constexpr float kPcUpSpeed = 10;
  static constexpr double kFireUpSeconds = 1.2, kFireDownSeconds = 1, kDropSeconds = 0.5, kStoneSeconds = 1.5;
  static constexpr double kStoneShownSeconds = 1.4999;
  static void Describe(eng::Type<GravityObjParent>& type);
  void BeHitGearObj();
  void FireDownRope();
  bool ropeFired() const { return isRopeFired_; }

  eng::Ref<eng::GameObject> fireUp, fireDown, firePointUp, firePointDown;
  eng::Ref<eng::GameObject> hitObj, rope;  ///< Not read.
  eng::Ref<eng::GameObject> gravityObj, gearStone, gearStoneOnOff;
  eng::PicturePath stoneOnOffRedSprite, stoneOnOffGreenSprite;
  float gearStoneOutPosX = 0;
  float upSpeed = 10, downSpeed = 10, upPosY = 0, downPosY = 0, dropPosY = 0;
  eng::Ref<eng::GameObject> lightSp;  ///< The lamp; red idle, green a second after a hit.
  eng::PicturePath redSp, greenSp;
  float moveCameraTimeToBurn = 1, moveCameraTimeToStone = 3, moveCameraTimeToPlayer = 3;

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OpenGear() override {}

 private:
  void Burn();
  void Drop();
  void SlideStone();
  bool isRopeFired_ = false;
};

/// The target of a gate.
class GearHitObj final : public eng::Component, public IHitGear {
 public:
  static void Describe(eng::Type<GearHitObj>& type);
  void BeBulletHit() override;
  eng::Ref<GearHitParent> ghd;
};

/// The target of a counterweight.
class GearHitOnOff final : public eng::Component, public IHitGear {
 public:
  static void Describe(eng::Type<GearHitOnOff>& type);
  void BeBulletHit() override;
  eng::Ref<GravityObjParent> gop;
};

/// A flame on the rope: the fuse pieces it touches ("引线…", any letter case after) burn away.
class RopeFire final : public eng::Component {
 public:
  static constexpr double kBurnSeconds = 0.2;
  static constexpr const char* kFusePrefix = "引线";
  static void Describe(eng::Type<RopeFire>& type);
  void OnTriggerEnter(eng::Collider& other) override;
};

}  // namespace game
