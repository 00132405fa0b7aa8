// The laser emitters: the turret that grows, sweeps and retracts a beam, the beam's stay damage,
// the still, pulsing and shuttling beams that kill (or cost 40 once the jump zone is lenient), and
// the jump zone itself. None stands still in a game pause; their tweens do.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/core/tween.h"
#include "mechanisms/hazards/contact_damage.h"

#include <string>

namespace game {

/// Every `fireRate` seconds (while `isOpen`): turns at once to a random angle in
/// [`startRotation`, `endRotation`] degrees, grows `laser` to height scale `endScaleY` over
/// `fireTime` (ease-in-quint), sweeps to another random angle over `delayTime` with
/// `laserCollider` on, then retracts over `fireTime`. A firing starts on time even if the last
/// one still runs.
class GearLaser final : public eng::Component {
 public:
  static void Describe(eng::Type<GearLaser>& type);

  void ShowFireLaser();
  void StartRotationMove();
  void FireOver();

  float startRotation = 0;
  float endRotation = 0;
  float fireRate = 4;
  float fireTime = 0.4f;
  float delayTime = 1.2f;
  float endScaleY = 1;
  eng::Ref<eng::GameObject> laser;
  bool isOpen = false;
  eng::Ref<eng::Collider> laserCollider;

 protected:
  void OnStart() override;

 private:
  eng::Routine StartLaserFire();
  float RandomAngle();
  void SetBeamOn(bool on);
};

/// On a beam: costs a hero who stays in it `attackNum` whenever strictly more than
/// `hurtRateTime` seconds have passed since its last hit; entering alone does not hurt.
class LaserTrigger final : public eng::Component {
 public:
  static void Describe(eng::Type<LaserTrigger>& type);
  void AttackPalyer(eng::GameObject* go);
  void OnTriggerStay(eng::Collider& other) override;

  float attackNum = 20;
  float hurtRateTime = 2;

 private:
  ContactTimer hurt_;
};

/// The jump zone: ten "Jump" commands given inside it keep the moving lasers at 40 damage
/// (lenient); leaving with any other count makes them lethal again. It starts lenient.
class TriggerDebug final : public eng::Component {
 public:
  static constexpr int kJumps = 10;
  static void Describe(eng::Type<TriggerDebug>& type);

  void ControllPlayerAction(const std::string& arg);
  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;

  bool debugHurted = true;
  bool isOpenDebug = false;
  int jumpNum = 0;

 protected:
  void OnDestroy() override;

 private:
  void Listen(bool on);
  bool listening_ = false;
};

/// A beam that stands, pulses its height or shuttles between two points, each half of the
/// motion taking half of `autoAnimTime`. A touching hero dies, or loses 40 while the scene's
/// jump zone is lenient. Disabled once, it stops moving for good.
class GearMoveLaser final : public eng::Component {
 public:
  enum class LaserType { Normarl = 0, Scale = 1, AutoMoveX = 2, AutoMoveY = 3 };
  static constexpr float kLenientAttack = 40;
  static void Describe(eng::Type<GearMoveLaser>& type);

  void StartScale();
  void ScaleOver();
  void StartMoveLeft();
  void MoveLeftOver();
  void StartMoveUp();
  void StartMoveUpOver();
  void OnTriggerEnter(eng::Collider& other) override;

  LaserType laserType = LaserType::Normarl;
  float startScaleY = 1;
  float endScaleY = 1;
  float autoAnimTime = 3;
  eng::Ref<eng::GameObject> autoMoveLeft;
  eng::Ref<eng::GameObject> autoMoveRight;

 protected:
  void OnStart() override;
  void OnDisable() override;

 private:
  /// One half of a motion: a tween of this object, then `next`, unless the laser was stopped.
  void Half(eng::Tween tween, void (GearMoveLaser::*next)());
  /// Half a shuttle: local x (or y) to that of `end`.
  void Shuttle(bool vertical, const eng::Ref<eng::GameObject>& end, void (GearMoveLaser::*next)());
  bool stopped_ = false;
};

}  // namespace game
