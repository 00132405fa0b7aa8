// The base of the hero's three bombs: thrown as a physics body, set off by a fuse or on contact,
// then it acts on what is around it, leaves a pooled effect and destroys itself.
#pragma once

#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "player/base_item.h"
#include "player/i_bomb.h"

#include <string>
#include <vector>

namespace game {

class BaseBobm : public BaseItem, public IBomb {
 public:
  static void Describe(eng::Type<BaseBobm>& type);

  static constexpr float kThrowTorque = -500;  ///< Impulse torque of every throw, either way.
  static constexpr const char* kBlastSound = "showlei_baozha";

  void Throw(int moveVector) final;
  void Bobmed() override {}

  float attackNum = 0;       ///< Damage (template value).
  float durationTime = 2;    ///< Fuse, seconds from the throw (template value).
  eng::Vec2 force{80, 120};  ///< Throw velocity before facing; the hero adds his speed to x.
  float bombRadius = 40;     ///< Reach of the explosion, units.
  double startTime = 0;      ///< Game time of the throw.
  bool isBobmed = false;     ///< The fuse has fired.

 protected:
  void OnEnable() override;
  /// The fuse of the explosive and flash bombs: game time, so a game pause does not lengthen it.
  void UpdateFuse();
  /// True the first time only: a bomb explodes once, whoever sets it off (fuse, water, ground).
  bool BeginExplosion();
  /// The blast sound and the camera's grenade shake.
  void BlastAndShake() const;
  /// Every enemy and boss collider within `bombRadius` of the bomb.
  std::vector<eng::Collider*> CollidersInBlast();
  /// Spawns `poolName` where the bomb is, detached, and destroys the bomb.
  void LeaveEffect(const std::string& poolName);
  eng::Rigidbody2D* body() const { return body_.get(); }

 private:
  std::string poolName;  ///< Not read.
  eng::Ref<eng::Rigidbody2D> body_;
  bool exploded_ = false;
};

}  // namespace game
