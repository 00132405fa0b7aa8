// The church boss's bar, bursts, shakes, death and reward.
#include "bosses/bug/bug_boss.h"

#include "bosses/boss_fingh_record.h"
#include "bosses/bug/destory_on_ground.h"
#include "engine/content/pool.h"
#include "engine/content/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "engine/render/particle_system.h"
#include "enemies/bugs/small_bug.h"
#include "services/events.h"
#include "services/game_manager.h"
#include "services/memery_manager.h"
#include "services/sound_manager.h"

namespace game {

namespace {
constexpr double kRollShakeSeconds = 0.3;
// This and the resume delay both count from BeginDeath. At a time scale of 0.3, half a game second
// lasts about 1.7 real seconds and a full one about 3.3.
constexpr double kDieDelay = 0.5;      ///< Game seconds of slowed time before the death clip.
constexpr double kResumeDelay = 1;     ///< Game seconds until the time scale is back.
constexpr double kRemoveDelay = 3;     ///< Game seconds from the death clip to the reward.
constexpr const char* kChurchMusic = "JiaoTang_Bg";
}  // namespace

void BugBoss::Describe(eng::Type<BugBoss>& type) {
  type.Implements<IBugBoss>();
  type.Base<BugBossFight>()
      .Field("psSS", &BugBoss::psSS)
      .Field("psSS1", &BugBoss::psSS1)
      .Field("psSS2", &BugBoss::psSS2)
      .Field("psSS3", &BugBoss::psSS3)
      .Field("missionBlood", &BugBoss::missionBlood)
      .Field("bossBar", &BugBoss::bossBar)
      .Action("ShowHpBar", &BugBoss::ShowHpBar)
      .Action("DestroySelf", &BugBoss::DestroySelf);
}

// The container is preferred when there is one, as in the fight's own steering, so others aim at
// the same point the boss steers by.
eng::Vec2 BugBoss::BugBossPosition() const {
  const eng::Vec3 p = bossContiner ? bossContiner->transform().position() : transform().position();
  return eng::Vec2(p.x, p.y);
}

// The base sets the starting state first. The bar is then prepared with the starting health as
// both maximum and current value and hidden until the birth sequence shows it.
void BugBoss::OnStart() {
  BugBossFight::OnStart();
  ResetBursts();
  // Centre of the stretch that Wander keeps to; it replaces whatever value was loaded for the
  // field.
  if (bossContiner) startPos = bossContiner->transform().position();
  if (eng::GameObject* bar = world().Service<eng::Templates>().Instantiate(bossBar.path)) {
    bosshpBar = bar->GetComponent<BossHpBar>();
    if (bosshpBar) bosshpBar->Init(static_cast<float>(Hp()), static_cast<float>(Hp()));
    bar->SetActive(false);
  }
  world().Service<EventService>().GetEvent<ShowBossHpBarEvent>().Subscribe(this, &BugBoss::ShowHpBar);
}

// Covers a boss destroyed before the event came; the event must not keep calling a component that
// is gone.
void BugBoss::OnDestroy() {
  world().Service<EventService>().GetEvent<ShowBossHpBarEvent>().UnSubscribe(this, &BugBoss::ShowHpBar);
}

void BugBoss::ShowHpBar() {
  if (bosshpBar) bosshpBar->gameObject().SetActive(true);
  // Unsubscribing inside the handler is what makes it run once. A second run would also destroy
  // small bugs thrown later in the fight.
  world().Service<EventService>().GetEvent<ShowBossHpBarEvent>().UnSubscribe(this, &BugBoss::ShowHpBar);
  for (SmallBug* bug : world().FindObjectsOfType<SmallBug>()) world().Destroy(&bug->gameObject());
}

// Hits before the entrance may call this too; the bar ignores them until PlayFillHp has run.
void BugBoss::ShowHp() {
  if (bosshpBar) bosshpBar->UpdateHPBar(static_cast<float>(Hp()));
}

void BugBoss::TakeEffect(const eng::TemplatePath& effect, eng::Vec2 at, eng::Vec3 scale) {
  if (effect.path.empty()) return;
  eng::GameObject* o = world().Service<eng::Pool>().Spawn(effect.path);
  if (!o) return;
  // The scale is set on every spawn because a pooled object can still carry the mirrored scale of
  // an earlier hit.
  o->transform().SetLocalScale(scale);
  o->transform().SetPosition(eng::Vec3(at, o->transform().position().z));
}

// Called when a roll meets something that is neither player nor ground. Announces the shake as an
// event and plays the four bursts, skipping unset ones.
void BugBoss::WallImpact() {
  world().Service<EventService>().GetEvent<BugBossHitShakeEvent>().Publish();
  for (auto* p : {&psSS, &psSS1, &psSS2, &psSS3})
    if (*p)
      if (auto* ps = (*p)->GetComponent<eng::ParticleSystem>()) ps->Play();
}

void BugBoss::ResetBursts() {
  for (auto* p : {&psSS, &psSS1, &psSS2, &psSS3})
    if (*p)
      if (auto* ps = (*p)->GetComponent<eng::ParticleSystem>()) ps->Stop();
}

// Publishes one shake event per start and then only waits; RollOver stops the routine by name if
// it is still running.
eng::Routine BugBoss::RollShake() {
  world().Service<EventService>().GetEvent<BugBossRollShakeEvent>().Publish();
  co_await eng::Seconds(kRollShakeSeconds);
}

// OnUpdate calls this once, guarded by isDie. The death clip starts while time is still slowed,
// and normal speed returns half a game second later.
void BugBoss::BeginDeath() {
  world().SetTimeScale(kDeathTimeScale);
  world().scheduler().DelayedCall(*this, kDieDelay, [this] { CallDie(); });
  world().scheduler().DelayedCall(*this, kResumeDelay, [this] { CallResumeTime(); });
}

void BugBoss::PlayeDieEffect() {
  PlayeDieEffectCommon();
  // Must follow the common part, which disables the animator; a running animator could replace the
  // death picture with a frame of its own.
  ChangeDieSp();
  for (DestoryOnGround* flying : world().FindObjectsOfType<DestoryOnGround>()) world().Destroy(&flying->gameObject());
  // Small bugs only lose their health here and are not destroyed, unlike the flying objects above.
  for (SmallBug* bug : world().FindObjectsOfType<SmallBug>()) bug->curHp = 0;
  world().scheduler().DelayedCall(*this, kRemoveDelay, [this] { DestroySelf(); });
}

void BugBoss::DestroySelf() {
  GameManager* game = GameManager::Instance();
  MemeryManager& memory = MemeryManager::Instance();
  // A missing GameManager is treated like a non-story game, so the key is given then as well.
  if (!game || !game->isStory) {
    memory.AddPropItem(PropItem{kKeyItemId, 1, "钥匙"});
  } else {
    const int status = memory.GetMainMission(kStoryMission).missionStatus;
    // In story mode the reward object appears only while the mission's status is 0 or 1. It is
    // moved to the boss's x before the boss is destroyed, and keeps its own height and depth.
    if ((status == 0 || status == 1) && missionBlood) {
      const eng::Vec3 own = missionBlood->transform().position();
      missionBlood->transform().SetPosition(eng::Vec3(transform().position().x, own.y, own.z));
      missionBlood->SetActive(true);
    }
  }
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayBGaudio(kChurchMusic);
  if (auto* record = world().FindObjectOfType<BossFinghtRecord>()) record->StopRecordFight(nullptr);
  // The bar moved itself under the HUD in its OnStart, so destroying the boss would leave it on
  // screen.
  if (bosshpBar) world().Destroy(&bosshpBar->gameObject());
  world().Destroy(bossContiner ? bossContiner.get() : &gameObject());
}

}  // namespace game
