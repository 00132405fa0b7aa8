/*
 * Tells the HUD, on enabling, when there is no hero.
 */
#include "levels/cut_scene_script.h"

#include "ui/ui_controller.h"

namespace game {

void CutSceneScript::OnEnable() {
  if (_player) return;
  if (UIController* ui = hudController()) ui->SetHeroless();
}

}  // namespace game
