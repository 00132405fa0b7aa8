// An enemy's straight shot that decides what it hits with one line cast when fired, then flies
// there on a linear tween: the soldiers', gunners', frog's and turret's bullets.
#pragma once

#include "engine/core/component.h"
#include "engine/core/resources.h"
#include "engine/core/tween.h"

namespace eng {
class Collider;
struct Collision;
}  // namespace eng

namespace game {

class CastBullet : public eng::Component {
 public:
  static void Describe(eng::Type<CastBullet>& type);

  /// Fires the bullet: faces it along `mv` (+1 along its right axis, -1 against), casts its line
  /// over StopMask() and tweens it to the hit point or to the end of its range.
  void SetInitData(int mv, float attack);
  /// The flight has reached what the cast found: hurt it, then Recycle.
  void HitGameObj();
  /// The hit effect where the flight ends, and the bullet destroyed; safe to call twice, and it
  /// stops the flight, so a bullet stopped early is not touched again.
  void Recycle();

  bool fired() const { return state_ == State::Flying; }
  eng::Vec2 endPos() const { return endPos_; }

  eng::TemplatePath hitPs;   ///< Copied where the bullet ends.
  float attackNum = 0;       ///< Damage, set when fired.
  float moveSpeed = 200;     ///< Units per second.
  float distance = 100;      ///< Range, units.
  int moveVector = 1;
  eng::Ref<eng::GameObject> hitObj;  ///< What the cast found when fired.

 protected:
  virtual unsigned StopMask() const = 0;
  /// Hurts the struck target (known to exist and be out).
  virtual void Strike(eng::GameObject& target) = 0;
  eng::Vec2 hitPoint() const { return hitPoint_; }

 private:
  enum class State { Ready, Flying, Recycled };

  void OnTriggerEnter(eng::Collider& other) override { Touch(other); }
  void OnTriggerStay(eng::Collider& other) override { Touch(other); }
  void OnCollisionEnter(const eng::Collision& c) override;
  void OnCollisionStay(const eng::Collision& c) override;
  void Touch(eng::Collider& other);

  State state_ = State::Ready;
  bool struck_ = false;
  eng::Vec2 hitPoint_{0, 0};
  eng::Vec2 endPos_{0, 0};
  eng::Tween flight_;
};

}  // namespace game
