/*
 * Turns the hero's first entry into one call to whichever object in the world implements
 * IFinalBossStart.
 */
#include "rooms/triggers/trigger_run_go.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "mechanisms/player_zone.h"

namespace game {

void TriggerRunGo::Describe(eng::Type<TriggerRunGo>& type) { type.Field("triggered", &TriggerRunGo::triggered); }

void TriggerRunGo::OnTriggerEnter(eng::Collider& other) {
  if (triggered || !PlayerTagged(other.gameObject(), PlayerTag::AnyCase)) return;
  // Set before the lookup, so a level without such a script logs the error once and not on every
  // entry.
  triggered = true;
  if (auto* level = world().FindObjectOfType<IFinalBossStart>()) {
    level->StartFinalBoss();
  } else {
    eng::log::Error("{}: no level script to start the walls", Path());
  }
}

}  // namespace game
