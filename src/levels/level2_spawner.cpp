#include "levels/level2_spawner.h"

#include "engine/content/templates.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "mechanisms/exits/go_door.h"
#include "mechanisms/exits/level_steps.h"
#include "services/mission_service.h"
#include "puzzles/door/puzzle_door.h"
#include "rooms/triggers/level2_tips.h"
#include "services/destination.h"
#include "services/memery_manager.h"
#include "story/npc/story_npcs.h"
#include "story/survivors/luck_player.h"
#include "ui/ui_controller.h"
#include "world/daynight/day_time_manager.h"

namespace game {
namespace {

bool IsArrival(const MainMission& m) {
  return m.missionId == Level2Spawner::kArrivalMission && m.missionStatus == Level2Spawner::kArrivalStatus;
}

}  // namespace

void Level2Spawner::Describe(eng::Type<Level2Spawner>& type) {
  type.Base<LevelScript>()
      .Field("food", &Level2Spawner::food)
      .Field("suiDaoDoor", &Level2Spawner::suiDaoDoor)
      .Field("wallTip", &Level2Spawner::wallTip)
      .Field("story3", &Level2Spawner::story3)
      .Field("breathPosx", &Level2Spawner::breathPosx)
      .Field("storyPlayer", &Level2Spawner::storyPlayer)
      .Field("luckPlayerMale", &Level2Spawner::luckPlayerMale)
      .Field("luckPlayerFemale", &Level2Spawner::luckPlayerFemale)
      .Action("GuidDoor", &Level2Spawner::GuidDoor)
      .Action("GuideToLevel3", &Level2Spawner::GuideToLevel3)
      .Action("ReStartLuckMission", &Level2Spawner::ReStartLuckMission);
}

void Level2Spawner::OnStart() {
  // Dawn is set before the pattern judges the lamp by the hour.
  if (IsArrival(MemeryManager::Instance().GetCurMainMission()))
    if (DayTimeManager* clock = DayTimeManager::Instance()) clock->curHour = kArrivalHour;
  LevelScript::OnStart();
}

// The scene's rows first, then what they cannot say, in the order of the hub's table.
void Level2Spawner::InitMapByStatus() {
  LevelScript::InitMapByStatus();
  const MainMission& mission = MemeryManager::Instance().GetCurMainMission();
  const int id = mission.missionId, status = mission.missionStatus;
  if (id == kArrivalMission && status == kPuzzleStatus) GuidDoor();
  if (id == kEscortMission && status == 0) StartEscort();
  if (id == kShopReturnMission) MissionService::AcceptSide(kShopReturnSideMission);
  if (id == kBookGuideMission && status == 0) {
    PauseGame();
    MissionService::AcceptSide(kBookGuideSideMission, MissionTip::Quiet);
    if (UIController* ui = hudController())
      ui->GuideOpneMissonDr([] { ResumeGame(); });
    else
      ResumeGame();
  }
  MissionService::CompleteSide(kEveryLoadSideMission);
}

void Level2Spawner::Opening(MainMission& mission) {
  if (!IsArrival(mission)) return;
  if (_player) {
    _player->SetActive(false);
    _player->transform().SetPosition(kArrivalAt);
  }
  PauseGame();
  if (UIController* ui = hudController()) ui->_guideWay = UIController::GuideWay::GuidStatus;
  StartRoutine(Arrival());
}

eng::Routine Level2Spawner::Arrival() {
  co_await After(kFigureDelay);
  auto* figure = storyPlayer ? storyPlayer->GetComponent<StoryPlayer>() : nullptr;
  if (!figure) {
    // The story cannot be told: the hero is given back so the hub stays playable.
    eng::log::Error("{}: no story figure for the arrival", Path());
    if (_player) _player->SetActive(true);
    ResumeGame();
    co_return;
  }
  // The run out of the tunnel, then a walk, both towards breathPosx.
  storyPlayer->SetActive(true);
  eng::Signal ran;
  figure->Run(1, kRunSeconds, [ran] { ran.Fire(); });
  eng::Scheduler& tweens = world().scheduler();
  tweens.LocalMoveX(*storyPlayer, breathPosx, kWalkInSeconds);
  if (_player) {
    _player->transform().SetPosition(storyPlayer->transform().position());
    BringPetDog();
    tweens.LocalMoveX(*_player, breathPosx, kWalkInSeconds);
  }
  co_await ran;
  eng::Signal walked;
  if (storyPlayer) figure->Walk(1, kWalkSeconds, [walked] { walked.Fire(); });
  else walked.Fire();
  co_await walked;
  PauseGame();
  co_await Story(kStory3, story3);
  // The figure was the hero's: he takes its place.
  if (_player && storyPlayer) _player->transform().SetPosition(storyPlayer->transform().position());
  if (storyPlayer) world().Destroy(storyPlayer.get());
  if (_player) _player->SetActive(true);
  SetProducing(&gameObject(), false);
  PausePlayerOnly(true);
  MissionService::CompleteSide(kFirstSideMission);
  if (eng::GameObject* hudRoot = hud(); hudRoot && !hudRoot->activeSelf()) hudRoot->SetActive(true);
  co_await After(kSideMission2Delay);
  // The first time only: side mission 2 and the finger on the mission book.
  if (!MemeryManager::Instance().GetSysMission(kFoodSideMission)) {
    MissionService::AcceptSide(kFoodSideMission);
    PauseGame();
    eng::Ref<Level2Spawner> self(this);
    if (UIController* ui = hudController())
      ui->GuideOpenMissionPanel([self] {
        if (self) self->GuideToShop();
      });
    else
      GuideToShop();
  }
  PausePlayerOnly(false);
}

void Level2Spawner::GuideToShop() {
  SetProducing(&gameObject(), true);
  SetShown(food.get(), true);
  ResumeGame();
  ShowGuideArrow(kRightArrow, kShopStopX);
}

void Level2Spawner::GuidDoor() { ShowGuideArrow(kLeftArrow, kDoorStopX); }

void Level2Spawner::GuideToLevel3() { ShowGuideArrow(kRightArrow, kForestStopX); }

void Level2Spawner::StartEscort() {
  const float goal = wallTip ? wallTip->transform().position().x : 0;
  eng::Templates& templates = world().Service<eng::Templates>();
  for (const auto& [which, at] : {std::pair{&luckPlayerMale, kMaleAt}, std::pair{&luckPlayerFemale, kFemaleAt}}) {
    eng::GameObject* survivor = which->empty() ? nullptr : templates.Instantiate(which->path, at, 0);
    if (!survivor) {
      eng::log::Error("{}: no survivor template '{}' for the escort", Path(), which->path);
      continue;
    }
    survivor->SetActive(true);
    if (auto* walk = survivor->GetComponent<LuckPlayer>()) {
      walk->targetPosX = goal;
      walk->isStart = true;
      walk->isRight = false;
    }
  }
  SetShown(wallTip.get(), true);
  // A search that finds nothing skips its step.
  SetObjectOf(world().FindObjectOfType<PuzzleDoor>(), false);
  SetObjectOf(world().FindObjectOfType<GoDoor>(), false);
  SetShown(gameObject().FindChild("map/GearShopDoor"), false);
  SetObjectOf(world().FindObjectOfType<WallTip>(), false);
  ResumeGame();
  StopRandomBoxes();
}

void Level2Spawner::ReStartLuckMission() { LoadMemeryData(); }

void Level2Spawner::LoadNetOverCall() {
  GoTo(world(), {MemeryManager::Instance().memeryData.saveSenceName.value_or(GoDoor::kStartScene), ""});
}

}  // namespace game
