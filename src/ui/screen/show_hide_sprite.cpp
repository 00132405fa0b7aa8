// Flip the target.
#include "ui/screen/show_hide_sprite.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace game {

// Flips the target's own active flag whenever more than showTime has passed since the last flip.
void ShowHideSprite::Describe(eng::Type<ShowHideSprite>& type) {
  type.Field("targetGo", &ShowHideSprite::targetGo).Field("showTime", &ShowHideSprite::showTime);
}

void ShowHideSprite::OnStart() { startTime = world().time().time; }

void ShowHideSprite::OnUpdate() {
  const double now = world().time().time;
  if (now - startTime <= showTime) return;
  if (targetGo) targetGo->SetActive(!targetGo->activeSelf());
  // Counts from this frame, not from the due time: with 0.2, a flip at 0.25 puts the next after
  // 0.45.
  startTime = now;
}

}  // namespace game
