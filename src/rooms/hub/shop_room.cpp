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

std::string Text(const char* name) { return std::string(ShopRoom::kTextFolder) + name; }

// Runs after the panel is gone: it touches only the world's objects.
void StartMend(eng::World& world) {
  // The morning is set before the starter is looked for, so the time and weather change even in a
  // scene without one.
  SetSunnyMorning(world, ShopRoom::kMendHour);
  if (auto* mend = world.FindObjectOfType<IMendMissionStarter>()) mend->StartMendMission();
  else eng::log::Error("the mend mission has no starter in this scene");
}

}  // namespace

// Each of the three parts is optional in a scene. The light is told last, when the hour and the
// weather already have their new values.
void SetSunnyMorning(eng::World& world, int hour) {
  if (DayTimeManager* clock = DayTimeManager::Instance()) clock->curHour = hour;
  if (auto* weather = world.FindObjectOfType<WeatherManager>()) weather->Mode = Weather::Sunny;
  if (auto* light = world.FindObjectOfType<CameraLight>()) light->ChangeStatus();
}

// The hub's own fields and actions come with the base, so a shop row can mix them with these
// names.
void ShopRoom::Describe(eng::Type<ShopRoom>& type) {
  type.Base<HubRoom>()
      .Action("StartMendMission", &ShopRoom::StartMendMission)
      .Action("MendOnLeaving", &ShopRoom::MendOnLeaving)
      .Action("SunnyMorning", &ShopRoom::SunnyMorning)
      .Action("SendDogAway", &ShopRoom::SendDogAway)
      .Action("DogComesAlong", &ShopRoom::DogComesAlong)
      .Action("OpenPuzzleDoor", &ShopRoom::OpenPuzzleDoor)
      .Action("OpenRoadEast", &ShopRoom::OpenRoadEast)
      .Action("GuideToDoor", &ShopRoom::GuideToDoor)
      .Action("GuideToForest", &ShopRoom::GuideToForest);
}

// Puts the mission off until the panel is gone and captures only the world. It takes the place of
// any follow-up queued before.
void ShopRoom::MendOnLeaving() {
  eng::World* w = &world();
  sysCallAction = [w] { StartMend(*w); };
}

// Takes effect at once, while the room is still open, and starts no mission.
void ShopRoom::SunnyMorning() { SetSunnyMorning(world(), kMendHour); }

void ShopRoom::SendDogAway() {
  if (auto* dog = world().FindObjectOfType<PetController>()) world().Destroy(&dog->gameObject());
}

// The flag is set before ShowPetDog, so it already holds during that call.
void ShopRoom::DogComesAlong() {
  if (auto* player = world().FindObjectOfType<PlayerController>()) {
    player->showNoChangeControl = true;
    player->ShowPetDog();
  }
}

void ShopRoom::OpenPuzzleDoor() {
  if (auto* door = world().FindObjectOfType<IShopPuzzleDoor>()) {
    // The door is found through its interface, which is not itself a component, so the cast is
    // needed to reach its object. The puzzle button is shown whether or not the cast succeeds.
    if (auto* c = dynamic_cast<eng::Component*>(door)) c->gameObject().SetActive(true);
    if (eng::GameObject* button = door->PuzzleButtonObject()) button->SetActive(true);
  }
}

void ShopRoom::OpenRoadEast() {
  eng::GameObject* wall = SceneChild("map/wall");
  // Without the wall nothing else changes, so the road and the sign do not switch on their own.
  if (!wall) return;
  wall->SetActive(false);
  ShowInLevel("map/GearScene (1)");
  // Its sign goes with it, as the hub's map has it from main mission 4 on.
  HideInLevel("map/wallTip");
}

// The interface gives both guide calls empty bodies, so a level without the arrow ignores this.
void ShopRoom::GuideToDoor() {
  if (IHubRoomScene* scene = Scene()) scene->GuidDoor();
}

void ShopRoom::GuideToForest() {
  if (IHubRoomScene* scene = Scene()) scene->GuideToLevel3();
}

// Sorts the visits no row covers: early missions get the plain hub buttons, then comes the
// catch-up story, then the stage where only the shop is left. The catch-up is tested before that
// last stage, so a player who is further on still gets it.
void ShopRoom::NoRow(const MainMission& mission) {
  if (mission.missionId < kCatchUpFrom) {
    HubRoom::NoRow(mission);
    return;
  }
  if (MissionService::StatusOf(7) == 5) {
    // The status moves from 5 to 6 before the story opens, so the next visit does not tell it
    // again.
    MissionService::SetStatus(7, 6);
    Tell(Text("story_21"), std::string(), End::Over);
    // Naming the set is enough: ShowStory grants it right after NoRow returns, and BackGame
    // announces it.
    missionIdAward = 5;
    return;
  }
  if (mission.missionId >= kShopOnlyFrom) {
    ShowButtons(true, false, true);
    if (btnTalk)
      if (auto* button = btnTalk->GetComponent<eng::ui::Button>()) button->interactable = false;
    // No dialogue opens on this path, so the lock is released here.
    isShowWord = false;
    return;
  }
  HubRoom::NoRow(mission);
}

// Reads the mission when the dialogue ends, not as it was on arrival, so a row that moves the
// chain past the limit already hides the talk button.
bool ShopRoom::TalkShown() const { return MemeryManager::Instance().GetCurMainMission().missionId < kNoTalkFrom; }

void ShopRoom::UpdateSysMission() {
  for (int id : {3, 5, 9, 13}) UpdateSysMissionTip(id);
}

// Completes a mission only while its status is 0, so ShowStory can call this on each visit.
// Mission 13 must also have a count of exactly 1.
void ShopRoom::UpdateSysMissionTip(int missionId) {
  const SysMission* side = MissionService::Side(missionId);
  if (!side || side->missionStatus != 0) return;
  if (missionId == 13) {
    if (side->missionNum != 1) return;
    // The item is taken only after both checks have passed, just before the completion it pays
    // for; at count 0 the bag is untouched.
    TakeFromBag(kMissionNumItem, 1);
  }
  MissionService::CompleteSide(missionId, MissionTip::Quiet);
}

// Starts the mission at once, whereas MendOnLeaving runs the same start after the exit.
void ShopRoom::StartMendMission() { StartMend(world()); }

}  // namespace game
