// The power station's gun-chase shots and the boxes in the machine gun's way. A shot decides its
// target once, by one line cast when it leaves the muzzle, then only tweens there and lands: the
// machine gun's heavy shot kills the hero or an enemy outright and breaks cover boxes, the laser
// cannon's shot slows the hero. Both go back to the pool they were spawned from.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/resources.h"
#include "engine/core/tween.h"

namespace game {

/// What both shots share: the flight along the right axis and the return to the pool.
class GunChaseShot : public eng::Component {
 public:
  static void Describe(eng::Type<GunChaseShot>& type);

  /// Starts a shot already spawned at its muzzle with the gun's rotation.
  void SetInitData();

  int moveVector = 1;      ///< +1 along the shot's right axis, -1 against it.
  float moveSpeed = 400;   ///< Units per second; above 0.
  float distance = 500;    ///< Range in units.
  eng::Ref<eng::GameObject> hitObj;  ///< What the cast found; empty on a miss.

 protected:
  /// The layers the cast looks at.
  virtual unsigned CastMask() const = 0;
  /// Lands on `hitObj` (still there when called).
  virtual void Hit(eng::GameObject& target) = 0;
  void OnDespawn() override;

 private:
  void Land();
  void Remove();
  eng::Vec3 endPos_{0};
  eng::Tween flight_;
};

/// The machine gun's heavy shot: layers "player", "enemy", "useless".
class BigGunBullet final : public GunChaseShot {
 public:
  static constexpr const char* kRockTag = "rock";
  static void Describe(eng::Type<BigGunBullet>& type) { type.Base<GunChaseShot>(); }

 protected:
  unsigned CastMask() const override;
  void Hit(eng::GameObject& target) override;
};

/// The laser cannon's shot: the hero only, slowed for `slowTime` seconds.
class SmallGunBullet final : public GunChaseShot {
 public:
  static constexpr const char* kHitSound = "JiGuanQiangJiZhong";
  static void Describe(eng::Type<SmallGunBullet>& type);

  float slowTime = 2;

 protected:
  unsigned CastMask() const override;
  void Hit(eng::GameObject& target) override;
};

/// A box that a heavy shot (tag "rock", layer "useless") or the gun's body (tag "uselessbox")
/// breaks: a copy of `ps` where it stood, and the box is gone.
class UselessBox final : public eng::Component {
 public:
  static void Describe(eng::Type<UselessBox>& type);
  void BeBossGunFire();

  eng::TemplatePath ps;
};

/// A wooden box whose splinters `ps` are already its child: shown and left behind when it breaks.
class UselessMoodBox final : public eng::Component {
 public:
  static void Describe(eng::Type<UselessMoodBox>& type);
  void BeBossGunFire();

  eng::Ref<eng::GameObject> ps;
};

}  // namespace game
