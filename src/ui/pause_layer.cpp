// The pause and settings layer's switches, language, help and ways out.
#include "ui/pause_layer.h"

#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/content/scenes.h"
#include "engine/platform/preferences.h"
#include "player/base_player.h"
#include "services/config_manager.h"
#include "services/lang_button.h"
#include "services/sence_manager.h"
#include "services/sound_manager.h"
#include "ui/menu_common.h"
#include "ui/ui_controller.h"

#include <array>

#if __has_include("services/mavik_obj.h")
#include "services/mavik_obj.h"
// Runs the pause layer from opening to leaving. OnStart hides the switches that do not fit the
// platform, closes up the gaps they leave, hides the HUD and brings the marks in line with the
// saved settings. Each click then changes one setting in its manager or in the preferences and
// updates its mark in the same step. GoOnClick and ExitClick are the two ways out; both set the
// time scale back to 1 and destroy the layer. The HUD object found at the start is kept in mainUi,
// so that GoOnClick can show it again.
#define HOUNDFALL_HAS_MAVIK 1
#endif

namespace game {
namespace {
// The window's switches in their reading order, two to a row, and its ways out below them.
constexpr const char* kWindow = "window";
// The order matters: PackShownButtons measures the grid from the first three entries, fills slots
// in this order and treats the last entry as sharing a slot.
constexpr std::array<const char*, 6> kSwitches = {"btn_sound", "btn_music", "btn_Lan", "btn_autoAim", "pcHelp", "btn_reViewReplay"};
constexpr std::array<const char*, 2> kHalfSwitches = {"btn_Grade", "btn_Share"};  // two in one slot
constexpr std::array<const char*, 2> kWaysOut = {"btn_goOn", "btn_exit"};
constexpr int kColumns = 2;
}  // namespace

// Closes the gaps left by hidden switches and shrinks the window to match. It needs the final
// shown states, so it comes after the platform's choices in OnStart. It must run only once per
// layer, because it measures the grid from positions it then moves. Example: with all switches in
// the template there are 5 slots, so 3 rows; if 3 are shown, 2 rows remain and the window loses
// one row step.
void PauseLayer::PackShownButtons() {
  eng::GameObject* window = gameObject().FindChild(kWindow);
  auto rectOf = [&](const char* name) -> eng::ui::RectTransform* {
    eng::GameObject* o = window ? window->FindChild(name) : nullptr;
    return o ? o->GetComponent<eng::ui::RectTransform>() : nullptr;
  };
  auto* windowRect = window ? window->GetComponent<eng::ui::RectTransform>() : nullptr;
  eng::ui::RectTransform *first = rectOf(kSwitches[0]), *second = rectOf(kSwitches[1]), *third = rectOf(kSwitches[2]);
  // The first two switches give the columns and the third the row step, so without them or the
  // window nothing is moved. Hidden ones still serve as measures.
  if (!windowRect || !first || !second || !third) return;
  for (const char* name : kHalfSwitches)
    if (eng::ui::RectTransform* half = rectOf(name); half && half->gameObject().activeSelf()) return;  // a store's build keeps its grid
  // The grid as the template lays it out: the first row's place, the columns, the row step.
  const eng::Vec2 top = first->anchoredPosition();
  const float columnX[kColumns] = {top.x, second->anchoredPosition().x};
  // Positive because y grows upwards and the third switch lies one row below the first.
  const float step = top.y - third->anchoredPosition().y;
  int templateSlots = 0, shown = 0;
  for (const char* name : kSwitches) {
    eng::ui::RectTransform* rect = rectOf(name);
    if (!rect) continue;
    // The replay review shares the help's slot (only one of them is ever offered).
    if (name != kSwitches[5]) ++templateSlots;
    if (rect->gameObject().activeSelf()) ++shown;
  }
  // Rounds up, so that a half-filled row counts as a whole one: 5 slots give (5 + 1) / 2 = 3.
  const int templateRows = (templateSlots + kColumns - 1) / kColumns;
  const int rows = (shown + kColumns - 1) / kColumns;
  const float shrink = static_cast<float>(templateRows - rows) * step;
  // With as many rows as the template has, everything keeps its place, even if a slot within a row
  // is empty.
  if (shrink <= 0) return;
  int slot = 0;
  for (const char* name : kSwitches) {
    eng::ui::RectTransform* rect = rectOf(name);
    if (!rect || !rect->gameObject().activeSelf()) continue;
    // With 3 shown, slot 2 starts a row and is the last, so it goes midway between the columns;
    // with 4 shown, slots 2 and 3 take a column each.
    const bool alone = slot % kColumns == 0 && slot == shown - 1;  // a last one on its own row is centred
    const float x = alone ? (columnX[0] + columnX[1]) * 0.5f : columnX[slot % kColumns];
    // The top row comes down by half the lost height, as the window's top edge does, and each
    // further row lies one step lower.
    rect->SetAnchoredPosition({x, top.y - shrink * 0.5f - static_cast<float>(slot / kColumns) * step});
    ++slot;
  }
  // The window keeps its centre: its top comes down and its bottom up by half the rows it loses.
  for (const char* name : kWaysOut)
    if (eng::ui::RectTransform* rect = rectOf(name)) rect->SetAnchoredPosition(rect->anchoredPosition() + eng::Vec2(0, shrink * 0.5f));
  // The full loss goes off the height here, while the rows and the ways out each moved by half of
  // it.
  windowRect->SetSizeDelta(windowRect->sizeDelta() - eng::Vec2(0, shrink));
}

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
  // Remembered so that OnUpdate ignores Escape during this frame; the press that opened the layer
  // would otherwise close it at once.
  openedFrame_ = world().time().frameCount;
  const std::string lan = eng::Preferences::GetString(Lang_Button::kLanguagePreference);
  eng::log::Info("curLan = {}", lan);
  // Lowered first, since the mark is chosen by exact comparison with the language codes.
  ShowLanguageMark(eng::ToLower(lan));
  ConfigManager* config = ConfigManager::Instance();
  if (config->isPc) {
    eng::SetShown(btn_Grade, false);
    eng::SetShown(btn_Share, false);
    eng::SetShown(btn_reViewReplay, false);
    eng::SetShown(btn_autoAim, true);
  } else {
    eng::SetShown(pcHelp, false);
    eng::SetShown(btn_autoAim, false);
#ifndef HOUNDFALL_HAS_STORE
    // Rating, sharing and the recording's review open a store's own pages; a build without a
    // store would offer buttons that only click.
    eng::SetShown(btn_Grade, false);
    eng::SetShown(btn_Share, false);
    eng::SetShown(btn_reViewReplay, false);
#endif
  }
  // Counts the switches that are active now, so every platform choice has to be made above this
  // line.
  PackShownButtons();
  eng::SetShown(chooseLanPanel, false);
  if (auto* hud = world().FindObjectOfType<UIController>()) {
    // Stays unset in a scene without a HUD.
    mainUi = &hud->gameObject();
    mainUi->SetActive(false);
  }
  SoundManager* sound = SoundManager::Instance();
  // These marks stand for "off", so each is shown when its setting is not on.
  eng::SetShown(soundBg, !sound->isSoundOn);
  eng::SetShown(musicBg, !sound->isMusicOn);
  eng::SetShown(aimBg, !config->isAutoAim);
#ifdef HOUNDFALL_HAS_MAVIK
  if (MavikObj* bridge = MavikObj::Existing()) bridge->showInterAd(MavikObj::kPausePlacement);
#endif
}

