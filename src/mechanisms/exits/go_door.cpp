// The walk-in level exit and the exit used on purpose.
#include "mechanisms/exits/go_door.h"

#include "engine/content/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "mechanisms/exits/level_steps.h"
#include "mechanisms/exits/pass_recoder.h"
#include "player/base_player.h"
#include "services/config_manager.h"
#include "services/game_manager.h"
#include "services/mavik_obj.h"
#include "services/memery_manager.h"
#include "services/sence_manager.h"

#include <algorithm>

namespace game {
namespace {
// Runs the two level exits, from the player's arrival at the door to the change of scene. A
// walk-in entry clears the enemies, releases the player, then either returns to the start scene
// (out of story mode), opens the perfect-pass award, or starts the save route directly. The award
// holds a callback into the door, so closing it resumes the same route. ChooseDoor replaces the
// trigger by a reach test plus key or button and skips the award. Both share isGoing, which keeps
// one use from starting the steps twice.
bool StoryMode() {
  GameManager* gm = GameManager::Instance();
  return !gm || gm->isStory;
}
// With a game manager the player object is handed to SavePlayer; without one it is destroyed here.
void ReleasePlayer(eng::GameObject* player) {
  if (GameManager* gm = GameManager::Instance())
    gm->SavePlayer(player);
  else
    player->world().Destroy(player);
}
}  // namespace

void DoorWay::Describe(eng::Type<DoorWay>& type) {
  type.Field("cameIn", &DoorWay::cameIn).Field("sceneName", &DoorWay::sceneName).Field("arrival", &DoorWay::arrival);
}

// Works out the target from the last scene change. If that change led into this door's scene by a
// named marker, the first entry of ways with the same cameIn wins. Example: the hero came in by
// "west" and ways holds {west, Level_3, gate}, so the result is Level_3 at gate. With no match, or
// no marker, sceneName and arrival apply.
Destination GoDoor::To() const {
  if (const SenceManager* scenes = SenceManager::Existing()) {
    const Destination& came = scenes->travel();
    if (came.scene == curSceneName && !came.arrival.empty())
      for (const DoorWay& way : ways)
        if (way.cameIn == came.arrival) return {way.sceneName, way.arrival, goNextSence};
  }
  return {sceneName, arrival, goNextSence};
}

void GoDoor::Describe(eng::Type<GoDoor>& type) {
  type.Implements<ISceneLink>();
  type.Base<BaseNet>()
      .Field("isDebug", &GoDoor::isDebug)
      .Field("curSceneName", &GoDoor::curSceneName)
      .Field("sceneName", &GoDoor::sceneName)
      .Field("goNextSence", &GoDoor::goNextSence)
      .Field("arrival", &GoDoor::arrival)
      .Field("backArrival", &GoDoor::backArrival)
      .Field("ways", &GoDoor::ways)
      .Action("ShowPassCallBack", &GoDoor::ShowPassCallBack)
      .Action("ChangeSence", &GoDoor::ChangeSence);
}

void GoDoor::OnTriggerEnter(eng::Collider& other) {
  eng::GameObject& entering = other.gameObject();
  if (entering.tag() != kPlayerTag || isGoing) return;
  // Set before any of the steps below, so another trigger entry by the player while the exit is at
  // work returns at the check above.
  isGoing = true;
  DestroyAllEnemies(world());
  ReleasePlayer(&entering);
  // Out of story mode the door's own target is ignored, and neither the perfect pass nor the save
  // route is reached.
  if (!StoryMode()) {
    GoTo(world(), {kStartScene, ""});
    return;
  }
  if (PerfectPass()) return;  // The award layer runs the route when it closes.
  ShowPassCallBack();
}

void GoDoor::OnTriggerExit(eng::Collider& other) {
  if (other.gameObject().tag() == kPlayerTag) isGoing = false;
}

// The scene name is recorded once, but the award layer opens on each unhurt pass. A false result
// can also follow a recorded pass, when the layer could not be shown; the caller then runs the
// route itself.
bool GoDoor::PerfectPass() {
  PassRecoder* recoder = world().FindObjectOfType<PassRecoder>();
  if (!recoder || recoder->beHurtNum > 0) return false;
  MemeryData& data = MemeryManager::Instance().memeryData;
  auto& perfect = data.perfectPassSence;
  if (std::find(perfect.begin(), perfect.end(), curSceneName) == perfect.end()) {
    perfect.push_back(curSceneName);
    // The count is taken from the list's size, so the two agree after each new entry.
    data.perfectPassNum = static_cast<int>(perfect.size());
  }
  eng::GameObject* layer = world().Service<eng::Templates>().Instantiate(kPassTip);
  PassTip* tip = layer ? layer->GetComponent<PassTip>() : nullptr;
  if (!tip) {
    // The award cannot be shown: the way on must not hang on it.
    eng::log::Error("{}: the perfect-pass layer \"{}\" is missing or has no PassTip", gameObject().Path(), kPassTip);
    if (layer) world().Destroy(layer);
    return false;
  }
  // The callback holds a handle instead of a bare pointer, as the door may be gone by the time the
  // layer closes.
  tip->Init([door = eng::Ref<GoDoor>(this)] {
    if (door) door->ShowPassCallBack();
  });
  return true;
}

void GoDoor::ShowPassCallBack() { RunRoute(); }

void GoDoor::RunRoute() { SaveContinue(*this, To(), Back()); }

void GoDoor::ChangeSence() { GoTo(world(), To()); }

// The scene change is requested first, then the bridge, if there is one, gets the current mission
// id.
void GoDoor::UpdateMemeryDataOverCall() {
  ChangeSence();
  if (MavikObj* bridge = MavikObj::Existing()) bridge->setDups(MemeryManager::Instance().memeryData.curMissionId);
}

void ChooseDoor::Describe(eng::Type<ChooseDoor>& type) {
  type.Base<GoDoor>().Field("btnOpen", &ChooseDoor::btnOpen).Action("GoInSecene", &ChooseDoor::GoInSecene);
}

void ChooseDoor::OnCreate() {
  // Only a use opens it: the walk-in entry of the base never runs.
  if (auto* area = gameObject().GetComponent<eng::Collider>()) area->SetEnabled(false);
}

void ChooseDoor::OnUpdate() {
  if (ConfigManager::Instance()->isPc) PcCheck();
}

// Looks for a player-layer collider in a box centred on the door. For a door at (100, 30) the
// corners are (50, 50) and (150, 10), so the box is 100 wide and 40 high.
bool ChooseDoor::CheckReachOpenArea() {
  const eng::Vec3 p = transform().position();
  return eng::Physics2D::Of(world()).OverlapArea({p.x - kReachHalfWidth, p.y + kReachHalfHeight},
                                                 {p.x + kReachHalfWidth, p.y - kReachHalfHeight},
                                                 eng::Layers::Mask({"player"})) != nullptr;
}

void ChooseDoor::PcCheck() {
  // The tests run from left to right, so the physics query is skipped while the button is missing
  // or not usable.
  if (btnOpen && btnOpen->interactable && CheckReachOpenArea() && world().input().GetKeyDown(eng::Key::E)) GoIn();
}

// Does nothing on desktop, where PcCheck handles the use, so a click on the button there does not
// open the door.
void ChooseDoor::GoInSecene() {
  if (ConfigManager::Instance()->isPc || !CheckReachOpenArea()) return;
  GoIn();
}

void ChooseDoor::GoIn() {
  // A door without a target refuses before the enemies or the player are touched.
  if (sceneName.empty() || isGoing) return;
  DestroyAllEnemies(world());
  isGoing = true;
  // PcCheck also reads this flag, so the key stops working together with the button.
  if (btnOpen) btnOpen->interactable = false;
  if (auto* player = world().FindObjectOfType<BasePlayer>()) ReleasePlayer(&player->gameObject());
  if (!StoryMode()) {
    GoToUncovered(world(), {kStartScene, ""});
    return;
  }
  RunRoute();
}

// Replaces the base version completely: the scene is loaded by GoToUncovered and the bridge is not
// told the mission id.
void ChooseDoor::UpdateMemeryDataOverCall() { GoToUncovered(world(), To()); }

}  // namespace game
