// The push areas at the sides of a pushable object.
#include "mechanisms/push/push_trigger.h"

#include "mechanisms/player_zone.h"
#include "player/base_player.h"

namespace game {

void PushTrigger::Describe(eng::Type<PushTrigger>& type) {
  type.Field("isEnable", &PushTrigger::isEnable).Field("isLeft", &PushTrigger::isLeft);
}

void PushTrigger::OnTriggerStay(eng::Collider& other) {
  PlayerController* player = PlayerIn(other, PlayerTag::Exact);
  if (!player) return;
  auto* health = player->gameObject().GetComponent<BasePlayer>();
  auto* body = player->Body();
  if (!health || !body) return;
  const float vx = body->velocity().x;
  const float scaleX = player->transform().localScale().x;  // Negative faces right.
  const bool walksInto = isLeft ? (health->curSpeed > 0 && vx > 0 && scaleX < 0)
                                : (health->curSpeed > 0 && vx < 0 && scaleX > 0);
  // Assigned every step, so standing still or turning away inside the area ends the push pose.
  player->inPushArea = isEnable && walksInto;
}

void PushTrigger::OnTriggerExit(eng::Collider& other) {
  if (auto* player = PlayerIn(other, PlayerTag::Exact)) player->inPushArea = false;
}

}  // namespace game
