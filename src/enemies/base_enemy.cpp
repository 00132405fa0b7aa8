// The ground enemy's life: looking, walking, striking, hurting and dying.
#include "enemies/base_enemy.h"

#include "enemies/effects/pooled_effect.h"
#include "enemies/enemy_rewards.h"
#include "enemies/enemy_strike.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/content/pool.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/world.h"
#include "engine/physics/physics2d.h"
#include "engine/render/sprite_renderer.h"
#include "player/base_player.h"
#include "services/sound_manager.h"

#include <cmath>

namespace game {

namespace {
constexpr float kSearchHalfHeight = 20;     ///< Units above and below the enemy the search box reaches.
constexpr float kTurnDeadZone = 4;          ///< Units off the hero's x before a chaser turns.
constexpr float kCreatedAnimSpeedDrop = 0.1f;  ///< A new enemy's clips run this much slower.
constexpr float kBodyMass = 100;            ///< Heavy, so the hero cannot shove enemies about.
constexpr float kBodyGravityScale = 9;
constexpr float kPatrolHalfWidthFallback = 50;  ///< Units, when the template says 0.
constexpr float kBurnDamage = 1;            ///< Health one touch of burning fire takes.
constexpr float kHitFlashSeconds = 0.1f;    ///< Game seconds a hit shows red.
constexpr float kDeathPushPerDirection = 20;  ///< Sideways force on death debris, units/s².
constexpr const char* kBurningFire = "燃烧火";  ///< The fire bomb's burning particles.
constexpr const char* kAttackCry = "male_attack";
constexpr eng::Color kHitRed{1, 0, 0, 1};

unsigned PlayerMask() { return eng::Layers::Mask({"player"}); }

}  // namespace

// The names given here are lookup keys as well as labels: StartHitFlash starts its routine by the
// string "BeAttackEffect", so a rename has to change both places together.
void BaseEnemy::Describe(eng::Type<BaseEnemy>& type) {
  type.Implements<IEnemy, ISceneChangeSwept>();
  type.Base<GamePause>()
      .Field("dropCoin", &BaseEnemy::dropCoin)
      .Field("aliveSound", &BaseEnemy::aliveSound)
      .Field("dieSound", &BaseEnemy::dieSound)
      .Field("bloodPs", &BaseEnemy::bloodPs)
      .Field("dieEffectPs", &BaseEnemy::dieEffectPs)
      .Field("hp", &BaseEnemy::hp)
      .Field("attackNum", &BaseEnemy::attackNum)
      .Field("moveSpeed", &BaseEnemy::moveSpeed)
      .Field("attackRate", &BaseEnemy::attackRate)
      .Field("enemyId", &BaseEnemy::enemyId)
      .Field("hatedDis", &BaseEnemy::hatedDis)
      .Field("leftPosX", &BaseEnemy::leftPosX)
      .Field("rightPosX", &BaseEnemy::rightPosX)
      .Field("randomX", &BaseEnemy::randomX)
      .Field("poolName", &BaseEnemy::poolName)
      .Field("cur_direction", &BaseEnemy::cur_direction)
      .Field("is_radomMove", &BaseEnemy::is_radomMove)
      .Field("is_follwer_palyer", &BaseEnemy::is_follwer_palyer)
      .Field("hit_start", &BaseEnemy::hit_start)
      .Field("hit_end", &BaseEnemy::hit_end)
      .Action("Anim_Call_Attack", &BaseEnemy::Anim_Call_Attack)
      .Action("Anim_Call_Die", &BaseEnemy::Anim_Call_Die)
      .Routine("BeAttackEffect", &BaseEnemy::BeAttackEffect);
}

// --- life steps -----------------------------------------------------------------------------

void BaseEnemy::OnCreate() {
  rbody_.Reset(gameObject().GetComponent<eng::Rigidbody2D>());
  collider_.Reset(gameObject().GetComponent<eng::Collider>());
  animator_.Reset(gameObject().GetComponentInChildren<eng::Animator>(true));
  // Colours are stored once, before any hit can tint a part. SetTint works from these stored
  // values and not from the colour on screen, so overlapping flashes cannot darken the rig step by
  // step.
  for (eng::SpriteRenderer* s : gameObject().GetComponentsInChildren<eng::SpriteRenderer>(true))
    sprites_.emplace_back(s, s->color);
  // Done at creation and not in Reinit, because it subtracts: repeated at each rebirth, a clip
  // speed of 1 would go to 0.9, then 0.8, and so on.
  if (animator_) animator_->speed -= kCreatedAnimSpeedDrop;
}

void BaseEnemy::OnEnable() { Reinit(); }

void BaseEnemy::OnStart() { Move(); }

void BaseEnemy::FindPlayer() {
  if (!player) player.Reset(world().FindObjectOfType<BasePlayer>());
}

// Death is tested before stun and pause, so an enemy whose health reaches 0 while it is held still
// dies on its next frame. Health may be set to 0 from anywhere; this step turns it into a death,
// and startDie keeps it from starting again.
void BaseEnemy::OnUpdate() {
  FindPlayer();
  if (!alive()) {
    if (!startDie) Anim_Die(0);
    return;
  }
  if (isDizzy || paused) {
    StopMoving();
    return;
  }
  isCanBeAttack = CheckHitGameObj() != nullptr;
  // Worked out afresh each frame, so the enemy walks on as soon as the reach line is clear. It
  // must come before Move, which hands this speed to the body.
  curMoveSpeed = isCanBeAttack ? 0 : moveSpeed;
  AttackPlayer();
  Move();
}

void BaseEnemy::Reinit() {
  // A kill during a stun must not bring the enemy back frozen: the stun ends here.
  stunWait_.Stop();
  isDizzy = false;
  if (animator_) animator_->SetEnabled(true);
  curHp = hp;
  curMoveSpeed = moveSpeed;
  is_died = false;
  startDie = false;
  isCanBeAttack = false;
  // Together with the gravity below, this undoes LayDown. Without it a reborn enemy could not be
  // hit and would float.
  if (collider_) collider_->SetEnabled(true);
  SetTint(false);
  if (rbody_) {
    rbody_->SetMass(kBodyMass);
    rbody_->gravityScale = kBodyGravityScale;
  }
  if (randomX == 0) randomX = kPatrolHalfWidthFallback;
  // A left limit of 0 counts as unset. At x = 1000 with randomX = 400 the patrol runs from 600 to
  // 1400. The next rebirth finds leftPosX filled and keeps both limits, even if the enemy now
  // appears elsewhere, unless a spawner writes them.
  if (leftPosX == 0) {
    const float x = transform().position().x;
    leftPosX = x - randomX;
    rightPosX = x + randomX;
  }
  if (aliveSound) PlaySoundEffect(*aliveSound);
}

// --- looking and moving ---------------------------------------------------------------------

eng::Animator* BaseEnemy::animator() const { return animator_.get(); }
eng::Rigidbody2D* BaseEnemy::body() const { return rbody_.get(); }

eng::Vec2 BaseEnemy::position2() const {
  const eng::Vec3 p = transform().position();
  return {p.x, p.y};
}

eng::GameObject* BaseEnemy::CheckHitGameObj() {
  // An enemy lacking either end point never has anything in reach, so it walks on and its blows
  // hit nothing.
  if (!hit_start || !hit_end) return nullptr;
  const eng::Vec3 a = hit_start->transform().position(), b = hit_end->transform().position();
  auto hit = eng::Physics2D::Of(world()).Linecast({a.x, a.y}, {b.x, b.y}, PlayerMask());
  return hit ? &hit.collider->bodyObject() : nullptr;
}

// With the enemy at (100, 50) and hatedDis 300 the box spans x from -200 to 400 and y from 30 to
// 70. A hero on a higher ledge is therefore not seen, however near he is sideways.
eng::GameObject* BaseEnemy::SearchPlayer() {
  const eng::Vec2 p = position2();
  eng::Collider* found = eng::Physics2D::Of(world()).OverlapArea(
      {p.x - hatedDis, p.y - kSearchHalfHeight}, {p.x + hatedDis, p.y + kSearchHalfHeight}, PlayerMask());
  return found ? &found->bodyObject() : nullptr;
}

// Move and RandomMove call each other, but on opposite answers of SearchPlayer, so the exchange
// ends after one hop as long as two searches in the same frame agree. An override of SearchPlayer
// has to keep that true.
void BaseEnemy::Move() {
  if (is_follwer_palyer) {
    is_radomMove = false;
  } else if (!SearchPlayer()) {
    is_radomMove = true;
    RandomMove();
    return;
  }
  SetMoveDircetion();
  Walk();
}

// The dead zone stops a chaser from flipping every frame while it stands on the hero. From x =
// 100, a target at 103 changes nothing and one at 105 turns it right. With no hero held, the
// patrol limits steer instead.
void BaseEnemy::SetMoveDircetion() {
  const float x = transform().position().x;
  if (!player) {
    if (x < leftPosX) moveVector = 1;
    if (x > rightPosX) moveVector = -1;
    return;
  }
  eng::GameObject* target = SearchPlayer();
  if (!target) return;  // a chaser that lost sight keeps its way
  const float tx = target->transform().position().x;
  if (x - tx > kTurnDeadZone)
    moveVector = -1;
  else if (tx - x > kTurnDeadZone)
    moveVector = 1;
}

void BaseEnemy::RandomMove() {
  curMoveSpeed = moveSpeed;
  // PatrolOrChase runs this step in place of the base frame, so a patrolling enemy needs its own
  // death check here.
  if (!alive()) {
    if (!startDie) Anim_Die(0);
    return;
  }
  if (SearchPlayer()) {
    is_radomMove = false;
    Move();
    return;
  }
  const float x = transform().position().x;
  // Direction changes only beyond a limit; between the two the enemy keeps the way it was going.
  if (x < leftPosX) moveVector = 1;
  if (x > rightPosX) moveVector = -1;
  Walk();
}

// The base frame is named with its class on purpose. A plain OnUpdate() would reach the family's
// override, which calls this method again, without end.
void BaseEnemy::PatrolOrChase() {
  if (is_radomMove)
    RandomMove();
  else
    BaseEnemy::OnUpdate();
}

// moveVector has to be +1 or -1, since 0 would flatten the sprite. The absolute value keeps the
// flip from building on itself: a scale of -1.5 with moveVector 1 becomes 1.5.
void BaseEnemy::Walk() {
  if (rbody_) rbody_->SetVelocity({curMoveSpeed * static_cast<float>(moveVector), rbody_->velocity().y});
  eng::Vec3 s = transform().localScale();
  s.x = static_cast<float>(moveVector) * std::fabs(s.x);
  transform().SetLocalScale(s);
}

void BaseEnemy::StopMoving() {
  if (rbody_) rbody_->SetVelocity({0, 0});
}

// --- attacking ------------------------------------------------------------------------------

void BaseEnemy::AttackPlayer() {
  // This step only keeps the rhythm and gives the cry; damage comes later through
  // Anim_Call_Attack. With attackRate 2 and a start at 10.0, a try at 12.0 is refused and one at
  // 12.1 goes through.
  if (!isCanBeAttack) return;
  const double now = world().time().time;
  if (now - startAttackTime <= attackRate) return;
  startAttackTime = now;
  PlaySoundEffect(kAttackCry);
}

void BaseEnemy::Anim_Call_Attack() {
  if (!paused) Attack();
}

void BaseEnemy::Attack() {
  if (paused) return;
  // The reach line is cast again at the moment of the blow, so a hero who stepped away since the
  // attack began is not hurt.
  if (eng::GameObject* target = CheckHitGameObj()) StrikeTarget(*target, attackNum);
}

// --- being hurt -----------------------------------------------------------------------------

void BaseEnemy::LayDown() {
  curMoveSpeed = 0;
  // Clamps an overshoot: 5 health less 8 damage leaves 0, not -3.
  curHp = 0;
  // Collider and gravity go off together, as a body without a collider would otherwise fall
  // through the ground.
  if (collider_) collider_->SetEnabled(false);
  if (rbody_) rbody_->gravityScale = 0;
}

void BaseEnemy::BeAttack(float attNum, eng::Vec2, float, int) {
  if (!alive()) {
    curMoveSpeed = 0;
    return;
  }
  curHp -= attNum;
  // The hit only lays the body down. Effects, coins and the return to the pool wait for the next
  // frame step.
  if (!alive()) LayDown();
  StartHitFlash();
}

void BaseEnemy::BeBomb(float attNum) {
  if (!alive()) {
    curMoveSpeed = 0;
    return;
  }
  curHp -= attNum;
  SpawnEffect(bloodPs, position2());
  if (!alive()) {
    // LayDown removes gravity but not speed, so the velocity is cleared here or the body would
    // drift on.
    StopMoving();
    LayDown();
  }
}

void BaseEnemy::OnParticleCollision(eng::GameObject& emitter) {
  if (eng::ToLower(emitter.name()) != kBurningFire || !alive()) return;
  curHp -= kBurnDamage;  // not clamped, collider left on: the next frame's death takes it
  if (gameObject().activeInHierarchy()) StartHitFlash();
}

void BaseEnemy::StartHitFlash() {
  if (gameObject().activeInHierarchy()) StartRoutine("BeAttackEffect");
}

// Hits in quick succession share one flash. Hit A at 0 s and hit B at 0.06 s both read burst 0; A
// ends the red at 0.1 s and raises the count to 1. B wakes at 0.16 s, sees the change and leaves,
// so it cannot cut short the red of a new hit made at 0.12 s.
eng::Routine BaseEnemy::BeAttackEffect() {
  const unsigned burst = flashBurst_;
  SetTint(true);
  co_await eng::Seconds(kHitFlashSeconds);
  if (burst != flashBurst_) co_return;  // the burst's first flash has already ended it
  ++flashBurst_;
  SetTint(false);
}

// Red multiplies the part's own colour: (0.8, 0.6, 0.4) turns to (0.8, 0, 0) with its alpha kept.
void BaseEnemy::SetTint(bool hit) {
  for (auto& [sprite, own] : sprites_)
    if (sprite) sprite->color = hit ? eng::Color(own.r * kHitRed.r, own.g * kHitRed.g, own.b * kHitRed.b, own.a) : own;
}

void BaseEnemy::BeFlashBomb(float flashTime) {
  if (!rbody_) return;
  // The old wait must end first. After a 2 second flash at 0 s and another at 1.5 s, it would wake
  // the enemy at 2 s instead of 3.5 s.
  stunWait_.Stop();
  isDizzy = true;
  StopMoving();
  if (animator_) animator_->SetEnabled(false);
  stunWait_ = StartRoutine(StartFlash(flashTime), "StartFlash");
}

eng::Routine BaseEnemy::StartFlash(float seconds) {
  co_await eng::Seconds(seconds);
  if (animator_) animator_->SetEnabled(true);
  isDizzy = false;
}

// --- dying ----------------------------------------------------------------------------------

void BaseEnemy::Anim_Die(int pVector) {
  curMoveSpeed = 0;
  startDie = true;
  Die(pVector);
}

void BaseEnemy::Die(int pVector) {
  // Back in the pool already: a late call must not give a second set of coins.
  if (!gameObject().activeInHierarchy() || is_died) return;
  // Set before anything is spawned, so a second call within this life returns at the check above.
  is_died = true;
  const eng::Vec2 at = position2();
  // The cry sounds from its own pooled object, since the enemy itself is despawned a few lines on.
  if (eng::GameObject* cry = SpawnEffect(dieSound, at))
    if (auto* source = cry->GetComponent<eng::AudioSource>()) PlaySoundEffect(*source);
  DiePaticle(pVector);
  if (dropCoin) DropProp();
  world().Service<eng::Pool>().Despawn(&gameObject());
  CountTheKill();
}

void BaseEnemy::CountTheKill() { CountKill(); }

void BaseEnemy::DiePaticle(int mv) {
  // A direction of 1 pushes the debris with 20, and -1 with -20.
  if (eng::GameObject* effect = SpawnEffect(dieEffectPs, position2()))
    // Also with mv 0, so a pooled effect does not keep the push of its last use.
    PooledEffect::PushParticles(*effect, static_cast<float>(mv) * kDeathPushPerDirection);
}

void BaseEnemy::DropProp() {
  DropCoins(world(), position2(), world().random().Range(kFewestCoins, kMostCoins + 1));
}

void BaseEnemy::Anim_Call_Die() { world().Service<eng::Pool>().Despawn(&gameObject()); }

eng::GameObject* BaseEnemy::SpawnEffect(const eng::TemplatePath& effect, eng::Vec2 at) {
  // An empty path means the template has no such effect, so callers must be ready for null.
  if (effect.empty()) return nullptr;
  eng::GameObject* o = world().Service<eng::Pool>().Spawn(effect.path, eng::Vec3(at, 0));
  if (o) o->transform().SetPosition(at);
  return o;
}

}  // namespace game
