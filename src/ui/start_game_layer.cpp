// The start menu's buttons, its language and layout by platform, and the ways into a level.
#include "ui/start_game_layer.h"

#include "engine/content/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "services/application_quit.h"
#include "services/config_manager.h"
#include "services/game_manager.h"
#include "services/game_settings.h"
#include "services/lang_button.h"
#include "services/lang_text.h"
#include "services/memery_manager.h"
#include "services/no_net_layer.h"
#include "services/destination.h"
#include "services/sence_manager.h"
#include "services/sound_manager.h"
#include "ui/choose_sence_item.h"
#include "ui/hud_interfaces.h"
#include "ui/menu_common.h"

#if __has_include("services/game_center_manager.h")
#include "services/game_center_manager.h"
// Defined only when the header exists; without it ShareGame still compiles and just plays the
// click.
#define HOUNDFALL_HAS_GAME_CENTER 1
#endif
#if __has_include("services/socket_net.h")
#include "services/socket_net.h"
#define HOUNDFALL_HAS_SOCKET_NET 1
#endif

#include <fmt/format.h>

#include <cctype>

namespace game {
namespace {
// Drives the start menu: it sets up language and buttons at start, then turns button actions into
// a new game, a continued game, the level list or the settings layer. A new game goes through
// ResetAndStart, at once or after the confirmation panel, and LoadResetOverCall enters the first
// level. Continuing calls LoadMemeryData, and LoadNetOverCall enters the saved scene. The save in
// MemeryManager is the shared state: it decides whether Continue is usable, whether a new game
// asks first and which levels are listed.
const LangText kRestartWarning{"重新开始游戏，游戏数据将会被重置", "Restart the game, and the game data will be reset",
                               "重新開始遊戲，遊戲數據將會被重置"};
/// Told on the way back from a scene the loading scene could not load ({} is its name).
const LangText kSceneFailed{"无法载入场景 {}，已返回主菜单。存档未改动。",
                            "The scene {} could not be loaded, so you are back at the start menu. Your save is unchanged.",
                            "無法載入場景 {}，已返回主選單。存檔未改動。"};

void SetInteractable(const eng::Ref<eng::ui::Button>& button, bool on) {
  if (button) button->interactable = on;
}
void Show(const eng::Ref<eng::ui::Button>& button, bool shown) {
  if (button) button->gameObject().SetActive(shown);
}
// Copies the local position, so the two buttons coincide only if their parents share one frame.
void MoveTo(const eng::Ref<eng::ui::Button>& button, const eng::Ref<eng::ui::Button>& place) {
  if (button && place) button->transform().SetLocalPosition(place->transform().localPosition());
}
void SetStory(bool story) {
  if (GameManager* manager = GameManager::Instance()) manager->isStory = story;
}
}  // namespace

// The quoted names are what content refers to. A C++ member can be renamed freely, but changing
// its string breaks the content that uses it.
void StartGameLayer::Describe(eng::Type<StartGameLayer>& type) {
  type.Implements<IShownTexts>();
  type.Base<BaseNet>()
      .Field("bg", &StartGameLayer::bg)
      .Field("bg_cn", &StartGameLayer::bg_cn)
      .Field("bg_en", &StartGameLayer::bg_en)
      .Field("restartText", &StartGameLayer::restartText)
      .Field("btn_StartGame", &StartGameLayer::btn_StartGame)
      .Field("btn_ContinueGame", &StartGameLayer::btn_ContinueGame)
      .Field("btn_Share", &StartGameLayer::btn_Share)
      .Field("btn_Grade", &StartGameLayer::btn_Grade)
      .Field("btn_Setting", &StartGameLayer::btn_Setting)
      .Field("btn_Exit", &StartGameLayer::btn_Exit)
      .Field("btn_ChooseSence", &StartGameLayer::btn_ChooseSence)
      .Field("tipPanel", &StartGameLayer::tipPanel)
      .Field("btn_tipSubmit", &StartGameLayer::btn_tipSubmit)
      .Field("btn_tipChanel", &StartGameLayer::btn_tipChanel)
      .Field("senceListPanel", &StartGameLayer::senceListPanel)
      .Field("senceItemTemplate", &StartGameLayer::senceItemTemplate)
      .Field("sneceItemContiner", &StartGameLayer::sneceItemContiner)
      .Field("pauseTemplate", &StartGameLayer::pauseTemplate)
      .Field("noLevelsYet", &StartGameLayer::noLevelsYet)
      .Action("StartNewGame", &StartGameLayer::StartNewGame)
      .Action("TipStartGame", &StartGameLayer::TipStartGame)
      .Action("TipSubmitStart", &StartGameLayer::TipSubmitStart)
      .Action("TipPanelChanel", &StartGameLayer::TipPanelChanel)
      .Action("ContinueGame", &StartGameLayer::ContinueGame)
      .Action("ShowChooseSenes", &StartGameLayer::ShowChooseSenes)
      .Action("CloseSenceChoosePanel", &StartGameLayer::CloseSenceChoosePanel)
      .Action("OpenSettingLayer", &StartGameLayer::OpenSettingLayer)
      .Action("RemuseTimeScale", &StartGameLayer::RemuseTimeScale)
      .Action("ShareGame", &StartGameLayer::ShareGame)
      .Action("GradeGame", &StartGameLayer::GradeGame)
      .Action("ExitApp", &StartGameLayer::ExitApp);
}

std::vector<IShownTexts::Shown> StartGameLayer::ShownTexts() const { return {{restartText, kRestartWarning}}; }

bool StartGameLayer::HasSavedScene() { return MemeryManager::Instance().memeryData.saveSenceName.has_value(); }

void StartGameLayer::OnStart() {
  SetBgLang();
  if (SoundManager* sound = SoundManager::Instance()) sound->StopBGaudio();
  InitUIStatus();
  TellFailedScene();
}

void StartGameLayer::TellFailedScene() {
  SenceManager* manager = SenceManager::Instance();
  if (!manager || manager->failedScene.empty()) return;
  // A language without its own wording falls back to English.
  const std::string words = kSceneFailed.Current().value_or(kSceneFailed.en);
  // The pattern is picked at run time, so the compiler can't check it: a translation with a second
  // {} would make fmt throw.
  NoNetLayer::Show(world(), {}, fmt::format(fmt::runtime(words), manager->failedScene), NoNetLayer::kNoticeTemplate);
  // Cleared so that the next visit to the menu doesn't repeat the notice.
  manager->failedScene.clear();
}

void StartGameLayer::SetBgLang() {
  const GameLanguage language = CurrentLanguage();
  // There is no text for Other, so the content's own picture and words stay; the dereference below
  // relies on this return.
  if (language == GameLanguage::Other) return;
  if (bg) bg->sprite = language == GameLanguage::English ? bg_en : bg_cn;
  if (restartText) restartText->SetText(*kRestartWarning.In(language));
}

void StartGameLayer::InitUIStatus() {
  const bool isPc = ConfigManager::Instance()->isPc;
  if (isPc) {
    // Grade and Share are hidden on the desktop, so Exit and the level choice take over their
    // places.
    MoveTo(btn_Exit, btn_Grade);
    MoveTo(btn_ChooseSence, btn_Share);
    Show(btn_Grade, false);
    Show(btn_Share, false);
    Show(btn_Exit, true);
  } else if (GameSettings::Current().platform == "android") {
    Show(btn_Grade, false);
    Show(btn_Share, false);
    MoveTo(btn_ChooseSence, btn_Share);
    Show(btn_Exit, false);
  } else {
    // Share stays visible on this branch, so the level choice keeps its own place.
    Show(btn_Grade, false);
    Show(btn_Exit, false);
  }
  Show(btn_Setting, false);
  if (tipPanel) tipPanel->SetActive(false);
  Show(btn_ChooseSence, true);
  // Continue stays in view without a save but can't be pressed.
  SetInteractable(btn_ContinueGame, HasSavedScene());
}

// --- new game ----------------------------------------------------------------------------------

void StartGameLayer::StartNewGame() {
  if (SceneEffectRunning(world())) return;
  // Nothing is reset yet over an existing save; that waits for TipSubmitStart.
  if (HasSavedScene()) {
    if (tipPanel) tipPanel->SetActive(true);
    PlayMenuClick();
    return;
  }
  // Both ways into a game are locked before the reset begins, so a second click can't start
  // another.
  SetInteractable(btn_ContinueGame, false);
  SetInteractable(btn_StartGame, false);
  ResetAndStart();
}

void StartGameLayer::TipStartGame() {
  if (tipPanel) tipPanel->SetActive(true);
  PlayMenuClick();
}

void StartGameLayer::TipSubmitStart() {
  SetInteractable(btn_tipSubmit, false);
  if (SceneEffectRunning(world())) return;
  SetInteractable(btn_tipChanel, false);
  ResetAndStart();
}

void StartGameLayer::ResetAndStart() {
  SetStory(true);
  LoadResetMemeryData();
  PlayMenuClick();
}

void StartGameLayer::TipPanelChanel() {
  if (tipPanel) tipPanel->SetActive(false);
  // TipSubmitStart switches these off; they must be on again for the next time the panel opens.
  SetInteractable(btn_tipSubmit, true);
  SetInteractable(btn_tipChanel, true);
  PlayMenuClick();
}

void StartGameLayer::LoadResetOverCall() {
  // The player object is built afresh from the new save.
  if (GameManager* manager = GameManager::Instance())
    if (eng::GameObject* player = manager->GetSceneObject(GameManager::kPlayerKey)) manager->SavePlayer(player);
  SetStory(true);
  GoTo(world(), {kFirstScene, kEntryMarker});
}

// --- continue ----------------------------------------------------------------------------------

void StartGameLayer::ContinueGame() {
  if (SceneEffectRunning(world())) return;
  SetInteractable(btn_StartGame, false);
  SetInteractable(btn_ContinueGame, false);
  SetStory(true);
  LoadMemeryData();
  PlayMenuClick();
}

void StartGameLayer::LoadNetOverCall() {
  MemeryData& data = MemeryManager::Instance().memeryData;
  if (!data.saveSenceName) return;
  // A save left in the coming-soon scene is redirected to Level_3. Its position is replaced as
  // well, because coordinates belong to one scene.
  if (*data.saveSenceName == kComingScene) {
    data.saveSenceName = kComingContinueScene;
    if (auto at = ArrivalPosition({kComingContinueScene, kComingContinueArrival}, Path())) data.saveSencePos = SavedAt(*at);
  }
  const std::string scene = *data.saveSenceName;
  // The saved position is handed over before the scene change begins.
  SenceManager::Instance()->UpdateBackPos(scene, eng::Vec3(data.saveSencePos.x, data.saveSencePos.y, data.saveSencePos.z));
  ChangeSceneThroughCover(world(), scene, true);
}

// --- level choice ------------------------------------------------------------------------------

void StartGameLayer::ShowChooseSenes() {
  int listed = 0;
  if (sneceItemContiner) {
    // The list is rebuilt on each opening, so old entries go first or they would appear twice.
    for (auto& child : sneceItemContiner->children()) world().Destroy(child.get());
    const MemeryData& data = MemeryManager::Instance().memeryData;
    for (const SenceItem& item : ConfigManager::Instance()->tables().sencenames) {
      // Only "no", in any letter case, hides a level; an empty cell lets it through.
      if (eng::ToLower(item.can_play) == "no") continue;
      std::string name = item.senceName;
      // Passed levels are compared with a capital first letter, so "level_2" in the table is
      // looked up as "Level_2". The unsigned cast keeps toupper defined for bytes above 127.
      if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
      if (std::find(data.passedSence.begin(), data.passedSence.end(), name) == data.passedSence.end()) continue;
      if (senceItemTemplate.empty()) break;
      eng::GameObject* entry = world().Service<eng::Templates>().Instantiate(senceItemTemplate.path, sneceItemContiner.get());
      if (!entry) break;
      entry->SetName(item.senceName);  // one name per entry, as the list's scenes have
      if (auto* chooser = entry->GetComponent<ChooseSenceItem>()) chooser->InitData(item);
      ++listed;
    }
  }
  // Counts entries really built, so a missing template also brings up this message.
  if (noLevelsYet) noLevelsYet->SetActive(listed == 0);
  if (senceListPanel) senceListPanel->SetActive(true);
  PlayMenuClick();
}

void StartGameLayer::CloseSenceChoosePanel() {
  if (senceListPanel) senceListPanel->SetActive(false);
  PlayMenuClick();
}

// --- settings and the rest ---------------------------------------------------------------------

void StartGameLayer::OpenSettingLayer() {
  // A stopped clock means a window is already open, so a second click doesn't stack another layer.
  if (world().timeScale() == 0) return;
  // Checked before time is stopped, so this return leaves the menu running.
  if (pauseTemplate.empty()) {
    eng::log::Error("{}: no settings layer to open", gameObject().Path());
    return;
  }
  world().SetTimeScale(0);
  if (eng::GameObject* layer = world().Service<eng::Templates>().Instantiate(pauseTemplate.path)) {
    // The layer keeps the callback and may call it after this menu is gone; the handle then tests
    // false and nothing happens.
    eng::Ref<StartGameLayer> self(this);
    if (auto* window = layer->GetComponent<IHudWindow>())
      window->SetCallAction([self] {
        if (self) self->RemuseTimeScale();
      });
  }
  PlayMenuClick();
}

void StartGameLayer::RemuseTimeScale() {
  world().SetTimeScale(1);
  // The language may have changed in the settings layer, so captions already on screen must read
  // it again.
  for (Lang_Button* caption : world().FindObjectsOfType<Lang_Button>()) caption->ChangeLan();
  SetBgLang();
}

void StartGameLayer::ShareGame() {
  PlayMenuClick();
#ifdef HOUNDFALL_HAS_GAME_CENTER
  if (GameCenterManager* center = GameCenterManager::Existing()) center->ShowAchievements();
#endif
}

void StartGameLayer::GradeGame() { PlayMenuClick(); }

void StartGameLayer::ExitApp() {
  PlayMenuClick();
#ifdef HOUNDFALL_HAS_SOCKET_NET
  // The link is optional; if there is one, it is closed before the quit is requested.
  if (SocketNet* link = world().FindService<SocketNet>()) link->Closed();
#endif
  world().Service<ApplicationQuit>().Request();
}

}  // namespace game
