// The missile machine: door cycle, salvos, damage by door state, death; and its homing missile.
#include "bosses/lab/missiile_boss.h"

#include "bosses/lab/machine_continer.h"
#include "engine/animation/animator.h"
#include "engine/content/pool.h"
#include "engine/content/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "player/base_player.h"
#include "services/angles.h"
#include "services/event_service.h"
#include "services/events.h"
#include "services/sound_manager.h"
#include "world/camera/camera_shake.h"

#include <cmath>

namespace game {

namespace {
constexpr eng::Color kHitRed{1, 0, 0, 1};

CameraShake* Shakes(eng::World& world) { return world.FindObjectOfType<CameraShake>(); }

// Logs an error when the scene has no housing and then returns null, so a caller must still test
// the result.
MachineContiner* Housing(eng::World& world) {
  auto* housing = world.FindObjectOfType<MachineContiner>();
  if (!housing) eng::log::Error("no machine housing in the scene");
  return housing;
}
}  // namespace

void MissiileBoss::Describe(eng::Type<MissiileBoss>& type) {
  type.Implements<IEnemy>();
  type.Base<BaseBoss>()
      .Field("hurtEffectPs", &MissiileBoss::hurtEffectPs)
      .Field("firePoses", &MissiileBoss::firePoses)
      .Field("aliveTime", &MissiileBoss::aliveTime)
      .Field("moveSpeed", &MissiileBoss::moveSpeed)
      .Field("openFireDoorRate", &MissiileBoss::openFireDoorRate)
      .Field("minFireRate", &MissiileBoss::minFireRate)
      .Field("maxFireRate", &MissiileBoss::maxFireRate)
      .Field("minNum", &MissiileBoss::minNum)
      .Field("maxNum", &MissiileBoss::maxNum)
      .Field("openedSp", &MissiileBoss::openedSp)
      .Field("closedSp", &MissiileBoss::closedSp)
      .Field("missilePs", &MissiileBoss::missilePs)
      .Field("dieEffectPreafab", &MissiileBoss::dieEffectPreafab)
      .Field("bossBar", &MissiileBoss::bossBar)
      .Action("ShowHpBar", &MissiileBoss::ShowHpBar)
      .Action("MoveOut", &MissiileBoss::MoveOut)
      .Action("MoveOutOver", &MissiileBoss::MoveOutOver)
      .Action("StartFire", &MissiileBoss::StartFire)
      .Action("StopFire", &MissiileBoss::StopFire)
      .Action("PlayOpenAnimOver", &MissiileBoss::PlayOpenAnimOver)
      .Action("PlayCloseAnimOver", &MissiileBoss::PlayCloseAnimOver)
      .Action("BuildMissile", &MissiileBoss::BuildMissile)
      .Action("RemuseTimeScale", &MissiileBoss::RemuseTimeScale)
      .Action("StartRebotMachine", &MissiileBoss::StartRebotMachine)
      .Routine("BeAttackEffect", &MissiileBoss::BeAttackEffect);
}

void MissiileBoss::OnCreate() {
  BaseBoss::OnCreate();
  // Two handles to one renderer: `sp` changes the door pictures and is switched off at death,
  // `sprite` carries the red flash.
  sprite = sp = gameObject().GetComponent<eng::SpriteRenderer>();
  coll = gameObject().GetComponent<eng::Collider>();
  animator = gameObject().GetComponent<eng::Animator>();
  // The animator stays off until MoveOut and the collider until StartFire, so the machine has no
  // active collider during its entrance.
  if (animator) animator->SetEnabled(false);
  if (coll) coll->SetEnabled(false);
}

void MissiileBoss::ShowHpBar() {
  eng::GameObject* bar = world().Service<eng::Templates>().Instantiate(bossBar.path);
  if (!bar || !bar->GetComponent<BossHpBar>()) {
    eng::log::Error("{}: no boss bar from \"{}\"", Path(), bossBar.path);
    return;
  }
  bosshpBar = bar->GetComponent<BossHpBar>();
  // The health of this moment is passed as both values, so the bar counts it as full. Called after
  // a hit, it would hide the damage already taken.
  bosshpBar->Init(static_cast<float>(Hp()), static_cast<float>(Hp()));
  bar->SetActive(true);
  bosshpBar->UpdateHPBar(static_cast<float>(Hp()));
}

// The pause ends even when there is no animator. In the launch chain only BuildMissile looks at
// `paused`; the door cycle runs on regardless.
void MissiileBoss::MoveOut() {
  paused = false;
  if (!animator) return;
  animator->SetEnabled(true);
  animator->Play("moveOut");
}

void MissiileBoss::MoveOutOver() {
  if (MachineContiner* housing = Housing(world())) housing->StartMissle();
}

// Only the newest cycle's handle is kept in `openCorutine`, so this is meant to be called once per
// fight; later turns are started by OpenFireDoor itself.
void MissiileBoss::StartFire() {
  coll = gameObject().GetComponent<eng::Collider>();
  if (coll) coll->SetEnabled(true);
  openCorutine = StartRoutine(OpenFireDoor(), "OpenFireDoor");
}

// Plays the closing clip and nothing more. The door cycle and a salvo under way are not stopped
// here; Die is where the cycle ends.
void MissiileBoss::StopFire() {
  if (!animator) return;
  animator->SetEnabled(true);
  animator->Play("close");
}

// One turn of the door cycle: open, wait `openFireDoorRate` seconds (4 by default), close, start
// the next turn. It neither launches nor changes `machinestatus`; that is left to PlayOpenAnimOver
// and PlayCloseAnimOver when a clip has finished.
eng::Routine MissiileBoss::OpenFireDoor() {
  if (animator) {
    // PlayOpenAnimOver and PlayCloseAnimOver leave the animator off to hold a picture, so it has
    // to be switched on before each Play.
    animator->SetEnabled(true);
    animator->Play("open");
  }
  co_await eng::Seconds(openFireDoorRate);
  if (animator) {
    animator->SetEnabled(true);
    animator->Play("close");
  }
  // The next cycle replaces this one; its "open" follows the "close" in the same frame.
  openCorutine.Stop();
  // Storing the new handle keeps Die and doorCycle() on the turn that is running rather than on
  // the one ending here.
  openCorutine = StartRoutine(OpenFireDoor(), "OpenFireDoor");
}

void MissiileBoss::PlayOpenAnimOver() {
  if (animator) animator->SetEnabled(false);  // holds the last frame
  if (sp && !openedSp.empty()) sp->SetPicture(openedSp.path);
  // Set at the end of the clip, so hits during the opening are still halved by TakeDamage.
  machinestatus = MachineStatus::opend;
  // The salvo is a routine of its own and does not watch the door. With the defaults, three
  // missiles at up to 2 s each can take 6 s, longer than the 4 s the cycle waits.
  StartRoutine(FireMissile(), "FireMissile");
}

void MissiileBoss::PlayCloseAnimOver() {
  if (animator) animator->SetEnabled(false);
  if (sp && !closedSp.empty()) sp->SetPicture(closedSp.path);
  // Until this line the machine counts as open, so hits during the closing clip do full damage.
  machinestatus = MachineStatus::closed;
}

eng::Routine MissiileBoss::FireMissile() {
  // The upper bound of a whole-number Range is left out: with `minNum` 1 and `maxNum` 4 a salvo
  // has 1, 2 or 3 missiles.
  int n = world().random().Range(minNum, maxNum);
  while (n >= 1) {
    co_await eng::Seconds(world().random().Range(minFireRate, maxFireRate));
    // Counted whether or not BuildMissile launches, so missiles due during a pause are lost, not
    // postponed.
    --n;
    BuildMissile();
  }
}

void MissiileBoss::BuildMissile() {
  if (paused) return;
  if (eng::GameObject* o = world().Service<eng::Pool>().Spawn(kMissilePool)) {
    if (auto* missile = o->GetComponent<missileEnemy>()) {
      // Pooled missiles are used again, so the machine's values are written at each launch.
      missile->aliveTime = aliveTime;
      missile->moveSpeed = moveSpeed;
      missile->attackNum = attackNum;
    }
    // Clears the heading of an earlier flight. It matters because the missile can correct its
    // course by only `MAX_ROTATION` degrees a frame.
    o->transform().SetRotation(0);
    // The last point stands unused unless it is the only one.
    const int last = static_cast<int>(firePoses.size()) - 1;
    // With four points `last` is 3 and the draw gives 0, 1 or 2. With one point, or none, `i` is
    // 0.
    const int i = last > 0 ? world().random().Range(0, last) : 0;
    // An empty list fails this test (0 < 0), as does an unset point; the missile then stays where
    // the pool put it.
    if (i < static_cast<int>(firePoses.size()) && firePoses[i]) {
      const eng::Vec3 at = firePoses[i]->transform().position();
      o->transform().SetPosition(eng::Vec3(at.x, at.y, o->transform().position().z));
    }
    const eng::Vec3 p = o->transform().position();
    // Read after the move, so the launch effect appears at the fire point.
    Effect(missilePs, {p.x, p.y});
  }
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayAudio2dEffect(kLaunchSound);
}

// The fraction is cut off first and the halving is in whole numbers: 7.9 becomes 7, and 3 while
// closed. A hit of 1 on the closed door takes nothing, yet still flashes.
void MissiileBoss::TakeDamage(float _attNum) {
  int d = static_cast<int>(_attNum);
  if (machinestatus == MachineStatus::closed) d /= 2;
  // Health stops at 0: 3 left and a hit of 5 give 0, not -2. Death is not started here; OnUpdate
  // sees the 0.
  SetHp(Hp() - d > 0 ? Hp() - d : 0);
  if (bosshpBar) bosshpBar->UpdateHPBar(static_cast<float>(Hp()));
  // Die leaves the object inactive, and a late bomb may still arrive here; no routine is started
  // then.
  if (gameObject().activeInHierarchy()) StartRoutine(BeAttackEffect(), "BeAttackEffect");
}

void MissiileBoss::BeAttack(float _attNum, eng::Vec2 hitPoint, float, int) {
  Effect(hurtEffectPs, hitPoint);
  TakeDamage(_attNum);
}

void MissiileBoss::BeBomb(float _attNum) { TakeDamage(_attNum); }

// The colour goes back before StopRoutine, which ends this routine as well. With hits at 0 and
// 0.05 s, the first one's end at 0.1 s stops both flashes.
eng::Routine MissiileBoss::BeAttackEffect() {
  if (sprite) sprite->color = kHitRed;
  co_await eng::Seconds(kFlashSeconds);
  if (sprite) sprite->color = eng::Color::White();
  StopRoutine("BeAttackEffect");  // overlapping flashes end together
}

void MissiileBoss::OnUpdate() {
  // Health stays at 0 after death, so `isDie` is what keeps Die from being run again by the next
  // update.
  if (Hp() <= 0 && !isDie) {
    isDie = true;
    Die(0);
  }
}

// Ends the fight in a fixed order: slow time, hide and silence the machine, show the blast, book
// the two later steps, and only then switch the object off.
void MissiileBoss::Die(int) {
  world().SetTimeScale(kDeathTimeScale);
  if (coll) coll->SetEnabled(false);
  if (sp) sp->SetEnabled(false);
  if (animator) animator->SetEnabled(false);
  StopRoutine("OpenFireDoor");
  openCorutine.Stop();
  const eng::Vec3 p = transform().position();
  Effect(dieEffectPreafab, {p.x, p.y});
  // Looked up without Housing(), so a missing housing passes unreported here; StartRebotMachine
  // logs it later.
  if (MachineContiner* housing = world().FindObjectOfType<MachineContiner>()) housing->ShowDiePs();
  if (CameraShake* shakes = Shakes(world())) shakes->MissileContinerBomb(0);
  // The routines above end with the hidden object; the two later steps are the housing's clock.
  eng::Scheduler& clock = world().scheduler();
  // Both calls do nothing once the boss is gone, so the object must be hidden, not destroyed,
  // until they have run. Otherwise they would neither restore the time scale nor start the robot.
  eng::Ref<MissiileBoss> self(this);
  clock.FreeDelayedCall(kResumeTimeSeconds, [self] {
    if (self) self->RemuseTimeScale();
  });
  clock.FreeDelayedCall(kRobotSeconds, [self] {
    if (self) self->StartRebotMachine();
  });
  gameObject().SetActive(false);
}

void MissiileBoss::RemuseTimeScale() { world().SetTimeScale(1); }

void MissiileBoss::StartRebotMachine() {
  if (MachineContiner* housing = Housing(world())) housing->StartMachineRobot();
}

// An empty path means no effect. The copy keeps its own depth, so effects stay on the layer their
// template was made for.
void MissiileBoss::Effect(const eng::TemplatePath& effect, eng::Vec2 at) {
  if (effect.empty()) return;
  eng::GameObject* o = world().Service<eng::Pool>().Spawn(effect.path);
  if (!o) return;
  o->transform().SetPosition(eng::Vec3(at, o->transform().position().z));
  o->SetActive(true);
}

// --- the homing missile ----------------------------------------------------------------------

void missileEnemy::Describe(eng::Type<missileEnemy>& type) {
  type.Field("aliveTime", &missileEnemy::aliveTime)
      .Field("attackNum", &missileEnemy::attackNum)
      .Field("moveSpeed", &missileEnemy::moveSpeed)
      .Field("MAX_ROTATION", &missileEnemy::MAX_ROTATION)
      .Field("bombEffectPreafab", &missileEnemy::bombEffectPreafab)
      .Action("Explodestone", &missileEnemy::Explodestone);
}

void missileEnemy::OnEnable() {
  // Runs at each new life from the pool. Without this reset a reused missile would keep
  // `exploded_` set, and would neither fly nor hit.
  startTime = static_cast<float>(world().time().time);
  exploded_ = false;
}

float missileEnemy::SteerTurn(eng::Vec2 from, eng::Vec2 target, float facing, float maxTurn) {
  const float dy = target.y - from.y, dx = target.x - from.x;
  const float dist = std::sqrt(dx * dx + dy * dy);
  // With the missile exactly on the target there is no direction, and the division below would be
  // by zero.
  if (dist <= 0) return 0;
  // Asin gives only -90 to 90 degrees, so the signs of dx and dy choose the quadrant. Up and to
  // the left at equal distances, 45 becomes 180 - 45 = 135; down and to the left, -45 becomes 225.
  float angle = std::asin(dy / dist) * kDegreesPerRadian;
  if (dy > 0 && dx > 0) {
    angle = angle + 360;
  } else if (dy > 0 && dx < 0) {
    angle = 180 - angle;
  } else if (dy < 0 && dx < 0) {
    angle = 180 - angle;
  } else if (dy < 0 && dx > 0) {
    angle = angle + 360;
  }
  // Folded once only: a difference below -180 turns the long way.
  float turn = angle - facing;
  // Undoes the added 360. For a target at 45 degrees and a facing of 10, 405 - 10 = 395 becomes
  // 35, which the clamp cuts to 1.5 by default.
  if (turn > 180) turn -= 360;
  return std::clamp(turn, -maxTurn, maxTurn);
}

void missileEnemy::FindPlayer() {
  if (!bp)
    if (auto* hero = world().FindObjectOfType<BasePlayer>()) bp = &hero->gameObject();
  if (!bp) return;
  const eng::Vec3 me = transform().position(), him = bp->transform().position();
  // Fmod keeps the sign, so -30 stays -30 and is lifted to 330 below: SteerTurn expects a facing
  // from 0 to 360.
  float facing = std::fmod(transform().rotation(), 360.0f);
  if (facing < 0) facing += 360;
  transform().SetRotation(facing + SteerTurn({me.x, me.y}, {him.x, him.y}, facing, MAX_ROTATION));
}

void missileEnemy::OnUpdate() {
  if (exploded_) return;
  // Turns first, so that this frame's step already follows the new heading.
  FindPlayer();
  const eng::Vec2 ahead = transform().right();
  // The step is scaled by time but the turn is per frame: 1.5 degrees make 90 a second at 60
  // frames and 45 at 30, so the curve widens as the frame rate falls.
  const float step = moveSpeed * static_cast<float>(world().time().deltaTime);
  const eng::Vec3 p = transform().position();
  transform().SetPosition(eng::Vec3(p.x + ahead.x * step, p.y + ahead.y * step, p.z));
  if (world().time().time - startTime > aliveTime) Explodestone();
}

void missileEnemy::OnTriggerEnter(eng::Collider& other) {
  if (exploded_) return;
  eng::GameObject& o = other.gameObject();
  // The tag is compared without regard to case, the stone's name exactly. Anything else is flown
  // through.
  if (eng::ToLower(o.tag()) == "player") {
    if (auto* hero = o.GetComponentInParent<BasePlayer>()) hero->BeAttack(attackNum);
    Explodestone();
  } else if (o.name() == kGroundStone) {
    Explodestone();
  }
}

void missileEnemy::Explodestone() {
  if (exploded_) return;
  // Set before the rest, so a contact and the timer in one step give a single blast; OnEnable
  // clears it for the next life.
  exploded_ = true;
  if (CameraShake* shakes = Shakes(world())) shakes->MissileBomb();
  const eng::Vec3 p = transform().position();
  if (!bombEffectPreafab.empty())
    if (eng::GameObject* o = world().Service<eng::Pool>().Spawn(bombEffectPreafab.path)) {
      o->transform().SetPosition(eng::Vec3(p.x, p.y, o->transform().position().z));
      o->SetActive(true);
    }
  world().Service<EventService>().GetEvent<ShowLeiShakeEvent>().Publish();
  world().Service<eng::Pool>().Despawn(&gameObject());
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayAudio2dEffect(kBlastSound);
}

}  // namespace game
