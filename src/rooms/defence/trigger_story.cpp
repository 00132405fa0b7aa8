// The lift defence: its story, the survivors' ride, its clock, its waves and its end.
#include "rooms/defence/trigger_story.h"

#include "engine/animation/animator.h"
#include "engine/content/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "rooms/defence/defence_waves.h"
#include "rooms/defence/lab_defence_time.h"
#include "services/destination.h"
#include "services/mission_service.h"
#include "story/game_dialog.h"
#include "story/story_language.h"
#include "ui/game_over_layer.h"

namespace game {
namespace {

constexpr const char* kWaveRoutine = "GeneratorEnemy";

}  // namespace

void TriggerStory::Describe(eng::Type<TriggerStory>& type) {
  type.Implements<IDefenceMission>();
  type.Base<BaseNet>()
      .Required("machineWall", &TriggerStory::machineWall)
      .Required("light", &TriggerStory::light)
      .Required("lift", &TriggerStory::lift)
      .Field("allTime", &TriggerStory::allTime)
      .Field("enemyDelay", &TriggerStory::enemyDelay)
      .Required("labTime", &TriggerStory::labTime)
      .Field("enemyPoolNames", &TriggerStory::enemyPoolNames)
      .Required("enemyPos", &TriggerStory::enemyPos)
      .Required("machine", &TriggerStory::machine)
      .Required("npcPangzi", &TriggerStory::npcPangzi)
      .Required("npcNan", &TriggerStory::npcNan)
      .Required("npcNv", &TriggerStory::npcNv)
      .Field("isShow", &TriggerStory::isShow)
      .Field("isStart", &TriggerStory::isStart)
      .Field("isOver", &TriggerStory::isOver)
      .Action("ShowStory", &TriggerStory::ShowStory)
      .Action("ShowDialogOver", &TriggerStory::ShowDialogOver)
      .Action("StartMission", &TriggerStory::StartMission)
      .Action("RemuseLift", &TriggerStory::RemuseLift)
      .Action("ShowMissionOver", &TriggerStory::ShowMissionOver)
      .Action("StopMission", &TriggerStory::StopMission)
      .Routine(kWaveRoutine, &TriggerStory::GeneratorEnemy);
}

void TriggerStory::OnStart() {
  // A defence won before, kept by the store at its end: the survivors have gone up, the shaft is
  // lit and the way on is open, and the area tells nothing more.
  const SysMission* side = MissionService::Side(kSideMission);
  if (!side || side->missionStatus != 1) return;
  isShow = isOver = true;
  if (light) light->SetActive(true);
  if (machineWall) machineWall->SetActive(false);
  for (const auto* npc : {&npcPangzi, &npcNan, &npcNv})
    if (*npc) world().Destroy(npc->get());
}

void TriggerStory::OnTriggerEnter(eng::Collider& other) {
  if (isShow || other.gameObject().tag() != "player") return;
  isShow = true;
  ShowStory();
}

void TriggerStory::Say(const char* story, void (TriggerStory::*next)()) {
  eng::Ref<TriggerStory> self(this);
  GameDialog* box = GameDialog::share();
  if (box && box->CreateDialogue(LoadStoryText(story), [self, next] {
        if (self) (self.get()->*next)();
      }))
    return;
  // Without a box the story is not told, but the mission must not stall on it.
  eng::log::Error("{}: no dialogue box took \"{}\"", Path(), story);
  (this->*next)();
}

void TriggerStory::ShowStory() {
  if (light) light->SetActive(true);
  Say(kFirstStory, &TriggerStory::ShowDialogOver);
}

void TriggerStory::ShowDialogOver() {
  eng::Scheduler& tweens = world().scheduler();
  eng::Ref<TriggerStory> self(this);
  const std::pair<const eng::Ref<eng::GameObject>*, float> walks[] = {
      {&npcNv, kNvX}, {&npcNan, kNanX}, {&npcPangzi, kPangziX}};
  for (auto [npc, x] : walks) {
    if (!*npc) continue;
    eng::GameObject& who = **npc;
    for (auto* look : who.GetComponentsInChildren<eng::SpriteRenderer>(true)) look->flipX = !look->flipX;
    if (auto* anim = who.GetComponent<eng::Animator>()) anim->SetBool(kStopFlag, false);
    eng::Tween walk = tweens.LocalMoveX(who, x, kWalkSeconds).SetTarget(&who);
    if (npc == &npcPangzi)
      walk.OnComplete([self] {
        if (self) self->StartMission();
      });
  }
  if (!npcPangzi) StartMission();
  MissionService::AcceptSide(kSideMission);
}

void TriggerStory::StartMission() {
  for (const auto* npc : {&npcPangzi, &npcNan, &npcNv})
    if (*npc)
      if (auto* anim = (*npc)->GetComponent<eng::Animator>()) anim->SetBool(kStopFlag, true);
  eng::Ref<TriggerStory> self(this);
  if (lift)
    world().scheduler().LocalMoveY(*lift, kLiftUpY, kLiftSeconds).SetEase(eng::Ease::Linear).SetTarget(lift.get()).OnComplete([self] {
      if (self) self->RemuseLift();
    });
  StartRoutine(kWaveRoutine);
  if (!_labTime) _labTime = eng::Ref<eng::GameObject>(world().Service<eng::Templates>().Instantiate(labTime.path));
  isStart = true;
  startTime = world().time().time;
  if (auto* countdown = _labTime ? _labTime->GetComponent<LabDefenceTime>() : nullptr) countdown->Init(allTime);
  else eng::log::Error("{}: \"{}\" gives no countdown", Path(), labTime.path);
  SetMachineBlocking(true);
}

void TriggerStory::RemuseLift() {
  for (const auto* npc : {&npcPangzi, &npcNan, &npcNv})
    if (*npc) world().Destroy(npc->get());
  if (lift) world().scheduler().LocalMoveY(*lift, kLiftDownY, kLiftSeconds).SetEase(eng::Ease::Linear).SetTarget(lift.get());
}

double TriggerStory::MissionTime() const { return world().time().time - startTime; }

void TriggerStory::OnUpdate() {
  // Not held by the game pause: the clock goes on under a dialogue. A hero fallen before the time
  // is up has lost: no end while his game-over layer is open, as it goes back to the last save.
  if (!isStart || isOver || MissionTime() <= allTime || world().FindObjectOfType<GameOverLayer>()) return;
  isStart = false;
  isOver = true;
  ShowMissionOver();
}

void TriggerStory::SetMachineBlocking(bool on) {
  if (auto* body = machine ? machine->GetComponent<eng::Collider>() : nullptr) body->SetEnabled(on);
}

void TriggerStory::ShowMissionOver() {
  SetMachineBlocking(false);
  if (machineWall) machineWall->SetActive(false);
  Say(kLastStory, &TriggerStory::StopMission);
}

void TriggerStory::StopMission() {
  isStart = false;
  StopAllRoutines();
  if (_labTime) {
    if (auto* countdown = _labTime->GetComponent<LabDefenceTime>()) countdown->StopAllRoutines();
    world().Destroy(_labTime.get());
    _labTime = {};
  }
  MissionService::CompleteSide(kSideMission);
  // A win is stored as its last words close, with the tunnel's way in as the continue point: the
  // walkers still in the tunnel can fell the hero on his way on, and six minutes won must not go
  // with him. Not after a fallen lift, which is a loss.
  if (isOver) SaveContinue(*this, {kScene, kEntryArrival});
}

eng::Routine TriggerStory::GeneratorEnemy() {
  for (;;) {
    co_await eng::Seconds(world().random().Range(enemyDelay.x, enemyDelay.y));
    BuilderEnemy();
  }
}

void TriggerStory::BuilderEnemy() {
  if (paused || !enemyPos) return;
  SpawnWaveEnemy(*this, enemyPoolNames, *enemyPos);
}

}  // namespace game
