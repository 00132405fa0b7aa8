// Ladder zones: admission, the centre line, and the marked parts.
#include "mechanisms/ladders/gear_ladder.h"

#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "mechanisms/player_zone.h"

namespace game {

// Turns trigger contacts into state on the hero's PlayerController, which does the climbing. The
// ladder zone sets his status on entry, holds his x while he climbs and takes him off on exit. The
// marked parts share one enter and exit routine and differ in the flag that `Flag` hands back by
// reference.
void GearLadder::Describe(eng::Type<GearLadder>&) {}

void GearLadder::OnTriggerEnter(eng::Collider& other) {
  if (auto* player = PlayerIn(other)) player->playerStaus = 1;
}

void GearLadder::OnTriggerStay(eng::Collider& other) {
  auto* player = PlayerIn(other);
  if (!player || !player->inLabber) return;
  eng::Transform& t = player->transform();
  const eng::Vec3 p = t.position();
  // Only x is replaced, so the climb keeps its height and depth: with the ladder at x 4, a hero at
  // (4.3, 2, 0) goes to (4, 2, 0).
  t.SetPosition(eng::Vec3(transform().position().x, p.y, p.z));
}

void GearLadder::OnTriggerExit(eng::Collider& other) {
  if (auto* player = PlayerIn(other)) player->MoveOutLadder();
}

void GearLadderPart::OnTriggerEnter(eng::Collider& other) {
  if (auto* player = PlayerIn(other)) {
    // The flag is set before the hook runs, so the top's hop-off starts with `inLabberTop` already
    // true.
    Flag(*player) = true;
    Entered(*player);
  }
}

void GearLadderPart::OnTriggerExit(eng::Collider& other) {
  if (auto* player = PlayerIn(other)) Flag(*player) = false;
}

void GearLadderUp::Describe(eng::Type<GearLadderUp>&) {}
bool& GearLadderUp::Flag(PlayerController& player) const { return player.inLabberTop; }
void GearLadderUp::Entered(PlayerController& player) { player.MoveOutFromLadderUp(); }

void GearLadderDown::Describe(eng::Type<GearLadderDown>&) {}
bool& GearLadderDown::Flag(PlayerController& player) const { return player.inLabberDown; }

void GearLadderMiddle::Describe(eng::Type<GearLadderMiddle>&) {}
bool& GearLadderMiddle::Flag(PlayerController& player) const { return player.inLabberMiddle; }

void GearLadderRandom::Describe(eng::Type<GearLadderRandom>&) {}
bool& GearLadderRandom::Flag(PlayerController& player) const { return player.inLabberRandom; }

void Spine::Describe(eng::Type<Spine>& type) { type.Action("SpineLadder", &Spine::SpineLadder); }

void Spine::SpineLadder() {
  world().scheduler().LocalRotate(gameObject(), transform().localRotation() + kTurnDegrees, kTurnSeconds);
}

}  // namespace game
