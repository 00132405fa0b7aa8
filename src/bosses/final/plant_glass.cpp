// The last arena's sequence, rescue and tunnel blast.
#include "bosses/final/plant_glass.h"

#include "bosses/boss_fingh_record.h"
#include "bosses/boss_hp_bar.h"
#include "bosses/final/final_calls.h"
#include "bosses/final/sa_dan_boss.h"
#include "bosses/final/train_boss.h"
#include "engine/animation/animator.h"
#include "engine/content/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "engine/render/camera_follow.h"
#include "engine/render/sprite_renderer.h"
#include "services/mission_service.h"
#include "player/base_player.h"
#include "services/event_service.h"
#include "services/events.h"
#include "services/game_manager.h"
#include "services/sound_manager.h"
#include "shop/entrances/machine_shop_time.h"
#include "story/game_dialog.h"
#include "story/story_language.h"
#include "ui/game_over_layer.h"
#include "world/camera/camer_ctrol_move.h"

namespace game {

// The arena's story runs as a chain in which each step starts the next when its pan, dialogue,
// tween or delay ends, so a continuation that is not called halts the fight. StartGO opens the
// beast's half and CallSadaFire, called from outside, the villain's. MoveLidaToGlass starts the
// tank's clock, which OnUpdate checks and PassLimitTime stops. Cutscene steps pause the game, and
// ResumeCamera hands it back after each pan to the player. Apart from this chain, a gunshot event
// heard once the beast's fight has opened leads to the blast that kills the hero.
void PlantGlass::Describe(eng::Type<PlantGlass>& type) {
  type.Base<GamePause>()
      .Field("gameOver", &PlantGlass::gameOver)
      .Field("water", &PlantGlass::water)
      .Field("bombPs", &PlantGlass::bombPs)
      .Field("qiuLong", &PlantGlass::qiuLong)
      .Field("lida", &PlantGlass::lida)
      .Field("laser", &PlantGlass::laser)
      .Field("galssWater", &PlantGlass::galssWater)
      .Field("laGan", &PlantGlass::laGan)
      .Field("pingGai", &PlantGlass::pingGai)
      .Field("trainBoss", &PlantGlass::trainBoss)
      .Field("showTrain", &PlantGlass::showTrain)
      .Field("sadan", &PlantGlass::sadan)
      .Field("showTrainSleepSp", &PlantGlass::showTrainSleepSp)
      .Field("showTrainWakeSp", &PlantGlass::showTrainWakeSp)
      .Field("showTrainJumpSp", &PlantGlass::showTrainJumpSp)
      .Field("isTimeLimit", &PlantGlass::isTimeLimit)
      .Field("labTime", &PlantGlass::labTime)
      .Field("allTime", &PlantGlass::allTime)
      .Action("StartGO", &PlantGlass::StartGO);
}

// --- shared steps ----------------------------------------------------------------------------

void PlantGlass::Pause() {
  if (GameManager* manager = GameManager::Instance()) manager->PauseGame();
}

// `then` runs in either case: at the end of the pan, or at once when there is no camera, so
// callers must be ready for it to run before Pan returns.
void PlantGlass::Pan(eng::Vec3 to, eng::GameObject* follow, std::function<void()> then) {
  CamerCtrolMove* camera = CamerCtrolMove::Main();
  if (!camera) {
    eng::log::Error("{}: no camera pan beside the main camera", Path());
    if (then) then();
    return;
  }
  camera->MoveTo(kPanSeconds, to, std::move(then), follow);
}

// With no hero in the world the pan goes to this object and follows nothing, but the sequence
// still continues.
void PlantGlass::PanToPlayer(std::function<void()> then) {
  BasePlayer* hero = world().FindObjectOfType<BasePlayer>();
  eng::GameObject* body = hero ? &hero->gameObject() : nullptr;
  Pan(body ? body->transform().position() : transform().position(), body, std::move(then));
}

void PlantGlass::ResumeCamera() {
  if (auto* follow = world().FindObjectOfType<eng::CameraFollow>()) CamerCtrolMove::RestoreFollowSmoothing(*follow);
  if (GameManager* manager = GameManager::Instance()) manager->ResumeGame();
}

void PlantGlass::ShowStory(const char* resource, std::function<void()> then) {
  Pause();
  GameDialog* box = GameDialog::share();
  // `then` is passed without std::move because the branch below still needs it when the box
  // refuses the text.
  if (!box || !box->CreateDialogue(LoadStoryText(resource), then)) {
    // The fight must not stall on a missing box: the step goes on without the text.
    eng::log::Error("{}: no dialogue box free for '{}'", Path(), resource);
    if (then) then();
  }
}

void PlantGlass::SetPicture(const eng::PicturePath& p) {
  if (!showTrain || p.empty()) return;
  if (auto* sprite = showTrain->GetComponent<eng::SpriteRenderer>()) sprite->SetPicture(p.path);
}

// --- the sequence ----------------------------------------------------------------------------

void PlantGlass::StartGO() {
  // No step sets the stage back to Idle, so a second StartGO does nothing.
  if (stage_ != Stage::Idle) return;
  stage_ = Stage::Intro;
  if (lida)
    if (auto* a = lida->GetComponent<eng::Animator>()) a->Play("站立");
  if (qiuLong) world().scheduler().LocalMoveY(*qiuLong, kCageDownY, 1).SetTarget(qiuLong.get());
  // The position comes from the boss object, which JumpDownOver activates later, while the camera
  // follows `showTrain`, the figure seen until then.
  const eng::Vec3 to = trainBoss ? trainBoss->transform().position() : transform().position();
  Pan(to, showTrain.get(), [this] { ShowDialog(); });
}

void PlantGlass::ShowDialog() { ShowStory(kStory1, [this] { OpenTrainBoss(); }); }

// Lid and lever move together, but only the lever carries the sequence on. The lid's longest tween
// lasts 2 s, as long as the lever's, so both are done when the beast jumps.
void PlantGlass::OpenTrainBoss() {
  Pause();
  SetPicture(showTrainWakeSp);
  eng::Scheduler& s = world().scheduler();
  if (pingGai) {
    s.LocalMoveX(*pingGai, kLidX, 2).SetTarget(pingGai.get());
    s.LocalMoveY(*pingGai, kLidY, 1).SetTarget(pingGai.get());
    s.LocalRotate(*pingGai, kLidTurn, 1).SetTarget(pingGai.get());
  }
  // With no lever there is nothing to wait for and the jump starts immediately.
  if (!laGan) {
    TrainBossJumpOut();
    return;
  }
  s.LocalMoveY(*laGan, kLeverY, 1).SetTarget(laGan.get());
  // The continuation hangs on the 2 s move and not on the 1 s one above, so it runs when the lever
  // has come to rest.
  s.LocalMoveX(*laGan, kLeverX, 2).SetTarget(laGan.get()).OnComplete([this] { TrainBossJumpOut(); });
}

void PlantGlass::TrainBossJumpOut() {
  // Without the figure the jump is skipped and the fight opens directly. JumpDown is reached only
  // past this test.
  if (!showTrain) {
    JumpDownOver();
    return;
  }
  SetPicture(showTrainJumpSp);
  world().scheduler().LocalMoveY(*showTrain, kJumpUpY, 0.5).SetTarget(showTrain.get()).OnComplete([this] { JumpDown(); });
}

void PlantGlass::JumpDown() {
  if (galssWater) galssWater->SetActive(true);
  // The draw order changes at the top of the jump, between the 0.5 s rise and the 0.4 s drop.
  if (auto* sprite = showTrain->GetComponent<eng::SpriteRenderer>()) sprite->sortingOrder = kJumpDrawOrder;
  world().scheduler().LocalMoveY(*showTrain, kJumpDownY, 0.4).SetTarget(showTrain.get()).OnComplete([this] {
    JumpDownOver();
  });
}

// Swaps the figure for the real boss. ShowHpBar is called before the bar is asked for, and a
// missing bar skips only the fill.
void PlantGlass::JumpDownOver() {
  if (showTrain) world().Destroy(showTrain.get());
  stage_ = Stage::TrainFight;
  if (trainBoss) {
    trainBoss->SetActive(true);
    if (auto* boss = trainBoss->GetComponentInChildren<TrainBoss>()) {
      boss->ShowHpBar();
      if (BossHpBar* bar = boss->hpBar()) bar->PlayFillHp();
    }
  }
  world().scheduler().DelayedCall(*this, kBarShowSeconds, [this] { RemuseBoss(); });
}

void PlantGlass::RemuseBoss() {
  // When there is no camera, RemuseBossAttack has already run by the time the next line does.
  PanToPlayer([this] { RemuseBossAttack(); });
  if (GameManager* manager = GameManager::Instance()) manager->ResumeGame();
  // One subscription at most, and `subscribed_` tells OnDestroy whether there is one to remove.
  // Shots fired before this point set off no blast.
  if (!subscribed_) {
    EventService::Instance().GetEvent<FireAlertEnemy>().Subscribe(this, &PlantGlass::GameAlertBomb);
    subscribed_ = true;
  }
  MissionService::AcceptSide(kBeastSideMission);
  if (auto* machine = world().FindObjectOfType<MachineShopTime>()) machine->StartTime();
}

void PlantGlass::RemuseBossAttack() {
  ResumeCamera();
  // The record starts before the delay, so the 2 s until the boss attacks come after its start.
  if (auto* record = world().FindObjectOfType<BossFinghtRecord>()) record->StartRecordFight();
  world().scheduler().DelayedCall(*this, kFightDelaySeconds, [this] { StartTrainBossFire(); });
}

void PlantGlass::StartTrainBossFire() {
  if (trainBoss)
    if (auto* boss = trainBoss->GetComponentInChildren<TrainBoss>()) boss->isStartFire = true;
  if (laser) laser->SetActive(true);
  MissionService::CompleteSide(kTrainSideMission);
}

// The stage is not tested here: the caller decides that the beast's fight is over. The laser stays
// off until ChangSaDanFireMode.
void PlantGlass::CallSadaFire() {
  stage_ = Stage::ChangeOver;
  if (laser) laser->SetActive(false);
  Pan(sadan ? sadan->transform().position() : transform().position(), sadan.get(), [this] { ShowSaDanChangeDialog(); });
}

void PlantGlass::ShowSaDanChangeDialog() { ShowStory(kStory2, [this] { ShowSaDanFire(); }); }

void PlantGlass::ShowSaDanFire() {
  Pause();
  if (sadan)
    if (auto* boss = sadan->GetComponentInChildren<SaDanBoss>()) boss->CallPlayChange();
  // A fixed 3 s wait, not tied to the end of the boss's change clip.
  world().scheduler().DelayedCall(*this, kChangeSeconds, [this] { ChangSaDanFireMode(); });
}

void PlantGlass::ChangSaDanFireMode() {
  MissionService::AcceptSide(kColourSideMission);
  if (laser) laser->SetActive(true);
  PanToPlayer([this] { RemuseSaDanBossAttack(); });
}

void PlantGlass::RemuseSaDanBossAttack() {
  stage_ = Stage::ColourFight;
  if (sadan)
    if (auto* boss = sadan->GetComponentInChildren<SaDanBoss>()) boss->StartFire();
  ResumeCamera();
}

// --- the rescue ------------------------------------------------------------------------------

void PlantGlass::MoveLidaToGlass() {
  if (lida)
    if (auto* a = lida->GetComponent<eng::Animator>()) a->Play("站立");
  // Without a cage the survivor goes to the glass at once; otherwise the cage needs 1 s to rise
  // clear first.
  if (!qiuLong) {
    PutLindaToGlass();
    return;
  }
  world().scheduler().LocalMoveY(*qiuLong, kCageUpY, 1).SetTarget(qiuLong.get()).OnComplete([this] { PutLindaToGlass(); });
}

void PlantGlass::PutLindaToGlass() {
  if (!lida) {
    InWaterStatus();
    return;
  }
  // Parenting comes first because the next position is local to this object. From y = 66 the
  // survivor then sinks to -95 in 1 s.
  lida->transform().SetParent(&transform(), true);
  lida->transform().SetLocalPosition(kSurvivorInGlass);
  world().scheduler().LocalMoveY(*lida, kSurvivorDownY, 1).SetTarget(lida.get()).OnComplete([this] { InWaterStatus(); });
}

void PlantGlass::InWaterStatus() {
  if (lida)
    if (auto* a = lida->GetComponent<eng::Animator>()) a->Play("窒息");
  // A countdown that already exists is kept, so a repeated call does not put a second one on the
  // HUD.
  if (!_labTime && !labTime.empty()) {
    _labTime.Reset(world().Service<eng::Templates>().Instantiate(labTime.path));
    ILabCountdown* countdown = _labTime ? _labTime->GetComponent<ILabCountdown>() : nullptr;
    if (countdown)
      countdown->Init(allTime);
    else
      eng::log::Error("{}: \"{}\" gives no countdown", Path(), labTime.path);
  }
  // The limit holds even when no countdown could be shown: the HUD only displays, and OnUpdate
  // measures the time itself.
  isTimeLimit = true;
  startLimitTime = world().time().time;
  // The water is full after 60 s, which with the default `allTime` of 90 leaves 30 s before the
  // mission fails.
  if (water) world().scheduler().ScaleY(*water, kWaterFullScaleY, kWaterFillSeconds).SetTarget(water.get());
}

void PlantGlass::OnUpdate() {
  if (!isTimeLimit || world().time().time - startLimitTime <= allTime) return;
  // Cleared before the panel opens, so the failure is raised once and not on every later update.
  isTimeLimit = false;
  ShowGameOver();
}

void PlantGlass::ShowGameOver() { OpenMissionFailed(world(), gameOver, Path()); }

// Ends the limit before touching the HUD, so no later update can fail the mission. A countdown is
// stopped before it is destroyed, as ILabCountdown asks; if the rescue never began there is none
// and the method returns early.
void PlantGlass::PassLimitTime() {
  isTimeLimit = false;
  stage_ = Stage::End;
  if (!_labTime) return;
  if (auto* countdown = _labTime->GetComponent<ILabCountdown>()) countdown->StopCounting();
  world().Destroy(_labTime.get());
  _labTime.Reset(nullptr);
}

// --- the tunnel ------------------------------------------------------------------------------

void PlantGlass::GameAlertBomb() {
  // Without the blast effect the alert has no consequence at all, neither sound nor death.
  if (!bombPs) return;
  bombPs->SetActive(true);
  PlaySoundEffect(kBlastSound);
  world().scheduler().DelayedCall(*this, kBlastSeconds, [this] { PlayerBombDie(); });
}

void PlantGlass::PlayerBombDie() {
  // The damage equals the health left at this moment, looked up after the 2 s delay and not when
  // the shot was heard.
  if (auto* hero = world().FindObjectOfType<BasePlayer>()) hero->BeAttack(hero->curHp);
}

void PlantGlass::OnDestroy() {
  // The event service outlives this object's interest in it; a subscription left behind would call
  // into a destroyed script.
  if (subscribed_) EventService::Instance().GetEvent<FireAlertEnemy>().UnSubscribe(this, &PlantGlass::GameAlertBomb);
}

}  // namespace game
