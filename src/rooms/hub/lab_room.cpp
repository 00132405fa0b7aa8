// The doctor's story table, quiz button and follow-ups.
#include "rooms/hub/lab_room.h"

#include "engine/content/templates.h"
#include "engine/core/call.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "puzzles/quiz/guess_panel.h"
#include "rooms/defence/lab_room_spawner.h"
#include "rooms/hub/hub_interfaces.h"
#include "services/config_manager.h"
#include "services/memery_manager.h"
#include "services/mission_service.h"
#include "services/sence_manager.h"
#include "ui/tip_layer.h"

#include <fmt/format.h>

namespace game {
namespace {

// The mission is looked up when the tip is due, which may be seconds after it was queued; if it is
// absent, nothing shows.
void ShowTip(int id) {
  if (const SysMission* sm = MissionService::Side(id)) SenceManager::Instance()->ShowSysTip(*sm);
}

// Gives an empty string for an unknown item or one without a name, so the caller can join the
// results unchecked.
std::string NameOf(int itemId) {
  const Item* item = ConfigManager::Instance()->tables().FindItem(itemId);
  return item ? MissionService::ItemName(*item).value_or(std::string()) : std::string();
}

}  // namespace

// "btnGame" fills the inherited `btnShop`, so the hub's ShowButtons shows and hides the quiz
// button without knowing about the quiz.
void LabRoom::Describe(eng::Type<LabRoom>& type) {
  type.Base<HubRoom>()
      .Field("guessPanel", &LabRoom::guessPanel)
      .Field("btnGame", &HubRoom::btnShop)
      .Action("ShowRacePanel", &LabRoom::ShowRacePanel)
      .Action("AcceptNext", &LabRoom::AcceptNext)
      .Action("EscortOnLeaving", &LabRoom::EscortOnLeaving)
      .Action("DefenceAwardOnLeaving", &LabRoom::DefenceAwardOnLeaving);
}

bool LabRoom::CheckShowGame() const {
  return QuizHasQuestions(MemeryManager::Instance().memeryData, ConfigManager::Instance()->tables().guessItems);
}

// Called from each ShowButtons, so the quiz button's state is worked out again whenever the
// buttons change.
void LabRoom::ButtonsShown() {
  if (btnShop)
    if (auto* button = btnShop->GetComponent<eng::ui::Button>()) button->interactable = CheckShowGame();
}

// Checks for open questions again at the press, because the button's state dates from the last
// ShowButtons and the quiz may have been played since.
void LabRoom::ShowRacePanel() {
  if (isShowWord || !CheckShowGame() || world().FindObjectOfType<GuessPanel>()) return;
  if (guessPanel.empty() || !world().Service<eng::Templates>().Instantiate(guessPanel.path))
    eng::log::Error("{}: no quiz panel \"{}\" to open", Path(), guessPanel.path);
}

void LabRoom::NoRow(const MainMission& mission) {
  const SysMission* fish = MissionService::Side(kFishMission);
  // Needs a count of exactly 2 and status 0; a count of 1 or 3 gets the plain buttons. The lock
  // set by ShowStory stays on until the dialogue ends.
  if (fish && fish->missionNum == kFishToldCount && fish->missionStatus == 0) {
    ShowButtons(false, false, false);
    Tell(kFishStory, std::string(), End::Over);
    return;
  }
  HubRoom::NoRow(mission);
}

void LabRoom::AcceptNext(int id) {
  if (MissionService::Side(id)) return;
  MissionService::AcceptSide(id, MissionTip::Quiet);
  // The earlier follow-up is moved into the new one, not replaced, so both tips show. The delay
  // runs from leaving, even if there was no first tip.
  std::function<void()> first = std::move(sysCallAction);
  eng::World* w = &world();
  sysCallAction = [first = std::move(first), w, id] {
    if (first) first();
    w->scheduler().FreeDelayedCall(kNextAcceptSeconds, [id] { ShowTip(id); });
  };
}

// Waits 3 seconds when a follow-up is queued, so that tips at 0 and 1 second come before the
// completions; otherwise 0.2 seconds. The callback uses nothing of the room, which is gone by
// then.
void LabRoom::Leaving() {
  world().scheduler().FreeDelayedCall(sysCallAction ? kCompleteAfterCall : kCompleteAfter, [] { ShowSysMissionTip(); });
}

void LabRoom::ShowSysMissionTip() {
  for (int id : {17, 22, 44, kFishMission}) ShowCompleteMissionTip(id);
}

void LabRoom::ShowCompleteMissionTip(int missionId) {
  const SysMission* sm = MissionService::Side(missionId);
  // Mission 45 is held back until its count reaches 2, the point where its story is told; the
  // other missions have no such threshold.
  if (!sm || (missionId == kFishMission && sm->missionNum < kFishToldCount)) return;
  // A mission at count 3 and status 1 only repeats its tip. Every other combination goes to
  // CompleteSide.
  if (sm->missionNum == kDoneAgainCount && sm->missionStatus == 1) ShowTip(missionId);
  else MissionService::CompleteSide(missionId);
}

// Keeps an earlier follow-up and runs it first. The defence is looked up only on leaving, through
// the world, since the room no longer exists then.
void LabRoom::DefenceAwardOnLeaving() {
  eng::World* w = &world();
  std::function<void()> first = std::move(sysCallAction);
  sysCallAction = [w, first = std::move(first)] {
    if (first) first();
    if (auto* defence = w->FindObjectOfType<LabRoomSpawner>()) defence->ShowDwAwardWord();
    else eng::log::Error("the laboratory has no defence to give its award");
  };
}

// Gathers all it needs while the room still lives: the level's objects as Refs, which are tested
// on use, and the tip's path as a copy. It replaces an earlier follow-up, so a step that must be
// kept has to chain after it, as AcceptNext does.
void LabRoom::EscortOnLeaving() {
  eng::Ref<LabRoom> self(this);
  eng::World* w = &world();
  IHubRoomScene* scene = Scene();
  eng::GameObject* script = scene ? &scene->SceneObject() : nullptr;
  eng::GameObject* office = script ? script->FindChild(kOfficeGroup) : nullptr;
  const eng::TemplatePath tip = tipLayer;
  sysCallAction = [w, script = eng::Ref<eng::GameObject>(script), office = eng::Ref<eng::GameObject>(office), tip] {
    if (office) office->SetActive(false);
    MissionService::Grant(kEscortBandages, kEscortBandageCount);
    // The quantity is set after the add, so the pass ends at 1 however many were held before.
    if (PlayerBagItemSave* pass = MissionService::AddToBag(kEscortPass, 1)) pass->Qty.Set(1);
    // The level's escort start follows the pop-up; without one it follows at once.
    auto go = [script] {
      if (!script) {
        eng::log::Error("the laboratory has no level script for its escort start");
        return;
      }
      // The level script is reached by an action name, so the name in `kEscortStart` must match
      // one that the script registers.
      eng::Call call;
      call.target = script;
      call.action = kEscortStart;
      call.Invoke();
    };
    eng::GameObject* popUp = tip.empty() ? nullptr : w->Service<eng::Templates>().Instantiate(tip.path);
    auto* layer = popUp ? popUp->GetComponent<TipLayer>() : nullptr;
    // Without a pop-up nobody could close it and start the escort, so the start runs directly.
    if (!layer) {
      go();
      return;
    }
    std::string text = NameOf(kEscortBandages);
    text += fmt::format(" X {}\n", kEscortBandageCount) + NameOf(kEscortPass);
    layer->InitText(text);
    // Handing over the start here makes the escort wait for the pop-up instead of running behind
    // it.
    layer->callAction = go;
  };
}

}  // namespace game
