// The laboratory arena's steps of the boss start.
#include "rooms/triggers/trigger_machin_boss_start.h"

#include "bosses/lab/machine_continer.h"
#include "bosses/lab/missiile_boss.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace game {

// ReleaseBoss is not overridden here, unlike in the giant's and the flying boss's triggers, so the
// base class's version applies.
void TriggerMachinBossStart::Describe(eng::Type<TriggerMachinBossStart>& type) {
  type.Field("machineShop", &TriggerMachinBossStart::machineShop).Base<BossStartSequence>();
}

void TriggerMachinBossStart::EntrySteps() {
  DestroyShop(machineShop);
  PauseGame();
}

// bossTarget is the housing, not the boss itself: the MissiileBoss with the bar is a component of
// the housing's missileMachine. StartMissileMachine is called before that reference is read, so
// keep this order.
void TriggerMachinBossStart::FillHpBar() {
  auto* housing = bossTarget->GetComponent<MachineContiner>();
  if (!housing) {
    eng::log::Error("{}: the boss \"{}\" is no machine housing", Path(), bossTarget->name());
    return;
  }
  housing->StartMissileMachine();
  MissiileBoss* machine = housing->missileMachine ? housing->missileMachine->GetComponent<MissiileBoss>() : nullptr;
  if (!machine) {
    eng::log::Error("{}: the housing holds no missile machine", Path());
    return;
  }
  // The bar is shown before its filling starts, otherwise the start of the filling could go
  // unseen.
  machine->ShowHpBar();
  if (machine->bosshpBar) machine->bosshpBar->PlayFillHp();
}

}  // namespace game
