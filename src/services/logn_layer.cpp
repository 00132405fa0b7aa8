// The logo screen's fades and the way on.
#include "services/logn_layer.h"

#include "engine/content/scenes.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "engine/platform/preferences.h"
#include "services/game_settings.h"
#include "services/lang_button.h"
#include "services/system_language.h"

namespace game {
namespace {
// Runs the logo screen as a chain of timed steps, each passing the next one to Fade or Hold as a
// member pointer. Both logos share one image and one canvas group, whose alpha makes the fades.
// The last fade ends in LoadSence, which opens the next scene, on Android after applying the
// content scale.
constexpr const char* kAndroidScaleNote = "测试是否进行设置的内容";
}  // namespace

void LognLayer::Describe(eng::Type<LognLayer>& type) {
  type.Field("sr", &LognLayer::sr)
      .Field("quenmoor", &LognLayer::quenmoor)
      .Action("LoadSence", &LognLayer::LoadSence)
      .Action("setDesignContentScale", &LognLayer::setDesignContentScale);
}

void LognLayer::OnStart() {
  eng::log::Info("curLan ={}", eng::Preferences::GetString(Lang_Button::kLanguagePreference));
  ApplyFirstStartLanguage();
  canvasGroup = gameObject().GetComponent<eng::ui::CanvasGroup>();
  if (!canvasGroup) canvasGroup = gameObject().AddComponent<eng::ui::CanvasGroup>();
  // Starts invisible, so that the first fade has a range to cover: 0 to 1.
  canvasGroup->alpha = 0;
  Fade(1, kFadeInSeconds, &LognLayer::DelayHide);
}

// The tween runs on after this returns, so its callbacks hold references and test them: if the
// screen is gone by then, the chain simply stops.
void LognLayer::Fade(float alpha, double seconds, void (LognLayer::*next)()) {
  eng::Ref<LognLayer> self(this);
  eng::Ref<eng::ui::CanvasGroup> group = canvasGroup;
  world()
      .scheduler()
      .To<float>(
          group.get(), [group] { return group ? group->alpha : 0.f; },
          [group](const float& a) {
            if (group) group->alpha = a;
          },
          alpha, seconds)
      .OnComplete([self, next] {
        if (self) (self.get()->*next)();
      });
}

void LognLayer::Hold(void (LognLayer::*next)()) {
  eng::Ref<LognLayer> self(this);
  world().scheduler().DelayedCall(*this, kHoldSeconds, [self, next] {
    if (self) (self.get()->*next)();
  });
}

void LognLayer::DelayHide() { Hold(&LognLayer::HideLogo); }
void LognLayer::HideLogo() { Fade(0, kFadeOutSeconds, &LognLayer::ShowQuenmoorLogo); }

void LognLayer::ShowQuenmoorLogo() {
  // The picture changes while alpha is 0, after HideLogo's fade, so the swap is not seen.
  if (sr) sr->sprite = quenmoor;
  Fade(1, kFadeInSeconds, &LognLayer::QuenmoorDelayHide);
}

void LognLayer::QuenmoorDelayHide() { Hold(&LognLayer::HideQuenmoorLogo); }
void LognLayer::HideQuenmoorLogo() { Fade(0, kFadeOutSeconds, &LognLayer::LoadSence); }

const char* LognLayer::NextScene() { return GameSettings::Current().isNet ? kNetStartScene : kStartScene; }

void LognLayer::LoadSence() {
  if (GameSettings::Current().platform == "android") {
    eng::log::Info("{}", kAndroidScaleNote);
    StartRoutine(ScaleThenLoad(), "ScaleThenLoad");
    // The routine loads the scene itself; going on would load it a second time.
    return;
  }
  world().Service<eng::Scenes>().Load(NextScene());
}

eng::Routine LognLayer::ScaleThenLoad() {
  setDesignContentScale();
  // Gives the new scale 0.1 s before the scene change.
  co_await eng::Seconds(kResolutionSettle);
  world().Service<eng::Scenes>().Load(NextScene());
}

void LognLayer::setDesignContentScale() { scale.Apply(DeviceScreen::Of(world())); }

}  // namespace game
