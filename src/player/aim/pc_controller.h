// The desktop's mouse aim: turns the hero's arm towards the pointer, turns him to the side the
// pointer is on, and shows the crosshair as the cursor. Touch devices and the auto-aim setting
// leave it idle; the guns then aim at the auto-aim target.
#pragma once

#include "engine/core/handle.h"
#include "engine/render/picture.h"
#include "services/angles.h"
#include "services/game_pause.h"

namespace game {

class PlayerAnimController;
class PlayerController;

class PCController final : public GamePause {
 public:
  /// Just past straight up: the pointer there turns the arm but not the hero.
  static constexpr float kDeadBandFrom = 90, kDeadBandTo = 100;
  static constexpr float kRightFrom = -90;  ///< The right side reaches from here up to the dead band.
  static constexpr int kRightOffset = 0, kLeftOffset = -180;  ///< Degrees added to the arm by facing.

  static void Describe(eng::Type<PCController>& type);

  /// True: facing right.
  bool direction = true;
  eng::PicturePath CrosshairImg;
  eng::Ref<eng::GameObject> Arm;
  int posOffset = kLeftOffset;
  float aimOffset = -10;  ///< Degrees; negative facing right, positive facing left.
  int cameraOffset = 60;  ///< Nothing reads it.
  eng::Ref<eng::GameObject> bullet_pos;  ///< The muzzle of the gun in hand (recorded only).
  bool isFrozen = false;

  /// The aim angle of the pointer seen from the hero, degrees in (−180, 180].
  float AimAngle() const;

 protected:
  void OnCreate() override;
  void OnStart() override;
  // After the animation, which keys the arm too: the aim is what is drawn.
  void OnLateUpdate() override;

 private:
  eng::GameObject* GunPos() const;
  void FaceRight(bool right);

  eng::Ref<PlayerAnimController> playerStatus;
  eng::Ref<PlayerController> pc;
};

}  // namespace game
