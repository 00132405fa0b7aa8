// Water the hero swims in: inside it he swims at its surface; leaving it ends the swim.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace game {

/// The flooding and draining of a pool (switches, animations) come with the water switches;
/// this is the swimmer's side, with the water in.
class GearWaterArea final : public eng::Component {
 public:
  static void Describe(eng::Type<GearWaterArea>& type);
  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerStay(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;

 private:
  eng::Ref<eng::GameObject> waterPosY;  ///< Its world y is the surface; none: no hold.
};

/// A side of a pool: swimming further that way is refused.
class GearWaterBorder final : public eng::Component {
 public:
  static void Describe(eng::Type<GearWaterBorder>& type);
  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;

 private:
  bool isLeft = false;  ///< The pool's left side.
};

}  // namespace game
