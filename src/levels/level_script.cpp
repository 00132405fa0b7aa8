#include "levels/level_script.h"

#include "engine/content/scenes.h"
#include "engine/content/templates.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/camera_follow.h"
#include "engine/ui/canvas.h"
#include "player/pet/pet_control_switch.h"
#include "player/player_controller.h"
#include "services/event_service.h"
#include "services/events.h"
#include "services/game_manager.h"
#include "services/sence_manager.h"
#include "services/sound_manager.h"
#include "story/game_dialog.h"
#include "ui/guides/guide_tip.h"
#include "ui/ui_controller.h"
#include "world/daynight/day_time_manager.h"

namespace game {
namespace {

constexpr double kBoxBusyRetrySeconds = 0.1;  ///< Game seconds between looks at a busy dialogue box.
constexpr const char* kStopBoxesAction = "StopShowBox";

bool IsSet(eng::Vec3 p) { return p != eng::Vec3(0, 0, 0); }

}  // namespace

void LevelScript::Describe(eng::Type<LevelScript>& type) {
  type.Base<BaseNet>()
      .Field("initPlayerPos", &LevelScript::initPlayerPos)
      .Field("backPlayerPos", &LevelScript::backPlayerPos)
      .Field("playerPoolName", &LevelScript::playerPoolName)
      .Field("isDebug", &LevelScript::isDebug)
      .Field("mainUI", &LevelScript::mainUI)
      .Field("GuideTip", &LevelScript::GuideTip)
      .Field("playerTemplate", &LevelScript::playerTemplate);
}

void LevelScript::OnEnable() {
  CameraStep();
}

void LevelScript::OnStart() {
  const LevelStyle style = Style();
  const SenceManager* scenes = SenceManager::Instance();
  PlacePlayer(!scenes || scenes->goNextSence ? initPlayerPos : backPlayerPos);
  StoryPlacement();
  if (style.form == LevelForm::Indoor) SetPlayerLamp(false);
  RememberReturnPosition();
  FollowPlayer();
  PublishPlayerAlive();
  SetClockAndLamp();
  PlayMusic();
  InitMapByStatus();
  ShowBanner();
}

void LevelScript::CameraStep() {
  auto* camera = world().FindObjectOfType<eng::Camera>();
  const SenceManager* scenes = SenceManager::Instance();
  if (!camera || !scenes) return;
  eng::Transform& at = camera->transform();
  const eng::Vec3 start = scenes->goNextSence ? initPlayerPos : backPlayerPos;
  at.SetPosition(eng::Vec3(start.x, start.y, at.position().z));
  if (const eng::Vec3 remembered = scenes->GetPlayerPos(Style().scene); IsSet(remembered))
    at.SetPosition(eng::Vec3(remembered.x, remembered.y, at.position().z));
}

void LevelScript::PlacePlayer(eng::Vec3 pos) {
  GameManager* manager = GameManager::Instance();
  if (!manager) {
    eng::log::Error("{}: no game manager to build the hero", Path());
    return;
  }
  if (manager->playerPreafab.empty()) manager->playerPreafab = playerTemplate;
  _player = manager->GetPlayer(pos);
  if (!_player) eng::log::Error("{}: the game manager built no hero", Path());
}

void LevelScript::StoryPlacement() {
  const GameManager* manager = GameManager::Instance();
  const SenceManager* scenes = SenceManager::Instance();
  if (!_player || !manager || !manager->isStory || !scenes) return;
  const eng::Vec3 remembered = scenes->GetPlayerPos(Style().scene);
  if (!IsSet(remembered)) return;
  eng::Transform& at = _player->transform();
  at.SetPosition(eng::Vec3(remembered.x, remembered.y, at.position().z));
}

void LevelScript::RememberReturnPosition() {
  if (!_player) return;
  if (SenceManager* scenes = SenceManager::Instance())
    scenes->UpdateBackPos(world().Service<eng::Scenes>().current(), _player->transform().position());
}

void LevelScript::FollowPlayer() {
  if (!_player) return;
  if (auto* follow = world().FindObjectOfType<eng::CameraFollow>()) follow->AddCameraTarget(*_player, 1, 1, 0, {0, 0});
}

void LevelScript::PublishPlayerAlive() { EventService::Instance().GetEvent<ControlPlayerEvent>().Publish("PlayerAlive"); }

void LevelScript::SetPlayerLamp(bool on) {
  if (PlayerController* pc = playerController(); pc && pc->playerLight) pc->playerLight->gameObject().SetActive(on);
}

void LevelScript::SetClockAndLamp() {
  const LevelForm form = Style().form;
  if (form == LevelForm::Untouched) return;
  DayTimeManager* clock = DayTimeManager::Instance();
  if (!clock) return;
  if (form == LevelForm::Indoor) {
    clock->StopClock();
    return;
  }
  clock->StartClock();
  SetPlayerLamp(clock->curHour <= kLastDarkHour || clock->curHour >= kFirstNightHour);
}

void LevelScript::PlayMusic() {
  if (const char* music = Style().music)
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayBGaudio(music);
}

void LevelScript::ShowBanner() {
  if (_player) ShowMapName(_player->transform().position());
}

void LevelScript::StopRandomBoxes() { world().Broadcast(kStopBoxesAction); }

void LevelScript::BringPetDog() {
  PlayerController* pc = playerController();
  if (!pc) return;
  pc->showNoChangeControl = true;
  if (auto* pet = _player->GetComponent<PetControlSwitch>()) pet->ShowPetDog();
}

void LevelScript::ShowStory(TextAsset text, std::function<void()> onClosed) {
  GameDialog* box = GameDialog::share();
  if (!box) {
    // No box in the scene: the step must not be lost, nor the game left paused or the HUD hidden.
    eng::log::Warn("{}: no dialogue box for '{}'", Path(), text.name);
    SetHudShown(true);
    if (GameManager* manager = GameManager::Instance()) manager->ResumeGame();
    if (onClosed) onClosed();
    return;
  }
  if (box->state() != GameDialog::State::Idle) {
    eng::Ref<LevelScript> self(this);
    world().scheduler().FreeDelayedCall(kBoxBusyRetrySeconds, [self, text = std::move(text), onClosed = std::move(onClosed)] {
      if (self) self->ShowStory(text, onClosed);
    });
    return;
  }
  box->CreateDialogue(text, std::move(onClosed));
}

void LevelScript::ShowStory(const char* resource, const std::string& chineseText, std::function<void()> onClosed) {
  // A scene that sets no Chinese text of its own reads the resource of the base name.
  ShowStory(chineseText.empty() ? LoadStoryText(resource) : StoryTextOrOwn(resource, chineseText), std::move(onClosed));
}

void LevelScript::ShowGuideArrow(int direction, float stopX) {
  eng::GameObject* root = hud();
  if (GuideTip.empty() || !root) return;
  eng::GameObject* arrow = world().Service<eng::Templates>().Instantiate(GuideTip.path, root);
  if (!arrow) return;
  if (auto* tip = arrow->GetComponent<game::GuideTip>()) tip->StartGuide(direction, stopX);
}

eng::GameObject* LevelScript::hud() {
  if (!mainUI) mainUI = world().Find(UIController::kRootName);
  return mainUI.get();
}

void LevelScript::SetHudShown(bool shown) {
  eng::GameObject* root = hud();
  if (!root) return;
  if (auto* canvas = root->GetComponent<eng::ui::Canvas>())
    canvas->SetEnabled(shown);
  else
    root->SetActive(shown);
}

PlayerController* LevelScript::playerController() const {
  return _player ? _player->GetComponent<PlayerController>() : nullptr;
}

void LevelScript::PausePlayerOnly(bool paused) {
  if (PlayerController* pc = playerController()) {
    if (paused)
      pc->OnPauseGame();
    else
      pc->OnResumeGame();
  }
}

eng::GameObject* LevelScript::Child(const char* path) const {
  eng::GameObject* found = gameObject().FindChild(path);
  if (!found) eng::log::Warn("{}: no child \"{}\"", Path(), path);
  return found;
}

}  // namespace game
