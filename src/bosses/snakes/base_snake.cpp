// The snakes' turns, flights, heals, hits and deaths.
#include "bosses/snakes/base_snake.h"

#include "bosses/boss_hp_bar.h"
#include "bosses/snakes/snake_boss_continer.h"
#include "engine/animation/animator.h"
#include "engine/content/pool.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/render/sprite_renderer.h"

namespace game {

// Drives what the snakes share: a per-frame choice between stunned, fleeing, attacking and idle,
// plus hits, healing and death. StatusCheck sets the animator's pose. A flight ends in EscapeOver,
// which hides the snake and schedules its return through sbc, after a plain delay or after a heal.
// curHp, isDizzy and isEscape decide both the pose and whether a hit counts. SnakeBody passes hits
// on a body part to the snake it belongs to.
void BaseSnake::Describe(eng::Type<BaseSnake>& type) {
  type.Implements<IEnemy>();
  type.Base<GamePause>()
      .Field("bosshpBar", &BaseSnake::bosshpBar)
      .Field("sbc", &BaseSnake::sbc)
      .Field("recoverHpTime", &BaseSnake::recoverHpTime)
      .Field("recoverHp", &BaseSnake::recoverHp)
      .Field("bloodPs", &BaseSnake::bloodPs)
      .Field("dieEffectPs", &BaseSnake::dieEffectPs)
      .Field("hp", &BaseSnake::hp)
      .Field("attackNum", &BaseSnake::attackNum)
      .Field("attackRate", &BaseSnake::attackRate)
      .Field("hatedDis", &BaseSnake::hatedDis)
      .Field("beEscapeNum", &BaseSnake::beEscapeNum)
      .Field("snakeType", &BaseSnake::snakeType)
      .Action("AnimCallEscape", &BaseSnake::AnimCallEscape)
      .Action("EscapeOver", &BaseSnake::EscapeOver)
      .Action("ResetAnim", &BaseSnake::ResetAnim)
      .Action("StartGo", &BaseSnake::StartGo)
      .Action("OnceAginShow", &BaseSnake::OnceAginShow)
      .Action("RecoverHpOver", &BaseSnake::RecoverHpOver)
      .Action("RemuseTime", &BaseSnake::RemuseTime)
      .Routine("BeAttackEffect", &BaseSnake::BeAttackEffect);
}

void BaseSnake::OnCreate() {
  curHp = hp;
  sprite_ = gameObject().GetComponent<eng::SpriteRenderer>();
  animator_ = gameObject().GetComponent<eng::Animator>();
}

eng::Animator* BaseSnake::animator() const { return animator_.get(); }

void BaseSnake::InitHp() {
  if (!bosshpBar) {
    eng::log::Error("{}: a snake without its health bar", Path());
    return;
  }
  bosshpBar->Init(hp, hp);
  bosshpBar->PlayFillHp();
  bosshpBar->UpdateHPBar(hp);
}

void BaseSnake::ShowSnake() {
  gameObject().SetActive(true);
  if (animator_) animator_->Play("appear");
  isEscape = false;
}

// Unlike ShowSnake, which keeps the health as it was, this starts the snake over with full health
// and no stun.
void BaseSnake::Reinit() {
  if (animator_) animator_->Play("appear");
  isDizzy = false;
  isEscape = false;
  curHp = hp;
  recoverCount = 0;
}

void BaseSnake::SetPose(Pose pose) {
  if (!animator_) return;
  animator_->SetBool("is_dizzy", pose == Pose::Dizzy);
  animator_->SetBool("is_idel", pose == Pose::Idle);
  animator_->SetBool("is_attack", pose == Pose::Attack);
  animator_->SetBool("is_escape", pose == Pose::Escape);
}

void BaseSnake::OnUpdate() {
  if (paused) return;
  // The status comes first because it refreshes player, which Face then turns towards.
  StatusCheck();
  Face();
}

void BaseSnake::StatusCheck() {
  const double now = world().time().time;
  // A stun outranks the rest. When it runs out it also cancels a flight it interrupted, but a
  // snake still low on health starts fleeing again on the next frame.
  if (isDizzy) {
    if (now - startDizzyTime > flashTime) {
      isDizzy = false;
      isEscape = false;
      SetPose(Pose::Idle);
    }
    return;
  }
  if (isEscape) return;
  // A low snake takes the flee pose without setting isEscape, so this branch repeats each frame
  // until EscapeOver hides it or a stun steps in.
  if (curHp <= static_cast<float>(recoverHp)) {
    SetPose(Pose::Escape);
    if (animator_) animator_->speed = kLowFleeSpeed;
    return;
  }
  if (animator_) animator_->speed = 1;
  eng::GameObject* found = SearchPlayer();
  player = found;
  if (found && now - startAttackTime > attackRate) {
    startAttackTime = now;
    // Escape sets the counter to -1, and -1 % 3 is -1 in C++. With beEscapeNum 2, the snake
    // attacks at -1, 0 and 1, then flees when the counter reaches 2.
    if (_attackNum % 3 == beEscapeNum) {
      Escape();
    } else {
      SetPose(Pose::Attack);
      ++_attackNum;
    }
    // Skips the idle pose for this frame only. On the next one the attack is no longer due, so the
    // pose falls back to idle.
    return;
  }
  SetPose(Pose::Idle);
}

void BaseSnake::Face() {
  if (isDizzy || !player) return;
  const float dx = player->transform().position().x - transform().position().x;
  transform().SetLocalScale(dx > kFacingMargin ? eng::Vec3(-1, 1, 1) : eng::Vec3(1, 1, 1));
}

eng::GameObject* BaseSnake::SearchPlayer() {
  // The search area is a square around the snake: with hatedDis 100 at (300, 50) it spans x 200 to
  // 400 and y -50 to 150.
  const eng::Vec3 p = transform().position();
  eng::Collider* c = eng::Physics2D::Of(world()).OverlapArea({p.x - hatedDis, p.y + hatedDis}, {p.x + hatedDis, p.y - hatedDis},
                                                             eng::Layers::Mask({"player"}));
  return c ? &c->gameObject() : nullptr;
}

void BaseSnake::Escape() {
  _attackNum = -1;
  isEscape = true;
  SetPose(Pose::Escape);
}

void BaseSnake::EscapeOver() {
  isDizzy = false;
  isEscape = false;
  if (sbc) {
    sbc->HideSnake(&gameObject());
  } else {
    eng::log::Error("{}: a snake with no pit to hide in", Path());
  }
  if (animator_) animator_->SetBool("is_escape", false);
  const eng::Ref<BaseSnake> self(this);
  // With hp 1000 and recoverHp 300, a snake that fled at 400 comes back at 400 after the delay,
  // while one at 250 climbs to 1000 over recoverHpTime first.
  if (curHp > static_cast<float>(recoverHp)) {
    world().scheduler().DelayedCall(*this, kReturnSeconds, [self] {
      if (self) self->OnceAginShow();
    });
  } else {
    world()
        .scheduler()
        .Value(curHp, hp, recoverHpTime, [self](float v) { if (self) self->UpdateCurHp(v); }, &gameObject())
        .OnComplete([self] {
          if (self) self->RecoverHpOver();
        });
  }
  // Comes last, once the animator flag is cleared and the return is scheduled.
  gameObject().SetActive(false);
}

void BaseSnake::ResetAnim() {
  isDizzy = false;
  isEscape = false;
  SetPose(Pose::Idle);
}

void BaseSnake::UpdateCurHp(float value) {
  curHp = value;
  if (bosshpBar) bosshpBar->UpdateHPBar(value);
}

void BaseSnake::RecoverHpOver() {
  ++recoverCount;
  if (sbc) sbc->AginShow(snakeType);
}

void BaseSnake::OnceAginShow() {
  if (sbc) sbc->AginShow(snakeType);
}

void BaseSnake::BeAttack(float attNum, eng::Vec2 hitPoint, float scaleX, int moveVector) {
  if (!bloodPs.path.empty()) {
    if (eng::GameObject* blood = world().Service<eng::Pool>().Spawn(bloodPs.path)) {
      blood->transform().SetLocalScale(scaleX > 0 ? eng::Vec3(1, 1, 1) : eng::Vec3(scaleX, scaleX, 1));
      blood->transform().SetPosition(eng::Vec3(hitPoint, blood->transform().position().z));
    }
  }
  // Blood shows even for a hit that does nothing. A fleeing or low snake takes no damage unless
  // stunned: with recoverHp 300, a hit of 100 at 350 leaves 250, and the next one is ignored.
  if (!isDizzy && (isEscape || curHp <= static_cast<float>(recoverHp))) return;
  curHp -= attNum;
  if (curHp <= 0) {
    curHp = 0;
    // A swing, a hand bomb or burning ground leaves it at 0: it flees and heals unless stunned.
    if (moveVector != 0) Die(moveVector);
  }
  StartFlash();
  if (bosshpBar) bosshpBar->UpdateHPBar(curHp);
}

// Has no flee test, so a bomb also hurts a fleeing or low snake, and it kills at 0 without needing
// a direction.
void BaseSnake::BeBomb(float attackNum_) {
  curHp -= attackNum_;
  if (curHp <= 0) {
    curHp = 0;
    Die(0);
  }
  StartFlash();
}

void BaseSnake::BeFlashBomb(float time) {
  // A second flash does not prolong the stun: 3 seconds begun at 10 end after 13, even if another
  // flash lands at 12.
  if (isDizzy) return;
  isDizzy = true;
  startDizzyTime = world().time().time;
  flashTime = time;
  SetPose(Pose::Dizzy);
}

void BaseSnake::StartFlash() {
  // Die has already switched the object off when a killing hit gets here, so no routine is started
  // on it.
  if (gameObject().activeInHierarchy()) StartRoutine(BeAttackEffect(), "BeAttackEffect");
}

eng::Routine BaseSnake::BeAttackEffect() {
  if (sprite_) sprite_->color = eng::Color{1, 0, 0, 1};
  co_await eng::Seconds(kFlashSeconds);
  if (sprite_) sprite_->color = eng::Color::White();
}

void BaseSnake::Die(int) {
  if (sbc) sbc->Die();
  if (dieEffectPs) {
    // The effect is detached first, since as a child it would vanish with the snake.
    dieEffectPs->transform().SetParent(nullptr);
    dieEffectPs->SetActive(true);
  }
  gameObject().SetActive(false);
  world().SetTimeScale(kDeathTimeScale);
  const eng::Ref<BaseSnake> self(this);
  world().scheduler().DelayedCall(*this, kResumeSeconds, [self] {
    // Time returns to normal only if the snake still exists, so its removal must come later than
    // this call.
    if (self) self->RemuseTime();
  });
  world().Destroy(&gameObject(), kRemoveSeconds);
}

void BaseSnake::RemuseTime() {
  world().SetTimeScale(1);
  if (bosshpBar) world().Destroy(&bosshpBar->gameObject());
}

void SnakeBody::Describe(eng::Type<SnakeBody>& type) { type.Implements<IEnemy>().Field("parentObj", &SnakeBody::parentObj); }

void SnakeBody::OnStart() {
  parent_ = parentObj ? parentObj->GetComponent<IEnemy>() : nullptr;
  // The cast gives null when there is no parent or it is not a component; the hits below are then
  // dropped.
  parentComponent_ = dynamic_cast<eng::Component*>(parent_);
  if (!parent_) eng::log::Error("{}: a snake body whose snake fights no one", Path());
}

void SnakeBody::BeAttack(float attNum, eng::Vec2 hitPoint, float scaleX, int vector) {
  if (parent_ && parentComponent_) parent_->BeAttack(attNum, hitPoint, scaleX, vector);
}

void SnakeBody::BeBomb(float attNum) {
  if (parent_ && parentComponent_) parent_->BeBomb(attNum);
}

void SnakeBody::BeFlashBomb(float time) {
  if (parent_ && parentComponent_) parent_->BeFlashBomb(time);
}

}  // namespace game
