// The cage switch.
#include "mechanisms/switches/cage_switch.h"

#include "engine/content/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "mechanisms/switches/light_switches.h"
#include "services/event_service.h"
#include "services/events.h"
#include "services/game_manager.h"
#include "services/happenings.h"
#include "services/lang_text.h"
#include "services/memery_manager.h"
#include "services/mission_service.h"
#include "services/sence_manager.h"
#include "ui/tip_layer.h"

namespace game {
namespace {

// Opens a survivor's cage as a chain of callbacks. OnUpdate waits for the solved puzzle and for
// the bar's reach, then calls OpenGear once. Normally the game pauses, the opened cage leads to
// ShowDialog, and the story hook's close callback leads to ShowDialogOver and the reward; with
// notPause the gold is paid at once and no dialogue follows. All cage switches share one hook,
// kept in a function-local static that is empty until set.
StoryDialogueHook& Hook() {
  static StoryDialogueHook hook;
  return hook;
}

void Pause() {
  if (GameManager* gm = GameManager::Instance()) gm->PauseGame();
}
void Resume() {
  if (GameManager* gm = GameManager::Instance()) gm->ResumeGame();
}

}  // namespace

void SetStoryDialogueHook(StoryDialogueHook hook) { Hook() = std::move(hook); }

void GearCageOnOff::Describe(eng::Type<GearCageOnOff>& type) {
  type.Needs<ICagePuzzle>()
      .Field("openBar", &GearCageOnOff::openBar)
      .Field("isOpened", &GearCageOnOff::isOpened)
      .Field("gsc", &GearCageOnOff::gsc)
      .Field("goldNum", &GearCageOnOff::goldNum)
      .Field("mainMissionId", &GearCageOnOff::mainMissionId)
      .Field("luckyPlayer", &GearCageOnOff::luckyPlayer)
      .Field("notPause", &GearCageOnOff::notPause)
      .Field("tipUi", &GearCageOnOff::tipUi)
      .Field("onSp", &GearCageOnOff::onSp)
      .Action("OpenGear", &GearCageOnOff::OpenGear)
      .Action("LuckyPlayerRun", &GearCageOnOff::LuckyPlayerRun)
      .Action("ShowDialog", &GearCageOnOff::ShowDialog)
      .Action("ShowDialogOver", &GearCageOnOff::ShowDialogOver)
      .Action("ShowGiveAward", &GearCageOnOff::ShowGiveAward);
}

ICagePuzzle* GearCageOnOff::Puzzle() const { return gsc ? gsc->GetComponent<ICagePuzzle>() : nullptr; }

// Gives null when gsc, the puzzle, its cage object or the component is absent, so callers test a
// single pointer.
SurvivorCage* GearCageOnOff::Cage() const {
  ICagePuzzle* puzzle = Puzzle();
  eng::GameObject* cage = puzzle ? puzzle->SurvivorCageObject() : nullptr;
  return cage ? cage->GetComponent<SurvivorCage>() : nullptr;
}

// With mainMissionId 24, a current mission of 25 counts as freed and 24 does not. An id of 0 marks
// a cage outside the story, which is never taken as freed.
bool GearCageOnOff::FreedBefore() const {
  // Main missions run in order, so a current one past the cage's was reached by opening it.
  return mainMissionId > 0 && MemeryManager::Instance().memeryData.curMissionId > mainMissionId;
}

void GearCageOnOff::OnStart() {
  if (!FreedBefore()) return;
  // Makes OnUpdate return at once, so the gold cannot be earned again on a later visit.
  isOpened = true;
  if (openBar) openBar->gameObject().SetActive(false);
  if (ICagePuzzle* puzzle = Puzzle())
    if (eng::GameObject* cage = puzzle->SurvivorCageObject()) world().Destroy(cage);
  LuckyPlayerRun();
}

void GearCageOnOff::OnUpdate() {
  if (isOpened || !openBar) return;
  ICagePuzzle* puzzle = Puzzle();
  if (!puzzle || !puzzle->IsPuzzleSolved()) {
    if (openBar->gameObject().activeSelf()) openBar->gameObject().SetActive(false);
    return;
  }
  if (!openBar->WatchReach()) return;
  // Set before OpenGear, since the cage opens over several frames and OnUpdate would otherwise
  // start it again.
  isOpened = true;
  OpenGear();
}

void GearCageOnOff::AddGold() {
  MemeryManager& memory = MemeryManager::Instance();
  // Without player data no gold is added, but the gold event is still published.
  if (memory.memeryData.player) memory.memeryData.player->Gold.Add(goldNum);
  EventService::Instance().GetEvent<UIGoldEvent>().Publish();
}

void GearCageOnOff::OpenGear() {
  SurvivorCage* cage = Cage();
  // The callback may run after the switch is destroyed; the Ref then tests false and the call is
  // dropped.
  eng::Ref<GearCageOnOff> self(this);
  if (notPause) {
    // This path never reaches ShowGiveAward, so the gold is added here and no tip appears.
    AddGold();
    if (cage)
      cage->OpenCage([self] { if (self) self->LuckyPlayerRun(); });
    return;
  }
  Pause();
  if (cage)
    cage->OpenCage([self] { if (self) self->ShowDialog(); });
  else
    eng::log::Error("{}: the cage is missing; the survivor stays", Path());
}

void GearCageOnOff::LuckyPlayerRun() {
  if (luckyPlayer) luckyPlayer->SetActive(false);
}

void GearCageOnOff::ShowDialog() {
  // Only missions 24 and 25 have a story. For other cages the pointer stays null, no happening is
  // raised, and the code falls through to the reward.
  const char* story = nullptr;
  if (mainMissionId == 25) story = "Dialog_Text/Level_31/story1";
  else if (mainMissionId == 24) story = "Dialog_Text/Level_29/story1";
  if (story) MissionService::RaiseFor(happening::kCageOpened, mainMissionId);
  eng::Ref<GearCageOnOff> self(this);
  // The hook is tested first because calling an empty std::function throws. When it returns false,
  // the survivor still leaves and the reward still resumes the game.
  if (story && Hook() && Hook()(story, [self] { if (self) self->ShowDialogOver(); })) return;
  if (story) eng::log::Error("{}: no dialogue box took '{}'", Path(), story);
  LuckyPlayerRun();
  ShowGiveAward();
}

void GearCageOnOff::ShowDialogOver() {
  LuckyPlayerRun();
  Resume();
  ShowGiveAward();
  if (mainMissionId == 25) MissionService::CompleteSide(kSideMission);
  else if (mainMissionId == 24) MissionService::AcceptSide(kSideMission);
}

void GearCageOnOff::ShowGiveAward() {
  // With goldNum at 0 or below there is neither gold nor tip, yet the Resume at the end still
  // runs, which ends the pause for cages without a dialogue.
  if (goldNum > 0) {
    const std::string amount = std::to_string(goldNum);
    const std::string words = LangText{"\n金币 X " + amount, "\nGold X " + amount, "\n金幣 X " + amount}.CurrentOrEmpty();
    // Paid before the tip is built, so a template that cannot be created costs the player only the
    // message.
    AddGold();
    if (!tipUi.empty())
      if (eng::GameObject* pop = world().Service<eng::Templates>().Instantiate(tipUi.path))
        if (auto* layer = pop->GetComponent<TipLayer>()) layer->InitText(words);
  }
  Resume();
}

}  // namespace game
