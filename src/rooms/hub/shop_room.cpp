// The shopkeeper's story table, awards and side missions.
#include "rooms/hub/shop_room.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "services/mission_service.h"
#include "player/pet/pet_controller.h"
#include "player/player_controller.h"
#include "rooms/hub/hub_interfaces.h"
#include "services/memery_manager.h"
#include "shop/entrances/shop_puzzle_door.h"
#include "world/daynight/camera_light.h"
#include "world/daynight/day_time_manager.h"
#include "world/daynight/weather_manager.h"

namespace game {
namespace {

using Row = HubRoom::StoryRow;
using End = HubRoom::End;

std::string Text(const char* name) { return std::string(ShopRoom::kTextFolder) + name; }

// Runs after the panel is gone: it touches only the world's objects.
void StartMend(eng::World& world) {
  SetSunnyMorning(world, ShopRoom::kMendHour);
  if (auto* mend = world.FindObjectOfType<IMendMissionStarter>()) mend->StartMendMission();
  else eng::log::Error("the mend mission has no starter in this scene");
}

void ShowChild(HubRoom& room, const char* path, bool on) {
  if (eng::GameObject* o = room.SceneChild(path)) o->SetActive(on);
}

}  // namespace

void SetSunnyMorning(eng::World& world, int hour) {
  if (DayTimeManager* clock = DayTimeManager::Instance()) clock->curHour = hour;
  if (auto* weather = world.FindObjectOfType<WeatherManager>()) weather->Mode = Weather::Sunny;
  if (auto* light = world.FindObjectOfType<CameraLight>()) light->ChangeStatus();
}

void ShopRoom::Describe(eng::Type<ShopRoom>& type) {
  type.Base<HubRoom>()
      .Field("story5", &ShopRoom::story5)
      .Field("story6", &ShopRoom::story6)
      .Field("story7", &ShopRoom::story7)
      .Field("story11", &ShopRoom::story11)
      .Field("story14", &ShopRoom::story14)
      .Field("story21", &ShopRoom::story21)
      .Field("story29", &ShopRoom::story29)
      .Field("story31", &ShopRoom::story31)
      .Field("story34", &ShopRoom::story34)
      .Field("story35", &ShopRoom::story35)
      .Field("story38", &ShopRoom::story38)
      .Action("StartMendMission", &ShopRoom::StartMendMission);
}

const std::vector<HubRoom::StoryRow>& ShopRoom::Rows() const {
  static const std::vector<Row> rows{
      {2, {0, 1}, Text("story_5"), Own(&ShopRoom::story5), End::Boss,
       [](HubRoom& r) {
         if (r.bgImg) r.bgImg->gameObject().SetActive(true);
       },
       [](HubRoom& r) {
         r.SetStatus(2);
         if (auto* dog = r.world().FindObjectOfType<PetController>()) r.world().Destroy(&dog->gameObject());
         r.Accept(4);
         eng::Ref<HubRoom> self(&r);
         r.guideChangGunAction = [self] {
           if (self) self->GuideChangeGun();
         };
       }},
      {2, {2}, Text("story_6"), Own(&ShopRoom::story6), End::GuideBuy,
       [](HubRoom& r) {
         if (r.bgImg) r.bgImg->gameObject().SetActive(false);
         r.SetStatus(3);
         r.PauseGame();
       },
       [](HubRoom& r) {
         if (auto* door = r.world().FindObjectOfType<IShopPuzzleDoor>()) {
           if (auto* c = dynamic_cast<eng::Component*>(door)) c->gameObject().SetActive(true);
           if (eng::GameObject* button = door->PuzzleButtonObject()) button->SetActive(true);
         }
         ShowChild(r, "map/StoneDoorTip", true);
         ShowChild(r, "map/GunBulletBox", true);
         if (IHubRoomScene* scene = r.Scene()) scene->GuidDoor();
       }},
      {3, {1}, Text("story_7"), Own(&ShopRoom::story7), End::Over,
       [](HubRoom& r) {
         r.SetCurrentMission(4);
         r.PauseGame();
       },
       [](HubRoom& r) {
         if (eng::GameObject* wall = r.SceneChild("map/wall")) {
           wall->SetActive(false);
           ShowChild(r, "map/GearScene (1)", true);
           // Its sign goes with it, as the hub's map has it from main mission 4 on.
           ShowChild(r, "map/wallTip", false);
         }
         r.Accept(6);
         if (IHubRoomScene* scene = r.Scene()) scene->GuideToLevel3();
         r.missionIdAward = 1;
       }},
      {5, {0}, Text("story_11"), Own(&ShopRoom::story11), End::Over,
       [](HubRoom& r) {
         r.SetStatus(1);
         r.SetCurrentMission(6);
       },
       [](HubRoom& r) {
         SetSunnyMorning(r.world(), kMendHour);
         r.Accept(10);
       }},
      {7, {0}, Text("story_14"), Own(&ShopRoom::story14), End::Over, [](HubRoom& r) { r.SetStatus(1); },
       [](HubRoom& r) {
         r.missionIdAward = 2;
         r.Accept(13);
       }},
      {7, {5}, Text("story_21"), Own(&ShopRoom::story21), End::Over, [](HubRoom& r) { r.SetStatus(6); },
       [](HubRoom& r) {
         ShowChild(r, "map/PuzzleDoor", true);
         r.missionIdAward = 5;
         if (SysMission* side = MemeryManager::Instance().GetSysMission(13)) {
           SysMission copy = *side;
           copy.missionNum = 1;
           MemeryManager::Instance().UpdateSysMission(copy);
         }
       }},
      // No mission change: told again on every visit until the escort moves the chain on.
      {9, {0}, Text("story_29"), Own(&ShopRoom::story29), End::Over, nullptr, nullptr},
      {11, {0}, Text("story_31"), Own(&ShopRoom::story31), End::Over, [](HubRoom& r) { r.SetStatus(1); },
       [](HubRoom& r) { r.missionIdAward = 3; }},
      {12, {1}, Text("story_34"), Own(&ShopRoom::story34), End::Over, [](HubRoom& r) { r.SetCurrentMission(13); },
       [](HubRoom& r) { r.missionIdAward = 4; }},
      {15, {0}, Text("story_35"), Own(&ShopRoom::story35), End::Over, nullptr,
       [](HubRoom& r) {
         eng::World* w = &r.world();
         r.sysCallAction = [w] { StartMend(*w); };
       }},
      {19, {0}, Text("story_38"), Own(&ShopRoom::story38), End::Over,
       [](HubRoom& r) {
         if (auto* player = r.world().FindObjectOfType<PlayerController>()) {
           player->showNoChangeControl = true;
           player->ShowPetDog();
         }
         r.SetCurrentMission(20);
       },
       nullptr},
      {23, {1}, Text("story_40"), nullptr, End::Over, [](HubRoom& r) { r.SetStatus(2); },
       [](HubRoom& r) { r.SetCurrentMission(24); }},
  };
  return rows;
}

const std::vector<HubRoom::AwardSet>& ShopRoom::Awards() const {
  static const std::vector<AwardSet> sets{
      {1, Grant::SetToOne, {{153, 1}}, "\n", false},
      {2, Grant::SetToOne, {{164, 1}}},
      {3, Grant::Add, {{117, 5}, {kAmmoItem, 70}}},
      {4, Grant::Add, {{120, 5}, {162, 3}, {111, 10}}},
      {5, Grant::SetToOne, {{146, 1}, {134, 1}}, "\n", false},
  };
  return sets;
}

void ShopRoom::NoRow(const MainMission& mission) {
  if (mission.missionId < kCatchUpFrom) {
    HubRoom::NoRow(mission);
    return;
  }
  MemeryManager& save = MemeryManager::Instance();
  if (save.GetMainMission(7).missionStatus == 5) {
    MainMission seven = save.GetMainMission(7);
    seven.missionStatus = 6;
    save.UpdateMainMissionStatus(seven);
    Tell(Text("story_21"), story21, End::Over);
    missionIdAward = 5;
    return;
  }
  if (mission.missionId >= kShopOnlyFrom) {
    ShowButtons(true, false, true);
    if (btnTalk)
      if (auto* button = btnTalk->GetComponent<eng::ui::Button>()) button->interactable = false;
    isShowWord = false;
    return;
  }
  HubRoom::NoRow(mission);
}

bool ShopRoom::TalkShown() const { return MemeryManager::Instance().GetCurMainMission().missionId < kNoTalkFrom; }

void ShopRoom::UpdateSysMission() {
  for (int id : {3, 5, 9, 13}) UpdateSysMissionTip(id);
}

void ShopRoom::UpdateSysMissionTip(int missionId) {
  MemeryManager& save = MemeryManager::Instance();
  SysMission* side = save.GetSysMission(missionId);
  if (!side || side->missionStatus != 0) return;
  if (missionId == 13) {
    if (side->missionNum != 1) return;
    TakeFromBag(kMissionNumItem, 1);
  }
  SysMission copy = *side;
  copy.missionStatus = 1;
  save.UpdateSysMission(copy);
}

// The bag stays clip plus reserve: the reserve of gun 17 follows the bag, capped.
void ShopRoom::AfterAward(const AwardSet& set) {
  if (set.id != 3) return;
  MemeryData& data = MemeryManager::Instance().memeryData;
  if (PlayerBagItemSave* ammo = data.playerBag ? data.playerBag->Find(std::to_string(kAmmoItem)) : nullptr)
    MissionService::SyncAmmunition(kAmmoGun, *ammo);
}

void ShopRoom::StartMendMission() { StartMend(world()); }

}  // namespace game
