// The robot: activation, walk and attacks, damage through the heads, death and wreck; its heads
// and laser guns.
#include "bosses/lab/rebot_boss.h"

#include "bosses/boss_fingh_record.h"
#include "bosses/lab/rebot_bombs.h"
#include "bosses/level_calls.h"
#include "engine/animation/animator.h"
#include "engine/content/pool.h"
#include "engine/content/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "enemies/flyers/fly_enemy.h"
#include "enemies/frogs/small_forg_enemy.h"
#include "services/mission_service.h"
#include "mechanisms/hazards/rebot_bass_laser_light.h"
#include "mechanisms/hazards/spikes.h"
#include "player/base_player.h"
#include "services/game_manager.h"
#include "services/memery_manager.h"
#include "services/sound_manager.h"
#include "story/props/prop_scripts.h"
#include "world/camera/camera_shake.h"

#include <array>

namespace game {

namespace {
constexpr eng::Color kHitRed{1, 0, 0, 1};
constexpr double kFlashSeconds = 0.1;
// The complete set of animator switches that Flag handles. A new one must be added here, or Flag
// will neither set nor clear it.
constexpr std::array<const char*, 5> kFlags{"move_left", "move_right", "attack_up", "attack_down", "stop"};
constexpr float kHeadShakeSeconds = 1, kDeathShakeSeconds = 5;
constexpr double kDieAnimDelay = 0.2, kResumeDelay = 0.4;
constexpr double kDieFrameStep = 0.4;
// The result's delay is shorter than the robot's remaining time, and has to be: ShowFightResult is
// reached through a handle to the robot and is skipped once that is empty.
constexpr double kGoneSeconds = 1, kResultDelay = 0.9;

/// Every small frog of the scene ends on its next frame.
void EndAllFrogs(eng::World& world) {
  for (SmallForgEnemy* frog : world.FindObjectsOfType<SmallForgEnemy>()) frog->BeAutoDie();
}

/// A copy of `effect` at `at`'s x and y, keeping its own depth.
void EffectAt(eng::World& world, const eng::TemplatePath& effect, const eng::Ref<eng::GameObject>& at) {
  if (effect.empty() || !at) return;
  eng::GameObject* o = world.Service<eng::Pool>().Spawn(effect.path);
  if (!o) return;
  const eng::Vec3 p = at->transform().position();
  o->transform().SetPosition(eng::Vec3(p.x, p.y, o->transform().position().z));
  o->SetActive(true);
}
}  // namespace

void RebotBossContiner::Describe(eng::Type<RebotBossContiner>& type) {
  // The scene's "Hp" fills `sceneHp_`, not the `Hp` that the fight reads. The quoted names are the
  // keys of the fields and actions, so odd spellings among them have to match their users.
  type.Base<GamePause>()
      .Field("hurtEffectPs", &RebotBossContiner::hurtEffectPs)
      .Field("missionBox", &RebotBossContiner::missionBox)
      .Field("dieSps", &RebotBossContiner::dieSps)
      .Field("dieObj", &RebotBossContiner::dieObj)
      .Field("animObj1", &RebotBossContiner::animObj1)
      .Field("animObj2", &RebotBossContiner::animObj2)
      .Field("isActiveRebot", &RebotBossContiner::isActiveRebot)
      .Field("Hp", &RebotBossContiner::sceneHp_)
      .Field("moveSpeed", &RebotBossContiner::moveSpeed)
      .Field("fireUpRate", &RebotBossContiner::fireUpRate)
      .Field("fireDwonRate", &RebotBossContiner::fireDwonRate)
      .Field("attackRate", &RebotBossContiner::attackRate)
      .Field("fireUpPos", &RebotBossContiner::fireUpPos)
      .Field("fireDownPos", &RebotBossContiner::fireDownPos)
      .Field("leftLaserGun", &RebotBossContiner::leftLaserGun)
      .Field("rightLaserGun", &RebotBossContiner::rightLaserGun)
      .Field("leftHead", &RebotBossContiner::leftHead)
      .Field("rightHead", &RebotBossContiner::rightHead)
      .Field("leftHeadDieSp", &RebotBossContiner::leftHeadDieSp)
      .Field("rightHadDieSp", &RebotBossContiner::rightHadDieSp)
      .Field("minForgNum", &RebotBossContiner::minForgNum)
      .Field("maxForgNum", &RebotBossContiner::maxForgNum)
      .Field("minBombNum", &RebotBossContiner::minBombNum)
      .Field("maxBombNum", &RebotBossContiner::maxBombNum)
      .Field("minPowerY", &RebotBossContiner::minPowerY)
      .Field("maxPowerY", &RebotBossContiner::maxPowerY)
      .Field("minPowerX", &RebotBossContiner::minPowerX)
      .Field("maxPowerX", &RebotBossContiner::maxPowerX)
      .Field("smallBuleBombPreafab", &RebotBossContiner::smallBuleBombPreafab)
      .Field("dieEffectPs", &RebotBossContiner::dieEffectPs)
      .Field("leftDiePs", &RebotBossContiner::leftDiePs)
      .Field("rightDiePs", &RebotBossContiner::rightDiePs)
      .Field("leftPosX", &RebotBossContiner::leftPosX)
      .Field("rightPosX", &RebotBossContiner::rightPosX)
      .Field("laserPointA", &RebotBossContiner::laserPointA)
      .Field("laserPointB", &RebotBossContiner::laserPointB)
      .Action("ActivedRebot", &RebotBossContiner::ActivedRebot)
      .Action("Anim_Call_FireUp", &RebotBossContiner::Anim_Call_FireUp)
      .Action("Anim_Call_firDown", &RebotBossContiner::Anim_Call_firDown)
      .Action("Anim_Call_FireOver", &RebotBossContiner::Anim_Call_FireOver)
      .Action("RemuseLaserFire", &RebotBossContiner::RemuseLaserFire)
      .Action("Anim_Die", &RebotBossContiner::Anim_Die)
      .Action("ShowDieAnim", &RebotBossContiner::ShowDieAnim)
      .Action("ChangeDieSp1", &RebotBossContiner::ChangeDieSp1)
      .Action("ChangeDieSp2", &RebotBossContiner::ChangeDieSp2)
      .Action("ChangeDieSp3", &RebotBossContiner::ChangeDieSp3)
      .Action("RemuseTimeScale", &RebotBossContiner::RemuseTimeScale)
      .Action("ShowFightResult", &RebotBossContiner::ShowFightResult);
}

// Starts the robot's stage. All fight state is set before the health bar is looked for, so a
// missing bar is logged but the robot still walks, attacks and can be beaten.
void RebotBossContiner::ActivedRebot() {
  gameObject().SetActive(true);
  animator = gameObject().GetComponent<eng::Animator>();
  rbody = gameObject().GetComponent<eng::Rigidbody2D>();
  if (rbody) rbody->SetIsKinematic(false);
  isActiveRebot = true;
  const float now = static_cast<float>(world().time().time);
  // All three attack clocks start now, so no attack comes before its full interval has passed.
  startFireUpTime = startAttackTime = startFireDownTime = now;
  Flag("move_right");
  CurHp.Set(Hp.Get());
  // Each head gets half in whole numbers: 101 health gives 50 and 50.
  head1hp = head2hp = static_cast<float>(Hp.Get() / 2);
  curMoveSpeed = moveSpeed;
  // The robot makes no bar of its own: it takes over the one left in the scene and fills it again
  // for its own health.
  bosshpBar = world().FindObjectOfType<BossHpBar>();
  if (!bosshpBar) {
    eng::log::Error("{}: no boss bar left by the missile machine", Path());
    return;
  }
  const float full = static_cast<float>(Hp.Get());
  bosshpBar->Init(full, full);
  bosshpBar->PlayFillHp();
  bosshpBar->UpdateHPBar(full);
}

void RebotBossContiner::Flag(const char* on) {
  if (!animator) return;
  // Sets one switch and clears the other four in the same pass, so two never stay on together. The
  // string_view compares the text, not the pointers.
  for (const char* flag : kFlags) animator->SetBool(flag, std::string_view(flag) == on);
}

// The tests are in order of rank: a pause stops everything, death comes next, then an attack under
// way; only a free robot aims and walks.
void RebotBossContiner::OnUpdate() {
  if (!isActiveRebot) return;
  const auto stand = [this] {
    if (rbody) rbody->SetVelocity({0, 0});
  };
  if (paused) {
    stand();
    return;
  }
  if (CurHp.Get() <= 0) {
    // Health stays at or below 0, so this branch is taken on each later frame; `startDie` lets the
    // death begin once.
    if (!startDie) Anim_Die();
    return;
  }
  // The robot stands until the attack clip or the laser is over. The attack clocks run on
  // meanwhile, so an attack that falls due now comes right afterwards.
  if ((animator && (animator->IsInState("attackUp") || animator->IsInState("attackDown"))) || isLaserFire) {
    stand();
    return;
  }
  // AttackPlayer sets the speed to 0 for a frame in which it attacks; this restores it.
  curMoveSpeed = moveSpeed;
  if (!player) player = world().FindObjectOfType<BasePlayer>();
  // Must run before Move. With the speed at 0 Move leaves the flags alone; the other way round,
  // the walk flag would be set in the frame of the attack.
  AttackPlayer(CheckHitGameObj());
  Move();
}

eng::GameObject* RebotBossContiner::CheckHitGameObj() const {
  // Without both corner points there is no laser zone and so no target; the upward and downward
  // attacks do not need one.
  if (!laserPointA || !laserPointB) return nullptr;
  const eng::Vec3 a = laserPointA->transform().position(), b = laserPointB->transform().position();
  eng::Collider* c = eng::Physics2D::Of(world()).OverlapArea({a.x, a.y}, {b.x, b.y}, eng::Layers::Mask({"player"}));
  return c ? &c->gameObject() : nullptr;
}

// Starts at most one attack a frame, in the order down, up, laser. If down and up are due
// together, down goes first and up stays due, because only the chosen attack's clock restarts.
void RebotBossContiner::AttackPlayer(eng::GameObject* target) {
  if (paused) return;
  const float now = static_cast<float>(world().time().time);
  if (now - startFireDownTime > fireDwonRate) {
    startFireDownTime = now;
    Flag("attack_down");
    curMoveSpeed = 0;
  } else if (now - startFireUpTime > fireUpRate) {
    startFireUpTime = now;
    Flag("attack_up");
    curMoveSpeed = 0;
  } else if (target && now - startAttackTime > attackRate) {
    // Restarted before the head is checked, so a try on the side of a destroyed head also costs a
    // full `attackRate`.
    startAttackTime = now;
    Flag("stop");
    curMoveSpeed = 0;
    // With the robot at 10 and the hero at 4 this is the left side: head 1 and the left gun. Equal
    // positions count as right.
    const bool leftSide = transform().position().x > target->transform().position().x;
    // A destroyed head's gun stays silent; the robot only stops for this frame.
    if (leftSide ? head1hp <= 0 : head2hp <= 0) return;
    const eng::Ref<eng::GameObject>& gun = leftSide ? leftLaserGun : rightLaserGun;
    if (!gun) return;
    auto* laser = gun->GetComponent<RebotBossLaser>();
    if (!laser) return;
    // Holds the robot still in OnUpdate. It is raised only once a working gun has been found, and
    // together with the delayed call meant to end it; the two must stay paired, or the robot would
    // stand for good.
    isLaserFire = true;
    laser->StartReadyFire();
    eng::Ref<RebotBossContiner> self(this);
    world().scheduler().DelayedCall(*this, kLaserSeconds, [self] {
      if (self) self->RemuseLaserFire();
    });
  }
}

void RebotBossContiner::Move() {
  SetMoveDircetion();
  // Only the sideways speed is replaced. The body keeps its vertical speed, so falling goes on
  // undisturbed.
  if (rbody) rbody->SetVelocity({curMoveSpeed * static_cast<float>(moveVector), rbody->velocity().y});
  if (curMoveSpeed > 0) Flag("move_right");  // one walk clip both ways
}

void RebotBossContiner::SetMoveDircetion() {
  const float x = transform().position().x;
  // Without a hero the robot patrols: with limits 0 and 10 it turns left once past 10, keeps
  // going, and turns right below 0. In between the direction stays.
  if (!player) {
    if (x < leftPosX) moveVector = 1;
    if (x > rightPosX) moveVector = -1;
    return;
  }
  const float px = player->transform().position().x;
  // Within `kKeepDistance` on either side the direction is kept, so the robot does not flip back
  // and forth above the hero. The patrol limits do not apply here.
  if (x - px > kKeepDistance) {
    moveVector = -1;
  } else if (px - x > kKeepDistance) {
    moveVector = 1;
  }
}

void RebotBossContiner::Anim_Call_FireUp() {
  if (paused) return;
  // The last salvo's frogs are ended first, so they do not pile up from one attack to the next.
  EndAllFrogs(world());
  const ThrowPowers powers{minPowerY, maxPowerY, minPowerX, maxPowerX};
  const eng::Vec3 at = fireUpPos ? fireUpPos->transform().position() : transform().position();
  eng::Random& random = world().random();
  for (int n = random.Range(minBombNum, maxBombNum); n > 0; --n) {
    eng::GameObject* o = world().Service<eng::Templates>().Instantiate(smallBuleBombPreafab.path);
    if (!o) break;
    // The blue bomb throws itself when first shown, so its limits and position come before
    // SetActive. Walking left, a sideways range of -3 to 3 becomes -3 to 0.
    if (auto* bomb = o->GetComponent<RebotBlueBomb>()) HandPowers(*bomb, powers, moveVector);
    o->transform().SetPosition(at);
    o->SetActive(true);
  }
  for (int n = random.Range(minForgNum, maxForgNum); n > 0; --n) {
    eng::GameObject* o = world().Service<eng::Pool>().Spawn(kFrogPool);
    // An empty answer from the pool ends the salvo; the frogs already out remain.
    if (!o) break;
    if (auto* frog = o->GetComponent<SmallForgEnemy>()) {
      // A frog from the pool may carry values of an earlier use, so limits, attack and speed are
      // written anew before Reinit.
      HandPowers(*frog, powers, moveVector);
      frog->attackNum = kFrogAttack;
      frog->moveSpeed = kFrogSpeed;
      frog->Reinit();
    }
    o->transform().SetPosition(at);
  }
}

void RebotBossContiner::Anim_Call_firDown() {
  if (paused) return;
  eng::GameObject* o = world().Service<eng::Pool>().Spawn(RebotBomb::kPoolName);
  if (!o) return;
  if (auto* bomb = o->GetComponent<RebotBomb>()) {
    // The drop has its own downward powers; the robot's Y limits serve the upward throw only.
    bomb->minPowerY = kDropMinPowerY;
    bomb->maxPowerY = kDropMaxPowerY;
    // The side is a coin toss and does not follow the walk. The mirrored range swaps its ends to
    // stay in order: 2 to 5 becomes -5 to -2.
    if (world().random().Value() > 0.5f) {
      bomb->minPowerX = minPowerX;
      bomb->maxPowerX = maxPowerX;
    } else {
      bomb->minPowerX = -maxPowerX;
      bomb->maxPowerX = -minPowerX;
    }
    // Reinit draws the impulses from the limits, so it has to follow them.
    bomb->Reinit();
  }
  if (fireDownPos) o->transform().SetPosition(fireDownPos->transform().position());
}

void RebotBossContiner::Anim_Call_FireOver() {
  Flag("stop");
  // OnUpdate stands still while the animator is in an attack state, so that state is left
  // directly; the flags alone have only been cleared.
  if (animator) animator->Play("stop");
}

void RebotBossContiner::BeAttack(float attackNum, int holeId) {
  // A head's `holeId` decides whose share is reduced: 1 is the left head, 2 the right. Any other
  // number lowers only the robot's total.
  if (holeId == 2) HitHead(attackNum, head2hp, rightHead, rightDiePs, rightHadDieSp);
  if (holeId == 1) HitHead(attackNum, head1hp, leftHead, leftDiePs, leftHeadDieSp);
  // The total loses whole points, a head the exact amount. With 100 health and hits of 0.9, a head
  // of 50 is gone after 56 hits while the total still reads 100.
  CurHp.Set(CurHp.Get() - static_cast<int>(attackNum));
  // The heads' float shares and the whole-number health drift apart: the last head's end is the
  // robot's, or nothing could hurt it any more.
  if (head1hp <= 0 && head2hp <= 0 && CurHp.Get() > 0) CurHp.Set(0);
  if (bosshpBar) bosshpBar->UpdateHPBar(static_cast<float>(CurHp.Get()));
}

// Works on either head, since `headHp` refers to head1hp or head2hp itself. A hit that finishes
// the head leaves before the flash and changes its picture instead.
void RebotBossContiner::HitHead(float attackNum, float& headHp, const eng::Ref<eng::GameObject>& head,
                                const eng::Ref<eng::GameObject>& diePs, const eng::PicturePath& deadSprite) {
  EffectAt(world(), hurtEffectPs, diePs);
  headHp -= attackNum;
  auto* look = head ? head->GetComponent<eng::SpriteRenderer>() : nullptr;
  if (headHp <= 0) {
    if (head)
      if (auto* c = head->GetComponent<eng::Collider>()) c->SetEnabled(false);
    if (look && !deadSprite.empty()) look->SetPicture(deadSprite.path);
    if (diePs) diePs->SetActive(true);
    if (auto* shakes = world().FindObjectOfType<CameraShake>()) shakes->RebotBomb(kHeadShakeSeconds);
    return;
  }
  if (!look) return;
  look->color = kHitRed;
  // The callback holds a handle, not the bare pointer, because the head may be gone before the
  // flash ends.
  eng::Ref<eng::SpriteRenderer> flashed(look);
  world().scheduler().DelayedCall(*this, kFlashSeconds, [flashed] {
    if (flashed) flashed->color = eng::Color::White();
  });
}

void RebotBossContiner::After(double seconds, void (RebotBossContiner::*step)()) {
  eng::Ref<RebotBossContiner> self(this);
  // The call is tied to this robot, unlike the free call that opens the result. `step` is a member
  // function, run only if the robot still exists.
  world().scheduler().DelayedCall(*this, seconds, [self, step] {
    if (self) (self.get()->*step)();
  });
}

void RebotBossContiner::Anim_Die() {
  // Raised first, since OnUpdate asks for it on the next frame.
  startDie = true;
  for (GearStickHead* stick : world().FindObjectsOfType<GearStickHead>()) stick->gameObject().SetActive(false);
  EndAllFrogs(world());
  // Bombs still about are disarmed, not removed: they stay visible but no longer go off, so the
  // hero is not hurt by them after the win.
  for (RebotBlueBomb* bomb : world().FindObjectsOfType<RebotBlueBomb>()) bomb->Disarm();
  for (RebotBomb* bomb : world().FindObjectsOfType<RebotBomb>()) bomb->Disarm();
  for (FlyBomb* bomb : world().FindObjectsOfType<FlyBomb>()) bomb->SetEnabled(false);
  world().SetTimeScale(kDeathTimeScale);
  // The wreck appears at 0.2 s and the time scale returns at 0.4 s, so the first moments of the
  // wreck are still slowed.
  After(kDieAnimDelay, &RebotBossContiner::ShowDieAnim);
  After(kResumeDelay, &RebotBossContiner::RemuseTimeScale);
}

void RebotBossContiner::ShowDieAnim() {
  if (rbody) rbody->SetVelocity({0, 0});
  if (dieEffectPs) {
    // Taken out of the robot, which is destroyed later; as its child the effect would vanish with
    // it.
    dieEffectPs->transform().SetParent(nullptr, true);
    dieEffectPs->SetActive(true);
  }
  if (auto* shakes = world().FindObjectOfType<CameraShake>()) shakes->RebotBomb(kDeathShakeSeconds);
  if (animObj1) animObj1->SetActive(false);
  if (animObj2) animObj2->SetActive(false);
  // Switched off so that no attack clip runs on and calls its actions during the death.
  if (animator) animator->SetEnabled(false);
  if (dieObj) dieObj->SetActive(true);
  DieFrame(0);
  // The first picture shows at once, the others at 0.4, 0.8 and 1.2 s. The last step also opens
  // the way on, so all three must be booked.
  After(kDieFrameStep, &RebotBossContiner::ChangeDieSp1);
  After(2 * kDieFrameStep, &RebotBossContiner::ChangeDieSp2);
  After(3 * kDieFrameStep, &RebotBossContiner::ChangeDieSp3);
  GameManager* game = GameManager::Instance();
  if (game && game->isStory) MissionService::CompleteSide(kSideMission);
}

void RebotBossContiner::DieFrame(int frame) {
  // With fewer than four pictures the later steps simply keep the last one shown.
  if (!dieObj || frame >= static_cast<int>(dieSps.size())) return;
  if (auto* look = dieObj->GetComponent<eng::SpriteRenderer>()) look->SetPicture(dieSps[frame].path);
}

void RebotBossContiner::ChangeDieSp1() { DieFrame(1); }
void RebotBossContiner::ChangeDieSp2() { DieFrame(2); }

void RebotBossContiner::RemuseTimeScale() {
  world().SetTimeScale(1);
  // The bar goes together with the slow motion; until then it shows the empty health.
  if (bosshpBar) world().Destroy(&bosshpBar->gameObject());
}

void RebotBossContiner::ChangeDieSp3() {
  world().SetTimeScale(1);
  DieFrame(3);
  const MainMission& mission = MemeryManager::Instance().GetCurMainMission();
  // The box appears only while this main mission is current with status 0. It is detached first,
  // because the robot's children go with it a second later.
  if (mission.missionId == kMainMission && mission.missionStatus == 0 && missionBox) {
    missionBox->transform().SetParent(nullptr, true);
    missionBox->SetActive(true);
  }
  if (!ShowScriptChild(world(), kExit)) eng::log::Error("{}: the way on \"{}\" stays hidden", Path(), kExit);
  // Delayed, so the last picture stays visible and the result call at 0.9 s still finds the robot.
  world().Destroy(&gameObject(), kGoneSeconds);
  eng::Ref<RebotBossContiner> self(this);
  // The robot is gone by then: the result is the scene's to open.
  world().scheduler().FreeDelayedCall(kResultDelay, [self] {
    if (self) self->ShowFightResult();
  });
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayBGaudio(kMusic);
}

void RebotBossContiner::ShowFightResult() {
  auto* record = world().FindObjectOfType<BossFinghtRecord>();
  if (!record) {
    eng::log::Error("{}: no fight record to close", Path());
    return;
  }
  IStoryMissionSave* script = world().FindObjectOfType<IStoryMissionSave>();
  if (!script) {
    // With nothing to save, the record is closed without a follow-up.
    record->StopRecordFight(nullptr);
    return;
  }
  // The saver is captured as a bare pointer, so it has to stay alive until the record has called
  // back.
  record->StopRecordFight([script] { script->SaveStoryMission(); });
}

// --- heads and guns --------------------------------------------------------------------------

void RebotBossHole::Describe(eng::Type<RebotBossHole>& type) {
  type.Field("holeId", &RebotBossHole::holeId).Field("rebotBoss", &RebotBossHole::rebotBoss);
}

void RebotBossHole::BeAttack(float attNum, eng::Vec2, float, int) {
  // Only damage and head number are passed on. The hit point is dropped: HitHead shows its effect
  // at the head's own `diePs`.
  if (rebotBoss) rebotBoss->BeAttack(attNum, holeId);
}

void RebotBossLaser::Describe(eng::Type<RebotBossLaser>& type) {
  type.Field("LaserLight", &RebotBossLaser::LaserLight)
      .Action("StartReadyFire", &RebotBossLaser::StartReadyFire)
      .Action("AnimatorCallReadyOver", &RebotBossLaser::AnimatorCallReadyOver);
}

void RebotBossLaser::StartReadyFire() {
  // Fetched on first use and kept, so the gun needs no set-up before its first shot.
  if (!animator) animator = gameObject().GetComponent<eng::Animator>();
  if (!sp) sp = gameObject().GetComponent<eng::SpriteRenderer>();
  if (animator) {
    animator->SetEnabled(true);
    // Switched off at its end it would hold there: the charge starts over.
    animator->Play(std::string(animator->GetCurrentStateName()), 0.0f);
  }
  if (sp) sp->SetEnabled(true);
}

// The end of the charge: the gun's clip and picture go off, and the beam takes over.
// StartReadyFire switches both on again for the next shot. Without a `LaserLight` no beam comes,
// but the robot still waits its full time, which AttackPlayer counts separately.
void RebotBossLaser::AnimatorCallReadyOver() {
  if (animator) animator->SetEnabled(false);
  if (sp) sp->SetEnabled(false);
  if (!LaserLight) return;
  if (auto* beam = LaserLight->GetComponent<RebotBassLaserLight>()) beam->Fire();
}

}  // namespace game
