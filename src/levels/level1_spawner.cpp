#include "levels/level1_spawner.h"

#include "engine/content/templates.h"
#include "engine/core/world.h"
#include "enemies/base_enemy.h"
#include "services/config_manager.h"
#include "services/event_service.h"
#include "services/events.h"
#include "services/mission_service.h"
#include "story/survivors/luck_player.h"
#include "ui/ui_controller.h"

namespace game {

void Level1Spawner::Describe(eng::Type<Level1Spawner>& type) {
  type.Base<LevelScript>()
      .Field("shootGuide", &Level1Spawner::shootGuide)
      .Field("luckPlayer1", &Level1Spawner::luckPlayer1)
      .Field("luckPlayer2", &Level1Spawner::luckPlayer2)
      .Action("StopSpanwer", &Level1Spawner::StopSpanwer)
      .Action("GuideToNextDoor", &Level1Spawner::GuideToNextDoor)
      .Action("ShowGuidShootTnt", &Level1Spawner::ShowGuidShootTnt)
      .Action("SurvivorsFollow", &Level1Spawner::SurvivorsFollow);
}

void Level1Spawner::OnStart() {
  // The subscription ends with the script, or at the first blast.
  EventService::Instance().GetEvent<GearPetrolEvent>().Subscribe(this, &Level1Spawner::StopSpanwer);
  LevelScript::OnStart();
}

std::vector<StepList> Level1Spawner::StepLists() const {
  auto lists = LevelScript::StepLists();
  lists.push_back({&shootGuide, std::nullopt});
  return lists;
}

void Level1Spawner::ShowGuideRun(std::function<void()> onClosed) { StartRoutine(GuideRun(std::move(onClosed))); }

eng::Routine Level1Spawner::GuideRun(std::function<void()> onClosed) {
  co_await SayStory(*this, "Dialog_Text/Level_1/story_2_1");
  if (ConfigManager::Instance()->isPc) GuideToNextDoor();
  else if (onClosed) onClosed();
}

void Level1Spawner::GuideToNextDoor() {
  ShowGuideArrow(1, 620);
  UIController* ui = hudController();
  if (ConfigManager::Instance()->isPc && ui && MissionService::CurrentId() <= kKeyHintUntilMission)
    if (eng::GameObject* hint = world().Service<eng::Templates>().Instantiate("prefabs/keyWordAnim", hud())) {
      hint->transform().SetLocalPosition(eng::Vec3(0, 0, 0));
      hint->transform().SetLocalScale(1);
      ui->keyWordtip = hint;
    }
  ResumeGame();
}

void Level1Spawner::ShowGuidShootTnt() {
  if (UIController* ui = hudController(); ui && ui->keyWordtip) world().Destroy(ui->keyWordtip.get());
  StartRoutine(RunSteps(*this, shootGuide));
}

void Level1Spawner::StopSpanwer() {
  EventService::Instance().GetEvent<GearPetrolEvent>().UnSubscribe(this, &Level1Spawner::StopSpanwer);
  // Pooled enemies wait hidden and un-parented, so the search walks every root, hidden ones too.
  for (const auto& root : world().roots())
    for (BaseEnemy* enemy : root->GetComponentsInChildren<BaseEnemy>(true)) enemy->curHp = 0;
}

void Level1Spawner::SurvivorsFollow() {
  for (eng::GameObject* who : {luckPlayer1.get(), luckPlayer2.get()})
    if (auto* survivor = who ? who->GetComponent<LuckPlayer>() : nullptr) {
      survivor->isFlowerPlayer = true;
      survivor->isDestory = true;
    }
}

}  // namespace game
