// Makes its image take touches over its whole rectangle, transparent parts included.
#pragma once

#include "engine/core/component.h"

namespace game {

class ImageIgnorl final : public eng::Component {
 public:
  static void Describe(eng::Type<ImageIgnorl>&) {}

 protected:
  void OnCreate() override;
};

}  // namespace game
