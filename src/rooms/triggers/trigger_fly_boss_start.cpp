/*
 * Fills in the flying boss's steps of a boss start whose order the base class sets. The boss is
 * looked up anew in each step, so nothing is kept between them.
 */
#include "rooms/triggers/trigger_fly_boss_start.h"

#include "bosses/fly/fly_boss.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "shop/entrances/machine_shop_time.h"

namespace game {

namespace {
// Searches the children too, so bossTarget may be a parent object with the FlyBoss below it.
FlyBoss* BossOf(const eng::Ref<eng::GameObject>& target) {
  return target ? target->GetComponentInChildren<FlyBoss>() : nullptr;
}
}  // namespace

void TriggerFlyBossStart::Describe(eng::Type<TriggerFlyBossStart>& type) { type.Base<BossStartSequence>(); }

void TriggerFlyBossStart::FillHpBar() {
  FlyBoss* boss = BossOf(bossTarget);
  if (!boss) {
    eng::log::Error("{}: '{}' carries no FlyBoss", Path(), bossTarget->name());
    return;
  }
  boss->ShowHpBar();
  if (boss->bosshpBar) boss->bosshpBar->PlayFillHp();
}

void TriggerFlyBossStart::ReleaseBoss() {
  if (FlyBoss* boss = BossOf(bossTarget)) boss->attacking = true;
}

// The vending machine is optional: without one in the world the fight goes on with no countdown.
void TriggerFlyBossStart::AfterRecordStarts() {
  if (auto* countdown = world().FindObjectOfType<MachineShopTime>()) countdown->StartTime();
}

}  // namespace game
