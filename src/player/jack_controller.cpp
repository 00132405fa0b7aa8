// Walking commands to a velocity, a facing and the walk clip.
#include "player/jack_controller.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "services/event_service.h"

namespace game {

// Turns movement commands into a stored signed speed and applies it to the body on each update.
// The command handlers change only that speed, the sprite's flip and the walk flag; the velocity
// itself is written in OnUpdate alone. Every component is optional, so an object without one
// simply skips that part.
void JackController::Describe(eng::Type<JackController>& type) {
  type.Base<GamePause>().Field("controlSpeed", &JackController::controlSpeed);
}

void JackController::OnCreate() {
  anim = gameObject().GetComponent<eng::Animator>();
  sp = gameObject().GetComponent<eng::SpriteRenderer>();
  rbody = gameObject().GetComponent<eng::Rigidbody2D>();
}

void JackController::SubscribeEvent() {
  EventService::Instance().GetEvent<ControlPlayerEvent>().Subscribe(this, &JackController::ControllJackAction);
}

void JackController::UnSubscribeEvent() {
  EventService::Instance().GetEvent<ControlPlayerEvent>().UnSubscribe(this, &JackController::ControllJackAction);
}

void JackController::ControllJackAction(const std::string& arg) {
  if (paused) return;
  if (arg == ControlPlayerEvent::MoveLeft)
    Move_Left();
  else if (arg == ControlPlayerEvent::MoveRight)
    Move_Right();
  else if (arg == ControlPlayerEvent::Stop)
    Move_Stop();
}

void JackController::Move_Left() {
  curMoveSpeed = -controlSpeed;
  if (sp) sp->flipX = true;
  if (anim) anim->SetBool(kWalkParameter, true);
}

void JackController::Move_Right() {
  curMoveSpeed = controlSpeed;
  if (sp) sp->flipX = false;
  if (anim) anim->SetBool(kWalkParameter, true);
}

void JackController::Move_Stop() {
  curMoveSpeed = 0;
  if (anim) anim->SetBool(kWalkParameter, false);
}

void JackController::OnUpdate() {
  // Commands that arrive during a pause are dropped, not kept. With the speed cleared here too,
  // the companion stays standing afterwards until the next move command.
  if (paused) Move_Stop();
  // The vertical speed is handed back unchanged, so falling goes on while walking.
  if (rbody) rbody->SetVelocity({curMoveSpeed, rbody->velocity().y});
}

}  // namespace game
