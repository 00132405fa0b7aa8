// The cactus: grow, stab in its box, and be destroyed by its death.
#include "enemies/critters/cacti_enemy.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "player/base_player.h"

namespace game {

namespace {
constexpr const char* kGrowState = "grow";
}  // namespace

void CactiEnemy::Describe(eng::Type<CactiEnemy>& type) {
  type.Base<GroundEnemy>()
      .Action("Attack", &CactiEnemy::StabPlayer)
      .Action("Reinit", &CactiEnemy::ResetCactus)
      .Action("AnimCallGrowOver", &CactiEnemy::AnimCallGrowOver);
}

void CactiEnemy::ResetCactus() {
  curHp = hp;
  curMoveSpeed = moveSpeed;
  startDie = false;
  isCanBeAttack = false;
}

eng::GameObject* CactiEnemy::SearchReachBox() {
  eng::Collider* found =
      eng::Physics2D::Of(world()).OverlapArea(reachStart(), reachEnd(), eng::Layers::Mask({"player"}));
  return found ? &found->bodyObject() : nullptr;
}

void CactiEnemy::OnUpdate() {
  // No pause check: a planted cactus stabs on through a game pause.
  if (!alive()) {
    if (!startDie) Anim_Die(0);
    return;
  }
  eng::Animator* a = animator();
  if (!a) return;
  const bool strike = !InState(kGrowState) && SearchReachBox() && now() - startAttackTime > attackRate;
  if (strike) startAttackTime = now();
  a->SetBool("is_attack", strike);  // raised for one frame per stab
  a->SetBool("is_stop", !strike);
  a->SetBool("is_grow", false);
}

void CactiEnemy::StabPlayer() {
  if (eng::GameObject* target = SearchReachBox())
    if (auto* hero = target->GetComponent<BasePlayer>()) hero->BeAttack(attackNum);
}

void CactiEnemy::BeAttack(float attNum, eng::Vec2 hitPoint, float scaleX, int pVector) {
  if (!alive()) {
    curMoveSpeed = 0;
    return;
  }
  curHp -= attNum;
  if (eng::GameObject* blood = Fresh(bloodPs, hitPoint))
    blood->transform().SetLocalScale(scaleX > 0 ? eng::Vec3(1, 1, 1) : eng::Vec3(scaleX, scaleX, 1));
  if (!alive()) {
    curHp = 0;
    curMoveSpeed = 0;
    Anim_Die(pVector);  // whatever the push: a blade ends it in the same call
    return;
  }
  StartHitFlash();
}

void CactiEnemy::Anim_Die(int) {
  if (startDie) return;
  startDie = true;
  curMoveSpeed = 0;
  DiePaticle(0);
  world().Destroy(&gameObject());  // no cry, no coins, no kill
}

}  // namespace game
