// The robot minion.
#include "bosses/lab/rebot_boss_enemy.h"

#include "bosses/lab/rebot_bombs.h"
#include "enemies/bullets/god_enemy_bullet.h"
#include "enemies/frogs/small_forg_enemy.h"
#include "engine/animation/animator.h"
#include "engine/content/pool.h"
#include "engine/content/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "services/anim_flags.h"

namespace game {

namespace {
// Runs a robot that sleeps until ActivedRebot, then settles once a frame whether it dies, holds
// still in an attack clip, or times its attacks and walks. Control passes through the animator:
// OnUpdate raises a flag, the Anim_Call methods release the bullet, the blue bomb and the throws,
// and then they put the animator back in its stop state. The two attack timers, curMoveSpeed and
// moveVector are the state these steps share.
constexpr std::initializer_list<const char*> kFlags{kIsMove, "is_attackUp", "is_stop", "is_attackRight"};
constexpr float kPatrolHalfWidth = 50;  ///< When the scene gives none.
}  // namespace

void RebotBossEnemy::Describe(eng::Type<RebotBossEnemy>& type) {
  type.Base<GroundEnemy>()
      .Field("fireUpRate", &RebotBossEnemy::fireUpRate)
      .Field("isActiveRebot", &RebotBossEnemy::isActiveRebot)
      .Field("minForgNum", &RebotBossEnemy::minForgNum)
      .Field("maxForgNum", &RebotBossEnemy::maxForgNum)
      .Field("minBombNum", &RebotBossEnemy::minBombNum)
      .Field("maxBombNum", &RebotBossEnemy::maxBombNum)
      .Field("minPowerY", &RebotBossEnemy::minPowerY)
      .Field("maxPowerY", &RebotBossEnemy::maxPowerY)
      .Field("minPowerX", &RebotBossEnemy::minPowerX)
      .Field("maxPowerX", &RebotBossEnemy::maxPowerX)
      .Field("changeHp", &RebotBossEnemy::changeHp)
      .Field("smallBuleBombPreafab", &RebotBossEnemy::smallBuleBombPreafab)
      .Field("fireUpPos", &RebotBossEnemy::fireUpPos)
      .Field("fireDis", &RebotBossEnemy::fireDis)
      .Action("ActivedRebot", &RebotBossEnemy::ActivedRebot)
      .Action("Anim_Call_FireUp", &RebotBossEnemy::Anim_Call_FireUp)
      .Action("Anim_Call_FireOver", &RebotBossEnemy::Anim_Call_FireOver)
      .Action("BulletSigleGenerator", &RebotBossEnemy::BulletSigleGenerator);
}

void RebotBossEnemy::OnCreate() {
  GroundEnemy::OnCreate();
  coll = gameObject().GetComponent<eng::Collider>();
  if (coll) coll->SetEnabled(false);
  if (animator()) animator()->SetEnabled(false);
  if (body()) body()->SetIsKinematic(true);
  isActiveRebot = false;
  Reinit();
}

void RebotBossEnemy::Reinit() {
  curHp = hp;
  curMoveSpeed = moveSpeed;
  startDie = false;
  isCanBeAttack = false;
  // Zero means unset for both randomX and leftPosX. A robot at x 300 with neither given patrols
  // 250 to 350, and a later Reinit keeps those bounds instead of centring them on where it then
  // stands.
  if (randomX == 0) randomX = kPatrolHalfWidth;
  if (leftPosX == 0) {
    const float x = transform().position().x;
    leftPosX = x - randomX;
    rightPosX = x + randomX;
  }
}

void RebotBossEnemy::ActivedRebot() {
  coll = gameObject().GetComponent<eng::Collider>();
  if (coll) coll->SetEnabled(true);
  if (animator()) animator()->SetEnabled(true);
  if (body()) body()->SetIsKinematic(false);
  isActiveRebot = true;
  // Both timers start at the waking moment, so nothing fires at once: with fireUpRate 5, a robot
  // woken at 100 launches first after 105.
  startFireUpTime = startAttackTime = now();
  Raise("is_stop");
  curMoveSpeed = moveSpeed;
}

void RebotBossEnemy::Raise(const char* flag) { RaiseOnly(kFlags, flag); }

void RebotBossEnemy::OnUpdate() {
  if (!isActiveRebot) return;
  if (paused) {
    StopMoving();
    return;
  }
  if (curHp <= 0) {
    // startDie keeps the death from starting again on later frames while health stays at 0.
    if (!startDie) Anim_Die(0);
    return;
  }
  // While an attack clip plays, the timers are not looked at, so a due launch waits for the clip
  // to end rather than cutting it short.
  if (InState("attack_up") || InState("attack_right")) {
    StopMoving();
    return;
  }
  // AttackPlayer zeroes the speed when it starts an attack; without this reset the robot would
  // never walk again.
  curMoveSpeed = moveSpeed;
  if (is_radomMove) {
    AttackPlayer();
    RandomMove();
    return;
  }
  FindPlayer();
  if (isDizzy) {
    StopMoving();
    return;
  }
  isCanBeAttack = CheckHitGameObj() != nullptr;
  AttackPlayer();
  Move();
}

void RebotBossEnemy::AttackPlayer() {
  const double t = now();
  const bool launchDue = t - startFireUpTime > fireUpRate;
  // The launch wins when both attacks are due. The shot's timer is left alone then, so the shot
  // can follow once the launch clip is over.
  if (launchDue) {
    startFireUpTime = t;
    Raise("is_attackUp");
  } else if (isCanBeAttack && t - startAttackTime > attackRate) {
    startAttackTime = t;
    Raise("is_attackRight");
  } else {
    return;
  }
  // Zero speed also stops Move and RandomMove, which run right after, from raising the walk flag
  // over the attack flag.
  curMoveSpeed = 0;
}

void RebotBossEnemy::Move() {
  BaseEnemy::Move();  // faces where it walks, so its shots leave ahead
  if (!is_radomMove && curMoveSpeed > 0) Raise(kIsMove);
}

void RebotBossEnemy::RandomMove() {
  BaseEnemy::RandomMove();
  if (is_radomMove && alive() && curMoveSpeed > 0) Raise(kIsMove);  // patrolling, it shows the walk
}

void RebotBossEnemy::Anim_Call_Attack() {
  BulletSigleGenerator();
  Raise("is_stop");
  // Leaving the attack state is what lets OnUpdate go past its state test and walk again.
  if (animator()) animator()->Play("stop");
}

void RebotBossEnemy::BulletSigleGenerator() {
  eng::GameObject* o = world().Service<eng::Pool>().Spawn(kBulletPool);
  if (!o) return;
  const eng::Vec2 at = reachStart();
  o->transform().SetPosition(eng::Vec3(at, o->transform().position().z));
  auto* bullet = o->GetComponent<GodEnemyBullet>();
  if (!bullet) {
    eng::log::Error("{}: the pool \"{}\" gives no enemy bullet", Path(), kBulletPool);
    return;
  }
  bullet->distance = fireDis;
  bullet->SetInitData(moveVector, attackNum);
}

void RebotBossEnemy::Frogs(int n) {
  const ThrowPowers powers{minPowerY, maxPowerY, minPowerX, maxPowerX};
  const eng::Vec2 at = PointOf(fireUpPos);
  for (; n > 0; --n) {
    eng::GameObject* o = world().Service<eng::Pool>().Spawn(SmallForgEnemy::kPoolName);
    // A pool that gives nothing ends the throw early, so fewer than n may appear.
    if (!o) return;
    if (auto* frog = o->GetComponent<SmallForgEnemy>()) {
      // The powers go in before Reinit, so a reused frog restarts with this robot's throw and
      // direction, not those of its last use.
      HandPowers(*frog, powers, moveVector);
      frog->Reinit();
    }
    o->transform().SetPosition(eng::Vec3(at, o->transform().position().z));
  }
}

void RebotBossEnemy::Bombs(int n) {
  const ThrowPowers powers{minPowerY, maxPowerY, minPowerX, maxPowerX};
  const eng::Vec2 at = PointOf(fireUpPos);
  for (; n > 0; --n) {
    eng::GameObject* o = world().Service<eng::Pool>().Spawn(RebotBomb::kPoolName);
    if (!o) return;
    if (auto* bomb = o->GetComponent<RebotBomb>()) {
      HandPowers(*bomb, powers, moveVector);
      bomb->Reinit();
    }
    o->transform().SetPosition(eng::Vec3(at, o->transform().position().z));
  }
}

void RebotBossEnemy::Anim_Call_FireUp() {
  // Clears the frogs of the whole world, not just this robot's. It has to come before the new
  // throw, or the fresh frogs would be dismissed too.
  for (SmallForgEnemy* frog : world().FindObjectsOfType<SmallForgEnemy>()) frog->BeAutoDie();
  if (eng::GameObject* o = Fresh(smallBuleBombPreafab, PointOf(fireUpPos))) {
    if (auto* bomb = o->GetComponent<RebotBlueBomb>())
      HandPowers(*bomb, ThrowPowers{minPowerY, maxPowerY, minPowerX, maxPowerX}, moveVector);
    // The bomb is switched on only after its powers are set.
    o->SetActive(true);
  }
  eng::Random& random = world().random();
  // With changeHp 500, a robot at 500 still throws one kind, picked by chance; at 499 it throws
  // both in half numbers. The division drops the fraction: a draw of 5 gives 2, and a draw of 1
  // gives none, leaving just the blue bomb and the other kind.
  if (curHp < changeHp) {
    Frogs(random.Range(minForgNum, maxForgNum) / 2);
    Bombs(random.Range(minBombNum, maxBombNum) / 2);
  } else if (random.Value() > 0.5f) {
    Frogs(random.Range(minForgNum, maxForgNum));
  } else {
    Bombs(random.Range(minBombNum, maxBombNum));
  }
}

void RebotBossEnemy::Anim_Call_FireOver() {
  Raise("is_stop");
  if (animator()) animator()->Play("stop");
}

void RebotBossEnemy::BeAttack(float attNum, eng::Vec2 hitPoint, float scaleX, int pVector) {
  TakeHit(attNum, hitPoint, scaleX, pVector, HitStyle{});
}

}  // namespace game
