// The two shop entrances' story steps.
#include "shop/entrances/shop_open.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "services/happenings.h"
#include "services/memery_manager.h"
#include "services/mission_service.h"
#include "shop/entrances/shop_puzzle_door.h"

namespace game {
namespace {
// Picks a shop entrance's story step from the current main mission's id and status. The result of
// ShowStory steers the base class: on false it opens the panel itself, on true the dialogue opens
// it on closing. The black market also runs its step when the player walks in.
constexpr int kPuzzleMission = 2, kBlackBossMission = 3, kBlackMarketMission = 4, kReturnMission = 5;
constexpr const char* kWall = "wall";
constexpr const char* kPuzzleDoor = "PuzzleDoor";
}  // namespace

void ShopOpen::Describe(eng::Type<ShopOpen>& type) {
  type.Base<BaseShopOpen>()
      .Field("_textAsset", &ShopOpen::_textAsset)
      .Field("_textAssetBlackBoss", &ShopOpen::_textAssetBlackBoss)
      .Field("_textAsset3", &ShopOpen::_textAsset3);
}

bool ShopOpen::ShowStory() {
  MemeryManager& save = MemeryManager::Instance();
  // A copy, so the status change further down does not affect the tests in this call.
  MainMission mm = save.GetCurMainMission();
  eng::GameObject* parent = gameObject().parent();
  if (mm.missionId == kReturnMission && mm.missionStatus == 0) {
    MissionService::Raise(happening::kShopEntered);
    // The dialogue is told not to open the shop, and the false below leaves that to the caller.
    PlayStory(_textAsset3, false);
    return false;
  }
  if (mm.missionId == kBlackBossMission && mm.missionStatus == 1) {
    MissionService::Raise(happening::kShopEntered);
    PlayStory(_textAssetBlackBoss, true);
    // The wall is looked up among the children of the entrance's parent; without a parent or a
    // wall the story still plays.
    if (eng::GameObject* wall = parent ? parent->FindChild(kWall) : nullptr) wall->SetActive(false);
    return true;
  }
  if (mm.missionId == kPuzzleMission && mm.missionStatus == 1) {
    PlayStory(_textAsset, true);
    // Status 1 of main mission 2 is set by nothing today, so no chain step answers here.
    MissionService::SetStatus(kPuzzleMission, 2);
    if (eng::GameObject* door = parent ? parent->FindChild(kPuzzleDoor) : nullptr) {
      door->SetActive(true);
      // IShopPuzzleDoor is a plain interface, not a component type, so the door's components are
      // cast one by one to find the one that implements it.
      for (const auto& component : door->components())
        if (auto* puzzle = dynamic_cast<IShopPuzzleDoor*>(component.get()))
          if (eng::GameObject* button = puzzle->PuzzleButtonObject()) button->SetActive(true);
    }
    return true;
  }
  return false;
}

void BlackShopOpen::Describe(eng::Type<BlackShopOpen>& type) {
  type.Base<BaseShopOpen>().Field("_textAsset", &BlackShopOpen::_textAsset);
}

bool BlackShopOpen::ShowStory() {
  MemeryManager& save = MemeryManager::Instance();
  MainMission mm = save.GetCurMainMission();
  if (mm.missionId != kBlackMarketMission || mm.missionStatus != 0) return false;
  // Only the walk-in trigger reads this flag, to keep the dialogue from replaying on the next
  // entry. The key and the touch button go by the mission status alone.
  isShowWord = true;
  PlayStory(_textAsset, false);
  MissionService::Raise(happening::kBlackMarketEntered);
  return false;
}

// The result is ignored, so walking in plays the dialogue but does not open the shop.
void BlackShopOpen::OnTriggerEnter(eng::Collider& other) {
  if (other.gameObject().CompareTag("player") && !isShowWord) ShowStory();
}

}  // namespace game
