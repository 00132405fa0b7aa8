// The advisory screen's start, its advice in three languages and the way on.
#include "services/alert_layer.h"

#include "engine/content/scenes.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/preferences.h"
#include "services/game_settings.h"
#include "services/lang_button.h"
#include "services/lang_text.h"
#include "services/memery_manager.h"
#include "services/system_language.h"

namespace game {
namespace {
// The order is simplified Chinese, English, traditional Chinese, the same as the cnDesc, enDesc,
// twDesc that ShowMapName passes to LangText.
const LangText kAdvice{
    "健康游戏忠告\n抵制不良游戏，拒绝盗版游戏。\n注意自我保护，谨防受骗上当。\n适度游戏益脑，沉迷游戏伤身。\n合理安排时间，享受健康生活。",
    "Health game advice\nResist bad games, and reject pirated games.\nPay attention to self-protection, beware of "
    "being deceived.\nModerate games benefit the brain, damage the health obsessed with the game.\nReasonable "
    "arrangement of time, enjoy healthy life.",
    "健康遊戲忠告\n抵制不良遊戲，拒絕盜版遊戲。\n注意自我保護，謹防受騙上當。\n適度遊戲益腦，沉迷遊戲傷身。\n合理安排時間，享受健康生活。"};
constexpr const char* kAndroidScaleNote = "测试是否进行设置的内容";
}  // namespace

void AlertLayer::Describe(eng::Type<AlertLayer>& type) {
  type.Implements<IShownTexts>();
  type.Field("alterText", &AlertLayer::alterText)
      .Field("mainContiner", &AlertLayer::mainContiner)
      .Action("ShowOver", &AlertLayer::ShowOver)
      .Action("ChangeSence", &AlertLayer::ChangeSence)
      .Action("setDesignContentScale", &AlertLayer::setDesignContentScale)
      .Action("OnApplicationPause", &AlertLayer::OnApplicationPause);
}

// Hands out the same constant that OnStart displays, so the checked text and the shown text cannot
// drift apart.
std::vector<IShownTexts::Shown> AlertLayer::ShownTexts() const { return {{alterText, kAdvice}}; }

bool AlertLayer::isNet() const { return GameSettings::Current().isNet; }

// The first-start language has to be applied before kAdvice.Current() is read, or the first start
// would show the advice in a language not yet chosen. The language preference is logged before
// that step, so the log holds the value from before it. If Current() gives nothing, the text
// object keeps what the scene put there.
void AlertLayer::OnStart() {
  eng::log::Info("file path = {}/{}", eng::DataFolder::Path().string(), MemeryManager::kFileName);
  eng::log::Info("sysLan ={}", SystemLanguageName());
  eng::log::Info("curLan ={}", eng::Preferences::GetString(Lang_Button::kLanguagePreference));
  ApplyFirstStartLanguage();
  if (auto words = kAdvice.Current(); words && alterText) alterText->SetText(*words);
  if (GameSettings::Current().platform == "android") {
    eng::log::Info("{}", kAndroidScaleNote);
    StartRoutine(ScaleThenShow(), "ScaleThenShow");
  } else {
    ShowOver();
  }
}

// On Android the wait comes before the 2 s of ShowOver, so the advice stays about 2.1 s from
// OnStart; elsewhere it is 2 s.
eng::Routine AlertLayer::ScaleThenShow() {
  setDesignContentScale();
  co_await eng::Seconds(kResolutionSettle);
  ShowOver();
}

// The Ref is tested when the time is up, so a screen destroyed in the meantime loads nothing.
void AlertLayer::ShowOver() {
  eng::Ref<AlertLayer> self(this);
  world().scheduler().DelayedCall(*this, kShowSeconds, [self] {
    if (self) self->ChangeSence();
  });
}

// isNet is read at the moment of loading and not stored at the start, so a change of the setting
// while the advice shows still counts.
void AlertLayer::ChangeSence() { world().Service<eng::Scenes>().Load(isNet() ? kNetStartScene : kStartScene); }

void AlertLayer::setDesignContentScale() { scale.Apply(DeviceScreen::Of(world())); }

// The notice of going into the pause is ignored; the scale is applied on resuming, from the screen
// as it is then.
void AlertLayer::OnApplicationPause(bool pausing) {
  if (!pausing) setDesignContentScale();
}

}  // namespace game
