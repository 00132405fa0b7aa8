/*
 * Gives hero-less scenes their HUD state and two helpers, one to play a figure's animation and one
 * to move a figure and then go on to the next step. Missing figures are logged rather than fatal.
 */
#include "levels/cut_scene.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "ui/ui_controller.h"

namespace game {

void CutScene::OnEnable() {
  if (_player) return;
  if (UIController* ui = hudController()) ui->SetHeroless();
}

void CutScene::PlayState(eng::GameObject* figure, const char* state) {
  auto* animator = figure ? figure->GetComponent<eng::Animator>() : nullptr;
  if (!animator) {
    eng::log::Error("{}: no animator on the figure to play \"{}\"", Path(), state);
    return;
  }
  // Enabled first, so a figure whose animator was switched off still plays.
  animator->SetEnabled(true);
  animator->Play(state);
}

void CutScene::MoveLocalY(eng::GameObject* o, float y, double seconds, std::function<void()> then, bool easeIn) {
  if (!o) {
    eng::log::Error("{}: nothing to move; the scene goes on", Path());
    // The next step runs at once, or a chain of moves would stop here.
    if (then) then();
    return;
  }
  eng::Tween t = world().scheduler().LocalMoveY(*o, y, seconds);
  if (easeIn) t.SetEase(eng::Ease::InQuad);
  // If the script is gone when the tween ends, `then` is dropped.
  eng::Ref<CutScene> self(this);
  t.OnComplete([self, then = std::move(then)] {
    if (self && then) then();
  });
}

}  // namespace game
