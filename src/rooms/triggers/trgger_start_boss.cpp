// The power station's steps of the boss start.
#include "rooms/triggers/trgger_start_boss.h"

#include "bosses/boss_hp_bar.h"
#include "bosses/giant/hurge_boss_enemy.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace game {

void TrggerStartBoss::Describe(eng::Type<TrggerStartBoss>& type) {
  type.Field("machineShop", &TrggerStartBoss::machineShop).Base<BossStartSequence>();
}

void TrggerStartBoss::EntrySteps() {
  DestroyShop(machineShop);
  // Woken before the pause, so that it stands through the pans with the rest of the game.
  if (bossTarget) bossTarget->SetActive(true);
  PauseGame();
}

void TrggerStartBoss::FillHpBar() {
  auto* giant = bossTarget->GetComponent<HurgeBossEnemy>();
  if (!giant) {
    eng::log::Error("{}: the boss \"{}\" is no giant", Path(), bossTarget->name());
    return;
  }
  if (giant->bosshpBar) giant->bosshpBar->PlayFillHp();
}

void TrggerStartBoss::ReleaseBoss() {
  if (auto* giant = bossTarget->GetComponent<HurgeBossEnemy>()) {
    giant->attacking = true;
    giant->is_radomMove = false;
  }
}

}  // namespace game
