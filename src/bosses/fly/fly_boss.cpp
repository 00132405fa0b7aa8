// The flying boss's wing cycle, its holes, its releases and its death.
#include "bosses/fly/fly_boss.h"

#include "bosses/boss_fingh_record.h"
#include "bosses/level_calls.h"
#include "engine/animation/animator.h"
#include "engine/content/pool.h"
#include "engine/content/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "enemies/base_enemy.h"
#include "enemies/critters/cacti_enemy.h"
#include "enemies/flyers/bee.h"
#include "enemies/flyers/fly_enemy.h"
#include "enemies/flyers/guard_flyer.h"
#include "enemies/spawners/pos_spawner.h"
#include "services/mission_service.h"
#include "mechanisms/hazards/spikes.h"
#include "services/config_manager.h"
#include "services/game_manager.h"
#include "services/sound_manager.h"

#include <cmath>

namespace game {

namespace {
// Animator state names. OnUpdate also compares against "stop" and "open", the two states that it
// leaves by timer.
constexpr const char* kStop = "stop";
constexpr const char* kFlood = "flood";
constexpr const char* kOpenWing = "openWing";
constexpr const char* kOpen = "open";
constexpr const char* kCloseWing = "closeWing";
constexpr double kFlashSeconds = 0.1;
constexpr double kDieAnimDelay = 0.5;   ///< Game seconds of slowed time before the death effect.
constexpr double kResumeDelay = 1;      ///< Game seconds until the time scale is back.
constexpr double kResultDelay = 1.2;    ///< From the death effect to the fight record's end.
constexpr double kRemoveDelay = 1.5;    ///< From the death effect to the boss's removal.
constexpr int kFewestBees = 2, kMostBees = 4;
constexpr float kBeeSpeedSpread = 10;   ///< Units per second a bee may fly faster than its template.

// Without a ConfigManager the answer is false, so the phone values for health and cacti apply.
bool IsPc() {
  const ConfigManager* config = ConfigManager::Instance();
  return config && config->isPc;
}
}  // namespace

void FlyBoss::Describe(eng::Type<FlyBoss>& type) {
  // Its scene's script tells the story after the result; until Level_25 has one, none follows.
  type.Base<GamePause>()
      .Needs<IBossOverStory>()
      .Field("hurtEffectPs", &FlyBoss::hurtEffectPs)
      .Field("flyEnemy", &FlyBoss::flyEnemy)
      .Field("openWingPs", &FlyBoss::openWingPs)
      .Field("openIngPs", &FlyBoss::openIngPs)
      .Field("stopTime", &FlyBoss::stopTime)
      .Field("openTime", &FlyBoss::openTime)
      .Field("dieEffectPs", &FlyBoss::dieEffectPs)
      .Required("dieHole1Sp", &FlyBoss::dieHole1Sp)
      .Required("dieHole2Sp", &FlyBoss::dieHole2Sp)
      .Required("dieHole3Sp", &FlyBoss::dieHole3Sp)
      .Required("dieHole4Sp", &FlyBoss::dieHole4Sp)
      .Required("dieHole5Sp", &FlyBoss::dieHole5Sp)
      .Field("startDie", &FlyBoss::startDie)
      .Required("bossBar", &FlyBoss::bossBar)
      .Field("colorSp", &FlyBoss::colorSp)
      .Field("attacking", &FlyBoss::attacking)
      .Field("maxNum", &FlyBoss::maxNum)
      .Field("cacti", &FlyBoss::cacti)
      .Action("ShowHpBar", &FlyBoss::ShowHpBar)
      .Action("AnimCallFlood", &FlyBoss::AnimCallFlood)
      .Action("AnimCallWingPs", &FlyBoss::AnimCallWingPs)
      .Action("AnimCallOpenWing", &FlyBoss::AnimCallOpenWing)
      .Action("AnimCallOpen", &FlyBoss::AnimCallOpen)
      .Action("AnimCallCloseWing", &FlyBoss::AnimCallCloseWing)
      .Action("AnimCallStop", &FlyBoss::AnimCallStop)
      .Action("Anim_Die", &FlyBoss::Anim_Die)
      .Action("ShowDieAnim", &FlyBoss::ShowDieAnim)
      .Action("RemuseTimeScale", &FlyBoss::RemuseTimeScale)
      .Action("ShowFightResult", &FlyBoss::ShowFightResult);
}

double FlyBoss::Now() const { return world().time().time; }

// Fixes the health for the platform, hides the hole sprites until their holes break, and starts
// the cycle in the stop state with its timer running.
void FlyBoss::OnCreate() {
  hp_.Set(IsPc() ? kDesktopHp : kPhoneHp);
  animator = gameObject().GetComponent<eng::Animator>();
  for (int id = 1; id <= kHoles; ++id)
    if (const auto& sprite = HoleSprite(id)) sprite->SetEnabled(false);
  // Whole-number division, so a remainder belongs to no hole: 1002 health over five holes would
  // give 200 each and leave 2. BeAttack settles the difference once all are broken.
  holeHp_.fill(static_cast<float>(Hp() / kHoles));
  SetCurHp(Hp());
  Play(kStop);
  startStopTime = Now();
  PlayParticles(openWingPs, false);
  PlayParticles(openIngPs, false);
}

// Update drives only two steps of the wing cycle: stop to flood and open to closeWing. The
// AnimCall actions make the others. Pausing holds back the death as well as the cycle.
void FlyBoss::OnUpdate() {
  if (paused) return;
  if (CurHp() > 0) {
    if (!animator) return;
    if (animator->IsInState(kStop) && Now() - startStopTime > stopTime) Play(kFlood);
    if (animator->IsInState(kOpen) && Now() - startOpenTime > openTime) Play(kCloseWing);
  } else if (!startDie) {
    Anim_Die();
  }
}

const eng::Ref<eng::SpriteRenderer>& FlyBoss::HoleSprite(int holeId) const {
  // Returned for ids outside 1 to 5. It is static because the function returns a reference, which
  // must outlive the call.
  static const eng::Ref<eng::SpriteRenderer> none;
  switch (holeId) {
    case 1: return dieHole1Sp;
    case 2: return dieHole2Sp;
    case 3: return dieHole3Sp;
    case 4: return dieHole4Sp;
    case 5: return dieHole5Sp;
    default: return none;
  }
}

// The range test comes first so that HoleHp is never asked for a hole that doesn't exist. Unknown
// ids count as unbroken.
bool FlyBoss::HoleBroken(int holeId) const { return holeId >= 1 && holeId <= kHoles && HoleHp(holeId) <= 0; }

void FlyBoss::Play(const char* state) {
  if (animator) animator->Play(state);
}

void FlyBoss::PlayParticles(const eng::Ref<eng::GameObject>& holder, bool on) {
  if (!holder) return;
  if (auto* ps = holder->GetComponent<eng::ParticleSystem>()) {
    if (on)
      ps->Play();
    else
      ps->Stop();
  }
}

// A failure leaves the boss without a bar, and the fight goes on: BeAttack and RemuseTimeScale
// check for it before use.
void FlyBoss::ShowHpBar() {
  eng::GameObject* bar = world().Service<eng::Templates>().Instantiate(bossBar.path);
  if (!bar) {
    eng::log::Error("{}: no health bar template '{}'", Path(), bossBar.path);
    return;
  }
  bosshpBar = bar->GetComponent<BossHpBar>();
  if (!bosshpBar) {
    eng::log::Error("{}: '{}' holds no BossHpBar", Path(), bossBar.path);
    return;
  }
  bosshpBar->Init(static_cast<float>(Hp()), static_cast<float>(Hp()));
  bar->SetActive(true);
  bosshpBar->UpdateHPBar(static_cast<float>(Hp()));
}

// Damage is counted twice, against the hole and against the boss. An id outside the holes costs
// only the boss. Death isn't started here; OnUpdate sees the health at zero.
void FlyBoss::BeAttack(float attackNum, int holeId) {
  // The effect is only a look: a pool without one still lets the hit count.
  eng::GameObject* effect = hurtEffectPs.path.empty() ? nullptr : world().Service<eng::Pool>().Spawn(hurtEffectPs.path);
  if (holeId >= 1 && holeId <= kHoles) {
    const eng::Ref<eng::SpriteRenderer>& sprite = HoleSprite(holeId);
    if (effect && sprite) {
      const eng::Vec3 at = sprite->transform().position();
      effect->transform().SetPosition(eng::Vec3(at.x, at.y, effect->transform().position().z));
    }
    // A reference, so the subtraction lands in the array. Hole ids start at 1 and the array at 0.
    float& share = holeHp_[static_cast<size_t>(holeId - 1)];
    share -= attackNum;
    // A broken hole shows its sprite and loses the collider on that object, so that collider takes
    // no more hits. The red flash is only for holes that survive the hit.
    if (share <= 0) {
      if (sprite) {
        sprite->SetEnabled(true);
        if (auto* collider = sprite->gameObject().GetComponent<eng::Collider>()) collider->SetEnabled(false);
      }
    } else {
      StartRoutine(HitFlash());
    }
  }
  SetCurHp(CurHp() - static_cast<int>(attackNum));
  // Fractions are taken in full from a hole but cut from the boss: the last hole's end must be
  // the boss's, or nothing could hurt it any more.
  bool allBroken = true;
  // Two hits of 12.5 break a hole holding 25 but take only 24 from the boss. Such leftovers add up
  // over the holes and are cleared here.
  for (int id = 1; id <= kHoles; ++id) allBroken = allBroken && HoleBroken(id);
  if (allBroken && CurHp() > 0) SetCurHp(0);
  if (bosshpBar) bosshpBar->UpdateHPBar(static_cast<float>(CurHp()));
}

eng::Routine FlyBoss::HitFlash() {
  if (colorSp) colorSp->color = eng::Color(1, 0, 0, 1);
  co_await eng::Seconds(kFlashSeconds);
  // Tested again because the sprite may have gone during the wait.
  if (colorSp) colorSp->color = eng::Color::White();
}

void FlyBoss::AnimCallFlood() { Play(kFlood); }

void FlyBoss::AnimCallWingPs() { PlayParticles(openIngPs, true); }

// Cacti are planted as the wings begin to open, bees released once they are open, and both only
// while attacking is set.
void FlyBoss::AnimCallOpenWing() {
  Play(kOpenWing);
  PlayParticles(openWingPs, true);
  if (attacking) StartRoutine(PlantCacti());
}

void FlyBoss::AnimCallOpen() {
  Play(kOpen);
  // OnUpdate measures openTime from here. Without a fresh start an old value would close the wings
  // almost at once.
  startOpenTime = Now();
  if (attacking) StartRoutine(ReleaseBees());
}

void FlyBoss::AnimCallCloseWing() { Play(kCloseWing); }

void FlyBoss::AnimCallStop() {
  Play(kStop);
  // Renewed on each return to rest, so the boss waits the full stopTime before the next flood.
  startStopTime = Now();
}

eng::Routine FlyBoss::ReleaseBees() {
  // The + 1 brings four into the range, so a release is two to four bees.
  int n = world().random().Range(kFewestBees, kMostBees + 1);
  const int present = static_cast<int>(world().FindObjectsOfType<FlyEnemy>().size());
  // All or nothing: if the whole group would pass the limit, none comes. The count is taken once,
  // before the waits, and is not repeated between bees.
  if (n + present > kMostFlyers) co_return;
  if (!flyEnemy) {
    eng::log::Error("{}: no bee to release", Path());
    co_return;
  }
  while (n >= 1) {
    --n;
    // Each bee has its own wait of up to a second, so a group of four is spread over at most about
    // four seconds.
    co_await eng::Seconds(world().random().Range(0.0f, 1.0f));
    // The template may be destroyed while the routine waits, so it is checked again before each
    // copy.
    if (!flyEnemy) co_return;
    eng::GameObject* bee = world().Instantiate(*flyEnemy, flyEnemy->transform().position(), 0);
    if (!bee) continue;
    if (auto* b = bee->GetComponent<Bee>()) b->moveSpeed = world().random().Range(b->moveSpeed, b->moveSpeed + kBeeSpeedSpread);
    bee->SetActive(true);
  }
}

// Tops the cacti up to maxNum instead of adding a fixed number. With a limit of 5 and 3 standing
// it plants 2; with 5 or more it plants none.
eng::Routine FlyBoss::PlantCacti() {
  // Overwrites the scene's value for good, not just for this round.
  if (!IsPc()) maxNum = kPhoneMaxCacti;
  int k = maxNum - static_cast<int>(world().FindObjectsOfType<CactiEnemy>().size());
  while (k >= 1) {
    --k;
    co_await eng::Seconds(kCactusStep);
    if (!cacti) {
      eng::log::Error("{}: no cactus to plant", Path());
      co_return;
    }
    const float x = transform().position().x;
    // The x is random around the boss's position at that moment, while the height comes from the
    // template, so the cacti don't rise with the boss.
    const eng::Vec3 at(world().random().Range(x - kCactusSpread, x + kCactusSpread), cacti->transform().position().y, 0);
    if (eng::GameObject* cactus = world().Instantiate(*cacti, at, 0)) cactus->SetActive(true);
  }
}

// Enemies are not destroyed here; their health is set to zero and the rest is left to their own
// code. Spawner routines are stopped so they can't refill the level, and the GearStickHead
// colliders are switched off.
void FlyBoss::KillLevelEnemies() {
  for (BaseEnemy* enemy : world().FindObjectsOfType<BaseEnemy>()) enemy->curHp = 0;
  for (GuardFlyer* flyer : world().FindObjectsOfType<GuardFlyer>()) flyer->curHp = 0;
  for (Bee* bee : world().FindObjectsOfType<Bee>()) bee->curHp = 0;
  for (PosSpawner* spawner : world().FindObjectsOfType<PosSpawner>()) spawner->StopAllRoutines();
  for (GearStickHead* head : world().FindObjectsOfType<GearStickHead>())
    if (auto* collider = head->gameObject().GetComponent<eng::Collider>()) collider->SetEnabled(false);
}

// OnUpdate and the named action can both arrive here, so startDie is set first and a second call
// does nothing. Both delays count from this moment: the effect comes at 0.5 and normal time at 1.
void FlyBoss::Anim_Die() {
  if (startDie) return;
  startDie = true;
  KillLevelEnemies();
  world().SetTimeScale(kDeathTimeScale);
  world().scheduler().DelayedCall(*this, kDieAnimDelay, [this] { ShowDieAnim(); });
  world().scheduler().DelayedCall(*this, kResumeDelay, [this] { RemuseTimeScale(); });
}

void FlyBoss::ShowDieAnim() {
  if (dieEffectPs) {
    // Detached so that the effect outlives the boss, whose removal would otherwise take its
    // children along.
    dieEffectPs->transform().SetParent(nullptr, true);
    dieEffectPs->SetActive(true);
  }
  // Must stay shorter than the removal delay, because the callback uses the boss. The result comes
  // 1.2 after the effect and the removal at 1.5, leaving 0.3 between them.
  world().scheduler().DelayedCall(*this, kResultDelay, [this] { ShowFightResult(); });
  world().Destroy(&gameObject(), kRemoveDelay);
}

// Ends the slow motion, changes the music and removes the health bar. The side mission is
// completed only when a GameManager exists and is in story mode.
void FlyBoss::RemuseTimeScale() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayBGaudio(kAfterMusic);
  world().SetTimeScale(1);
  if (GameManager* game = GameManager::Instance(); game && game->isStory) MissionService::CompleteSide(kSideMission);
  if (bosshpBar) world().Destroy(&bosshpBar->gameObject());
}

void FlyBoss::ShowFightResult() {
  auto* record = world().FindObjectOfType<BossFinghtRecord>();
  if (!record) {
    eng::log::Error("{}: no fight record in the scene; no result", Path());
    return;
  }
  // Stays empty when the scene has no story script, and the record is then given no follow-up.
  std::function<void()> then;
  if (world().FindObjectOfType<IBossOverStory>()) {
    eng::World* w = &world();
    // Captures the world and not the boss, who may be removed before the record calls back. The
    // story is looked up again then, since it too may have gone.
    then = [w] {
      if (auto* story = w->FindObjectOfType<IBossOverStory>()) story->AnimBossOver();
    };
  }
  record->StopRecordFight(std::move(then));
}

}  // namespace game
