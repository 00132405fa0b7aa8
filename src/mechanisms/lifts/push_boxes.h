// What the hero pushes with his body: boxes that slide between two limits carrying a floor piece
// along (the flame box, past -55, lights the counterweight's rope), and a ball held from rolling
// until it is pushed right fast enough. The push areas are PushTrigger.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace eng {
class Rigidbody2D;
}  // namespace eng

namespace game {

/// A box's floor piece follows its x, and its local x is held between `leftX` and `rightx`.
class MoveRebondBox : public eng::Component {
 public:
  static void Describe(eng::Type<MoveRebondBox>& type);

  eng::Ref<eng::GameObject> floor;
  float leftX = 0, rightx = 0;  ///< Limits of the box's local x.

 protected:
  void OnUpdate() override;
};

/// The flame box: past local x -55 it shows `gearSpotFireRight` and lights the scene's rope (the
/// counterweight burns it once); short of it, `gearSpotFireUp`.
class GearMoveBox final : public MoveRebondBox {
 public:
  static constexpr float kFireX = -55;
  static void Describe(eng::Type<GearMoveBox>& type);

  eng::Ref<eng::GameObject> gearSpotFireUp, gearSpotFireRight;

 protected:
  void OnUpdate() override;
};

/// A ball that may slide but not roll until it moves right faster than 10 units a second; then
/// it rolls freely and its two side areas go.
class GearPushBall final : public eng::Component {
 public:
  static constexpr float kReleaseSpeed = 10;
  static void Describe(eng::Type<GearPushBall>& type);
  bool released() const { return released_; }

  eng::Ref<eng::GameObject> leftTrigger, rightTrigger;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  eng::Ref<eng::Rigidbody2D> rbody;
  bool released_ = false;
};

}  // namespace game
