// The keeper's dialogue rows and his walk off.
#include "rooms/hub/gear_black_shop_door.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "services/mission_service.h"
#include "services/config_manager.h"
#include "services/game_manager.h"
#include "services/memery_manager.h"

namespace game {

// Replaces the base door's area entry and dialogue end for the keeper. Entry either shows a hint
// or goes on to the base's row lookup; when a row ends in `ShowOver`, the end of the walk calls
// `ShopOver`, and `isShowWord` stays set from the dialogue until then.
void GearBlackShopDoor::Describe(eng::Type<GearBlackShopDoor>& type) {
  type.Base<HoldDoor>()
      .Field("tipFingerPc", &GearBlackShopDoor::tipFIngerPc)
      .Field("blackShopRoomPanel", &GearBlackShopDoor::shopRoomPanel)
      .Field("keeperSprite", &GearBlackShopDoor::keeperSprite)
      .Action("ShopOver", &GearBlackShopDoor::ShopOver);
}

void GearBlackShopDoor::OnTriggerEnter(eng::Collider& other) {
  if (other.gameObject().tag() != kPlayerTag || isShowWord) return;
  const MainMission& mission = MemeryManager::Instance().GetCurMainMission();
  // Returning before `ShowStory` leaves `isShowWord` false, so at 4/1 a finished hold goes
  // straight to opening the market.
  if (mission.missionId == kHintMission && mission.missionStatus == kHintStatus) {
    const bool pc = ConfigManager::Instance()->isPc;
    if (tipFIngerPc) tipFIngerPc->SetActive(pc);
    if (tipFinger) tipFinger->SetActive(!pc);
    return;
  }
  ShowStory();
}

// The base version is not called, as it would clear `isShowWord` at once and let a hold open the
// market during the walk. From x 50 he ends at 250.
void GearBlackShopDoor::ShowOver() {
  if (auto* anim = gameObject().GetComponent<eng::Animator>()) anim->SetBool(kMoveFlag, true);
  if (keeperSprite) keeperSprite->flipX = !keeperSprite->flipX;
  const eng::Vec3 at = transform().position();
  eng::Ref<GearBlackShopDoor> self(this);
  world().scheduler().MoveX(gameObject(), at.x + kWalkOffX, kWalkOffSeconds).SetEase(eng::Ease::Linear).OnComplete([self] {
    if (self) self->ShopOver();
  });
}

void GearBlackShopDoor::ShopOver() {
  SetShowWord(false);
  gameObject().SetActive(false);
  if (GameManager* manager = GameManager::Instance()) manager->ResumeGame();
  MissionService::CompleteSide(kDoneSideMission);
}

}  // namespace game
