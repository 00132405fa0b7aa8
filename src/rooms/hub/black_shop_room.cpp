// The black market's side missions and its way out.
#include "rooms/hub/black_shop_room.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "services/mission_service.h"
#include "ui/ui_controller.h"

namespace game {
void BlackShopRoom::Describe(eng::Type<BlackShopRoom>& type) {
  type.Base<HubRoom>()
      .Action("ShowGuideBuyJade", &BlackShopRoom::ShowGuideBuyJade);
}

void BlackShopRoom::OnStart() {
  if (auto* ui = world().FindObjectOfType<UIController>()) mainUi = eng::Ref<eng::GameObject>(&ui->gameObject());
  else mainUi = eng::Ref<eng::GameObject>(world().Find(UIController::kRootName));
  HubRoom::OnStart();
}

void BlackShopRoom::UpdateSysMission() {
  for (int id : {7, 8, 18, 23, 29}) {
    const SysMission* side = MissionService::Side(id);
    if (side && side->missionStatus == 0 && (id != 8 || side->missionNum == 1))
      MissionService::CompleteSide(id, MissionTip::Quiet);
  }
}

void BlackShopRoom::Leaving() {
  if (mainUi && !mainUi->activeSelf()) mainUi->SetActive(true);
}

// After the buy guide the HUD asks for the new weapon in hand, with the game still paused.
void BlackShopRoom::ResumeOnLeaving() {
  if (tipFinger && tipFinger->activeSelf()) {
    if (auto* ui = world().FindObjectOfType<UIController>()) {
      ui->GuidChangeWeapon();
      return;
    }
  }
  HubRoom::ResumeOnLeaving();
}

}  // namespace game
