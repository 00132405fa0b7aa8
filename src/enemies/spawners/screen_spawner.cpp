// The screen-edge spawner's timer, its waves and where their enemies appear.
#include "enemies/spawners/screen_spawner.h"

#include "enemies/base_enemy.h"
#include "engine/content/pool.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/world.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"
#include "services/common_util.h"
#include "services/memery_manager.h"
#include "world/daynight/day_time_manager.h"

#include <algorithm>

namespace game {

// Runs a timer that sends waves of pooled enemies to the sides of the camera's view. Each frame
// the switch, the crowd near the camera and the pause are checked before the timer; a due wave
// then draws its size and the next wait from the day or night ranges. Each enemy is spawned at the
// camera, armed for the chase and moved to a random side, or to the other one if the level ends
// too soon there.
void ScreenSpawner::Describe(eng::Type<ScreenSpawner>& type) {
  type.Base<GamePause>()
      .Field("offextX", &ScreenSpawner::offextX)
      .Field("hateDis", &ScreenSpawner::hateDis)
      .Field("nightDelayTime", &ScreenSpawner::nightDelayTime)
      .Field("dayDelayTime", &ScreenSpawner::dayDelayTime)
      .Field("nightEnemyNum", &ScreenSpawner::nightEnemyNum)
      .Field("dayEnemyNum", &ScreenSpawner::dayEnemyNum)
      .Field("enemyPoolNames", &ScreenSpawner::enemyPoolNames)
      .Field("enemyPercents", &ScreenSpawner::enemyPercents)
      .Field("mainMissionId", &ScreenSpawner::mainMissionId)
      .Field("enemyPoolNamesMin", &ScreenSpawner::enemyPoolNamesMin)
      .Field("enemyPercentsMin", &ScreenSpawner::enemyPercentsMin)
      .Field("nextMissionId", &ScreenSpawner::nextMissionId)
      .Field("enemyPoolNamesNext", &ScreenSpawner::enemyPoolNamesNext)
      .Field("enemyPercentsNext", &ScreenSpawner::enemyPercentsNext)
      .Field("leftX", &ScreenSpawner::leftX)
      .Field("rightX", &ScreenSpawner::rightX)
      .Field("randomX", &ScreenSpawner::randomX)
      .Field("isProduceEnemy", &ScreenSpawner::isProduceEnemy);
}

void ScreenSpawner::OnStart() {
  startTime = world().time().time;
  // The first wait comes from the day range even when the scene starts by night.
  nextDelayTime = world().random().Range(dayDelayTime.x, dayDelayTime.y);
  curMainMissionId = MemeryManager::Instance().GetCurMainMission().missionId;
}

// PosSpawner shares this test. Without a clock the hour is 0, which counts as night.
bool ScreenSpawner::IsDay() {
  const DayTimeManager* clock = DayTimeManager::Instance();
  const int hour = clock ? clock->curHour : 0;
  return hour >= kFirstDayHour && hour <= kLastDayHour;
}

void ScreenSpawner::OnUpdate() {
  // The timer runs on while switched off or full: the first allowed frame past it sends a wave.
  if (!isProduceEnemy || !CheckEnemyNum() || paused) return;
  const double now = world().time().time;
  if (now - startTime <= nextDelayTime) return;
  const bool day = IsDay();
  const eng::Vec2 delay = day ? dayDelayTime : nightDelayTime;
  const eng::Vec2 count = day ? dayEnemyNum : nightEnemyNum;
  startTime = now;
  nextDelayTime = world().random().Range(delay.x, delay.y);
  // The whole-number range leaves out its upper end: {1, 2} gives 1 and {2, 4} gives 2 or 3.
  StartProduce(world().random().Range(static_cast<int>(count.x), static_cast<int>(count.y)));
}

eng::Vec2 ScreenSpawner::CameraCentre() const {
  const eng::Camera* camera = eng::Camera::main();
  const eng::Vec3 p = camera ? camera->transform().position() : eng::Vec3(0);
  return {p.x, p.y};
}

// Counts colliders, so an enemy with two on that layer counts twice. The test comes before a wave,
// not within it: with 5 near, a wave of 3 still comes in full.
bool ScreenSpawner::CheckEnemyNum() {
  const eng::Vec2 c = CameraCentre();
  const auto near = eng::Physics2D::Of(world()).OverlapAreaAll(
      {c.x - kCountHalfWidth, c.y - kCountHalfHeight}, {c.x + kCountHalfWidth, c.y + kCountHalfHeight},
      eng::Layers::Mask({"enemy"}));
  return static_cast<int>(near.size()) < kFullScreen;
}

void ScreenSpawner::Arm(BaseEnemy& enemy, float extraSpeed) {
  const MemeryData& save = MemeryManager::Instance().memeryData;
  const int days = save.player ? save.player->liveDay : 0;
  enemy.is_radomMove = false;
  enemy.is_follwer_palyer = false;
  enemy.hatedDis = kChaseDistance;
  enemy.moveSpeed += extraSpeed;
  // Multiplies the blow the enemy already has: after 20 days lived, 10 becomes 12.
  enemy.attackNum *= 1 + kBlowGrowthPerDay * static_cast<float>(days);
}

void ScreenSpawner::StartProduce(int enemyNum) {
  // The window of the story decides the kinds; past its "next" stage the plain lists return.
  const std::vector<std::string>* names = &enemyPoolNames;
  const std::vector<float>* percents = &enemyPercents;
  // With mainMissionId 10 and nextMissionId 15, mission 9 takes the Min lists, 10 the plain ones,
  // 11 to 15 the Next ones, and 16 the plain ones again.
  if (curMainMissionId < mainMissionId) {
    names = &enemyPoolNamesMin;
    percents = &enemyPercentsMin;
  } else if (curMainMissionId > mainMissionId && curMainMissionId <= nextMissionId) {
    names = &enemyPoolNamesNext;
    percents = &enemyPercentsNext;
  }
  auto& pool = world().Service<eng::Pool>();
  const eng::Vec2 c = CameraCentre();
  for (int i = 0; i < enemyNum; ++i) {
    const std::string name = CommonUtil::GetRandomEnemyName(*names, *percents);
    // No name ends the wave, whereas a failed spawn below only skips its turn.
    if (name.empty()) return;
    eng::GameObject* made = pool.Spawn(name, eng::Vec3(c, 0));
    if (!made) continue;
    // No Reinit here: the pool's enable has reborn the enemy already.
    if (name == kBatGroup) {
      // Each bat is 1 faster than the child before it, which spreads the group out; a child
      // without a BaseEnemy still uses up a step.
      float k = 0;
      for (auto& child : made->children()) {
        if (auto* bat = child->GetComponent<BaseEnemy>()) Arm(*bat, k);
        ++k;
      }
      PlaceBySide(*made, i);
      return;  // a group is the whole wave
    }
    if (auto* enemy = made->GetComponent<BaseEnemy>()) Arm(*enemy, 0);
    PlaceBySide(*made, i);
  }
}

void ScreenSpawner::PlaceBySide(eng::GameObject& enemy, int i) {
  if (world().random().Value() >= 0.5f)
    ProduceLeft(enemy, i);
  else
    ProduceRight(enemy, i);
}

// With offextX 250 and leftX -1000, the left side has room until the camera's x falls below -720.
bool ScreenSpawner::RoomLeft() const { return leftX <= CameraCentre().x - offextX - kSideMargin; }
bool ScreenSpawner::RoomRight() const { return rightX >= CameraCentre().x + offextX + kSideMargin; }

// The gap runs rightwards on both sides: with the camera at 0 and offextX 250, index 2 lands at
// -230 here and at 270 on the right. The two methods hand over only to a side that has room, so
// they cannot call each other endlessly.
void ScreenSpawner::ProduceLeft(eng::GameObject& enemy, int i) {
  const float x = CameraCentre().x - offextX + kGapPerIndex * static_cast<float>(i);
  if (RoomLeft())
    Place(enemy, x);
  else if (RoomRight())
    ProduceRight(enemy, i);
  else
    PlaceCramped(enemy, x);
}

void ScreenSpawner::ProduceRight(eng::GameObject& enemy, int i) {
  const float x = CameraCentre().x + offextX + kGapPerIndex * static_cast<float>(i);
  if (RoomRight())
    Place(enemy, x);
  else if (RoomLeft())
    ProduceLeft(enemy, i);
  else
    PlaceCramped(enemy, x);
}

// std::clamp requires its lower limit not to exceed the upper, so crossed limits use the camera's
// x instead.
void ScreenSpawner::PlaceCramped(eng::GameObject& enemy, float x) {
  // A level narrower than the view: in sight, but never outside the level.
  Place(enemy, leftX <= rightX ? std::clamp(x, leftX, rightX) : CameraCentre().x);
}

void ScreenSpawner::Place(eng::GameObject& enemy, float x) {
  // At the camera's height: the enemy falls to the ground.
  enemy.transform().SetPosition(eng::Vec3(x, CameraCentre().y, 0));
}

}  // namespace game
