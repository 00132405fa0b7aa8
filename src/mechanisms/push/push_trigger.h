// One side of something the hero can push: while he walks into it he plays the push pose.
#pragma once

#include "engine/core/component.h"

namespace game {

class PushTrigger final : public eng::Component {
 public:
  static void Describe(eng::Type<PushTrigger>& type);
  void OnTriggerStay(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;

 private:
  bool isEnable = true;  ///< What walking into it sets inPushArea to.
  bool isLeft = false;   ///< On the object's left side: pushed by a hero walking right.
};

}  // namespace game
