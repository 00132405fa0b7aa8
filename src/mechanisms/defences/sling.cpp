// The sling and its ball.
#include "mechanisms/defences/sling.h"

#include "engine/animation/animator.h"
#include "engine/content/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "player/i_enemy.h"

#include <string>

namespace game {

// Throws balls in two stages: AttackEnemy starts the attack clip when an enemy is in the box and
// the timer has run, and the clip calls FireBall to make the ball. The sling hands over impulse,
// direction and damage through the ball's Reset, and from then on the ball acts alone. It bursts
// at its first fitting contact and is destroyed, not pooled.
void BuildSling::Describe(eng::Type<BuildSling>& type) {
  type.Base<BuildBase>()
      .Field("stoneBallPrefab", &BuildSling::stoneBallPrefab)
      .Field("fireBallPrefab", &BuildSling::fireBallPrefab)
      .Field("forcePower", &BuildSling::forcePower)
      .Field("moveVector", &BuildSling::moveVector)
      .Action("FireBall", &BuildSling::FireBall);
}

void BuildSling::PlayLevelState(const char* prefix) {
  if (level < 1 || level > 3 || !animator) return;
  // The state name is built from prefix and level, "attack_" and 2 giving "attack_2", so the
  // animator's states must keep this naming.
  animator->Play(std::string(prefix) + std::to_string(level));
}

void BuildSling::AttackEnemy() {
  if (!CheckEnemyInArea()) return;
  // Asked after the enemy check, since ShotDue restarts the timer when it answers true; an empty
  // box therefore costs no shot.
  if (ShotDue()) PlayLevelState("attack_");
}

void BuildSling::FireBall() {
  // Level 3 passes PlayLevelState and plays its attack clip, but finds no ball here and throws
  // nothing.
  const eng::TemplatePath* ball = level == 2 ? &fireBallPrefab : level == 1 ? &stoneBallPrefab : nullptr;
  if (!ball || ball->empty() || !startPos) return;
  // startPos is also a corner of the detection box, so moving it shifts both the throwing point
  // and the area watched.
  const eng::Vec3 from = startPos->transform().position();
  eng::GameObject* o = world().Service<eng::Templates>().Instantiate(ball->path, from, 0);
  if (!o) return;
  if (auto* thrown = o->GetComponent<SlingStoneBullet>())
    thrown->Reset(from, forcePower, moveVector, attackNum);
  else
    eng::log::Error("{}: the ball template has no SlingStoneBullet", o->Path());
}

void BuildSling::ShowFallen() {
  // With the collider off an enemy's reach line no longer finds the fallen sling; ShowStanding
  // turns it on again.
  if (collider2d) collider2d->SetEnabled(false);
  PlayLevelState("die_");
}

void BuildSling::ShowStanding() {
  PlayLevelState("stand_");
  if (collider2d) collider2d->SetEnabled(true);
}

// --- the ball -----------------------------------------------------------------------------------

void SlingStoneBullet::Describe(eng::Type<SlingStoneBullet>& type) {
  type.Field("explodePrefab", &SlingStoneBullet::explodePrefab)
      .Field("attackNum", &SlingStoneBullet::attackNum)
      .Field("moveVector", &SlingStoneBullet::moveVector);
}

void SlingStoneBullet::Reset(eng::Vec3 pos, eng::Vec2 force, int mv, int aNum) {
  rbody_.Reset(gameObject().GetComponent<eng::Rigidbody2D>());
  // Damage and direction are stored before the body is checked, so a ball without a body still has
  // them for a contact.
  attackNum = aNum;
  moveVector = mv;
  transform().SetPosition(pos);
  if (!rbody_) return;
  // Direction scales just the sideways part: {60, 120} with mv = -1 gives -60 across and 120 up.
  // The two impulses add up to one slanted throw.
  rbody_->AddImpulse({force.x * static_cast<float>(mv), 0});
  rbody_->AddImpulse({0, force.y});
}

void SlingStoneBullet::OnTriggerEnter(eng::Collider& other) {
  if (burst_) return;
  eng::GameObject& o = other.gameObject();
  if (o.CompareTag("enemy")) {
    if (auto* enemy = o.GetComponent<IEnemy>()) {
      const eng::Vec3 at = o.transform().position();
      enemy->BeAttack(static_cast<float>(attackNum), {at.x, at.y}, 0, moveVector);
    }
    // Outside the component check, so an object tagged "enemy" without an IEnemy takes no blow but
    // still ends the ball.
    Burst();
  } else if (o.CompareTag("ground") || o.CompareTag("bulletWall")) {
    Burst();
  }
}

void SlingStoneBullet::Burst() {
  burst_ = true;  // one burst, even with two contacts in one step
  // The explosion is placed while the ball still has its position; an empty path just leaves it
  // out.
  if (!explodePrefab.empty())
    world().Service<eng::Templates>().Instantiate(explodePrefab.path, transform().position(), 0);
  world().Destroy(&gameObject());
}

}  // namespace game
