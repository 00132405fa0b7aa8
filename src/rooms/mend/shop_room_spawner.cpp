// The mend mission's start, stages, placement, end and retry.
#include "rooms/mend/shop_room_spawner.h"

#include "enemies/base_enemy.h"
#include "enemies/spawners/screen_spawner.h"
#include "engine/content/pool.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "mechanisms/exits/level_steps.h"
#include "services/mission_service.h"
#include "rooms/mend/shop_wall.h"
#include "services/destination.h"
#include "services/game_manager.h"
#include "story/keeper/shop_boss.h"

#include <algorithm>

namespace game {

// The two names given to Routine are the ones OnUpdate starts and stops the stages by, so they
// must stay the same constants.
void ShopRoomSpawner::Describe(eng::Type<ShopRoomSpawner>& type) {
  type.Implements<IMendMissionStarter, IMendMission>();
  type.Base<BaseNet>()
      .Required("leftPos", &ShopRoomSpawner::leftPos)
      .Required("rightPos", &ShopRoomSpawner::rightPos)
      .Field("offextX", &ShopRoomSpawner::offextX)
      .Field("leftX", &ShopRoomSpawner::leftX)
      .Field("rightX", &ShopRoomSpawner::rightX)
      .Field("stage1EnemyPoolNames", &ShopRoomSpawner::stage1EnemyPoolNames)
      .Field("stage2EnemyPoolNames", &ShopRoomSpawner::stage2EnemyPoolNames)
      .Field("stage1DelayTime", &ShopRoomSpawner::stage1DelayTime)
      .Field("stage2DelayTime", &ShopRoomSpawner::stage2DelayTime)
      .Field("stageTime", &ShopRoomSpawner::stageTime)
      .Required("wallLeft", &ShopRoomSpawner::wallLeft)
      .Required("wallRight", &ShopRoomSpawner::wallRight)
      .Required("shopBoss", &ShopRoomSpawner::shopBoss)
      .Action("StartMendMission", &ShopRoomSpawner::StartMendMission)
      .Action("Retry", &ShopRoomSpawner::Retry)
      .Action("ShowMendOver", &ShopRoomSpawner::ShowMendOver)
      .Routine(kStage1, &ShopRoomSpawner::GeneratorEnemyStage1)
      .Routine(kStage2, &ShopRoomSpawner::GeneratorEnemyStage2);
}

// Looks the hub up anew on each call. A missing hub or child is logged and the mission goes on
// without it.
void ShopRoomSpawner::SetSceneChild(const char* path, bool shown) {
  auto* scene = world().FindObjectOfType<IHubRoomScene>();
  eng::GameObject* child = scene ? scene->SceneObject().FindChild(path) : nullptr;
  if (child) child->SetActive(shown);
  else eng::log::Error("{}: the hub has no \"{}\" to {}", Path(), path, shown ? "show" : "hide");
}

void ShopRoomSpawner::StartMendMission() {
  // The screen spawner stops producing first; from here on the stage routines bring the enemies.
  if (auto* spawner = world().FindObjectOfType<ScreenSpawner>()) spawner->isProduceEnemy = false;
  SetSceneChild("map/GearShopDoor", false);
  SetSceneChild("map/shopMission", true);
  // InStage1 measures the stages from this moment of game time.
  startTime = world().time().time;
  startMendMission = true;
  if (shopBoss) shopBoss->StartMend();
  SetSceneChild("map/防守对象", true);
  // isGood must be cleared before Init: on a wall still marked good, Init takes its whole branch
  // and starts no build routine.
  for (const auto* wall : {&wallLeft, &wallRight})
    if (*wall) {
      (*wall)->isGood = false;
      (*wall)->Init();
    }
  MissionService::AcceptSide(kSideMission);
}

// With the default stageTime of 30, second 29.9 is still stage 1 and second 30 is stage 2.
bool ShopRoomSpawner::InStage1() const { return world().time().time - startTime < stageTime; }

void ShopRoomSpawner::OnUpdate() {
  // Not held by the game pause: the stage changes on time under a pause too.
  if (!startMendMission) return;
  // The win is tested before the stages, so the frame in which the second wall is finished starts
  // no new routine.
  if (CheckMendOver()) {
    ShowMendOver();
    return;
  }
  if (InStage1()) {
    // OnUpdate comes here again and again during the stage; the flag lets the routine start once.
    if (!isStartStage1) {
      isStartStage1 = true;
      StartRoutine(kStage1);
    }
  } else if (!isStartStage2) {
    isStartStage2 = true;
    StopRoutine(kStage1);
    StartRoutine(kStage2);
  }
}

eng::Routine ShopRoomSpawner::GeneratorEnemyStage1() { return Stage(stage1DelayTime); }
eng::Routine ShopRoomSpawner::GeneratorEnemyStage2() { return Stage(stage2DelayTime); }

eng::Routine ShopRoomSpawner::Stage(eng::Vec2 delay) {
  for (;;) {
    // The wait comes before the enemy, so a stage never opens with one at once. A new delay is
    // drawn each time, between 2 and 6 seconds in stage 1 by default. The loop ends only when the
    // routine is stopped from outside.
    co_await eng::Seconds(world().random().Range(delay.x, delay.y));
    BuilderEnemy();
  }
}

bool ShopRoomSpawner::CheckMendOver() const {
  // A missing wall counts as not whole, so the mission cannot be won without both.
  return wallLeft && wallRight && wallLeft->isGood && wallRight->isGood;
}

void ShopRoomSpawner::ShowMendOver() {
  // Cleared first, so OnUpdate does not end the mission a second time.
  startMendMission = false;
  for (const auto* wall : {&wallLeft, &wallRight})
    if (*wall) (*wall)->isGood = true;
  for (const char* path : {"map/PuzzleDoor", "map/GearScene (1)", "map/工厂门"}) SetSceneChild(path, true);
  StopAllRoutines();
  if (shopBoss) shopBoss->MendOverShow();
  for (const auto* wall : {&wallLeft, &wallRight}) {
    if (!*wall) continue;
    // A finished wall has its collider off already but its piece still in view. Doing both here
    // also covers a wall that this method itself marked good.
    if (auto* coll = (*wall)->gameObject().GetComponent<eng::Collider>()) coll->SetEnabled(false);
    (*wall)->HidePiece();
  }
  MissionService::CompleteSide(kSideMission);
}

void ShopRoomSpawner::BuilderEnemy() {
  // An enemy due during a pause is dropped, not postponed; the stage routine simply waits for its
  // next turn.
  if (paused) return;
  const float r = world().random().Range(0.f, 1.f);
  // The clock picks the list, not the routine that called.
  const std::vector<std::string>& names = InStage1() ? stage1EnemyPoolNames : stage2EnemyPoolNames;
  if (names.empty()) return;
  // The upper bound is excluded: three names give an index from 0 to 2.
  const std::string& name = names[world().random().Range(0, static_cast<int>(names.size()))];
  // The camera's centre is only a first position; ProduceLeft or ProduceRight moves the enemy out
  // of it in this same call.
  eng::GameObject* enemy = world().Service<eng::Pool>().Spawn(name, eng::Vec3(CameraCentre(), 0));
  if (!enemy) {
    eng::log::Error("{}: the pool has no enemy \"{}\"", Path(), name);
    return;
  }
  if (auto* e = enemy->GetComponent<BaseEnemy>()) {
    e->is_radomMove = false;
    e->is_follwer_palyer = true;
    e->hatedDis = kHatedDis;
  }
  if (r >= 0.5f) ProduceLeft(*enemy, 1);
  else ProduceRight(*enemy, 1);
}

eng::Vec2 ShopRoomSpawner::CameraCentre() const {
  const eng::Camera* camera = eng::Camera::main();
  const eng::Vec3 p = camera ? camera->transform().position() : eng::Vec3(0);
  return {p.x, p.y};
}

// With the camera at 500 and offextX 250, the test is 500 - 250 - 30 = 220 >= leftX. The margin
// keeps a side from counting as free when the level ends just past the view.
bool ShopRoomSpawner::RoomLeft() const { return CameraCentre().x - offextX - kSideMargin >= leftX; }
bool ShopRoomSpawner::RoomRight() const { return CameraCentre().x + offextX + kSideMargin <= rightX; }

void ShopRoomSpawner::ProduceLeft(eng::GameObject& enemy, int i) {
  // The enemy is handed to the other side only after that side's own test has passed, so the two
  // methods cannot call each other without end.
  if (!RoomLeft()) {
    if (RoomRight()) ProduceRight(enemy, i);
    else PlaceCramped(enemy, i);
    return;
  }
  // Camera at 500, offextX 250 and index 1 give x = 260. With the left marker at 200 that lies
  // inside the walls, so the enemy goes to 200 - 40 = 160.
  const float x = CameraCentre().x - offextX + kGapPerIndex * static_cast<float>(i);
  const float marker = leftPos->transform().position().x;
  Place(enemy, x > marker ? marker - kPastMarker : x);
}

void ShopRoomSpawner::ProduceRight(eng::GameObject& enemy, int i) {
  if (!RoomRight()) {
    if (RoomLeft()) ProduceLeft(enemy, i);
    else PlaceCramped(enemy, i);
    return;
  }
  // The mirror of the left side: 500 + 250 + 10 = 760, and with the right marker at 800 the enemy
  // goes to 840.
  const float x = CameraCentre().x + offextX + kGapPerIndex * static_cast<float>(i);
  const float marker = rightPos->transform().position().x;
  Place(enemy, x < marker ? marker + kPastMarker : x);
}

void ShopRoomSpawner::PlaceCramped(eng::GameObject& enemy, int i) {
  const float c = CameraCentre().x;
  // Compares the distance from the camera to each end of the level. With ends at 0 and 400 and the
  // camera at 150, 150 is less than 250 and the right side is taken; a tie goes left.
  const bool left = c - leftX >= rightX - c;
  const float x = left ? c - offextX + kGapPerIndex * static_cast<float>(i) : c + offextX + kGapPerIndex * static_cast<float>(i);
  // Outside the walls still, at the marker of that side when the view reaches past it.
  Place(enemy, left ? std::min(x, leftPos->transform().position().x - kPastMarker)
                    : std::max(x, rightPos->transform().position().x + kPastMarker));
}

void ShopRoomSpawner::Place(eng::GameObject& enemy, float x) {
  // At the camera's height: the enemy falls to the ground.
  enemy.transform().SetPosition(eng::Vec3(x, CameraCentre().y, 0));
}

// Only starts the reload; the way back to the hub is in LoadNetOverCall.
void ShopRoomSpawner::Retry() { LoadMemeryData(); }

void ShopRoomSpawner::LoadNetOverCall() {
  // A pause still in force is lifted before the scene change. The empty arrival names no marker.
  if (GameManager* manager = GameManager::Instance()) manager->ResumeGame();
  GoTo(world(), {kScene, ""});
}

}  // namespace game
