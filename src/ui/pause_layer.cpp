// The pause and settings layer's switches, language, help and ways out.
#include "ui/pause_layer.h"

#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/content/scenes.h"
#include "engine/platform/preferences.h"
#include "player/base_player.h"
#include "services/config_manager.h"
#include "services/lang_button.h"
#include "services/sence_manager.h"
#include "services/sound_manager.h"
#include "ui/menu_common.h"
#include "ui/ui_controller.h"

#if __has_include("services/mavik_obj.h")
#include "services/mavik_obj.h"
#define HOUNDFALL_HAS_MAVIK 1
#endif

namespace game {
namespace {
void Show(const eng::Ref<eng::GameObject>& o, bool shown) {
  if (o) o->SetActive(shown);
}
template <class C>
void ShowOwner(const eng::Ref<C>& c, bool shown) {
  if (c) c->gameObject().SetActive(shown);
}
}  // namespace

void PauseLayer::Describe(eng::Type<PauseLayer>& type) {
  type.Implements<IHudWindow>();
  type.Field("btn_autoAim", &PauseLayer::btn_autoAim)
      .Field("aimBg", &PauseLayer::aimBg)
      .Field("pcHelp", &PauseLayer::pcHelp)
      .Field("btn_reViewReplay", &PauseLayer::btn_reViewReplay)
      .Field("btn_Grade", &PauseLayer::btn_Grade)
      .Field("btn_Share", &PauseLayer::btn_Share)
      .Field("btn_Lan", &PauseLayer::btn_Lan)
      .Field("lanImage", &PauseLayer::lanImage)
      .Field("imgZh", &PauseLayer::imgZh)
      .Field("imgEn", &PauseLayer::imgEn)
      .Field("imgTw", &PauseLayer::imgTw)
      .Field("lanText", &PauseLayer::lanText)
      .Required("soundBg", &PauseLayer::soundBg)
      .Required("musicBg", &PauseLayer::musicBg)
      .Required("chooseLanPanel", &PauseLayer::chooseLanPanel)
      .Required("pcHelpPanel", &PauseLayer::pcHelpPanel)
      .Required("pcHelpImg", &PauseLayer::pcHelpImg)
      .Field("mouseSp_cn", &PauseLayer::mouseSp_cn)
      .Field("mouseSp_en", &PauseLayer::mouseSp_en)
      .Field("keyWord_cn", &PauseLayer::keyWord_cn)
      .Field("keyWord_en", &PauseLayer::keyWord_en)
      .Field("mouseWords", &PauseLayer::mouseWords)
      .Field("keyWords", &PauseLayer::keyWords)
      .Action("SoundClick", &PauseLayer::SoundClick)
      .Action("MusicClick", &PauseLayer::MusicClick)
      .Action("ChangeLan", &PauseLayer::ChangeLan)
      .Action("LanguageClick", &PauseLayer::LanguageClick)
      .Action("ChangePicAutoAim", &PauseLayer::ChangePicAutoAim)
      .Action("ShowPcTip", &PauseLayer::ShowPcTip)
      .Action("ChangPic", &PauseLayer::ChangPic)
      .Action("HidePcTip", &PauseLayer::HidePcTip)
      .Action("GoOnClick", &PauseLayer::GoOnClick)
      .Action("ExitClick", &PauseLayer::ExitClick)
      .Action("ShareGame", &PauseLayer::ShareGame)
      .Action("GradeGame", &PauseLayer::GradeGame)
      .Action("ReviewReplayKit", &PauseLayer::ReviewReplayKit);
}

void PauseLayer::OnStart() {
  openedFrame_ = world().time().frameCount;
  const std::string lan = eng::Preferences::GetString(Lang_Button::kLanguagePreference);
  eng::log::Info("curLan = {}", lan);
  ShowLanguageMark(eng::ToLower(lan));
  ConfigManager* config = ConfigManager::Instance();
  if (config->isPc) {
    ShowOwner(btn_Grade, false);
    ShowOwner(btn_Share, false);
    ShowOwner(btn_reViewReplay, false);
    ShowOwner(btn_autoAim, true);
  } else {
    Show(pcHelp, false);
    ShowOwner(btn_autoAim, false);
#ifndef HOUNDFALL_HAS_STORE
    // Rating, sharing and the recording's review open a store's own pages; a build without a
    // store would offer buttons that only click.
    ShowOwner(btn_Grade, false);
    ShowOwner(btn_Share, false);
    ShowOwner(btn_reViewReplay, false);
#endif
  }
  Show(chooseLanPanel, false);
  if (auto* hud = world().FindObjectOfType<UIController>()) {
    mainUi = &hud->gameObject();
    mainUi->SetActive(false);
  }
  SoundManager* sound = SoundManager::Instance();
  Show(soundBg, !sound->isSoundOn);
  Show(musicBg, !sound->isMusicOn);
  Show(aimBg, !config->isAutoAim);
#ifdef HOUNDFALL_HAS_MAVIK
  if (MavikObj* bridge = MavikObj::Existing()) bridge->showInterAd(MavikObj::kPausePlacement);
#endif
}

void PauseLayer::OnUpdate() {
  if (world().time().frameCount == openedFrame_ || !world().input().GetKeyDown(eng::Key::Escape)) return;
  if (pcHelpPanel && pcHelpPanel->activeSelf())
    HidePcTip();
  else if (chooseLanPanel && chooseLanPanel->activeSelf())
    Show(chooseLanPanel, false);
  else
    GoOnClick();
}

void PauseLayer::ShowLanguageMark(const std::string& lan) {
  const bool traditional = lan == Lang_Button::kTraditional;
  if (lanImage) {
    lanImage->sprite = lan == Lang_Button::kEnglish ? imgEn : traditional ? imgTw : imgZh;
    lanImage->gameObject().SetActive(!traditional);
  }
  Show(lanText, traditional);
}

void PauseLayer::SoundClick() {
  SoundManager* sound = SoundManager::Instance();
  const bool on = !sound->isSoundOn;
  Show(soundBg, !on);
  sound->SwitchSound(on);  // the click sounds only on the way on
}

void PauseLayer::MusicClick() {
  SoundManager* sound = SoundManager::Instance();
  const bool on = !sound->isMusicOn;
  Show(musicBg, !on);
  sound->SwitchMusic(on);
}

void PauseLayer::ChangeLan() { Show(chooseLanPanel, true); }

void PauseLayer::LanguageClick(const std::string& lan) {
  PlayMenuClick();
  eng::Preferences::SetString(Lang_Button::kLanguagePreference, lan);
  if (lan == Lang_Button::kChinese || lan == Lang_Button::kEnglish || lan == Lang_Button::kTraditional)
    ShowLanguageMark(lan);
  Show(chooseLanPanel, false);
  // The layer's own captions follow at once; the rest of the scene when it closes.
  for (auto* caption : gameObject().GetComponentsInChildren<Lang_Button>(true)) caption->ChangeLan();
}

void PauseLayer::ChangePicAutoAim() {
  ConfigManager* config = ConfigManager::Instance();
  config->isAutoAim = !config->isAutoAim;
  Show(aimBg, !config->isAutoAim);
  eng::Preferences::SetString(ConfigManager::kAimPreference, config->isAutoAim ? "auto" : ConfigManager::kNoAutoAim);
}

void PauseLayer::ShowPcTip() {
  eng::log::Info("显示键盘操作说明");
  ChangPic(kMousePage);
  Show(pcHelpPanel, true);
}

void PauseLayer::ChangPic(const std::string& str) {
  const bool english = eng::ToLower(eng::Preferences::GetString(Lang_Button::kLanguagePreference)) == Lang_Button::kEnglish;
  const bool mousePage = str == kMousePage;
  if (!mousePage && str != kKeyPage) return;
  if (pcHelpImg) pcHelpImg->sprite = mousePage ? (english ? mouseSp_en : mouseSp_cn) : (english ? keyWord_en : keyWord_cn);
  Show(mouseWords, mousePage);
  Show(keyWords, !mousePage);
}

void PauseLayer::HidePcTip() {
  eng::log::Info("隐藏键盘操作说明");
  Show(pcHelpPanel, false);
}

void PauseLayer::GoOnClick() {
  world().SetTimeScale(1);
  Show(mainUi, true);
  if (callAction) callAction();
  world().Destroy(&gameObject());
  PlayMenuClick();
}

void PauseLayer::ExitClick() {
  if (auto* player = world().FindObjectOfType<BasePlayer>()) world().Destroy(&player->gameObject());
  world().Destroy(&gameObject());
  world().SetTimeScale(1);
  if (world().Service<eng::Scenes>().current() == kStartScene) {
    if (callAction) callAction();
    return;
  }
  SenceManager::Instance()->ChangeSence(kStartScene, true);
  PlayMenuClick();
}

void PauseLayer::ShareGame() { PlayMenuClick(); }
void PauseLayer::GradeGame() { PlayMenuClick(); }

}  // namespace game
