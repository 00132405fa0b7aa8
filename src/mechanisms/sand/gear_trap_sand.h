// Quicksand: a hero standing in it sinks, one who walks rises back to its surface, and one who
// sinks below its death line dies.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace game {

class PlayerController;

/// Not pausable: a hero caught while a dialogue pauses the game keeps sinking.
class GearTrapSand final : public eng::Component {
 public:
  static void Describe(eng::Type<GearTrapSand>& type);
  static constexpr float kSinkSpeed = 10;  ///< Units per second, down while standing, up while walking.

  void OnTriggerStay(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;

  int count = 0;  ///< Frames since the hero was caught; 0 starts a new measurement.

 protected:
  void OnUpdate() override;

 private:
  eng::Ref<eng::GameObject> diePos;  ///< Its world y is the death line.
  eng::Ref<eng::GameObject> upPos;   ///< Its world y is the sand's surface.
  eng::Ref<PlayerController> pcController;
  float startx = 0;  ///< The hero's world x in the previous frame.
};

}  // namespace game
