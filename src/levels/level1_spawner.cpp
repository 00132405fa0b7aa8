#include "levels/level1_spawner.h"

#include "engine/content/templates.h"
#include "engine/core/world.h"
#include "enemies/base_enemy.h"
#include "services/mission_service.h"
#include "services/config_manager.h"
#include "services/event_service.h"
#include "services/events.h"
#include "services/memery_manager.h"
#include "story/survivors/luck_player.h"
#include "ui/ui_controller.h"

namespace game {
namespace {

bool IsPc() { return ConfigManager::Instance()->isPc; }

}  // namespace

void Level1Spawner::Describe(eng::Type<Level1Spawner>& type) {
  type.Base<LevelScript>()
      .Field("story1", &Level1Spawner::story1)
      .Field("story2", &Level1Spawner::story2)
      .Field("story27", &Level1Spawner::story27)
      .Field("storyGudeRun", &Level1Spawner::storyGudeRun)
      .Field("stroyGudeShoot", &Level1Spawner::stroyGudeShoot)
      .Field("luckPlayer1", &Level1Spawner::luckPlayer1)
      .Field("luckPlayer2", &Level1Spawner::luckPlayer2)
      .Field("awardTipPreafab", &Level1Spawner::awardTipPreafab)
      .Action("StopSpanwer", &Level1Spawner::StopSpanwer)
      .Action("GuideToNextDoor", &Level1Spawner::GuideToNextDoor)
      .Action("ShowGuidShootTnt", &Level1Spawner::ShowGuidShootTnt);
}

void Level1Spawner::OnStart() {
  // The subscription ends with the script, or at the first blast.
  EventService::Instance().GetEvent<GearPetrolEvent>().Subscribe(this, &Level1Spawner::StopSpanwer);
  LevelScript::OnStart();
}

void Level1Spawner::Opening(MainMission& mission) {
  if (mission.missionId == kTunnelMission && mission.missionStatus == kOpeningStatus) StartRoutine(OpeningStory());
  if (mission.missionId == kEscortMission && mission.missionStatus == kEscortArrived) {
    // Moved on at once, so a reload never tells the escort's end twice.
    mission.missionStatus = kEscortDone;
    MemeryManager::Instance().UpdateMainMissionStatus(mission);
    PauseGame();
    StartRoutine(EscortEnd());
  }
}

// --- the opening of main mission 1 ----------------------------------------------------------------

eng::Routine Level1Spawner::OpeningStory() {
  co_await After(kOpeningDelay);
  StoryPose(true);
  BringPetDog(kDogBesideX);
  PauseGame();
  co_await Story("Dialog_Text/Level_1/story_1", story1);
  PausePlayerOnly(true);
  co_await After(kSecondTextDelay);
  PauseGame();
  co_await Story("Dialog_Text/Level_1/story_2", story2);
  StoryPose(false);
  SetProducing(&gameObject(), false);
  MissionService::AcceptSide(kFirstSideMission);
  if (UIController* ui = hudController()) {
    if (IsPc()) {
      EventService::Instance().GetEvent<ControlPlayerEvent>().Publish("MoveLeft");
      ui->GuidePcFire();
    } else {
      ui->GuideFire();
    }
  }
  StopRandomBoxes();
}

// --- tutorial steps the HUD, the drum and the shoe ask for ----------------------------------------

void Level1Spawner::ShowGuideRun(std::function<void()> onClosed) { StartRoutine(GuideRun(std::move(onClosed))); }

eng::Routine Level1Spawner::GuideRun(std::function<void()> onClosed) {
  co_await Story("Dialog_Text/Level_1/story_2_1", storyGudeRun);
  if (IsPc())
    GuideToNextDoor();
  else if (onClosed)
    onClosed();
}

void Level1Spawner::GuideToNextDoor() {
  ShowGuideArrow(kDoorGuideRight, kDoorGuideStopX);
  UIController* ui = hudController();
  if (IsPc() && ui && MemeryManager::Instance().memeryData.curMissionId <= kKeyHintUntilMission) {
    if (eng::GameObject* hint = world().Service<eng::Templates>().Instantiate(kKeyHint, hud())) {
      hint->transform().SetLocalPosition(eng::Vec3(0, 0, 0));
      hint->transform().SetLocalScale(1);
      ui->keyWordtip = hint;
    }
  }
  ResumeGame();
}

void Level1Spawner::ShowGuidShootTnt() { StartRoutine(GuideShootTnt()); }

eng::Routine Level1Spawner::GuideShootTnt() {
  if (UIController* ui = hudController(); ui && ui->keyWordtip) world().Destroy(ui->keyWordtip.get());
  co_await Story("Dialog_Text/Level_1/story_开枪对话", stroyGudeShoot);
  UIController* ui = hudController();
  if (!ui) co_return;
  ui->_guideWay = UIController::GuideWay::GuidStatus;
  if (!IsPc()) ui->GuideFireBomb();
}

void Level1Spawner::StopSpanwer() {
  EventService::Instance().GetEvent<GearPetrolEvent>().UnSubscribe(this, &Level1Spawner::StopSpanwer);
  // Pooled enemies wait hidden and un-parented, so the search walks every root, hidden ones too.
  for (const auto& root : world().roots())
    for (BaseEnemy* enemy : root->GetComponentsInChildren<BaseEnemy>(true)) enemy->curHp = 0;
}

// --- the end of the escort of main mission 8 ------------------------------------------------------

eng::Routine Level1Spawner::EscortEnd() {
  co_await After(kOpeningDelay);
  StoryPose(true);
  co_await Story("Dialog_Text/Level_1/story_27", story27);
  StoryPose(false);
  SetProducing(&gameObject(), true);
  // The two rescued run to the hero and are gone once they reach him.
  for (eng::GameObject* who : {luckPlayer1.get(), luckPlayer2.get()})
    if (auto* survivor = who ? who->GetComponent<LuckPlayer>() : nullptr) {
      survivor->isFlowerPlayer = true;
      survivor->isDestory = true;
    }
  MissionService::AcceptSide(kEscortSideMission);
  GrantItems(kAwardItems, kAwardCounts, awardTipPreafab);
}

}  // namespace game
