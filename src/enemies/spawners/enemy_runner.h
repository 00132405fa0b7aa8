// A plain enemy of a chase scene: it runs left at a fixed speed while the scene tells it to,
// and stands still otherwise (Level_41's rain trigger and script start and stop every runner).
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "services/game_pause.h"

namespace eng {
class Rigidbody2D;
}

namespace game {

class EnemyRunner final : public GamePause {
 public:
  static void Describe(eng::Type<EnemyRunner>& type);

  void StartMove() { moved = true; }
  void StopMove() { moved = false; }
  bool moving() const { return moved; }

  float moveSpeed = 0;  ///< Units per second, leftwards.

 protected:
  void OnStart() override;
  /// Ignores the game pause: a chase does not stop for a dialogue unless told to.
  void OnUpdate() override;

 private:
  eng::Ref<eng::Rigidbody2D> rbody;
  bool moved = false;
};

}  // namespace game