// Escape closes the innermost thing open: the help panel first, then the language panel, and only
// then the layer itself. One press closes one of them.
void PauseLayer::OnUpdate() {
  if (world().time().frameCount == openedFrame_ || !world().input().GetKeyDown(eng::Key::Escape)) return;
  if (pcHelpPanel && pcHelpPanel->activeSelf())
    HidePcTip();
  else if (chooseLanPanel && chooseLanPanel->activeSelf())
    eng::SetShown(chooseLanPanel, false);
  else
    GoOnClick();
}

void PauseLayer::ShowLanguageMark(const std::string& lan) {
  const bool traditional = lan == Lang_Button::kTraditional;
  if (lanImage) {
    // Any code other than English or Traditional, an empty preference included, gets the imgZh
    // picture.
    lanImage->sprite = lan == Lang_Button::kEnglish ? imgEn : traditional ? imgTw : imgZh;
    // Traditional is marked by the text instead, so exactly one of the picture and the text is
    // shown.
    lanImage->gameObject().SetActive(!traditional);
  }
  eng::SetShown(lanText, traditional);
}

void PauseLayer::SoundClick() {
  SoundManager* sound = SoundManager::Instance();
  // The new state is worked out before the switch is made, and the mark and the manager both
  // follow that one value.
  const bool on = !sound->isSoundOn;
  eng::SetShown(soundBg, !on);
  sound->SwitchSound(on);  // the click sounds only on the way on
}

