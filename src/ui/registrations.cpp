// Every component content may place from the HUD folder.
#include "ui/registrations.h"

#include "ui/hud_hold_button.h"
#include "ui/sence_name_tip.h"
#include "ui/tip_canvas.h"
#include "ui/tip_layer.h"
#include "ui/top_money_bar.h"
#include "ui/ui_controller.h"

namespace game {

void RegisterUiGameComponents() {
  eng::Register<UIController>();
  eng::Register<TopMoneyBar>();
  eng::Register<TipLayer>();
  eng::Register<TipCanvas>();
  eng::Register<SenceNameTip>();
  eng::Register<HudHoldButton>();
}

}  // namespace game
