// The colour frog's six flags and their looks.
#include "enemies/frogs/frog_enemy_anim.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "services/anim_flags.h"

namespace game {

// Turns a named look into six flags and a playback speed on the animator. Every look goes through
// Set, which overwrites all six fields and pushes them at once; the update then pushes them again
// each frame, so a flag changed only on the animator does not last.
void FrogEnemyAnim::Describe(eng::Type<FrogEnemyAnim>& type) {
  type.Action("ColorRedMove", &FrogEnemyAnim::ColorRedMove)
      .Action("ColorRedAttack", &FrogEnemyAnim::ColorRedAttack)
      .Action("ColorRedStop", &FrogEnemyAnim::ColorRedStop)
      .Action("ColorGreenMove", &FrogEnemyAnim::ColorGreenMove)
      .Action("ColorGreenStop", &FrogEnemyAnim::ColorGreenStop)
      .Action("ColorYellowMove", &FrogEnemyAnim::ColorYellowMove)
      .Action("ColorYellowStop", &FrogEnemyAnim::ColorYellowStop);
}

void FrogEnemyAnim::OnCreate() { animator.Reset(gameObject().GetComponent<eng::Animator>()); }

// Speed is written here and not in Copy, so the yellow hop's 0.8 stays until another look sets 1.
void FrogEnemyAnim::Set(bool red, bool green, bool yellow, bool move, bool attack, bool stop, float speed) {
  is_red = red;
  is_greed = green;
  is_yellow = yellow;
  is_move = move;
  is_attack = attack;
  is_stop = stop;
  if (animator) animator->speed = speed;
  Copy();  // also now, so a look set after this frame's copy is not a frame late
}

void FrogEnemyAnim::Copy() {
  // Without an animator the fields still record the look.
  if (!animator) return;
  animator->SetBool("is_red", is_red);
  animator->SetBool("is_green", is_greed);
  animator->SetBool("is_yellow", is_yellow);
  animator->SetBool(kIsMove, is_move);
  animator->SetBool("is_attack", is_attack);
  animator->SetBool("is_stop", is_stop);
}

}  // namespace game
