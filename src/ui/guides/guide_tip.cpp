// Blink, rest, blink; gone on arrival.
#include "ui/guides/guide_tip.h"

#include "engine/core/game_object.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"

#include <cmath>

namespace game {

// Runs an arrow's cycle of blinking, resting hidden and blinking again until it is destroyed on
// arrival. StartGuide places the arrow and calls Restart. From there the end of Blink's tween
// starts the Rest routine, and Rest calls Blink again. The tween is registered under this
// component, which is how OnEnable can ask whether it runs and how Blink and OnUpdate can kill it.
void GuideTip::Describe(eng::Type<GuideTip>& type) {
  type.Field("leftPos", &GuideTip::leftPos)
      .Field("rightPos", &GuideTip::rightPos)
      .Field("stopPosx", &GuideTip::stopPosx)
      .Field("rightSp", &GuideTip::rightSp);
}

void GuideTip::OnStart() { transform().SetLocalScale(kScale); }

void GuideTip::OnEnable() {
  if (world().scheduler().IsTweening(this)) return;
  Restart();
}

void GuideTip::StartGuide(int direction, float stopX) {
  stopPosx = stopX;
  if (direction == kRight) {
    transform().SetLocalPosition(rightPos);
  } else {
    transform().SetLocalPosition(leftPos);
    if (auto* image = gameObject().GetComponent<eng::ui::Image>()) image->sprite = rightSp;
  }
  gameObject().SetActive(true);
  Restart();
}

void GuideTip::Restart() {
  // A rest still pending would wake later and cut into the new blink.
  rest_.Stop();
  Blink();
}

void GuideTip::Blink() {
  // One blink at a time: a second start replaces the first rather than doubling it.
  world().scheduler().KillTarget(this);
  ShowPicture(true);
  SetAlpha(1);
  eng::Ref<GuideTip> self(this);
  blink_ = world()
               .scheduler()
               .Value(1, 0, kFadeSeconds, [self](float a) { if (self) self->SetAlpha(a); }, this)
               .SetLoops(kBlinks, eng::LoopType::PingPong)
               .SetEase(eng::Ease::Linear)
               .OnComplete([self] {
                 // No rest starts on a disabled arrow; with the tween over, OnEnable begins the
                 // cycle afresh.
                 if (self && self->isActiveAndEnabled()) self->rest_ = self->StartRoutine(self->Rest());
               });
}

eng::Routine GuideTip::Rest() {
  ShowPicture(false);
  co_await eng::Seconds(kRestSeconds);
  // Not Restart, which would stop the very routine this line runs in.
  Blink();
}

void GuideTip::OnUpdate() {
  eng::GameObject* parent = gameObject().parent();
  // Measures the parent, not the arrow, from either side: with a stop x of 500, a parent at 490
  // stays and one at 490.5 ends it. Without a parent it does not arrive.
  if (!parent || std::abs(parent->transform().position().x - stopPosx) >= kArriveDistance) return;
  world().scheduler().KillTarget(this);
  world().Destroy(&gameObject());
}

void GuideTip::SetAlpha(float a) {
  if (auto* image = gameObject().GetComponent<eng::ui::Image>()) image->color.a = a;
}

// Switches only the image, so the object stays active and OnUpdate and the rest go on while it is
// hidden.
void GuideTip::ShowPicture(bool shown) {
  if (auto* image = gameObject().GetComponent<eng::ui::Image>()) image->SetEnabled(shown);
}

}  // namespace game
