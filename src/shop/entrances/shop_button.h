// A pressable thing in a scene that shows a shop object when the player presses it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/pointer_events.h"

namespace game {

class ShopButton final : public eng::Component, public eng::ui::IPointerClickHandler {
 public:
  static void Describe(eng::Type<ShopButton>& type);
  void OnPointerClick(const eng::ui::PointerEvent& e) override;
  void CloseShop();

  eng::Ref<eng::GameObject> Shop;

 protected:
  void OnCreate() override;
};

}  // namespace game
