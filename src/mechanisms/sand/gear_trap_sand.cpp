// Quicksand: the catch, the sinking and rising, the death line and the release.
#include "mechanisms/sand/gear_trap_sand.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "mechanisms/player_zone.h"
#include "player/base_player.h"

namespace game {

// Holds the hero from the physics callbacks and moves him from the frame update. The stay callback
// catches him, makes his body kinematic and remembers him in pcController; OnUpdate then shifts
// him by hand, down or up, until the exit callback clears that reference. The field count links
// the two: zero tells OnUpdate to take a fresh x to measure walking from.
void GearTrapSand::Describe(eng::Type<GearTrapSand>& type) {
  type.Field("diePos", &GearTrapSand::diePos).Field("upPos", &GearTrapSand::upPos).Field("count", &GearTrapSand::count);
}

void GearTrapSand::OnTriggerStay(eng::Collider& other) {
  PlayerController* player = PlayerIn(other, PlayerTag::Exact);
  if (!player) return;
  pcController.Reset(player);
  // Runs once per catch, since inSand stays set until he leaves. Stopping the body leaves his
  // height to OnUpdate.
  if (!player->inSand) {
    player->inSand = true;
    if (auto* body = player->Body()) {
      body->SetIsKinematic(true);
      body->SetVelocity({0, 0});
    }
    player->is_roll = false;
    count = 0;
  }
  // The damage equals the health he has left. This is checked in the stay callback, not in
  // OnUpdate.
  if (diePos && diePos->transform().position().y > player->transform().position().y)
    if (auto* health = player->gameObject().GetComponent<BasePlayer>()) health->BeAttack(health->curHp);
}

void GearTrapSand::OnUpdate() {
  if (!pcController || !pcController->inSand) return;
  eng::Transform& t = pcController->transform();
  const float step = kSinkSpeed * static_cast<float>(world().time().deltaTime);
  eng::Vec3 p = t.position();
  // On the first frame dx becomes 0, so a hero who walks in still sinks one step.
  if (count == 0) startx = p.x;
  const float dx = p.x - startx;
  startx = p.x;
  const float surface = upPos ? upPos->transform().position().y : p.y;
  // An exact comparison: any change of x since the last frame, in either direction, counts as
  // walking.
  if (dx == 0) {
    t.SetPosition(p - eng::Vec3(0, step, 0));
  } else if (p.y < surface) {
    // With a step of 0.2 and the surface at 5, a hero at 4.7 rises to 4.9 and stays there, because
    // 5.1 would pass the surface.
    if (p.y + step < surface) t.SetPosition(p + eng::Vec3(0, step, 0));  // The last step short of the surface is not taken.
  } else {
    t.SetPosition(eng::Vec3(p.x, surface, p.z));
  }
  eng::log::Debug("quicksand: hero y {} surface y {}", t.position().y, surface);
  ++count;
}

void GearTrapSand::OnTriggerExit(eng::Collider& other) {
  PlayerController* player = PlayerIn(other);
  if (!player) return;
  count = 0;
  // Called while inSand is still true; the flag falls only afterwards.
  player->MoveOutSand();
  player->inSand = false;
  player->is_roll = false;
  pcController.Reset();
}

}  // namespace game
