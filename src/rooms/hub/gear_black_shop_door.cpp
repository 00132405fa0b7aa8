// The keeper's dialogue rows and his walk off.
#include "rooms/hub/gear_black_shop_door.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "services/mission_service.h"
#include "services/config_manager.h"
#include "services/game_manager.h"
#include "services/memery_manager.h"
#include "story/game_dialog.h"
#include "story/story_language.h"
#include "ui/ui_controller.h"

namespace game {
namespace {

constexpr const char* kFolder = "Dialog_Text/Level_3/";
constexpr const char* kStory34 = "Dialog_Text/Level_3/story_34";

void PauseGame() {
  if (GameManager* manager = GameManager::Instance()) manager->PauseGame();
}

}  // namespace

void GearBlackShopDoor::Describe(eng::Type<GearBlackShopDoor>& type) {
  type.Base<HoldDoor>()
      .Field("tipFingerPc", &GearBlackShopDoor::tipFIngerPc)
      .Field("blackShopRoomPanel", &GearBlackShopDoor::shopRoomPanel)
      .Field("story31", &GearBlackShopDoor::story31)
      .Field("story33", &GearBlackShopDoor::story33)
      .Field("story34", &GearBlackShopDoor::story34)
      .Field("keeperSprite", &GearBlackShopDoor::keeperSprite)
      .Action("ShowMissionTip", &GearBlackShopDoor::ShowMissionTip)
      .Action("ShowDrStory", &GearBlackShopDoor::ShowDrStory)
      .Action("ShopOver", &GearBlackShopDoor::ShopOver);
}

const std::vector<HoldDoor::DoorRow>& GearBlackShopDoor::Rows() const {
  static const std::string folder = kFolder;
  static const std::vector<DoorRow> rows{
      {14, {0}, folder + "story_31", Own(&GearBlackShopDoor::story31), Then::Open, false,
       [](HoldDoor&) { PauseGame(); }},
      {kLeavingMission, {kLeavingStatus}, folder + "story_33", Own(&GearBlackShopDoor::story33), Then::Over, false,
       [](HoldDoor&) {
         PauseGame();
         MissionService::AcceptSide(kSilentSideMission, MissionTip::Quiet);
         MemeryManager::Instance().memeryData.curMissionId = kAfterLeaving;
       },
       [](HoldDoor& door) { static_cast<GearBlackShopDoor&>(door).ShowMissionTip(); }},
  };
  return rows;
}

void GearBlackShopDoor::OnTriggerEnter(eng::Collider& other) {
  if (other.gameObject().tag() != kPlayerTag || isShowWord) return;
  const MainMission& mission = MemeryManager::Instance().GetCurMainMission();
  if (mission.missionId == kHintMission && mission.missionStatus == kHintStatus) {
    const bool pc = ConfigManager::Instance()->isPc;
    if (tipFIngerPc) tipFIngerPc->SetActive(pc);
    if (tipFinger) tipFinger->SetActive(!pc);
    return;
  }
  ShowStory();
}

void GearBlackShopDoor::ShowMissionTip() {
  PauseGame();
  eng::Ref<GearBlackShopDoor> self(this);
  auto* ui = world().FindObjectOfType<UIController>();
  if (!ui) {
    // Without the HUD the story must still end: he tells his last story at once.
    ShowDrStory();
    return;
  }
  ui->GuideOpenMissionPanel([self] {
    if (self) self->ShowDrStory();
  });
}

void GearBlackShopDoor::ShowDrStory() {
  eng::Ref<GearBlackShopDoor> self(this);
  const std::string resource = kStory34;
  auto then = [self] {
    if (self) self->ShowOver();
  };
  GameDialog* box = GameDialog::share();
  if (!box || !box->CreateDialogue(LoadSceneStory(resource, story34), then)) {
    eng::log::Error("{}: no dialogue box for '{}'", Path(), resource);
    then();
  }
}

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
