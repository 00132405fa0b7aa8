// Coins and the kill count that an enemy's death leaves.
#include "enemies/enemy_rewards.h"

#include "engine/content/pool.h"
#include "engine/content/templates.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "services/memery_manager.h"
#include "services/mission_service.h"
#include "services/sence_manager.h"

namespace game {

namespace {
/// Says once per world that coins have no template yet, instead of an error at every death.
class CoinNotice final : public eng::WorldService {
 public:
  explicit CoinNotice(eng::World&) {}
  bool told = false;
};
}  // namespace

int DropCoins(eng::World& world, eng::Vec2 at, int count) {
  if (count <= 0) return 0;
  if (!eng::Templates::Exists(kDropCoinTemplate)) {
    auto& notice = world.Service<CoinNotice>();
    if (!notice.told) eng::log::Warn("no template '{}': enemies drop no coins", kDropCoinTemplate);
    notice.told = true;
    return 0;
  }
  auto& pool = world.Service<eng::Pool>();
  int dropped = 0;
  for (int i = 0; i < count; ++i) {
    eng::GameObject* coin = pool.Spawn(kDropCoinTemplate, eng::Vec3(at, 0));
    if (!coin) continue;
    coin->transform().SetPosition(at);
    // The coin's own Reset throws it out and starts its pickup life.
    coin->SendMessage("Reset", {}, eng::GameObject::Answer::Required);
    ++dropped;
  }
  return dropped;
}

void CountKill() {
  auto& save = MemeryManager::Instance();
  if (const SysMission* found = MissionService::Side(kKillMissionId); found && found->missionStatus == 0) {
    if (found->missionNum < kKillMissionTarget) MissionService::SetSideCount(kKillMissionId, found->missionNum + 1);
    else MissionService::CompleteSide(kKillMissionId);
  }
  ++save.memeryData.killNum;
}

}  // namespace game
