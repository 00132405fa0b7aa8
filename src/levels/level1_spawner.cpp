#include "levels/level1_spawner.h"

#include "engine/core/world.h"
#include "enemies/base_enemy.h"
#include "services/config_manager.h"
#include "services/event_service.h"
#include "services/events.h"
#include "story/survivors/luck_player.h"

namespace game {

void Level1Spawner::Describe(eng::Type<Level1Spawner>& type) {
  type.Implements<IGuideRunDialog>();
  type.Base<LevelScript>()
      .Action("StopSpanwer", &Level1Spawner::StopSpanwer)
      .Action("SurvivorFollows", &Level1Spawner::SurvivorFollows);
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

void Level1Spawner::SurvivorFollows(eng::Ref<eng::GameObject> who) {
  if (auto* survivor = who ? who->GetComponent<LuckPlayer>() : nullptr) {
    survivor->isFlowerPlayer = true;
    survivor->isDestory = true;
  }
}

}  // namespace game
