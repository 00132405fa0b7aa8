// Every component content may place from the HUD folder.
#include "ui/registrations.h"

#include "ui/choose_sence_item.h"
#include "ui/game_over_layer.h"
#include "ui/hud_hold_button.h"
#include "ui/over_layers.h"
#include "ui/pause_layer.h"
#include "ui/sence_name_tip.h"
#include "ui/start_game_layer.h"
#include "ui/tip_canvas.h"
#include "ui/tip_layer.h"
#include "ui/top_money_bar.h"
#include "ui/ui_controller.h"
#include "ui/guides/guide_blink.h"
#include "ui/guides/guide_finger_tip.h"
#include "ui/guides/guide_tip.h"
#include "ui/guides/show_door_finger_tip.h"
#include "ui/screen/image_ignorl.h"
#include "ui/screen/mouse_style.h"
#include "ui/screen/plat_tip.h"
#include "ui/screen/show_fps.h"
#include "ui/screen/show_hide_sprite.h"
#include "ui/screen/ui_auto_scale.h"
#include "ui/touch/repeat_press_event_trigger.h"
#include "ui/touch/touch_event.h"
#include "ui/touch/touch_move_event_trigger.h"
#include "ui/touch/touch_target_size.h"
#include "ui/hud_medicine_count.h"
#include "ui/touch/ui_fire_and_change.h"
#include "ui/touch/ui_move.h"
#include "ui/touch/vj_handler.h"

namespace game {

// Puts the HUD folder's component classes into the engine's registry, one call per class, so that
// content can place them. The call names the class alone; the names, fields and actions content
// may use come from the class itself, through its static Describe. Nothing is created here and no
// state is kept.
void RegisterUiGameComponents() {
  eng::Register<UIController>();
  eng::Register<TopMoneyBar>();
  eng::Register<TipLayer>();
  eng::Register<TipCanvas>();
  eng::Register<SenceNameTip>();
  eng::Register<HudHoldButton>();
  // No header named after this class is included above, so it arrives with one of the others. An
  // include that seems to match no line here may still be needed.
  eng::Register<UseKeyClick>();
  eng::Register<StartGameLayer>();
  // StartGameLayer::ShowChooseSenes looks for this component on each level entry it builds and
  // fills it through InitData.
  eng::Register<ChooseSenceItem>();
  eng::Register<GameFileLayer>();
  // Serves the start menu too: StartGameLayer builds it from pauseTemplate and reaches it only as
  // an IHudWindow.
  eng::Register<PauseLayer>();
  eng::Register<GameOverLayer>();
  eng::Register<PlayerDie>();
  eng::Register<OverPanel>();
  eng::Register<OverLayer>();
  eng::Register<OverAnimLayer>();
  eng::Register<ComingLayer>();
  // Touch widgets, tutorial guides and small screen parts.
  eng::Register<UiFireAndChange>();
  eng::Register<UIMove>();
  eng::Register<RepeatPressEventTrigger>();
  eng::Register<TouchMoveEventTrigger>();
  eng::Register<TouchTargetSize>();
  eng::Register<HudMedicineCount>();
  eng::Register<TouchEvent>();
  eng::Register<VJHandler>();
  eng::Register<GuideBlink>();
  eng::Register<GuideTip>();
  eng::Register<GuideFingerTip>();
  eng::Register<ShowDoorFingerTip>();
  eng::Register<MouseStyle>();
  eng::Register<UIAutoScale>();
  eng::Register<ShowFps>();
  eng::Register<ShowHideSprite>();
  eng::Register<PlatTip>();
  eng::Register<ImageIgnorl>();
}

}  // namespace game
