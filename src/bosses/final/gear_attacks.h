// The colour boss's two arena mechanisms: the press that releases one to three rolling iron balls,
// and the control gear that drops two weights on marked spots; the blasts remove themselves.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/resources.h"
#include "engine/render/picture.h"
#include "services/game_pause.h"

namespace eng {
class Animator;
class GameObject;
class Rigidbody2D;
}  // namespace eng

namespace game {

/// The press: its clip raises AnimCallFire at the releasing frame and AnimCallFireOver at its end.
class PressContainer final : public GamePause {
 public:
  static constexpr int kMinBalls = 1, kMaxBalls = 3;
  static void Describe(eng::Type<PressContainer>& type);

  void PressFire();
  void AnimCallFire();
  void AnimCallFireOver();

  eng::TemplatePath ball;  ///< Pooled by its template name.
  eng::Ref<eng::GameObject> firePos;

 protected:
  void OnStart() override;

 private:
  eng::Ref<eng::Animator> anim;
};

/// A pooled iron ball: pushed left once per object, rolls, hurts the hero it touches and goes back
/// to the pool after `aliveTime`.
class GearBall final : public GamePause {
 public:
  static void Describe(eng::Type<GearBall>& type);

  void Reinit();
  void Bobmed();

  float attackNum = 0;
  float aliveTime = 6;  ///< Game seconds.
  float minPowerX = 80, maxPowerX = 160;
  double startTime = 0;
  bool isBobmed = false;
  bool pushed() const { return pushed_; }

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnCollisionEnter(const eng::Collision& c) override;

 private:
  eng::Ref<eng::Rigidbody2D> body;
  bool pushed_ = false;
};

class GearControl;

/// The control gear: one weight from the left spawn point and one from the right, each with its
/// alert marker.
class ControlContainer final : public GamePause {
 public:
  static void Describe(eng::Type<ControlContainer>& type);

  void ControlFire();

  eng::TemplatePath leftControl, rightControl, alertTip;
  eng::Vec3 leftPos{0, 0, 0}, rightPos{0, 0, 0};

 private:
  void Drop(const eng::TemplatePath& weight, eng::Vec3 at);
};

/// A falling weight: picks its landing x, rises, falls and blasts; hurts the hero at every entry.
class GearControl final : public GamePause {
 public:
  static constexpr float kLandLeft = 80, kLandRight = 220;  ///< Units left and right of the spawn x.
  static constexpr double kRiseDelay = 0.3;                  ///< Game seconds before the rise.
  static void Describe(eng::Type<GearControl>& type);

  void InitData(eng::GameObject* alertTip);

  float upPosY = 0, downPosY = 0;
  float attackNum = 0;
  float upTime = 0.6f, downTime = 0.5f;
  eng::PicturePath downSp;
  eng::TemplatePath bombEffect;
  float randPosX = 0;

 protected:
  void OnStart() override;
  void OnTriggerEnter(eng::Collider& other) override;

 private:
  void Rise();
  void Fall();
  void Land();
  bool placed_ = false;
};

/// An effect whose clip ends its own life.
class ControlBombAnim final : public eng::Component {
 public:
  static void Describe(eng::Type<ControlBombAnim>& type);
  void AnimCallOver();
};

}  // namespace game
