// A hint with a desktop and a touch variant: shows the one for this build.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace game {

class PlatTip final : public eng::Component {
 public:
  static void Describe(eng::Type<PlatTip>& type);

  eng::Ref<eng::GameObject> phoneTip, pcTip;

 protected:
  void OnStart() override;
};

}  // namespace game