void PauseLayer::MusicClick() {
  SoundManager* sound = SoundManager::Instance();
  const bool on = !sound->isMusicOn;
  eng::SetShown(musicBg, !on);
  sound->SwitchMusic(on);
}

void PauseLayer::ChangeLan() { eng::SetShown(chooseLanPanel, true); }

// Saves the choice before the captions are told to change. A code outside the three known ones is
// saved too, but leaves the mark as it was.
void PauseLayer::LanguageClick(const std::string& lan) {
  PlayMenuClick();
  eng::Preferences::SetString(Lang_Button::kLanguagePreference, lan);
  if (lan == Lang_Button::kChinese || lan == Lang_Button::kEnglish || lan == Lang_Button::kTraditional)
    ShowLanguageMark(lan);
  eng::SetShown(chooseLanPanel, false);
  // The layer's own captions follow at once; the rest of the scene when it closes.
  for (auto* caption : gameObject().GetComponentsInChildren<Lang_Button>(true)) caption->ChangeLan();
}

void PauseLayer::ChangePicAutoAim() {
  ConfigManager* config = ConfigManager::Instance();
  // Flipped in the config first; the mark and the saved preference are then both taken from the
  // new value.
  config->isAutoAim = !config->isAutoAim;
  eng::SetShown(aimBg, !config->isAutoAim);
  eng::Preferences::SetString(ConfigManager::kAimPreference, config->isAutoAim ? "auto" : ConfigManager::kNoAutoAim);
}

void PauseLayer::ShowPcTip() {
  eng::log::Info("显示键盘操作说明");
  // The help opens on the mouse page each time, whichever page was shown last.
  ChangPic(kMousePage);
  eng::SetShown(pcHelpPanel, true);
}

// Shows one of the two help pages. The language is read anew on each call, so a change made in
// this layer counts the next time a page is chosen; every language but English gets the Chinese
// pictures.
void PauseLayer::ChangPic(const std::string& str) {
  const bool english = eng::ToLower(eng::Preferences::GetString(Lang_Button::kLanguagePreference)) == Lang_Button::kEnglish;
  const bool mousePage = str == kMousePage;
  // An unknown page name leaves the current page as it is.
  if (!mousePage && str != kKeyPage) return;
  if (pcHelpImg) pcHelpImg->sprite = mousePage ? (english ? mouseSp_en : mouseSp_cn) : (english ? keyWord_en : keyWord_cn);
  eng::SetShown(mouseWords, mousePage);
  eng::SetShown(keyWords, !mousePage);
}

void PauseLayer::HidePcTip() {
  eng::log::Info("隐藏键盘操作说明");
  eng::SetShown(pcHelpPanel, false);
}

// Resumes the game: time runs and the HUD is back before the opener's callback is called, so the
// callback finds both restored.
void PauseLayer::GoOnClick() {
  world().SetTimeScale(1);
  eng::SetShown(mainUi, true);
  // The opener may have set no callback, and calling an empty std::function would throw.
  if (callAction) callAction();
  world().Destroy(&gameObject());
  PlayMenuClick();
}

// Leaves for the start scene. The player object and the layer are given up, and time is set
// running, before the branch below, so this holds on both paths.
void PauseLayer::ExitClick() {
  if (auto* player = world().FindObjectOfType<BasePlayer>()) world().Destroy(&player->gameObject());
  world().Destroy(&gameObject());
  world().SetTimeScale(1);
  // Already in the start scene there is nothing to change to: the opener is told that the layer
  // has closed, and that is all. On the other path the callback is not run, as the whole scene is
  // being left.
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
