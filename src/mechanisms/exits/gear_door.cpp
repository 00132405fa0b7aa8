// The door that rises after a hold.
#include "mechanisms/exits/gear_door.h"

#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "mechanisms/exits/level_steps.h"
#include "services/game_manager.h"

#include <algorithm>
#include <cctype>

namespace game {

void GearDoor::Describe(eng::Type<GearDoor>& type) {
  type.Implements<ISceneLink>();
  type.Base<BaseNet>()
      .Field("tipUi", &GearDoor::tipUi)
      .Field("openBar", &GearDoor::openBar)
      .Field("isOpened", &GearDoor::isOpened)
      .Field("openTime", &GearDoor::openTime)
      .Field("curSceneName", &GearDoor::curSceneName)
      .Field("nextSceneName", &GearDoor::nextSceneName)
      .Field("spTransform", &GearDoor::spTransform)
      .Field("arrival", &GearDoor::arrival)
      .Field("backArrival", &GearDoor::backArrival)
      .Field("blocking", &GearDoor::blocking)
      .Action("OpenDoor", &GearDoor::OpenDoor)
      .Action("OpenDoorOver", &GearDoor::OpenDoorOver)
      .Action("ChangeScene", &GearDoor::ChangeScene);
}

void GearDoor::OnStart() {
  // A closed door blocks the way, unless it stands in the back wall.
  if (auto* c = gameObject().GetComponent<eng::Collider>()) c->isTrigger = isOpened || !blocking;
}

void GearDoor::OnUpdate() {
  // Once isOpened is set the bar is no longer polled, so the delayed opening is scheduled only
  // once.
  if (isOpened || !openBar || !openBar->WatchReach()) return;
  // Set before the delay, not after it. A door with blocking false is a trigger from the start, so
  // the hero can already leave through it during the half second before the rise.
  isOpened = true;
  world().scheduler().DelayedCall(*this, kOpenDelaySeconds, [this] { OpenDoor(); });
}

void GearDoor::SetPassable() {
  if (auto* c = gameObject().GetComponent<eng::Collider>()) c->isTrigger = true;
}

void GearDoor::OpenDoor() {
  // The way is free as the rise begins, not when it ends: with openTime 3 the hero need not wait
  // the three seconds. This also holds when there is no picture to move.
  SetPassable();
  if (!spTransform) return;
  world()
      .scheduler()
      .LocalMoveY(*spTransform, spTransform->transform().localPosition().y + kRise, openTime)
      .SetEase(eng::Ease::Linear)
      .OnComplete([door = eng::Ref<GearDoor>(this)] {
        // The hero may change the scene while the picture still rises, so the callback holds a
        // reference that can turn empty instead of a bare this.
        if (door) door->OpenDoorOver();
      });
}

void GearDoor::OpenDoorOver() { SetPassable(); }

void GearDoor::OnTriggerEnter(eng::Collider& other) { Touched(other); }
// A player already standing in the trigger when isOpened turns true causes no new enter event; the
// stay event is what lets him through.
void GearDoor::OnTriggerStay(eng::Collider& other) { Touched(other); }

void GearDoor::Touched(eng::Collider& other) {
  // Enter and stay both lead here, so isChangeScene keeps the change from starting again on each
  // contact. The tag is lowered first, so "Player" and "player" both pass.
  if (isChangeScene || !isOpened || eng::ToLower(other.gameObject().tag()) != "player") return;
  isChangeScene = true;
  ChangeScene();
}

void GearDoor::ChangeScene() {
  // True for an empty name as well as for one of blanks only, so a door without a target goes
  // nowhere. The unsigned char matters because isspace is undefined for negative values.
  if (std::all_of(nextSceneName.begin(), nextSceneName.end(), [](unsigned char c) { return std::isspace(c); }))
    return;
  DestroyAllEnemies(world());
  GameManager* gm = GameManager::Instance();
  // Outside story mode nothing is saved and the target scene is not used. A missing GameManager
  // counts as story mode here.
  if (gm && !gm->isStory) {
    GoTo(world(), {"StartSence", ""});
    return;
  }
  SaveContinue(*this, To(), Back());
}

// The second half of ChangeScene's story path: the move to the target scene is made here, not
// beside the save.
void GearDoor::UpdateMemeryDataOverCall() { GoTo(world(), To()); }

}  // namespace game
