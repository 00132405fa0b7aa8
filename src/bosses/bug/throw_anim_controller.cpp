// The throwing arm's clip and flags.
#include "bosses/bug/throw_anim_controller.h"

#include "engine/core/game_object.h"

namespace game {

// Drives the throwing arm, an object switched on for a throw and off after it. StartThrow shows it
// and plays the clip, CallThrow and ThrowOver are reachable by the names registered here, and
// CallThrowOver hides it.
void ThrowAnimController::Describe(eng::Type<ThrowAnimController>& type) {
  type.Field("ps", &ThrowAnimController::ps)
      .Action("CallThrow", &ThrowAnimController::CallThrow)
      .Action("ThrowOver", &ThrowAnimController::ThrowOver)
      .Action("OnDisalbe", &ThrowAnimController::OnDisalbe);
}

void ThrowAnimController::OnCreate() { anim_ = gameObject().GetComponent<eng::Animator>(); }

void ThrowAnimController::StartThrow() {
  gameObject().SetActive(true);
  if (anim_) anim_->Play("throw", 0.0f);
  if (ps) ps->SetActive(true);
}

void ThrowAnimController::Throw() { Flags(false, true, false); }

void ThrowAnimController::ThrowOver() {
  if (ps) ps->SetActive(false);
  Flags(false, false, true);
}

void ThrowAnimController::CallThrowOver() { gameObject().SetActive(false); }

void ThrowAnimController::OnDisalbe() {
  if (ps) ps->SetActive(false);
}

// Each caller passes a single true, so raising one flag clears the other two. Without an animator
// the particles still switch.
void ThrowAnimController::Flags(bool start, bool throwing, bool stop) {
  if (!anim_) return;
  anim_->SetBool("is_start", start);
  anim_->SetBool("is_throw", throwing);
  anim_->SetBool("is_stop", stop);
}

}  // namespace game
