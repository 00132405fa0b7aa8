// A finger at a door, shown when the player walks up to it while a given main mission step is
// the current one: the desktop's finger or the touch one.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace game {

class ShowDoorFingerTip final : public eng::Component {
 public:
  static constexpr const char* kPlayerTag = "player";

  static void Describe(eng::Type<ShowDoorFingerTip>& type);

  eng::Ref<eng::GameObject> tipFinger, tipFingerPc;  ///< Touch and desktop fingers.
  int mainMissinId = 0, mainMissioStatus = 0;

 protected:
  void OnTriggerEnter(eng::Collider& other) override;
};

}  // namespace game
