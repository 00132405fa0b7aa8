// The fill gauge.
#include "shop/backpack/back_pack_image_controller.h"

#include "engine/core/game_object.h"

#include <string>

namespace game {
namespace {
// Shows one whole percentage as a gauge fill and as text, SetValue writing both from the same
// number in one call.
constexpr float kPercent = 100;
}

void BackPackImageController::Describe(eng::Type<BackPackImageController>& type) {
  type.Field("BackPackFillImage", &BackPackImageController::BackPackFillImage)
      .Field("PercentageOutput", &BackPackImageController::PercentageOutput)
      .Action("SetValue", &BackPackImageController::SetValue);
}

void BackPackImageController::SetValue(int percentage) {
  // The two references are checked separately, so a gauge without a text, or the reverse, still
  // updates.
  if (BackPackFillImage) BackPackFillImage->SetFillAmount(static_cast<float>(percentage) / kPercent);
  if (PercentageOutput) PercentageOutput->SetText(std::to_string(percentage) + "%");
}

}  // namespace game
