#include "levels/level1_spawner.h"

#include "engine/content/templates.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera_follow.h"
#include "enemies/base_enemy.h"
#include "enemies/spawners/screen_spawner.h"
#include "mechanisms/exits/level_steps.h"
#include "player/pet/pet_control_switch.h"
#include "services/config_manager.h"
#include "services/event_service.h"
#include "services/events.h"
#include "services/game_manager.h"
#include "services/memery_manager.h"
#include "story/survivors/luck_player.h"
#include "ui/tip_layer.h"
#include "ui/ui_controller.h"

namespace game {
namespace {

UIController* Hud(eng::GameObject* root) { return root ? root->GetComponent<UIController>() : nullptr; }
bool IsPc() { return ConfigManager::Instance()->isPc; }

}  // namespace

void Level1Spawner::Describe(eng::Type<Level1Spawner>& type) {
  type.Base<LevelScript>()
      .Field("story1", &Level1Spawner::story1)
      .Field("story2", &Level1Spawner::story2)
      .Field("story27", &Level1Spawner::story27)
      .Field("storyGudeRun", &Level1Spawner::storyGudeRun)
      .Field("stroyGudeShoot", &Level1Spawner::stroyGudeShoot)
      .Field("nextDoor", &Level1Spawner::nextDoor)
      .Field("statusObj", &Level1Spawner::statusObj)
      .Field("shoe", &Level1Spawner::shoe)
      .Field("missionWall", &Level1Spawner::missionWall)
      .Field("playerWall", &Level1Spawner::playerWall)
      .Field("bombWall", &Level1Spawner::bombWall)
      .Field("boss1Door", &Level1Spawner::boss1Door)
      .Field("luckPlayer1", &Level1Spawner::luckPlayer1)
      .Field("luckPlayer2", &Level1Spawner::luckPlayer2)
      .Field("awardTipPreafab", &Level1Spawner::awardTipPreafab)
      .Action("StopSpanwer", &Level1Spawner::StopSpanwer)
      .Action("GuideToNextDoor", &Level1Spawner::GuideToNextDoor)
      .Action("ShowGuidShootTnt", &Level1Spawner::ShowGuidShootTnt);
}

void Level1Spawner::OnStart() {
  EventService::Instance().GetEvent<GearPetrolEvent>().Subscribe(this, &Level1Spawner::StopSpanwer);
  subscribed_ = true;
  // The tunnel always starts the hero at its return position; only the camera minds the direction.
  PlacePlayer(backPlayerPos);
  StoryPlacement();
  RememberReturnPosition();
  InitMapByStatus();
  SetPlayerLamp(false);
  PublishPlayerAlive();
  if (auto* follow = world().FindObjectOfType<eng::CameraFollow>()) follow->StopAllRoutines();
  FollowPlayer();
  SetProducing(true);
  SetClockAndLamp();
  PlayMusic();
  ShowBanner();
}

void Level1Spawner::OnDestroy() {
  if (subscribed_) EventService::Instance().GetEvent<GearPetrolEvent>().UnSubscribe(this, &Level1Spawner::StopSpanwer);
}

void Level1Spawner::InitMapByStatus() {
  MainMission& mission = MemeryManager::Instance().GetCurMainMission();
  const int id = mission.missionId, status = mission.missionStatus;
  if (id == kTunnelMission) {
    if (status == 0) {
      SetShown(Child("mapEnemy"), true);
      SetShown(playerWall, true);
      Later(kOpeningDelay, &Level1Spawner::ShowDialogue);
      StopRandomBoxes();
    }
    SetShown(bombWall, true);
    SetShown(missionWall, true);
    SetShown(statusObj, status != kWayOpenStatus);
    SetShown(nextDoor, status == kWayOpenStatus);
  } else {
    SetShown(Child("GearScene (2)"), id >= kDeepCacheFromMission);
    SetShown(statusObj, false);
    SetShown(nextDoor, true);
    SetShown(missionWall, false);
  }
  SetShown(shoe, false);
  if (id == kShoeMission) {
    SetShown(statusObj, false);
    SetShown(nextDoor, true);
    SetShown(missionWall, true);
    SetShown(shoe, status == 0);
    StopRandomBoxes();
  }
  SetShown(boss1Door, id == kEscortMission && status == 0);
  if (id == kEscortMission && status == 0) {
    SetShown(Child("GearScene"), false);
    StopRandomBoxes();
  }
  if (id == kEscortMission) {
    if (status != kEscortArrived) return;
    mission.missionStatus = kEscortDone;
    MemeryManager::Instance().UpdateMainMissionStatus(mission);
    SetShown(luckPlayer1, true);
    SetShown(luckPlayer2, true);
    if (GameManager* manager = GameManager::Instance()) manager->PauseGame();
    Later(kOpeningDelay, &Level1Spawner::ShowMissionLuckPlayer);
    SetShown(nextDoor, false);
    return;
  }
  if (id >= kDogMission) BringPetDog();
  if (id == kDogMission && status == 0) SetShown(Child("GearScene (3)"), true);
}

// --- the opening of main mission 1 ----------------------------------------------------------------

void Level1Spawner::ShowDialogue() {
  SetHudShown(false);
  PausePlayerOnly(true);
  BringPetDog();
  if (PetControlSwitch* pet = _player ? _player->GetComponent<PetControlSwitch>() : nullptr; pet && pet->dog) {
    eng::Transform& at = pet->dog->transform();
    at.SetPosition(eng::Vec3(_player->transform().position().x + kDogBesideX, at.position().y, at.position().z));
  }
  if (GameManager* manager = GameManager::Instance()) manager->PauseGame();
  ShowStory("Dialog_Text/Level_1/story_1", story1, [self = eng::Ref<Level1Spawner>(this)] {
    if (self) self->ShowStoryNext();
  });
}

void Level1Spawner::ShowStoryNext() {
  Later(kSecondTextDelay, &Level1Spawner::ShowNextText);
  PausePlayerOnly(true);
}

void Level1Spawner::ShowNextText() {
  if (GameManager* manager = GameManager::Instance()) manager->PauseGame();
  ShowStory("Dialog_Text/Level_1/story_2", story2, [self = eng::Ref<Level1Spawner>(this)] {
    if (self) self->StartSpanwer();
  });
}

void Level1Spawner::StartSpanwer() {
  SetHudShown(true);
  PausePlayerOnly(false);
  SetProducing(false);
  AcceptSysMission(kFirstSideMission);
  if (UIController* ui = Hud(hud())) {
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

void Level1Spawner::ShowGuideRun(std::function<void()> onClosed) {
  ShowStory("Dialog_Text/Level_1/story_2_1", storyGudeRun, [self = eng::Ref<Level1Spawner>(this), onClosed] {
    if (!self) return;
    if (IsPc())
      self->GuideToNextDoor();
    else if (onClosed)
      onClosed();
  });
}

void Level1Spawner::GuideToNextDoor() {
  ShowGuideArrow(kDoorGuideRight, kDoorGuideStopX);
  UIController* ui = Hud(hud());
  if (IsPc() && ui && MemeryManager::Instance().memeryData.curMissionId <= kKeyHintUntilMission) {
    if (eng::GameObject* hint = world().Service<eng::Templates>().Instantiate(kKeyHint, hud())) {
      hint->transform().SetLocalPosition(eng::Vec3(0, 0, 0));
      hint->transform().SetLocalScale(1);
      ui->keyWordtip = hint;
    }
  }
  if (GameManager* manager = GameManager::Instance()) manager->ResumeGame();
}

void Level1Spawner::ShowGuidShootTnt() {
  if (UIController* ui = Hud(hud()); ui && ui->keyWordtip) world().Destroy(ui->keyWordtip.get());
  ShowStory("Dialog_Text/Level_1/story_开枪对话", stroyGudeShoot, [self = eng::Ref<Level1Spawner>(this)] {
    if (self) self->GuideIphoneFire();
  });
}

void Level1Spawner::GuideIphoneFire() {
  UIController* ui = Hud(hud());
  if (!ui) return;
  ui->_guideWay = UIController::GuideWay::GuidStatus;
  if (!IsPc()) ui->GuideFireBomb();
}

void Level1Spawner::StopSpanwer() {
  EventService::Instance().GetEvent<GearPetrolEvent>().UnSubscribe(this, &Level1Spawner::StopSpanwer);
  subscribed_ = false;
  // Pooled enemies wait hidden and un-parented, so the search walks every root, hidden ones too.
  for (const auto& root : world().roots())
    for (BaseEnemy* enemy : root->GetComponentsInChildren<BaseEnemy>(true)) enemy->curHp = 0;
}

// --- the end of the escort of main mission 8 ------------------------------------------------------

void Level1Spawner::ShowMissionLuckPlayer() {
  SetHudShown(false);
  PausePlayerOnly(true);
  ShowStory("Dialog_Text/Level_1/story_27", story27, [self = eng::Ref<Level1Spawner>(this)] {
    if (self) self->ShowMissionLuckPlayerOver();
  });
}

void Level1Spawner::ShowMissionLuckPlayerOver() {
  SetHudShown(true);
  PausePlayerOnly(false);
  SetProducing(true);
  // The two rescued run to the hero and are gone once they reach him.
  for (const eng::Ref<eng::GameObject>& who : {luckPlayer1, luckPlayer2})
    if (auto* survivor = who ? who->GetComponent<LuckPlayer>() : nullptr) {
      survivor->isFlowerPlayer = true;
      survivor->isDestory = true;
    }
  AcceptSysMission(kEscortSideMission);
  GrantEscortAward();
}

void Level1Spawner::GrantEscortAward() {
  std::string text;
  for (size_t i = 0; i < std::size(kAwardItems); ++i) {
    const Item* item = ConfigManager::Instance()->tables().FindItem(kAwardItems[i]);
    if (!item) continue;
    if (auto name = ItemName(*item)) text += (text.empty() ? "" : "\n") + *name + " X " + std::to_string(kAwardCounts[i]);
    AddToBag(kAwardItems[i], kAwardCounts[i]);
  }
  if (awardTipPreafab.empty()) return;
  if (eng::GameObject* tip = world().Service<eng::Templates>().Instantiate(awardTipPreafab.path))
    if (auto* layer = tip->GetComponent<TipLayer>()) layer->InitText(text);
}

void Level1Spawner::SetProducing(bool on) {
  if (auto* spawner = gameObject().GetComponent<ScreenSpawner>()) spawner->isProduceEnemy = on;
}

void Level1Spawner::Later(double seconds, void (Level1Spawner::*step)()) {
  world().scheduler().DelayedCall(*this, seconds, [this, step] { (this->*step)(); });
}

}  // namespace game
