// The arena trigger's save and the steps of the birth show.
#include "rooms/triggers/tigger_boss_show.h"

#include "bosses/boss_fingh_record.h"
#include "bosses/bug/boss_hive.h"
#include "bosses/bug/bug_boss.h"
#include "engine/content/scenes.h"
#include "engine/core/game_object.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/camera_follow.h"
#include "engine/render/light.h"
#include "enemies/bugs/bug_hive_enemy.h"
#include "enemies/bugs/small_bug.h"
#include "services/destination.h"
#include "services/game_manager.h"
#include "services/memery_manager.h"
#include "services/scene_effect_manager.h"
#include "services/sence_manager.h"
#include "services/sound_manager.h"
#include "ui/ui_controller.h"

namespace game {

namespace {
// Shared by the start of the show and Reset, so that both begin without leftover small bugs. It
// destroys the whole game object, not just the SmallBug component on it.
void DestroySmallBugs(eng::World& world) {
  for (SmallBug* bug : world.FindObjectsOfType<SmallBug>()) world.Destroy(&bug->gameObject());
}
}  // namespace

void TiggerBossShow::Describe(eng::Type<TiggerBossShow>& type) {
  type.Base<BaseNet>()
      .Field("playerWall", &TiggerBossShow::playerWall)
      .Field("bugBossHive", &TiggerBossShow::bugBossHive)
      .Field("boss", &TiggerBossShow::boss)
      .Field("playAlivePos", &TiggerBossShow::playAlivePos)
      .Field("bossCameraPos", &TiggerBossShow::bossCameraPos)
      .Action("Reset", &TiggerBossShow::Reset);
}

// The show is not started from here directly: the save is requested last, and BaseNet calls
// UpdateMemeryDataOverCall once it is done. Offline that happens before this method returns;
// online it waits for the request's callback. isShow is set first, so a second entry in the
// meantime does nothing, and it stays set until Reset.
void TiggerBossShow::OnTriggerEnter(eng::Collider& other) {
  if (other.gameObject().tag() != "player" || isShow) return;
  isShow = true;
  const auto at = RememberArrival({kScene, kContinueArrival}, Path());
  GameManager* game = GameManager::Instance();
  // Outside story mode the saved scene and position are left as they were, but the save is still
  // requested below, because the show hangs on its completion.
  if (game && game->isStory) {
    MemeryData& data = MemeryManager::Instance().memeryData;
    data.saveSenceName = kScene;
    if (at) data.saveSencePos = SavedAt(*at);
  }
  UpdateMemeryData();
}

void TiggerBossShow::UpdateMemeryDataOverCall() {
  // rfind with start 0 can match at the beginning of the name alone, so this is a prefix test: "虫巢
  // (1)" goes, "big虫巢" stays.
  for (BugHiveEnemy* hive : world().FindObjectsOfType<BugHiveEnemy>())
    if (hive->gameObject().name().rfind(kHivePrefix, 0) == 0) world().Destroy(&hive->gameObject());
  DestroySmallBugs(world());
  ShowBugBoss();
}

void TiggerBossShow::ShowBugBoss() {
  if (playerWall) playerWall->SetActive(true);
  if (GameManager* game = GameManager::Instance()) game->PauseGame();
  ShowSceneOut1();
}

// The old camera targets go now and bossCameraPos is added in ShowSceneIn1, so the change of view
// falls between the out effect and the in effect.
void TiggerBossShow::ShowSceneOut1() {
  if (SceneEffectManager* effects = SceneEffectManager::Find(world())) effects->PlayOutEffect();
  if (auto* follow = world().FindObjectOfType<eng::CameraFollow>()) {
    follow->RemoveAllCameraTargets();
    follow->horizontalFollowSmoothness = 0;
    follow->verticalFollowSmoothness = 0;
  }
  world().scheduler().DelayedCall(*this, kCoveredSeconds, [this] { ShowSceneIn1(); });
}

// The new target is added before the in effect starts. StartShowBugBoss follows 1.5 s later, about
// 3 s after ShowBugBoss (1.4999 + 1.5).
void TiggerBossShow::ShowSceneIn1() {
  if (auto* follow = world().FindObjectOfType<eng::CameraFollow>(); follow && bossCameraPos)
    follow->AddCameraTarget(*bossCameraPos);
  if (SceneEffectManager* effects = SceneEffectManager::Find(world())) effects->PlayInEffect();
  world().scheduler().DelayedCall(*this, kUncoverSeconds, [this] { StartShowBugBoss(); });
}

// Recording and music begin in the same step as the hive's building, without waiting for the boss
// to come out. A missing HUD, hive, record or sound manager skips its own step and leaves the
// others running.
void TiggerBossShow::StartShowBugBoss() {
  if (auto* hud = world().FindObjectOfType<UIController>()) hud->gameObject().SetActive(false);
  if (bugBossHive)
    if (auto* hive = bugBossHive->GetComponent<BossHive>()) hive->StartBuildeBugBoss();
  if (auto* record = world().FindObjectOfType<BossFinghtRecord>()) record->StartRecordFight();
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayBGaudio(kBossMusic);
}

// Clearing isShow lets the next entry save and run the show again. bugBossHive is used through two
// components: BossHive builds the boss in StartShowBugBoss, while BugHiveEnemy is the one
// reinitialised here.
void TiggerBossShow::Reset() {
  isShow = false;
  if (auto* bugBoss = world().FindObjectOfType<BugBoss>()) bugBoss->Reinit();
  if (boss) boss->SetActive(false);
  if (bugBossHive)
    if (auto* hive = bugBossHive->GetComponent<BugHiveEnemy>()) hive->Reinit();
  DestroySmallBugs(world());
  // Looks at the main camera's first child and no other, so a light placed further down the list
  // keeps its intensity. The count is checked before GetChild(0) because a camera may have no
  // children.
  if (eng::Camera* camera = eng::Camera::main())
    if (camera->transform().childCount() > 0)
      if (auto* light = camera->transform().GetChild(0)->gameObject().GetComponent<eng::Light>())
        light->intensity = kCameraLightIntensity;
}

}  // namespace game
