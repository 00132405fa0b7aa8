// The pool's states and its swimmer, the borders, the floating box and the rising water.
#include "mechanisms/water/gear_water_area.h"

#include "engine/animation/animator.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "mechanisms/player_zone.h"

namespace game {

// Switches a pool between dry and flooded and keeps the hero at its surface. FloodWater and
// NoFloodWater start the change with an animation, and AnimCallFloodWaterOver and NoFloodWaterOver
// complete it. The pool's collider decides whether anyone can swim: entering marks the hero,
// staying pins his height, and leaving or the end of the drain releases him. The borders set flags
// on the hero, the floating box waits for the inWater flag that the finished flood gives it, and
// the rising water moves by itself once started.
void GearWaterArea::Describe(eng::Type<GearWaterArea>& type) {
  type.Field("box", &GearWaterArea::box)
      .Field("boxIdelPoxY", &GearWaterArea::boxIdelPoxY)
      .Field("waterPosY", &GearWaterArea::waterPosY)
      .Enum("status", &GearWaterArea::status,
            {{"Flood", WaterStatus::Flood}, {"NoFlood", WaterStatus::NoFlood}, {"Idel", WaterStatus::Idel}})
      .Action("FloodWater", &GearWaterArea::FloodWater)
      .Action("AnimCallFloodWaterOver", &GearWaterArea::AnimCallFloodWaterOver)
      .Action("NoFloodWater", &GearWaterArea::NoFloodWater)
      .Action("NoFloodWaterOver", &GearWaterArea::NoFloodWaterOver);
}

void GearWaterArea::OnStart() {
  coll_.Reset(gameObject().GetComponent<eng::Collider>());
  anim_.Reset(gameObject().GetComponent<eng::Animator>());
  // NoFlood means the water is already in, so the pool goes straight to the state after a flood.
  // Flood and Idel both start dry; status is read nowhere else here.
  if (status == WaterStatus::NoFlood) {
    AnimCallFloodWaterOver();
    return;
  }
  // Dry: nobody swims until the flood has run.
  if (coll_) coll_->SetEnabled(false);
  if (anim_) anim_->SetEnabled(false);
}

void GearWaterArea::FloodWater() {
  // The collider is left alone: a dry pool takes swimmers only from AnimCallFloodWaterOver on.
  if (anim_) {
    anim_->SetEnabled(true);
    anim_->Play("flood");
  }
  // On a first flood the box's inWater is still false, so its own OnUpdate leaves the height to
  // this ride.
  if (box) world().scheduler().LocalMoveY(*box, boxIdelPoxY, kBoxSeconds).SetEase(eng::Ease::InCubic);
}

void GearWaterArea::AnimCallFloodWaterOver() {
  if (coll_) coll_->SetEnabled(true);
  if (anim_) anim_->Play("idel");
  if (box)
    if (auto* floating = box->GetComponent<GearBoxInWater>()) floating->inWater = true;
}

void GearWaterArea::NoFloodWater() {
  // The pool stays swimmable while it drains; the hero is let go in NoFloodWaterOver.
  if (coll_) coll_->SetEnabled(true);
  if (anim_) {
    anim_->SetEnabled(true);
    anim_->Play("noflood");
  }
}

void GearWaterArea::NoFloodWaterOver() {
  if (auto* sprite = gameObject().GetComponent<eng::SpriteRenderer>()) sprite->SetEnabled(false);
  if (coll_) coll_->SetEnabled(false);
  if (anim_) anim_->SetEnabled(false);
  // A collider switched off reports no leave: the swimmer still inside is let go here, or he
  // would swim on in the dry pool.
  if (swimmer_) Release(*swimmer_);
}

void GearWaterArea::OnTriggerEnter(eng::Collider& other) {
  if (auto* player = PlayerIn(other)) {
    player->inWater = true;
    player->is_bobm = false;
    // Remembered for NoFloodWaterOver, which gets no collider to tell it who is inside.
    swimmer_.Reset(player);
  }
}

void GearWaterArea::OnTriggerStay(eng::Collider& other) {
  auto* player = PlayerIn(other);
  if (!player || !waterPosY) return;
  eng::Transform& t = player->transform();
  const eng::Vec3 p = t.position();
  // Only y is replaced, so he can still swim sideways. The marker is read anew on each call, so
  // moving it moves him too.
  t.SetPosition(eng::Vec3(p.x, waterPosY->transform().position().y, p.z));
}

void GearWaterArea::OnTriggerExit(eng::Collider& other) {
  if (auto* player = PlayerIn(other)) Release(*player);
}

// Shared by leaving and by the end of the drain; forgetting the swimmer keeps a later drain from
// releasing him a second time.
void GearWaterArea::Release(PlayerController& player) {
  player.MoveOutWater();
  player.inWater = false;
  player.is_roll = false;
  swimmer_.Reset(nullptr);
}

void GearWaterBorder::Describe(eng::Type<GearWaterBorder>& type) { type.Field("isLeft", &GearWaterBorder::isLeft); }

void GearWaterBorder::OnTriggerEnter(eng::Collider& other) {
  // The conditional picks one of the hero's two flags and assigns to it, so a left and a right
  // border never touch each other's flag.
  if (auto* player = PlayerIn(other)) (isLeft ? player->inWaterLeft : player->inWaterRight) = true;
}

void GearWaterBorder::OnTriggerExit(eng::Collider& other) {
  if (auto* player = PlayerIn(other)) (isLeft ? player->inWaterLeft : player->inWaterRight) = false;
}

void GearBoxInWater::Describe(eng::Type<GearBoxInWater>& type) {
  type.Field("stopPosUpY", &GearBoxInWater::stopPosUpY)
      .Field("moveSpeed", &GearBoxInWater::moveSpeed)
      .Field("inWater", &GearBoxInWater::inWater);
}

void GearBoxInWater::OnCollisionStay(const eng::Collision& c) {
  if (!c.gameObject || !PlayerTagged(*c.gameObject)) return;
  isMove_ = true;
  moveType_ = MoveType::MoveDown;
}

void GearBoxInWater::OnCollisionExit(const eng::Collision& c) {
  // Only the direction changes: isMove_ stays set, so the box goes on rising until OnUpdate stops
  // it at stopPosUpY.
  if (c.gameObject && PlayerTagged(*c.gameObject)) moveType_ = MoveType::MoveUp;
}

void GearBoxInWater::OnUpdate() {
  if (!inWater || !isMove_) return;
  eng::Vec3 p = transform().localPosition();
  const float step = static_cast<float>(world().time().deltaTime) * moveSpeed;
  if (moveType_ == MoveType::MoveDown) {
    p.y -= step;  // no lower limit while he stays on it
  } else {
    p.y += step;
    // With stopPosUpY 3, a box at 2.95 and a step of 0.2 reaches 3.15, is put at 3 and rests until
    // he stands on it again. Without the clamp it would end at a height that depends on the frame
    // time.
    if (p.y >= stopPosUpY) {
      p.y = stopPosUpY;
      isMove_ = false;
    }
  }
  // Local z is set to 0 on every moving frame, so a box placed at another depth loses it.
  transform().SetLocalPosition(eng::Vec3(p.x, p.y, 0));
}

void GearBadWater::Describe(eng::Type<GearBadWater>& type) {
  type.Field("endPosY", &GearBadWater::endPosY)
      .Field("upSpeed", &GearBadWater::upSpeed)
      .Field("isStart", &GearBadWater::isStart)
      .Action("StartUp", &GearBadWater::StartUp);
}

void GearBadWater::OnUpdate() {
  if (!isStart) return;
  eng::Vec3 p = transform().localPosition();
  p.y += static_cast<float>(world().time().deltaTime) * upSpeed;
  // At 50 units a second a frame of 0.02 s adds 1 unit, and the overshoot is cut to endPosY. Water
  // that starts above endPosY is set down to it in the first frame.
  if (p.y >= endPosY) {
    p.y = endPosY;
    // Stops the climb; the position below is still written in this frame, so the water rests
    // exactly at its end height.
    isStart = false;
  }
  transform().SetLocalPosition(eng::Vec3(p.x, p.y, 0));
}

void GlassWaterAnim::Describe(eng::Type<GlassWaterAnim>& type) { type.Action("AnimCallOver", &GlassWaterAnim::AnimCallOver); }

}  // namespace game
