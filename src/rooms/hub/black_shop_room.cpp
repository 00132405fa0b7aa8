// The black market's story table, awards and side missions.
#include "rooms/hub/black_shop_room.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "services/mission_service.h"
#include "services/game_manager.h"
#include "services/memery_manager.h"
#include "services/sence_manager.h"
#include "ui/ui_controller.h"

namespace game {
namespace {

using Row = HubRoom::StoryRow;
using End = HubRoom::End;

std::string Text(const char* name) { return std::string(BlackShopRoom::kTextFolder) + name; }

void HideChild(HubRoom& room, const char* path) {
  if (eng::GameObject* o = room.SceneChild(path)) o->SetActive(false);
}

}  // namespace

void BlackShopRoom::Describe(eng::Type<BlackShopRoom>& type) {
  type.Base<HubRoom>()
      .Field("story16_1", &BlackShopRoom::story16_1)
      .Field("story16", &BlackShopRoom::story16)
      .Field("story30", &BlackShopRoom::story30)
      .Field("story32", &BlackShopRoom::story32)
      .Field("sysAcceptNextMissionId", &BlackShopRoom::sysAcceptNextMissionId)
      .Action("ShowGuideBuyJade", &BlackShopRoom::ShowGuideBuyJade)
      .Action("ShowAceptNextSysMissionTip", &BlackShopRoom::ShowAceptNextSysMissionTip);
}

void BlackShopRoom::OnStart() {
  if (auto* ui = world().FindObjectOfType<UIController>()) mainUi = eng::Ref<eng::GameObject>(&ui->gameObject());
  else mainUi = eng::Ref<eng::GameObject>(world().Find(UIController::kRootName));
  HubRoom::OnStart();
}

const std::vector<HubRoom::StoryRow>& BlackShopRoom::Rows() const {
  static const std::vector<Row> rows{
      {4, {1}, Text("story_16_1"), Own(&BlackShopRoom::story16_1), End::GuideBuy,
       [](HubRoom& r) {
         r.SetStatus(2);
         r.missionIdAward = 3;
         r.SetCurrentMission(5);
       },
       [](HubRoom& r) { r.Accept(8); }},
      {7, {1}, Text("story_16"), Own(&BlackShopRoom::story16), End::Over, nullptr,
       [](HubRoom& r) {
         auto& room = static_cast<BlackShopRoom&>(r);
         r.SetStatus(2);
         r.missionIdAward = 1;
         eng::Ref<BlackShopRoom> self(&room);
         auto nextTip = [self] {
           if (self) self->ShowAceptNextSysMissionTip();
         };
         room.sysAcceptNextMissionId = 15;
         r.sysCallAction = nextTip;
         r.Accept(14);
         if (!MemeryManager::Instance().GetSysMission(15)) {
           MissionService::AcceptSide(15, MissionTip::Quiet);
           r.sysCallAction = nextTip;
         }
       }},
      {9, {1}, Text("story_30"), Own(&BlackShopRoom::story30), End::Over, [](HubRoom& r) { r.SetStatus(2); },
       [](HubRoom& r) {
         r.SetCurrentMission(11);
         HideChild(r, "luckyPlayerMale");
         HideChild(r, "luckyPlayerFemale");
         r.Accept(24);
         TakeFromBag(kTradeItem, 1);
         MemeryManager& save = MemeryManager::Instance();
         if (SysMission* side = save.GetSysMission(8)) {
           SysMission done = *side;
           done.missionStatus = 1;
           save.UpdateSysMission(done);
         }
       }},
      // Main mission 14 keeps its status: the chain goes on from 15.
      {14, {0}, Text("story_32"), Own(&BlackShopRoom::story32), End::Over, nullptr,
       [](HubRoom& r) {
         r.SetCurrentMission(15);
         TakeFromBag(kTradeItem, kTradeCount);
         TakeFromBag(kStoneItem, 1);
       }},
  };
  return rows;
}

const std::vector<HubRoom::AwardSet>& BlackShopRoom::Awards() const {
  static const std::vector<AwardSet> sets{
      {1, Grant::Add, {{161, 1}, {112, 1}}},
      {3, Grant::SetToOne, {{158, 1}}, "\n", false},
  };
  return sets;
}

void BlackShopRoom::UpdateSysMission() {
  MemeryManager& save = MemeryManager::Instance();
  for (int id : {7, 8, 18, 23, 29}) {
    SysMission* side = save.GetSysMission(id);
    if (!side || side->missionStatus != 0 || (id == 8 && side->missionNum != 1)) continue;
    SysMission done = *side;
    done.missionStatus = 1;
    save.UpdateSysMission(done);
  }
}

void BlackShopRoom::ShowAceptNextSysMissionTip() {
  if (SysMission* side = MemeryManager::Instance().GetSysMission(sysAcceptNextMissionId))
    SenceManager::Instance()->ShowSysTip(*side);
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
