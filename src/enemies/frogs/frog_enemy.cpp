// The colour frog: its colour clock, its red-only sight and its shot at what moves.
#include "enemies/frogs/frog_enemy.h"

#include "enemies/frogs/frog_enemy_anim.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/world.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "services/event_service.h"
#include "services/events.h"

#include <cmath>

namespace game {

// Drives an enemy by a colour clock: each free update advances the colour, then calls
// PatrolOrChase. The search and attack overrides give up at once unless the colour is red, and the
// movement overrides hold the body still while isFixedPos is set. A shot is spread over three
// calls: AttackPlayer raises is_attacking and starts the clip, Anim_Call_Attack releases the
// bullet, and AnimAttackOver clears the flag.
void FrogEnemy::Describe(eng::Type<FrogEnemy>& type) {
  type.Base<GroundEnemy>()
      .Field("delayRedTime", &FrogEnemy::delayRedTime)
      .Field("delayGreenTime", &FrogEnemy::delayGreenTime)
      .Field("delayYellowTime", &FrogEnemy::delayYellowTime)
      .Field("isFixedPos", &FrogEnemy::isFixedPos)
      .Field("bulletTemplate", &FrogEnemy::bulletTemplate)
      .Action("AnimAttackOver", &FrogEnemy::AnimAttackOver)
      .Routine("ChangeFixeStatus", &FrogEnemy::ChangeFixeStatus);
}

void FrogEnemy::OnStart() {
  fAnim.Reset(gameObject().GetComponent<FrogEnemyAnim>());
  Reinit();
  if (!isFixedPos) StartRoutine("ChangeFixeStatus");
  // Bound to the frog: the bus never calls a destroyed frog.
  EventService::Instance().GetEvent<FireAlertForg>().Subscribe(this, &FrogEnemy::PlayerFired);
}

// The green stamp is left alone, so the first green can be short: started at time 10 with
// startGreenTime still 0, 10 - 0 exceeds 3 and the first free update already turns it yellow.
void FrogEnemy::Reinit() {
  BaseEnemy::Reinit();
  colorStatus = ColorStatus::Green;
}

eng::Routine FrogEnemy::ChangeFixeStatus() {
  co_await eng::Seconds(world().random().Range(kFixShortest, kFixLongest));
  isFixedPos = !isFixedPos;
  if (isFixedPos) {
    curMoveSpeed = 0;
    StopLook();
  }
  // The routine ends by starting itself again, so every turn draws a new random wait.
  StartRoutine("ChangeFixeStatus");
}

void FrogEnemy::OnUpdate() {
  if (HeldOrDying()) return;
  if (isStunned()) {
    StopMoving();
    return;
  }
  // Not reached while held or stunned, yet the stamps are absolute times, so world time that
  // passes meanwhile still counts toward the colour.
  CycleColour();
  PatrolOrChase();
}

// At most one change per call, green to yellow to red to green. The test is strict: red stamped at
// 10 with a delay of 3 is still red at 13.0 and turns green on the first update after it.
void FrogEnemy::CycleColour() {
  const double t = now();
  switch (colorStatus) {
    case ColorStatus::Red:
      if (t - startRedTime > delayRedTime) {
        colorStatus = ColorStatus::Green;
        startGreenTime = t;
      }
      break;
    case ColorStatus::Yellow:
      if (t - startYellowTime > delayYellowTime) {
        colorStatus = ColorStatus::Red;
        startRedTime = t;
      }
      break;
    case ColorStatus::Green:
      if (t - startGreenTime > delayGreenTime) {
        colorStatus = ColorStatus::Yellow;
        startYellowTime = t;
      }
      break;
  }
}

eng::GameObject* FrogEnemy::SearchPlayer() {
  if (colorStatus != ColorStatus::Red) return nullptr;  // green and yellow see nothing
  const eng::Vec2 p = position2();
  // The line runs level through the frog, hatedDis to both sides, so it sees behind itself too;
  // only the player layer is tested, so ground does not block it.
  const eng::RaycastHit2D hit = eng::Physics2D::Of(world()).Linecast({p.x - hatedDis, p.y}, {p.x + hatedDis, p.y},
                                                                    eng::Layers::Mask({"player"}));
  return hit ? hit.gameObject : nullptr;
}

void FrogEnemy::AttackPlayer() {
  if (colorStatus != ColorStatus::Red) return;
  if (now() - startAttackTime <= attackRate) {
    if (fAnim) fAnim->ColorRedStop();
    return;
  }
  // Stamped before the target is looked for, so a check that finds nobody also costs a full
  // attackRate.
  startAttackTime = now();
  eng::GameObject* target = CheckHitGameObj();
  if (!target) return;  // the fired flag waits for a check with something in reach
  auto* rb = target->GetComponent<eng::Rigidbody2D>();
  // Each axis is tested alone: (2.9, 2.9) counts as still, (0, -3.5) as moving.
  const bool moving = rb && (std::fabs(rb->velocity().x) > kMovingSpeed || std::fabs(rb->velocity().y) > kMovingSpeed);
  if (moving || (rb && playerFireing)) {
    curMoveSpeed = 0;
    is_attacking = true;
    if (fAnim) fAnim->ColorRedAttack();
  }
  // Gunfire heard earlier is used up by this one check, whether or not it led to a shot.
  playerFireing = false;
}

// No distance is passed, so the bullet keeps its own range; the target is not checked again.
void FrogEnemy::Anim_Call_Attack() { FireGodBullet(bulletTemplate); }

void FrogEnemy::AnimAttackOver() {
  // Must come before StopLook, which shows nothing in red while the flag is up.
  is_attacking = false;
  StopLook();
}

void FrogEnemy::MoveLook() {
  if (!fAnim) return;
  switch (colorStatus) {
    case ColorStatus::Red:
      if (!is_attacking) fAnim->ColorRedMove();
      break;
    case ColorStatus::Green: fAnim->ColorGreenMove(); break;
    case ColorStatus::Yellow: fAnim->ColorYellowMove(); break;
  }
}

void FrogEnemy::StopLook() {
  if (!fAnim) return;
  switch (colorStatus) {
    case ColorStatus::Red:
      if (!is_attacking) fAnim->ColorRedStop();
      break;
    case ColorStatus::Green: fAnim->ColorGreenStop(); break;
    case ColorStatus::Yellow: fAnim->ColorYellowStop(); break;
  }
}

void FrogEnemy::Face() {
  eng::Vec3 s = transform().localScale();
  // Taking the absolute value first keeps the size and makes repeated calls harmless: scale -1.5
  // with moveVector 1 gives 1.5.
  s.x = static_cast<float>(moveVector) * std::fabs(s.x);
  transform().SetLocalScale(s);
}

void FrogEnemy::StandLook() {
  if (colorStatus == ColorStatus::Red) {
    SetMoveDircetion();
    Face();
  }
  StopLook();
}

void FrogEnemy::Move() {
  if (isFixedPos) {
    curMoveSpeed = 0;
    StopMoving();
    StandLook();
    return;
  }
  if (curMoveSpeed > 0)
    MoveLook();
  else
    StandLook();
  BaseEnemy::Move();  // the chase or the patrol, as every enemy moves
}

void FrogEnemy::RandomMove() {
  if (isFixedPos) {
    curMoveSpeed = 0;
    StopMoving();
    StandLook();
    return;
  }
  if (curMoveSpeed > 0) {
    // Patrol goes back to moveSpeed whatever speed was left over, but a speed of 0 stays 0.
    curMoveSpeed = moveSpeed;
    MoveLook();
  } else {
    StandLook();
  }
  BaseEnemy::RandomMove();
}

void FrogEnemy::BeAttack(float attNum, eng::Vec2 hitPoint, float scaleX, int pVector) {
  TakeHit(attNum, hitPoint, scaleX, pVector, {});
}

}  // namespace game
