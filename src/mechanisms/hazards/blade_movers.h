// The paths that carry blades: round four points, up and down between two with a rest at each
// end, and the shuttle that a switch can send on to a third point. Each leg reads its end point's
// world position when it begins, so a moved point changes the path from the next leg on. They
// are tween chains: a game pause holds them.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/tween.h"
#include "mechanisms/hazards/contact_damage.h"

#include <functional>

namespace game {

/// The legs of a mover: a linear move of its object to a point, then the next step.
class BladeMover : public eng::Component {
 protected:
  void MoveTo(const eng::Ref<eng::GameObject>& point, float seconds, void (BladeMover::*next)());
  void Wait(float seconds, void (BladeMover::*next)());
};

/// Round the points B, C, D, A and B again, without rest; it starts from where it stands.
class GearCutMove final : public BladeMover {
 public:
  static void Describe(eng::Type<GearCutMove>& type);
  void MoveToA();
  void MoveToB();
  void MoveToC();
  void MoveToD();

  eng::Ref<eng::GameObject> pointA, pointB, pointC, pointD;
  float toATime = 0, toBTime = 0, toCTime = 0, toDTime = 0;  ///< Seconds of the leg ending there.

 protected:
  void OnStart() override { MoveToB(); }
};

/// To B, rest, back to A, rest, and again.
class GearCutUpDowm final : public BladeMover {
 public:
  static void Describe(eng::Type<GearCutUpDowm>& type);
  void MoveToA();
  void MoveToB();
  void DelayPosA();
  void DelayPosB();

  eng::Ref<eng::GameObject> pointA, pointB;
  float moveTime = 0;   ///< Seconds of each leg.
  float delayTime = 0;  ///< Seconds of rest at each end.

 protected:
  void OnStart() override { MoveToB(); }
};

/// Shuttles between A and B; once `isChange` is set (read on arrival at B) it runs B, C, B, A, B.
/// It ignores the hero but breaks a mounted turret whose hit box (named "player") it meets.
class GearMoveCut final : public BladeMover {
 public:
  static constexpr const char* kTurretHitBox = "player";
  static void Describe(eng::Type<GearMoveCut>& type);
  void MoveToA();
  void MoveToB();
  void MoveToC();
  void MoveCtoB();
  void ChaneMove() { isChange = true; }
  void OnTriggerEnter(eng::Collider& other) override;

  eng::Ref<eng::GameObject> pointA, pointB, pointC;
  float aBTime = 0;  ///< Seconds of a leg between A and B.
  float bCTime = 0;  ///< Seconds of a leg between B and C.
  bool isChange = false;

 protected:
  void OnStart() override { MoveToB(); }

 private:
  void ArrivedAtB();
};

}  // namespace game
