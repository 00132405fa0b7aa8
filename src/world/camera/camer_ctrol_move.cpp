// The scripted camera pan.
#include "world/camera/camer_ctrol_move.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"

#include <utility>

namespace game {

void CamerCtrolMove::Describe(eng::Type<CamerCtrolMove>& type) { type.Action("MoveOver", &CamerCtrolMove::MoveOver); }

CamerCtrolMove* CamerCtrolMove::Main() {
  eng::Camera* camera = eng::Camera::main();
  // Null also when the main camera's object lacks this component, so callers must check the
  // result.
  return camera ? camera->gameObject().GetComponent<CamerCtrolMove>() : nullptr;
}

eng::CameraFollow* CamerCtrolMove::follow() const { return gameObject().GetComponent<eng::CameraFollow>(); }

void CamerCtrolMove::MoveTo(float needTime, eng::Vec3 targetPos, Callback callBackFun, eng::GameObject* target) {
  // Only one ending may run: the pan started last owns the stored target and callback.
  if (pan_.active()) {
    eng::log::Warn("{}: a camera pan replaces one still under way", Path());
    pan_.Kill();
  }
  // Both are stored before the tween starts because MoveOver reads them on completion; an empty
  // callback or null target overwrites what the previous pan left.
  callBack = std::move(callBackFun);
  addTarget = target;
  if (eng::CameraFollow* f = follow()) {
    // Must come before the removal below, while the list still has a front target.
    if (!f->cameraTargets().empty()) f->cameraTargets().front().offset = {0, 0};  // the look-ahead
    f->verticalFollowSmoothness = kLedSmoothness;
    f->horizontalFollowSmoothness = kLedSmoothness;
    f->RemoveAllCameraTargets(0);
  } else {
    eng::log::Warn("{}: no camera follow beside the pan; the camera is moved alone", Path());
  }
  // Keeping the camera's own z leaves its depth alone: from (0, 0, -10) to a target at (6, 2, 0),
  // it ends at (6, 2, -10).
  const eng::Vec3 to(targetPos.x, targetPos.y, transform().position().z);
  eng::Ref<CamerCtrolMove> self(this);
  pan_ = world()
             .scheduler()
             .Move(gameObject(), to, needTime)
             .SetEase(eng::Ease::Linear)
             .OnComplete([self] {
               if (self) self->MoveOver();
             });
}

void CamerCtrolMove::MoveOver() {
  eng::CameraFollow* f = follow();
  // With no target or no follow component, the handover is skipped but the ending still runs.
  if (addTarget && f) {
    f->AddCameraTarget(*addTarget, 1, 1, 0, {0, 0});
    f->cameraTargets().front().offset = {0, 0};
  }
  // Taken out first: the ending may start the next pan.
  if (Callback ending = callBack) ending();
}

void CamerCtrolMove::MoveBackTo(float needTime, eng::GameObject& character, Callback then) {
  eng::Ref<CamerCtrolMove> self(this);
  // The position is read once, here; if the character moves during the pan, the camera still
  // glides to the old spot and follows only from arrival.
  MoveTo(needTime, character.transform().position(),
         [self, then = std::move(then)] {
           if (!self) return;
           // MoveOver has already added the character as target by now, and smoothing is restored
           // before `then`, so `then` may start another pan without its zero smoothing being
           // overwritten.
           if (eng::CameraFollow* f = self->follow()) RestoreFollowSmoothing(*f);
           if (then) then();
         },
         &character);
}

void CamerCtrolMove::RestoreFollowSmoothing(eng::CameraFollow& follow) {
  follow.verticalFollowSmoothness = kFollowSmoothness;
  follow.horizontalFollowSmoothness = kFollowSmoothness;
}

}  // namespace game
