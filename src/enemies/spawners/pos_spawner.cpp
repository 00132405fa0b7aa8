// The area and wave spawners: rounds of checks against the box, and one enemy made at a time.
#include "enemies/spawners/pos_spawner.h"

#include "enemies/base_enemy.h"
#include "enemies/spawners/screen_spawner.h"
#include "engine/content/pool.h"
#include "engine/content/scenes.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/physics2d.h"
#include "player/base_player.h"
#include "services/memery_manager.h"

#include <algorithm>

namespace game {

namespace {
unsigned Mask(const char* layer) { return eng::Layers::Mask({layer}); }
}  // namespace

void PosSpawner::Describe(eng::Type<PosSpawner>& type) {
  type.Base<GamePause>()
      .Field("pointA", &PosSpawner::pointA)
      .Field("pointB", &PosSpawner::pointB)
      .Field("enemyPoolNames", &PosSpawner::enemyPoolNames)
      .Field("nightEnemyPoolNames", &PosSpawner::nightEnemyPoolNames)
      .Field("delayTime", &PosSpawner::delayTime)
      .Field("totalNum", &PosSpawner::totalNum)
      .Field("isFllowPlayer", &PosSpawner::isFllowPlayer)
      .Field("isRandomMove", &PosSpawner::isRandomMove)
      .Field("isProduceEnemy", &PosSpawner::isProduceEnemy)
      .Field("player", &PosSpawner::player)
      .Field("randomX", &PosSpawner::randomX)
      .Field("offsetY", &PosSpawner::offsetY)
      .Field("enemyNum", &PosSpawner::enemyNum)
      .Field("isChangeSpanwer", &PosSpawner::isChangeSpanwer)
      .Action("ChangeSpanwner", &PosSpawner::ChangeSpanwner)
      .Routine(kRoutineName, &PosSpawner::ProduceEnemy);
}

void PosSpawner::OnStart() { StartRoutine(kRoutineName); }

eng::Vec2 PosSpawner::Corner(const eng::Ref<eng::GameObject>& point) const {
  const eng::Vec3 p = point ? point->transform().position() : transform().position();
  return {p.x, p.y};
}

int PosSpawner::CheckEnemyNum() {
  return static_cast<int>(
      eng::Physics2D::Of(world()).OverlapAreaAll(Corner(pointA), Corner(pointB), Mask("enemy")).size());
}

bool PosSpawner::PlayerInBox() {
  return eng::Physics2D::Of(world()).OverlapArea(Corner(pointA), Corner(pointB), Mask("player")) != nullptr;
}

double PosSpawner::RandomDelay() { return world().random().Range(delayTime.x, delayTime.y); }

eng::Routine PosSpawner::ProduceEnemy() {
  // Runs on through pauses and while switched off: BuilderEnemy is what refuses.
  for (;;) {
    if (!player) player.Reset(world().FindObjectOfType<BasePlayer>());
    if (player && CheckEnemyNum() < totalNum && PlayerInBox()) BuilderEnemy();
    co_await eng::Seconds(RandomDelay());
  }
}

BaseEnemy* PosSpawner::BuilderEnemy() {
  const std::vector<std::string>& kinds =
      nightEnemyPoolNames.empty() || ScreenSpawner::IsDay() ? enemyPoolNames : nightEnemyPoolNames;
  if (paused || !isProduceEnemy || kinds.empty()) return nullptr;
  const std::string& name = kinds[static_cast<size_t>(world().random().Range(0, static_cast<int>(kinds.size())))];
  const eng::Vec3 at = transform().position();
  eng::GameObject* made = world().Service<eng::Pool>().Spawn(name, at);
  if (!made) return nullptr;
  // A group (the pool's "bats") has its enemies below a bare parent: each one is armed, as the
  // screen spawner arms them, so the box's limits and ways reach them too.
  std::vector<BaseEnemy*> enemies;
  if (BaseEnemy* enemy = made->GetComponent<BaseEnemy>())
    enemies.push_back(enemy);
  else
    for (const auto& child : made->children())
      if (BaseEnemy* member = child->GetComponent<BaseEnemy>()) enemies.push_back(member);
  for (BaseEnemy* enemy : enemies) Arm(*enemy);
  made->transform().SetPosition(eng::Vec3(at.x, at.y, made->transform().position().z));
  return enemies.empty() ? nullptr : enemies.front();
}

void PosSpawner::Arm(BaseEnemy& enemy) {
  // The values scale what the pooled enemy already has, so a reused one grows again.
  if (world().Service<eng::Scenes>().current() == kFrailScene) {
    enemy.moveSpeed = world().random().Range(enemy.moveSpeed - kFrailSpeedBelow, enemy.moveSpeed + kFrailSpeedAbove);
    enemy.hp = kFrailHp;
  }
  enemy.is_radomMove = isRandomMove;
  enemy.is_follwer_palyer = isFllowPlayer;
  enemy.leftPosX = Corner(pointA).x;
  enemy.rightPosX = Corner(pointB).x;
  const MemeryData& save = MemeryManager::Instance().memeryData;
  const int days = save.player ? save.player->liveDay : 0;
  enemy.attackNum *= 1 + kBlowGrowthPerDay * static_cast<float>(days);
  enemy.Reinit();
}

// --- the wave box ------------------------------------------------------------------------------

void StagePosSpawner::Describe(eng::Type<StagePosSpawner>& type) {
  type.Base<PosSpawner>().Routine(kRoutineName, &StagePosSpawner::ProduceWaves);
}

eng::Routine StagePosSpawner::ProduceWaves() {
  for (;;) {
    const int needNum = totalNum - CheckEnemyNum();
    eng::log::Debug("need num = {}", needNum);
    // Only while the fight goes on: an emptied box is left empty.
    if (needNum < totalNum) StartRoutine(SendWave(std::min(needNum, kMostPerWave)), "SendWave");
    co_await eng::Seconds(kWaveSeconds);
  }
}

eng::Routine StagePosSpawner::SendWave(int count) {
  for (int i = 0; i < count; ++i) {
    BuilderEnemy();
    co_await eng::Seconds(RandomDelay());
  }
}

}  // namespace game
