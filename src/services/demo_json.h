// A debugging aid: shows the save's JSON form in the log, and that a bag entry and the whole save
// read back from it.
#pragma once

#include "engine/core/component.h"

namespace game {

class DemoJson final : public eng::Component {
 public:
  static void Describe(eng::Type<DemoJson>&) {}

 protected:
  void OnStart() override;
};

}  // namespace game
