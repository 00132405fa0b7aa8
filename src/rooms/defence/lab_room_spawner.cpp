// The laboratory defence: its clock, its three sides, its end and its award.
#include "rooms/defence/lab_room_spawner.h"

#include "engine/content/pool.h"
#include "engine/content/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "mechanisms/hold/gear_open_bar.h"
#include "rooms/defence/defence_waves.h"
#include "rooms/defence/lab_defence_time.h"
#include "rooms/hub/gear_dr_w.h"
#include "services/config_manager.h"
#include "services/destination.h"
#include "services/game_manager.h"
#include "services/mission_service.h"
#include "services/records/memery_records.h"
#include "services/sence_manager.h"
#include "services/sound_manager.h"
#include "story/game_dialog.h"
#include "ui/game_over_layer.h"
#include "ui/tip_layer.h"
#include "world/daynight/light_effects.h"

namespace game {
namespace {

// Describe registers the generators under these names and the Start methods launch them by the
// same ones, so both sides must use the constants.
constexpr const char* kLeftRoutine = "GeneratorEnemyLeft";
constexpr const char* kRightRoutine = "GeneratorEnemyRight";
constexpr const char* kUpRoutine = "GeneratorEnemyUp";

void PauseGame() {
  if (GameManager* manager = GameManager::Instance()) manager->PauseGame();
}

void ResumeGame() {
  if (GameManager* manager = GameManager::Instance()) manager->ResumeGame();
}

void Music(const char* name) {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayBGaudio(name);
}

// The empty second argument means nothing here follows the dialogue's end.
void Say(const std::string& chineseResource) {
  if (auto* box = GameDialog::share()) box->CreateDialogue(LoadStoryText(chineseResource), {});
  else eng::log::Error("the laboratory has no dialogue box for \"{}\"", chineseResource);
}

// An unknown item, or one without a name, gives an empty string, so the award text can still be
// put together.
std::string NameOf(int itemId) {
  const Item* item = ConfigManager::Instance()->tables().FindItem(itemId);
  return item ? MissionService::ItemName(*item).value_or(std::string()) : std::string();
}

// An id without a side mission entry shows nothing.
void ShowTip(int id) {
  if (const SysMission* sm = MissionService::Side(id)) SenceManager::Instance()->ShowSysTip(*sm);
}

}  // namespace

void LabRoomSpawner::Describe(eng::Type<LabRoomSpawner>& type) {
  type.Implements<IDefenceMission>();
  type.Base<BaseNet>()
      .Required("jingbaoLing", &LabRoomSpawner::jingbaoLing)
      .Field("allTime", &LabRoomSpawner::allTime)
      .Required("upMachine", &LabRoomSpawner::upMachine)
      .Required("downMachine", &LabRoomSpawner::downMachine)
      .Required("leftTransform", &LabRoomSpawner::leftTransform)
      .Required("rightTransform", &LabRoomSpawner::rightTransform)
      .Required("upTransform", &LabRoomSpawner::upTransform)
      .Field("leftEnemyPoolNames1", &LabRoomSpawner::leftEnemyPoolNames1)
      .Field("leftEnemyPoolNames2", &LabRoomSpawner::leftEnemyPoolNames2)
      .Field("enemyLeftDelay1", &LabRoomSpawner::enemyLeftDelay1)
      .Field("enemyLeftDelay2", &LabRoomSpawner::enemyLeftDelay2)
      .Field("leftStageTime", &LabRoomSpawner::leftStageTime)
      .Field("rightEnemyPoolNames1", &LabRoomSpawner::rightEnemyPoolNames1)
      .Field("rightEnemyPoolNames2", &LabRoomSpawner::rightEnemyPoolNames2)
      .Field("enemyRightDelay1", &LabRoomSpawner::enemyRightDelay1)
      .Field("enemyRightDelay2", &LabRoomSpawner::enemyRightDelay2)
      .Field("rightStageTime", &LabRoomSpawner::rightStageTime)
      .Field("upEnemyPoolNames", &LabRoomSpawner::upEnemyPoolNames)
      .Field("maxEachEnemy", &LabRoomSpawner::maxEachEnemy)
      .Field("enemyUpDelay", &LabRoomSpawner::enemyUpDelay)
      .Field("startLeftTime", &LabRoomSpawner::startLeftTime)
      .Field("startRightTime", &LabRoomSpawner::startRightTime)
      .Field("startUpTime", &LabRoomSpawner::startUpTime)
      .Field("startShowWordTime", &LabRoomSpawner::startShowWordTime)
      .Field("wordAsset", &LabRoomSpawner::wordAsset)
      .Field("story33", &LabRoomSpawner::story33)
      .Required("tipLayer", &LabRoomSpawner::tipLayer)
      .Required("labTime", &LabRoomSpawner::labTime)
      .Required("fadianshiDoor", &LabRoomSpawner::fadianshiDoor)
      .Action("ReTry", &LabRoomSpawner::ReTry)
      .Action("RestartMission", &LabRoomSpawner::RestartMission)
      .Action("ShowMissionOver", &LabRoomSpawner::ShowMissionOver)
      .Action("ShowDwAwardWord", &LabRoomSpawner::ShowDwAwardWord)
      .Action("StopAll", &LabRoomSpawner::StopAll)
      .Routine(kLeftRoutine, &LabRoomSpawner::GeneratorEnemyLeft)
      .Routine(kRightRoutine, &LabRoomSpawner::GeneratorEnemyRight)
      .Routine(kUpRoutine, &LabRoomSpawner::GeneratorEnemyUp);
}

// Accepts null, so callers can pass an unset reference or a failed FindChild straight in.
void LabRoomSpawner::SetShown(eng::GameObject* o, bool shown) {
  if (o) o->SetActive(shown);
}

// The machines stay hidden until RestartMission shows them.
void LabRoomSpawner::OnStart() { ShowMachines(false); }

void LabRoomSpawner::ShowMachines(bool shown) {
  SetShown(upMachine.get(), shown);
  SetShown(downMachine.get(), shown);
}

GearDrW* LabRoomSpawner::Doctor() { return world().FindObjectOfType<GearDrW>(); }

std::vector<LibLightEffect*> LabRoomSpawner::Lamps() {
  eng::GameObject* group = gameObject().FindChild(kLampsPath);
  return group ? group->GetComponentsInChildren<LibLightEffect>(true) : std::vector<LibLightEffect*>{};
}

void LabRoomSpawner::BlinkLamps(bool on) {
  for (LibLightEffect* lamp : Lamps()) on ? lamp->StartBlink() : lamp->StopBlink();
}

// Seconds since RestartMission; the start times, the stage times and allTime are all compared with
// this value.
float LabRoomSpawner::MissionTime() const { return static_cast<float>(world().time().time - startTime); }

void LabRoomSpawner::ReTry() { LoadMemeryData(); }

// A lost machine leaves the game paused through GuardedObject::Fall, so the pause is lifted before
// the laboratory is entered again.
void LabRoomSpawner::LoadNetOverCall() {
  ResumeGame();
  GoTo(world(), {kScene, ""});
}

// Sets up a whole run: flags cleared, machines restored, clock taken, pool limits set, countdown
// and alarm started. The flags must be cleared, or a second run would start no side and speak no
// words, since OnUpdate takes each of them as already done.
void LabRoomSpawner::RestartMission() {
  isShowWord = isStartLeft = isStartRight = isStartUp = isStart = false;
  isOver = false;  // a second run in one scene load ends by time as the first did
  ShowMachines(true);
  // Init gives back full health and sets isGood, which a fall or ShowMissionOver has cleared;
  // without it a machine would take no damage in the new run.
  for (const auto* machine : {&upMachine, &downMachine})
    if (*machine)
      if (auto* m = (*machine)->GetComponent<LabMachine>()) m->Init();
  isStart = true;
  // Taken in the same call that sets isStart, so OnUpdate cannot measure the new run from an old
  // start.
  startTime = world().time().time;
  // Set before any side can start, so the limit holds from the first enemy on.
  LimitPools(maxEachEnemy);
  if (GearDrW* doctor = Doctor()) {
    doctor->Mending(true);
    if (doctor->openBar) doctor->openBar->gameObject().SetActive(false);
  }
  SetShown(gameObject().FindChild(kOfficeGroup), false);
  BlinkLamps(false);
  // A countdown still present from an earlier run is used again and only reset by Init; StopAll
  // clears the handle, so after it a new one is made.
  if (!_labTime) _labTime = eng::Ref<eng::GameObject>(world().Service<eng::Templates>().Instantiate(labTime.path));
  if (auto* countdown = _labTime ? _labTime->GetComponent<LabDefenceTime>() : nullptr) countdown->Init(allTime);
  else eng::log::Error("{}: \"{}\" gives no countdown", Path(), labTime.path);
  ResumeGame();
  Music(kDefenceMusic);
  if (SoundManager* sound = SoundManager::Instance(); sound && jingbaoLing) sound->PlayLabJingBao(*jingbaoLing);
}

// Each side and the words start once, on the first frame past their own time, guarded by their
// flags. The tests are separate, so after a long frame several can start together.
void LabRoomSpawner::OnUpdate() {
  // Not held by the game pause: the clock goes on under the words.
  if (!isStart) return;
  const float t = MissionTime();
  if (!isStartLeft && t > startLeftTime) StartLeft();
  if (!isStartRight && t > startRightTime) StartRight();
  if (!isStartUp && t > startUpTime) StartUp();
  if (!isShowWord && t > startShowWordTime) {
    isShowWord = true;
    ShowUpWord();
  }
  // A hero fallen before the time is up has lost: no end while his game-over layer is open, as
  // it goes back to the last save point.
  if (!isOver && t > allTime && !world().FindObjectOfType<GameOverLayer>()) {
    // isStart goes down before ShowMissionOver, so the next frame returns at the top and the end
    // cannot run twice.
    isStart = false;
    isOver = true;
    ShowMissionOver();
  }
}

// The flag goes up first, as OnUpdate tests it each frame and would otherwise start another
// generator.
void LabRoomSpawner::StartLeft() {
  isStartLeft = true;
  StartRoutine(kLeftRoutine);
}

void LabRoomSpawner::StartRight() {
  isStartRight = true;
  StartRoutine(kRightRoutine);
}

// The upper side also announces itself, with blinking lamps and a sound. The blinking outlasts
// StopAll and ends in ShowDwAwardWord or at the next RestartMission.
void LabRoomSpawner::StartUp() {
  isStartUp = true;
  StartRoutine(kUpRoutine);
  BlinkLamps(true);
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayAudio2dEffect(kUpSound);
}

// While this pause lasts the generators go on, but Builder drops their enemies.
void LabRoomSpawner::ShowUpWord() {
  PauseGame();
  Say(wordAsset);
}

// The lists and the spawn point are pointers to this object's own members, so a Side must not
// outlive the spawner. Generate takes a fresh one for each step.
LabRoomSpawner::Side LabRoomSpawner::LeftSide() const {
  return {&leftEnemyPoolNames1, &leftEnemyPoolNames2, enemyLeftDelay1, enemyLeftDelay2, leftStageTime, &leftTransform};
}

LabRoomSpawner::Side LabRoomSpawner::RightSide() const {
  return {&rightEnemyPoolNames1, &rightEnemyPoolNames2, enemyRightDelay1, enemyRightDelay2, rightStageTime,
          &rightTransform};
}

eng::Routine LabRoomSpawner::GeneratorEnemyLeft() { return Generate(true); }
eng::Routine LabRoomSpawner::GeneratorEnemyRight() { return Generate(false); }

// The loop has no end of its own; StopAll ends it through StopAllRoutines. Each delay is drawn
// between the vector's x and y.
eng::Routine LabRoomSpawner::Generate(bool left) {
  for (;;) {
    // The step's delay and list both follow the mission time at its start.
    const float diffTime = MissionTime();
    const Side side = left ? LeftSide() : RightSide();
    const eng::Vec2 delay = diffTime < side.stageTime ? side.delay1 : side.delay2;
    co_await eng::Seconds(world().random().Range(delay.x, delay.y));
    // The time from the step's start is passed on, not read again after the wait. With a stage
    // time of 60, a step begun at 55 with a delay of 10 spawns at 65 and still draws from the
    // first list.
    left ? BuilderEnemyLeft(diffTime) : BuilderEnemyRight(diffTime);
  }
}

// This side has one list and one delay range for the whole run, so it needs no mission time.
eng::Routine LabRoomSpawner::GeneratorEnemyUp() {
  for (;;) {
    co_await eng::Seconds(world().random().Range(enemyUpDelay.x, enemyUpDelay.y));
    BuilderEnemyUp();
  }
}

// Makes the same stage test as Generate; a step begun exactly at the stage time already belongs to
// the second stage in both.
void LabRoomSpawner::BuilderEnemyLeft(float diffTime) {
  const Side side = LeftSide();
  Builder(diffTime < side.stageTime ? *side.first : *side.second, *side.at);
}

void LabRoomSpawner::BuilderEnemyRight(float diffTime) {
  const Side side = RightSide();
  Builder(diffTime < side.stageTime ? *side.first : *side.second, *side.at);
}

void LabRoomSpawner::BuilderEnemyUp() { Builder(upEnemyPoolNames, upTransform); }

// An enemy due during a pause is dropped, not postponed: its generator goes straight on to the
// next delay.
void LabRoomSpawner::Builder(const std::vector<std::string>& names, const eng::Ref<eng::GameObject>& at) {
  if (paused || !at) return;
  SpawnWaveEnemy(*this, names, *at);
}

// The mission is read once, before SetMission moves it on, because the save at the end depends on
// the same answer. When another mission is current, the defence is still cleared away but nothing
// is advanced, told or saved.
void LabRoomSpawner::ShowMissionOver() {
  const bool won = MissionService::CurrentId() == kDefenceMission;
  if (won) {
    MissionService::SetStatus(kDefenceMission, kDoneStatus);
    MissionService::SetMission(kNextMission);
    PauseGame();
    Say(story33);
  }
  // Undoes what RestartMission did to the doctor's bar, which was hidden for the length of the
  // defence.
  if (GearDrW* doctor = Doctor(); doctor && doctor->openBar) doctor->openBar->gameObject().SetActive(true);
  StopAll();
  if (SoundManager* sound = SoundManager::Instance(); sound && jingbaoLing) sound->StopLabJingBao(*jingbaoLing);
  Music(kCalmMusic);
  // With isGood false, BeAttack ignores further hits, so a machine cannot fall and fail the
  // mission after the defence has ended.
  for (LabMachine* machine : world().FindObjectsOfType<LabMachine>()) {
    machine->isGood = false;
    machine->gameObject().SetActive(false);
  }
  // Only the range of the blink delays changes here; the lamps are neither started nor stopped.
  for (LibLightEffect* lamp : Lamps()) {
    lamp->minDelay = kEndBlinkMin;
    lamp->maxDelay = kEndBlinkMax;
  }
  // The win is stored at once, with the laboratory's entry as the continue point: the walkers
  // still in the hall can fell the hero before he reaches the doctor or the power room's gate,
  // and six minutes won must not go with him. After StopAll, which would end an online request.
  if (won) SaveContinue(*this, {kScene, kEntryMarker});
}

// The limit belongs to the name, not to the list: with most at 5, a name on both the left and the
// right list still has 5 out at once in total. Setting it twice for such a name changes nothing.
void LabRoomSpawner::LimitPools(int most) {
  eng::Pool& pool = world().Service<eng::Pool>();
  for (const auto* names : {&leftEnemyPoolNames1, &leftEnemyPoolNames2, &rightEnemyPoolNames1, &rightEnemyPoolNames2,
                            &upEnemyPoolNames})
    for (const std::string& name : *names) pool.SetLimit(name, most);
}

// The limits sit in the world's pool, not in this object, so they would outlast it if the scene
// were left in the middle of a defence.
void LabRoomSpawner::OnDestroy() { LimitPools(0); }

// Ends the run without deciding it: no mission status is touched here. isStart is lowered so that
// OnUpdate launches no side after the routines have been stopped. A second call finds the
// countdown handle empty and passes over that part.
void LabRoomSpawner::StopAll() {
  isStart = false;
  LimitPools(0);
  if (GearDrW* doctor = Doctor()) doctor->Mending(false);
  StopAllRoutines();
  if (_labTime) {
    // The countdown's loop is endless, so it is stopped before its object is destroyed.
    if (auto* countdown = _labTime->GetComponent<LabDefenceTime>()) countdown->StopAllRoutines();
    world().Destroy(_labTime.get());
    // Cleared at once, so RestartMission does not take the destroyed label for one it can use
    // again.
    _labTime = {};
  }
}

// Closes the defence's last effects and opens the way on before the award: the lamps stop, the
// power room's door object is shown and the office group is hidden.
void LabRoomSpawner::ShowDwAwardWord() {
  BlinkLamps(false);
  SetShown(fadianshiDoor.get(), true);
  SetShown(gameObject().FindChild(kOfficeGroup), false);
  ShowAwardMission();
}

// Gives the items, shows them in a pop-up, then completes side mission 25 and begins the chain of
// the next ones. A missing pop-up is only logged; the items and the missions do not depend on it.
void LabRoomSpawner::ShowAwardMission() {
  for (int id : {63, 128}) MissionService::AddToBag(id, 5);
  // Qty is set to 1 whatever AddToBag has left in the entry, so these two do not pile up; a null
  // entry is skipped.
  for (int id : {140, 139})
    if (PlayerBagItemSave* entry = MissionService::AddToBag(id, 1)) entry->Qty.Set(1);
  const std::string text = NameOf(63) + " X 5\n" + NameOf(128) + " X 5\n" + NameOf(140) + "\n" + NameOf(139);
  eng::GameObject* popUp = tipLayer.empty() ? nullptr : world().Service<eng::Templates>().Instantiate(tipLayer.path);
  if (auto* layer = popUp ? popUp->GetComponent<TipLayer>() : nullptr) layer->InitText(text);
  else eng::log::Error("{}: \"{}\" gives no pop-up for the award", Path(), tipLayer.path);
  MissionService::CompleteSide(25);
  // The call waits in the world's scheduler and not among this component's routines, so the handle
  // is tested in case the spawner has gone by then.
  eng::Ref<LabRoomSpawner> self(this);
  world().scheduler().FreeDelayedCall(kAwardStepSeconds, [self] {
    if (self) self->SHowNextSysMission();
  });
}

// Runs one award step after the pop-up. Mission 29 is accepted quietly here and its tip comes a
// further step later, two steps after the award, so it does not arrive together with the
// acceptance of 26.
void LabRoomSpawner::SHowNextSysMission() {
  MissionService::AcceptSide(26);
  MissionService::AcceptSide(29, MissionTip::Quiet);
  eng::Ref<LabRoomSpawner> self(this);
  world().scheduler().FreeDelayedCall(kAwardStepSeconds, [self] {
    if (self) self->ShowNextSysMission2();
  });
}

// Shows the tip that was held back when 29 was accepted, and ends the chain.
void LabRoomSpawner::ShowNextSysMission2() { ShowTip(29); }

}  // namespace game
