// The turret: watch, turn, fire, flash, stun, break.
#include "enemies/turret/machine_gun.h"

#include "enemies/turret/machine_gun_bullet.h"
#include "engine/animation/animator.h"
#include "engine/content/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/render/sprite_renderer.h"
#include "services/sound_manager.h"

#include <cmath>

namespace game {

namespace {
// Each update looks for a player-tagged collider in the watch rectangle, turns by where it stands
// and fires at a limited rate; failing that, anything on the enemy layer between the muzzle and
// the far corner sets the gun shooting without a turn. The current facing goes to each new bullet
// as its direction. Both damage entry points meet in Hurt, which either starts the red flash or
// ends the turret. A flash bomb sets a flag that the update reads and a timed routine clears.
constexpr const char* kFire = "is_fire";
constexpr float kHitFlashSeconds = 0.1f;
constexpr eng::Color kHitRed{1, 0, 0, 1};
}  // namespace

void MachineGun::Describe(eng::Type<MachineGun>& type) {
  type.Implements<IEnemy, IBeAttatck>();
  type.Base<GamePause>()
      .Field("hp", &MachineGun::hp)
      .Field("attackNum", &MachineGun::attackNum)
      .Field("attackRate", &MachineGun::attackRate)
      .Field("fireStartPos", &MachineGun::fireStartPos)
      .Field("checkPointA", &MachineGun::checkPointA)
      .Field("checkPointB", &MachineGun::checkPointB)
      .Field("bulletTemplate", &MachineGun::bulletTemplate)
      .Field("moveVector", &MachineGun::moveVector)
      .Field("dieEffectPs", &MachineGun::dieEffectPs)
      .Routine("BeAttackEffect", &MachineGun::BeAttackEffect);
}

void MachineGun::OnStart() {
  startAttackTime = world().time().time;
  anim.Reset(gameObject().GetComponentInChildren<eng::Animator>(true));
  // These colours, read once at start, are what each flash tints and restores, so a colour set
  // elsewhere later is lost at the next flash.
  for (eng::SpriteRenderer* s : gameObject().GetComponentsInChildren<eng::SpriteRenderer>(true))
    sprite.emplace_back(s, s->color);
}

eng::Vec2 MachineGun::PointOf(const eng::Ref<eng::GameObject>& p) const {
  const eng::Vec3 v = p ? p->transform().position() : transform().position();
  return {v.x, v.y};
}

bool MachineGun::firing() const { return anim && anim->GetBool(kFire); }

void MachineGun::SetFiring(bool on) {
  if (anim) anim->SetBool(kFire, on);
}

void MachineGun::OnUpdate() {
  eng::GameObject* target = SearchPlayer();
  // The shot timer is left alone here, so the wait for the next bullet runs on through a stun.
  if (isDizzy || paused) {
    SetFiring(false);
    return;
  }
  if (target) {
    SetGunVector(*target);
    SetFiring(true);
    AttackPlayer();
  } else if (GoHeadHasEnemy()) {
    SetFiring(true);  // keeps its way
    AttackPlayer();
  } else {
    SetFiring(false);
  }
}

eng::GameObject* MachineGun::SearchPlayer() {
  for (eng::Collider* c :
       eng::Physics2D::Of(world()).OverlapAreaAll(PointOf(checkPointA), PointOf(checkPointB), eng::Layers::Mask({"player"})))
    if (c->gameObject().tag() == "player") return &c->gameObject();
  return nullptr;
}

void MachineGun::SetGunVector(eng::GameObject& target) {
  eng::Vec3 s = transform().localScale();
  // At 1.5 units to the right the difference is below 2 and the gun faces left; at 2.5 it faces
  // right. Its present facing plays no part.
  if (target.transform().position().x - transform().position().x > kTurnDeadZone) {
    moveVector = 1;
    s.x = std::fabs(s.x);
  } else {
    moveVector = -1;
    s.x = -std::fabs(s.x);
  }
  transform().SetLocalScale(s);
}

bool MachineGun::GoHeadHasEnemy() {
  return eng::Physics2D::Of(world()).OverlapArea(PointOf(fireStartPos), PointOf(checkPointB),
                                                 eng::Layers::Mask({"enemy"})) != nullptr;
}

void MachineGun::AttackPlayer() {
  const double now = world().time().time;
  // Time beyond the rate is not carried over: at 0.3 with updates 0.25 s apart, a shot at 0 is
  // followed by one at 0.5.
  if (now - startAttackTime <= attackRate) return;
  startAttackTime = now;
  BulletSigleGenerator();
}

void MachineGun::BulletSigleGenerator() {
  PlaySoundEffect(kFireSound);
  if (bulletTemplate.empty()) return;
  const eng::Vec2 at = PointOf(fireStartPos);
  eng::GameObject* o = world().Service<eng::Templates>().Instantiate(bulletTemplate.path, eng::Vec3(at, 0), 0);
  if (auto* b = o ? o->GetComponent<MachineGunBullet>() : nullptr) b->SetInitData(moveVector, attackNum);
}

void MachineGun::BeAttack(float damage) { Hurt(damage); }
void MachineGun::BeAttack(float attNum, eng::Vec2, float, int) { Hurt(attNum); }

void MachineGun::Hurt(float damage) {
  if (hp <= 0) return;
  hp -= damage;
  if (hp <= 0) {
    Die(0);
    return;
  }
  if (gameObject().activeInHierarchy()) StartRoutine("BeAttackEffect");
}

// Tinting starts from the stored colour, so overlapping flashes do not compound: (0.8, 0.6, 0.4,
// 1) shows as (0.8, 0, 0, 1) each time.
eng::Routine MachineGun::BeAttackEffect() {
  for (auto& [s, own] : sprite)
    if (s) s->color = eng::Color(own.r * kHitRed.r, own.g * kHitRed.g, own.b * kHitRed.b, own.a);
  co_await eng::Seconds(kHitFlashSeconds);
  for (auto& [s, own] : sprite)
    if (s) s->color = own;
}

void MachineGun::BeFlashBomb(float flashTime) {
  // Without this stop, a 2 s stun renewed after 1.5 s would be lifted by the first routine at 2 s;
  // with it the stun lasts until 3.5 s.
  stunWait_.Stop();
  isDizzy = true;
  if (anim) anim->SetEnabled(false);
  stunWait_ = StartRoutine(StartFlash(flashTime), "StartFlash");
}

eng::Routine MachineGun::StartFlash(float seconds) {
  co_await eng::Seconds(seconds);
  if (anim) anim->SetEnabled(true);
  isDizzy = false;
}

void MachineGun::Die(int) {
  // Die is public and can be reached without Hurt, so this flag, not hp, keeps the death effect to
  // one.
  if (gone_) return;
  gone_ = true;
  if (!dieEffectPs.empty()) {
    const eng::Vec3 p = transform().position();
    world().Service<eng::Templates>().Instantiate(dieEffectPs.path, eng::Vec3(p.x, p.y, 0), 0);
  }
  world().Destroy(&gameObject());  // no coins, no kill
}

void MachineGunPlayer::Describe(eng::Type<MachineGunPlayer>& type) { type.Implements<IBeAttatck>().Field("mg", &MachineGunPlayer::mg); }

void MachineGunPlayer::BeAttack(float attackNum) {
  if (mg) static_cast<IBeAttatck&>(*mg).BeAttack(attackNum);
}

void RegisterTurret() {
  eng::Register<MachineGun>();
  eng::Register<MachineGunPlayer>();
  eng::Register<MachineGunBullet>();
}

}  // namespace game
