// The pushed boxes and the ball.
#include "mechanisms/lifts/push_boxes.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody2d.h"
#include "mechanisms/switches/shot_targets.h"

namespace game {

void MoveRebondBox::Describe(eng::Type<MoveRebondBox>& type) {
  type.Field("floor", &MoveRebondBox::floor).Field("leftX", &MoveRebondBox::leftX).Field("rightx", &MoveRebondBox::rightx);
}

void MoveRebondBox::OnUpdate() {
  if (floor) {
    const eng::Vec3 f = floor->transform().position();
    floor->transform().SetPosition(eng::Vec3(transform().position().x, f.y, 0));
  }
  const eng::Vec3 p = transform().localPosition();
  if (p.x < leftX) {
    transform().SetLocalPosition(eng::Vec3(leftX, p.y, 0));
  } else if (p.x > rightx) {
    transform().SetLocalPosition(eng::Vec3(rightx, p.y, 0));
  }
}

void GearMoveBox::Describe(eng::Type<GearMoveBox>& type) {
  type.Base<MoveRebondBox>()
      .Field("gearSpotFireUp", &GearMoveBox::gearSpotFireUp)
      .Field("gearSpotFireRight", &GearMoveBox::gearSpotFireRight);
}

void GearMoveBox::OnUpdate() {
  MoveRebondBox::OnUpdate();
  const bool lit = transform().localPosition().x > kFireX;
  if (gearSpotFireUp) gearSpotFireUp->SetActive(!lit);
  if (gearSpotFireRight) gearSpotFireRight->SetActive(lit);
  if (lit)
    if (auto* rope = world().FindObjectOfType<GravityObjParent>()) rope->FireDownRope();
}

void GearPushBall::Describe(eng::Type<GearPushBall>& type) {
  type.Field("leftTrigger", &GearPushBall::leftTrigger).Field("rightTrigger", &GearPushBall::rightTrigger);
}

// Held against rolling with its position free, until pushed.
void GearPushBall::OnStart() {
  rbody.Reset(gameObject().GetComponent<eng::Rigidbody2D>());
  if (!rbody) return;
  rbody->freezePositionX = rbody->freezePositionY = false;
  rbody->freezeRotation = true;
  rbody->SetBodyType(rbody->bodyType);
}

void GearPushBall::OnUpdate() {
  if (!rbody || rbody->velocity().x <= kReleaseSpeed) return;
  if (!released_) {
    released_ = true;
    rbody->freezePositionX = rbody->freezePositionY = rbody->freezeRotation = false;
    rbody->SetBodyType(rbody->bodyType);
  }
  if (leftTrigger) leftTrigger->SetActive(false);
  if (rightTrigger) rightTrigger->SetActive(false);
}

}  // namespace game
