// Handing control between the hero and the dog, and the dog's story places.
#include "player/pet/pet_control_switch.h"

#include "engine/content/scenes.h"
#include "engine/content/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera_follow.h"
#include "player/aim/pc_controller.h"
#include "player/base_player.h"
#include "player/pet/pet_controller.h"
#include "player/player_controller.h"
#include "services/desktop_cursor.h"
#include "services/event_service.h"

namespace game {

// Moves control between the hero and his dog and answers the HUD's questions about who has it.
// PlayerController's beControl is the deciding state: ChangeControl reads it, flips it and sets
// the dog's isControl to the opposite. The dog is obtained through Dog(), which makes it on first
// need, so both ChangeControl and ShowPetDog call that before touching the object. The HUD queries
// only read, and never create a dog.
void PetControlSwitch::Describe(eng::Type<PetControlSwitch>& type) {
  type.Implements<IHudPlayer>();
  type.Base<GamePause>()
      .Field("petDog", &PetControlSwitch::petDog)
      .Field("dog", &PetControlSwitch::dog)
      .Action("ChangeControl", &PetControlSwitch::ChangeControl)
      .Action("ShowPetDog", &PetControlSwitch::ShowPetDog);
}

void PetControlSwitch::OnCreate() {
  pc = gameObject().GetComponent<PlayerController>();
  aim = gameObject().GetComponent<PCController>();
}

void PetControlSwitch::OnEnable() { SubscribeEvent(); }
void PetControlSwitch::OnDisable() { UnSubscribeEvent(); }

void PetControlSwitch::SubscribeEvent() {
  EventService::Instance().GetEvent<ControlPlayerEvent>().Subscribe(this, &PetControlSwitch::OnCommand);
}

void PetControlSwitch::UnSubscribeEvent() {
  EventService::Instance().GetEvent<ControlPlayerEvent>().UnSubscribe(this, &PetControlSwitch::OnCommand);
}

void PetControlSwitch::OnCommand(const std::string& arg) {
  // The hero's own dispatch: nothing while paused, and the story scenes withhold the switch.
  if (arg != ControlPlayerEvent::ChangeControl || !pc || pc->paused || pc->showNoChangeControl) return;
  ChangeControl();
}

PetController* PetControlSwitch::Dog() {
  // The reference may already be filled from the template field, in which case nothing is made and
  // the collision exemption below is not set up here.
  if (!dog) {
    if (petDog.empty()) {
      eng::log::Warn("{}: no pet dog template", gameObject().Path());
      return nullptr;
    }
    dog = world().Service<eng::Templates>().Instantiate(petDog.path, transform().position(), 0);
    if (!dog) return nullptr;
    // The dog at his heels must never stand in his way, nor he in the dog's.
    auto* mine = gameObject().GetComponent<eng::Collider>();
    auto* its = dog->GetComponent<eng::Collider>();
    if (mine && its) eng::Physics2D::Of(world()).IgnoreCollision(*mine, *its);
  }
  PetController* pet = dog->GetComponent<PetController>();
  // Written on every call, so a dog that was already there also follows this hero.
  if (pet) pet->player = &gameObject();
  return pet;
}

void PetControlSwitch::ChangeControl() {
  PetController* pet = Dog();
  // Both sides must exist before either flag changes; otherwise control could leave one and reach
  // nobody.
  if (!pet || !pc) return;
  auto* follow = world().FindObjectOfType<eng::CameraFollow>();
  if (pc->beControl) {
    pc->beControl = false;
    pet->isControl = true;
    dog->SetActive(true);
    // A sitting dog is taken over where it was left; any other starts at the hero's position.
    if (!pet->IsSit()) dog->transform().SetPosition(transform().position());
    DesktopCursor::Of(world()).Reset();
    // The hero is halted here so that he does not keep sliding with the speed he had when control
    // left him.
    if (eng::Rigidbody2D* body = pc->Body()) body->SetVelocity({0, 0});
    if (auto* health = gameObject().GetComponent<BasePlayer>()) health->curSpeed = 0;
    if (follow) {
      follow->RemoveCameraTarget(gameObject());
      // The membership test keeps the dog from being entered twice as a camera target.
      if (!follow->IsCameraTarget(*dog)) follow->AddCameraTarget(*dog, 1, 1, 0, {0, 0});
    }
    return;
  }
  pc->beControl = true;
  pet->isControl = false;
  // A sitting dog stays active in the scene and waits there for the next switch; otherwise it
  // disappears until control returns to it.
  if (!pet->IsSit()) dog->SetActive(false);
  if (aim) DesktopCursor::Of(world()).Show(aim->CrosshairImg);
  if (follow) {
    if (!follow->IsCameraTarget(gameObject())) follow->AddCameraTarget(gameObject(), 1, 1, 0, {0, 0});
    follow->RemoveCameraTarget(*dog);
  }
}

void PetControlSwitch::ShowPetDog() {
  // Works only in story mode, the same state in which OnCommand refuses the switch.
  if (!pc || !pc->showNoChangeControl) return;
  if (!Dog()) return;
  dog->SetActive(true);
  const std::string& scene = world().Service<eng::Scenes>().current();
  // The first entry with the current scene's name wins. In Level_26 with the hero at x 12, the dog
  // lands at (7, -29, 0). In a scene outside the table it is shown but neither moved nor frozen.
  for (const StoryPlace& place : kStoryPlaces) {
    if (scene != place.scene) continue;
    if (auto* body = dog->GetComponent<eng::Rigidbody2D>()) {
      body->freezePositionY = true;  // height and rotation held; it walks only sideways
      body->freezeRotation = true;
    }
    dog->transform().SetPosition(eng::Vec3(transform().position().x + kStoryOffsetX, place.y, 0));
    return;
  }
}

bool PetControlSwitch::ShowNoChangeControl() const { return pc && pc->showNoChangeControl; }
// Without a PlayerController the answer is true, which in turn makes DogControlled false.
bool PetControlSwitch::PlayerControlled() const { return !pc || pc->beControl; }
bool PetControlSwitch::DogControlled() const { return dog && dog->activeInHierarchy() && !PlayerControlled(); }
bool PetControlSwitch::DogSits() const {
  const PetController* pet = dog ? dog->GetComponent<PetController>() : nullptr;
  return pet && pet->IsSit();
}
void PetControlSwitch::ToggleDebug() {
  if (auto* health = gameObject().GetComponent<BasePlayer>()) health->isDebug = !health->isDebug;
}

}  // namespace game
