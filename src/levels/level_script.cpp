/*
 * Runs the start of a level and the story steps its rows ask for. OnEnable puts the camera where
 * the hero will appear; OnStart then builds him, settles lamp, clock and music, and applies the
 * mission rows. Nearly everything after that works through _player, which PlacePlayer sets and
 * which stays null when no hero could be built, so the methods test it and do nothing without him.
 * Positions come from the scene change's marker, the remembered position or the scene's default
 * markers, and only x and y are taken from them when something is moved.
 */
#include "levels/level_script.h"

#include "engine/content/scenes.h"
#include "engine/content/templates.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/camera_follow.h"
#include "engine/ui/canvas.h"
#include "mechanisms/exits/arrival.h"
#include "player/pet/pet_control_switch.h"
#include "player/player_controller.h"
#include "services/destination.h"
#include "services/event_service.h"
#include "services/events.h"
#include "services/game_manager.h"
#include "services/memery_manager.h"
#include "services/sence_manager.h"
#include "services/sound_manager.h"
#include "ui/guides/guide_tip.h"
#include "ui/ui_controller.h"
#include "world/camera/camer_ctrol_move.h"
#include "world/daynight/day_time_manager.h"

namespace game {
namespace {

// StopRandomBoxes reaches its receivers by this string alone, so it must match the action name
// they answer to.
constexpr const char* kStopBoxesAction = "StopShowBox";

// The origin stands for "no position", so a place remembered at exactly (0, 0, 0) counts as
// unknown.
bool IsSet(eng::Vec3 p) { return p != eng::Vec3(0, 0, 0); }

}  // namespace

void NamedSteps::Describe(eng::Type<NamedSteps>& type) {
  type.Field("name", &NamedSteps::name).Field("run", &NamedSteps::run);
}

void LevelScript::Describe(eng::Type<LevelScript>& type) {
  type.Implements<ILevelScriptRoot>();
  type.Base<BaseNet>()
      .Field("playerPoolName", &LevelScript::playerPoolName)
      .Field("isDebug", &LevelScript::isDebug)
      .Field("mainUI", &LevelScript::mainUI)
      .Field("GuideTip", &LevelScript::GuideTip)
      .Field("playerTemplate", &LevelScript::playerTemplate)
      .Field("missionMap", &LevelScript::missionMap)
      .Field("beforeStart", &LevelScript::beforeStart)
      .Field("opening", &LevelScript::opening)
      .Field("lists", &LevelScript::lists)
      .Action("Run", &LevelScript::Run)
      .Field("enteredFrom", &LevelScript::enteredFrom);
}

void LevelScript::OnEnable() {
  // No hero exists yet, so the camera is placed from the scene change's data and the markers, not
  // from _player.
  CameraStep();
}

void LevelScript::OnStart() {
  // These rows may set the hour, which SetClockAndLamp reads further down.
  StartRows(*this, beforeStart);
  const LevelStyle style = Style();
  PlacePlayer(StartPosition());
  // Must follow PlacePlayer, which sets _player, and precede RememberReturnPosition and
  // ShowMapName, which use the hero's final position.
  StoryPlacement();
  if (style.form == LevelForm::Indoor) SetPlayerLamp(false);
  RememberReturnPosition();
  FollowPlayer();
  EventService::Instance().GetEvent<ControlPlayerEvent>().Publish("PlayerAlive");
  SetClockAndLamp();
  PlayMusic();
  InitMapByStatus();
  // The level's own code runs before the opening rows and gets the mission record by reference, so
  // those rows see what it changed.
  Opening(MemeryManager::Instance().GetCurMainMission());
  StartRows(*this, opening);
  if (_player) ShowMapName(_player->transform().position());
}

// The result points into this level's own vectors, so it holds only while those are neither
// changed nor destroyed. Named lists carry no mission span, as Run can start them during any
// mission.
std::vector<StepList> LevelScript::StepLists() const {
  std::vector<StepList> out;
  for (const MapRow& row : missionMap) out.push_back({&row.run, SingleMission(row.mission)});
  for (const auto* rows : {&beforeStart, &opening})
    for (const StepRow& row : *rows) out.push_back({&row.run, SingleMission(row.when.mission)});
  for (const NamedSteps& list : lists) out.push_back({&list.run, std::nullopt});
  return out;
}

void LevelScript::StepHero(eng::GameObject* at, bool camera, std::optional<bool> shown) {
  if (!_player) return;
  // Visibility is settled before the test of `at`, so a step without a place can still show or
  // hide the hero.
  if (shown) _player->SetActive(*shown);
  if (!at) return;
  const eng::Vec3 to = at->transform().position();
  // Keeps each object's own z, so hero and camera stay at their depths.
  auto place = [to](eng::GameObject& o) {
    o.transform().SetPosition(eng::Vec3(to.x, to.y, o.transform().position().z));
  };
  place(*_player);
  if (auto* main = camera ? world().FindObjectOfType<eng::Camera>() : nullptr) place(main->gameObject());
}

void LevelScript::Run(std::string name) {
  // The first list with the name wins; a second one of the same name is never started.
  for (const NamedSteps& list : lists)
    if (list.name == name) {
      StartRoutine(RunSteps(*this, list.run));
      return;
    }
  eng::log::Error("{}: no list of steps '{}'", Path(), name);
}

eng::Vec3 LevelScript::StartPosition() const {
  const SenceManager* scenes = SenceManager::Instance();
  // Without a scene manager the direction of travel is unknown, and the hero starts at the entry.
  return !scenes || scenes->travel().goNext ? EntryPosition() : BackPosition();
}

std::optional<eng::Vec3> LevelScript::ArrivedAt() const {
  const SenceManager* scenes = SenceManager::Instance();
  if (!scenes) return std::nullopt;
  // The change that brought the hero names its marker: its place in this scene's file, indexed
  // when the scene loaded. A change naming none (a menu's, the game-over layer's) leaves the
  // position remembered for the scene (the continue save's, or where the hero last came in).
  const Destination& to = scenes->travel();
  // The destination counts only when it names this scene. A marker that can't be found is no error
  // here: the remembered position is tried next.
  if (to.scene == Style().scene && !to.arrival.empty())
    if (auto at = MarkerPosition(to.scene, to.arrival)) return at;
  if (const eng::Vec3 remembered = scenes->GetPlayerPos(Style().scene); IsSet(remembered)) return remembered;
  return std::nullopt;
}

eng::Vec3 LevelScript::EntryPosition() const {
  if (auto at = LiveMarker(world(), kEntryMarker)) return *at;
  eng::log::Error("{}: the scene has no arrival marker '{}'", Path(), kEntryMarker);
  return eng::Vec3(0);
}

eng::Vec3 LevelScript::BackPosition() const {
  if (auto at = LiveMarker(world(), kBackMarker)) return *at;
  return EntryPosition();
}

void LevelScript::InitMapByStatus() {
  const MainMission& mission = MemeryManager::Instance().GetCurMainMission();
  for (const MapRow& row : missionMap) {
    // Each row is judged when its turn comes, and every row that holds is applied, not just the
    // first. Within a row hiding follows showing, so an object in both lists ends hidden.
    if (!row.Holds(mission.missionId, mission.missionStatus)) continue;
    for (const auto& go : row.show) SetShown(go.get(), true);
    for (const auto& go : row.hide) SetShown(go.get(), false);
    for (const auto& go : row.produce) SetProducing(go.get(), true);
    for (const auto& go : row.stopProducing) SetProducing(go.get(), false);
    if (row.stopRandomBoxes) StopRandomBoxes();
    if (row.petDog) BringPetDog();
    // Started, not awaited: the next row is applied without waiting for these steps to end, so the
    // steps of several rows can overlap.
    if (!row.run.empty()) StartRoutine(RunSteps(*this, row.run));
  }
}

void LevelScript::CameraStep() {
  auto* camera = world().FindObjectOfType<eng::Camera>();
  const SenceManager* scenes = SenceManager::Instance();
  if (!camera || !scenes) return;
  eng::Transform& at = camera->transform();
  // With no known arrival, the direction of travel picks the marker, as in the base StartPosition.
  const eng::Vec3 start = ArrivedAt().value_or(scenes->travel().goNext ? EntryPosition() : BackPosition());
  at.SetPosition(eng::Vec3(start.x, start.y, at.position().z));
}

void LevelScript::PlacePlayer(eng::Vec3 pos) {
  GameManager* manager = GameManager::Instance();
  if (!manager) {
    eng::log::Error("{}: no game manager to build the hero", Path());
    return;
  }
  // The manager's own template wins; the level's is handed over only when there is none, and
  // before GetPlayer needs it.
  if (manager->playerPreafab.empty()) manager->playerPreafab = playerTemplate;
  _player = manager->GetPlayer(pos);
  if (!_player) eng::log::Error("{}: the game manager built no hero", Path());
}

void LevelScript::StoryPlacement() {
  const GameManager* manager = GameManager::Instance();
  // Only story mode moves the hero to his arrival; in other modes he stays where PlacePlayer put
  // him.
  if (!_player || !manager || !manager->isStory) return;
  const auto arrived = ArrivedAt();
  if (!arrived) return;
  eng::Transform& at = _player->transform();
  at.SetPosition(eng::Vec3(arrived->x, arrived->y, at.position().z));
}

void LevelScript::RememberReturnPosition() {
  if (!_player) return;
  if (SenceManager* scenes = SenceManager::Instance())
    scenes->UpdateBackPos(world().Service<eng::Scenes>().current(), _player->transform().position());
}

void LevelScript::FollowPlayer() {
  if (!_player) return;
  auto* follow = world().FindObjectOfType<eng::CameraFollow>();
  if (!follow) return;
  // Nothing left of an earlier camera move may pull the camera off the hero.
  follow->StopAllRoutines();
  follow->AddCameraTarget(*_player, 1, 1, 0, {0, 0});
}

void LevelScript::AllowControlChange() {
  // Undoes the flag that BringPetDog sets. Levels call this after the base start, so that a petDog
  // row applied during it does not keep the controls locked.
  if (PlayerController* pc = playerController()) pc->showNoChangeControl = false;
}

void LevelScript::SetPlayerLamp(bool on) {
  if (PlayerController* pc = playerController(); pc && pc->playerLight) pc->playerLight->gameObject().SetActive(on);
}

void LevelScript::SetClockAndLamp() {
  const LevelForm form = Style().form;
  // Leaves before the clock is touched, so the level's own script finds both clock and lamp as
  // they were.
  if (form == LevelForm::Untouched) return;
  DayTimeManager* clock = DayTimeManager::Instance();
  if (!clock) return;
  if (form == LevelForm::Indoor) {
    clock->StopClock();
    return;
  }
  clock->StartClock();
  if (form == LevelForm::UnderTrees) return;
  // The dark hours wrap past midnight, hence "or": the lamp is on at 7, off at 8 and at 17, and on
  // again at 18.
  SetPlayerLamp(clock->curHour <= kLastDarkHour || clock->curHour >= kFirstNightHour);
}

void LevelScript::PlayMusic() {
  if (const char* music = Style().music)
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayBGaudio(music);
}

void LevelScript::StopRandomBoxes() { world().Broadcast(kStopBoxesAction); }

void LevelScript::BringPetDog(std::optional<float> besideX) {
  PlayerController* pc = playerController();
  if (!pc) return;
  // Set even when the hero has no pet component. A controller was found, so _player is not null
  // below.
  pc->showNoChangeControl = true;
  auto* pet = _player->GetComponent<PetControlSwitch>();
  if (!pet) return;
  pet->ShowPetDog();
  if (!besideX || !pet->dog) return;
  eng::Transform& at = pet->dog->transform();
  // Only x follows the hero: with him at 10 and besideX 2 the dog stands at 12, at its own height
  // and depth.
  at.SetPosition(eng::Vec3(_player->transform().position().x + *besideX, at.position().y, at.position().z));
}

eng::Routine LevelScript::Pan(float seconds, eng::Vec3 to) {
  eng::Signal there;
  if (CamerCtrolMove* camera = CamerCtrolMove::Main()) {
    // The callback holds its own copy of the signal, so it does not refer to this routine's
    // locals.
    camera->MoveTo(seconds, to, [there] { there.Fire(); }, nullptr);
  } else {
    eng::log::Error("{}: no camera pan beside the main camera", Path());
    // Fired by hand, since no camera will do it; otherwise the awaiting story would wait forever.
    there.Fire();
  }
  co_await there;
}

eng::Routine LevelScript::PanBack(float seconds) {
  eng::Signal back;
  CamerCtrolMove* camera = CamerCtrolMove::Main();
  // Needs the hero as well as the camera, because the move ends on him; lacking either, the signal
  // is fired at once, as in Pan.
  if (camera && _player) {
    camera->MoveBackTo(seconds, *_player, [back] { back.Fire(); });
  } else {
    eng::log::Error("{}: no camera pan or no hero to lead the camera back to", Path());
    back.Fire();
  }
  co_await back;
}

void LevelScript::ShowGuideArrow(int direction, float stopX) {
  eng::GameObject* root = hud();
  if (GuideTip.empty() || !root) return;
  eng::GameObject* arrow = world().Service<eng::Templates>().Instantiate(GuideTip.path, root);
  if (!arrow) return;
  // The namespace is spelled out because inside this class plain GuideTip means the template
  // field, not the component.
  if (auto* tip = arrow->GetComponent<game::GuideTip>()) tip->StartGuide(direction, stopX);
}

eng::GameObject* LevelScript::hud() {
  // A found root is kept for later calls; a failed search is not, so the next call looks again.
  if (!mainUI) mainUI = world().Find(UIController::kRootName);
  return mainUI.get();
}

void LevelScript::PauseGame() {
  if (GameManager* manager = GameManager::Instance()) manager->PauseGame();
}

void LevelScript::ResumeGame() {
  if (GameManager* manager = GameManager::Instance()) manager->ResumeGame();
}

UIController* LevelScript::hudController() { return hud() ? hud()->GetComponent<UIController>() : nullptr; }

void LevelScript::SetHudShown(bool shown) {
  eng::GameObject* root = hud();
  if (!root) return;
  // Switching only the canvas leaves the root object active; a root without a canvas is
  // deactivated as a whole.
  if (auto* canvas = root->GetComponent<eng::ui::Canvas>())
    canvas->SetEnabled(shown);
  else
    root->SetActive(shown);
}

PlayerController* LevelScript::playerController() const {
  // Null before PlacePlayer has run or when it failed, so callers test the result.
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

}  // namespace game
