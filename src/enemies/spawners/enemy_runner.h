// A plain enemy of a chase scene: it runs left at a fixed speed while the scene tells it to,
// and stands still otherwise (Level_41's rain trigger and script start and stop every runner).
// It passes through everything, so it stops for good where the level ends: at a wall of the
// ground before it, or at the west edge of the camera's bounds.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "services/game_pause.h"

namespace eng {
class CameraFollow;
class Rigidbody2D;
}  // namespace eng

namespace game {

class EnemyRunner final : public GamePause {
 public:
  static void Describe(eng::Type<EnemyRunner>& type);

  void StartMove() { moved = !atEdge_; }
  void StopMove() { moved = false; }
  bool moving() const { return moved; }

  float moveSpeed = 0;  ///< Units per second, leftwards.
  static constexpr float kReach = 6;       ///< Units ahead of its middle that it looks for the edge.
  static constexpr float kBodyMiddle = 14;  ///< Units above its feet: where it looks from.

 protected:
  void OnStart() override;
  /// Ignores the game pause: a chase does not stop for a dialogue unless told to.
  void OnUpdate() override;

 private:
  /// The level ends within `kReach` west of it.
  bool AtLevelEdge() const;

  eng::Ref<eng::Rigidbody2D> rbody;
  eng::Ref<eng::CameraFollow> view_;  ///< The scene's camera, whose bounds end a wall-less level.
  bool moved = false;
  bool atEdge_ = false;  ///< Reached the edge: StartMove no longer moves it.
};

}  // namespace game
