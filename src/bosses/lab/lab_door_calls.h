// A laboratory door whose opening clip tells the scene something at its end (the corridor door
// wakes the robot minions behind it): the clip's event runs the door's calls.
#pragma once

#include "engine/core/call.h"
#include "engine/core/component.h"

#include <vector>

namespace game {

class LabDoorCalls final : public eng::Component {
 public:
  static void Describe(eng::Type<LabDoorCalls>& type);

  /// Every call once, the first opening only.
  void RunCalls();

  std::vector<eng::Call> calls;

 private:
  bool ran_ = false;
};

}  // namespace game
