#include "levels/level1_spawner.h"

#include "engine/core/world.h"
#include "enemies/base_enemy.h"
#include "services/config_manager.h"
#include "services/event_service.h"
#include "services/events.h"
#include "story/survivors/luck_player.h"

namespace game {

void Level1Spawner::Describe(eng::Type<Level1Spawner>& type) {
  type.Base<LevelScript>()
      .Field("luckPlayer1", &Level1Spawner::luckPlayer1)
      .Field("luckPlayer2", &Level1Spawner::luckPlayer2)
      .Action("StopSpanwer", &Level1Spawner::StopSpanwer)
      .Action("SurvivorsFollow", &Level1Spawner::SurvivorsFollow);
}

void Level1Spawner::OnStart() {
  // The subscription ends with the script, or at the first blast.
  EventService::Instance().GetEvent<GearPetrolEvent>().Subscribe(this, &Level1Spawner::StopSpanwer);
  LevelScript::OnStart();
}

eng::Routine Level1Spawner::GuideRun(std::function<void()> onClosed) {
  co_await SayStory(*this, "Dialog_Text/Level_1/story_2_1");
  if (ConfigManager::Instance()->isPc) Run("doorGuide");
  else if (onClosed) onClosed();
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
