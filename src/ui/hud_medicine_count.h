// The count beside the HUD's medicine heart: how many doses of the medicine in use the bag
// holds (the heart's press takes one), 0 when none is in use.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace eng::ui {
class Text;
}

namespace game {

class HudMedicineCount final : public eng::Component {
 public:
  static void Describe(eng::Type<HudMedicineCount>& type);

  /// Doses of the medicine in use in the save data's bag.
  static int Doses();
  void OnUpdate() override;

  eng::Ref<eng::ui::Text> count;
};

}  // namespace game
