// A fill gauge with its percentage written beside it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {

class BackPackImageController final : public eng::Component {
 public:
  static void Describe(eng::Type<BackPackImageController>& type);
  /// 50 fills half the gauge and writes "50%".
  void SetValue(int percentage);

  eng::Ref<eng::ui::Image> BackPackFillImage;
  eng::Ref<eng::ui::Text> PercentageOutput;
};

}  // namespace game
