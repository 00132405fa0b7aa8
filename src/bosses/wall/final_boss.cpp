/*
 * Slides a wall along its local x with a tween and turns a touch on a player-tagged collider into
 * a lethal attack on the hero. Movement and touch are independent, so the wall kills even while it
 * stands still.
 */
#include "bosses/wall/final_boss.h"

#include "engine/core/game_object.h"
#include "engine/core/scheduler.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "mechanisms/hazards/contact_damage.h"

namespace game {

void FinalBoss::Describe(eng::Type<FinalBoss>& type) {
  type.Field("startPosX", &FinalBoss::startPosX)
      .Field("endPosX", &FinalBoss::endPosX)
      .Action("StartMove", &FinalBoss::StartMove);
}

void FinalBoss::StartMove() {
  slide_.Kill();
  // The time comes from startPosX, not from the present place: from 0 to 500 it is 5 s, and a
  // restart at 250 would again take 5 s, at half the speed.
  slide_ = world().scheduler().LocalMoveX(gameObject(), endPosX, (endPosX - startPosX) / kSpeed)
               .SetEase(eng::Ease::Linear);
}

void FinalBoss::AttackPalyer(eng::GameObject* go) {
  if (!go) return;
  // The search goes up through the parents, so touching a child collider of the hero counts as
  // well.
  if (auto* hero = go->GetComponentInParent<BasePlayer>()) hero->BeAttack(LethalAttack(*hero));
}

void FinalBoss::OnTriggerEnter(eng::Collider& other) {
  if (PlayerTagged(other.gameObject(), PlayerTag::AnyCase)) AttackPalyer(&other.gameObject());
}

}  // namespace game
