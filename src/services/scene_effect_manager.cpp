// The cover and uncover effects around a scene change.
#include "services/scene_effect_manager.h"

#include "engine/content/scenes.h"
#include "engine/content/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "engine/ui/ui_system.h"
#include "services/config_manager.h"
#include "services/desktop_cursor.h"
#include "services/scene_transaction_controller.h"
#include "services/sence_manager.h"

namespace game {

// Carries a scene change through two halves. LoadScene polls until no tiles are left, lays the
// cover, waits and hands over to SenceManager; the scenes service's loaded callback then lays the
// uncover and clears it. The children of the object named kObjectName serve as the busy flag, so
// laying, clearing and the idle check all depend on that one object. Switch set to In skips the
// cover, and Out skips the uncover.
SceneEffectManager* SceneEffectManager::Find(eng::World& world) {
  eng::GameObject* o = world.Find(kObjectName);
  return o ? o->GetComponent<SceneEffectManager>() : nullptr;
}

void SceneEffectManager::Describe(eng::Type<SceneEffectManager>& type) {
  type.Field("ScreenInEffect", &SceneEffectManager::ScreenInEffect)
      .Field("ScreenOutEffect", &SceneEffectManager::ScreenOutEffect)
      .Field("AnimationTime", &SceneEffectManager::AnimationTime)
      .Field("Rows", &SceneEffectManager::Rows)
      .Field("Columns", &SceneEffectManager::Columns)
      .Enum("Switch", &SceneEffectManager::Switch,
            {{"Both", ScreenEffectMethod::Both}, {"In", ScreenEffectMethod::In}, {"Out", ScreenEffectMethod::Out}})
      .Action("PlayOutEffect", &SceneEffectManager::PlayOutEffect)
      .Action("PlayInEffect", &SceneEffectManager::PlayInEffect)
      .Action("DestroyObj", &SceneEffectManager::DestroyObj);
}

void SceneEffectManager::OnEnable() {
  loadedSubscription_ = world().Service<eng::Scenes>().OnLoaded([this](const std::string&) { OnSceneLoaded(); });
}

// The callback captures this, so it must be removed before the component goes away.
void SceneEffectManager::OnDisable() {
  if (auto* scenes = world().FindService<eng::Scenes>()) scenes->RemoveOnLoaded(loadedSubscription_);
  loadedSubscription_ = -1;
}

void SceneEffectManager::OnUpdate() {
  // The HUD's crosshairs must not stay over buttons and pop-ups.
  auto* config = ConfigManager::Existing();
  if (!config || !config->isPc) return;
  if (world().Service<eng::ui::UiSystem>().IsPointerOverUi()) DesktopCursor::Of(world()).Reset();
}

bool SceneEffectManager::IsIdle() const {
  eng::GameObject* parent = world().Find(kObjectName);
  // With no scene object there is nothing to wait for, so a change is not held up.
  if (!parent) return true;
  for (auto& child : parent->children())
    if (!child->isDestroyPending()) return false;
  return true;
}

void SceneEffectManager::LoadScene(Destination to) { StartRoutine(WaiteForChangeSence(std::move(to))); }

eng::Routine SceneEffectManager::WaiteForChangeSence(Destination to) {
  // Real time keeps the poll going while the game is stopped. Even an idle manager waits this one
  // interval.
  co_await eng::RealSeconds(kPollSeconds);
  if (!IsIdle()) {
    // Hands the destination to a fresh routine and ends this one, so waiting does not nest
    // routines.
    StartRoutine(WaiteForChangeSence(std::move(to)));
    co_return;
  }
  if (Switch == ScreenEffectMethod::In) {
    SenceManager::Instance()->ChangeSence(to);
    co_return;
  }
  // Kept in effectRoutine so that OnSceneLoaded can stop it.
  effectRoutine = StartRoutine(GotoGameScene(std::move(to)));
}

eng::Routine SceneEffectManager::GotoGameScene(Destination to) {
  LayTiles(ScreenOutEffect);
  // Game time, like the cover tiles laid above, so the wait and the tiles pause together.
  co_await eng::Seconds(AnimationTime);
  SenceManager::Instance()->ChangeSence(to);
}

void SceneEffectManager::OnSceneLoaded() {
  if (Switch == ScreenEffectMethod::Out) return;
  // Stops a cover or uncover still waiting, so an old cover cannot start another change from the
  // new scene.
  effectRoutine.Stop();
  effectRoutine = StartRoutine(PlaySenceInEffect());
}

eng::Routine SceneEffectManager::PlaySenceInEffect() {
  LayTiles(ScreenInEffect, true);
  co_await eng::RealSeconds(AnimationTime);
  DestroyObj();
}

void SceneEffectManager::LayTiles(const eng::TemplatePath& effect, bool realTime) {
  // An empty path lays nothing, but the callers' waits still run their full time.
  if (effect.empty()) return;
  eng::GameObject* holder = world().Service<eng::Templates>().Instantiate(effect.path);
  if (!holder) return;
  if (auto* controller = holder->GetComponent<SceneTransactionController>()) {
    // Must come before Lay, which reads the grid size.
    controller->SetSize(Columns, Rows);
    controller->Lay(realTime);
  }
  world().Destroy(holder);  // The tiles stay under the scene object.
}

void SceneEffectManager::PlayOutEffect() {
  LayTiles(ScreenOutEffect);
  world().scheduler().DelayedCall(*this, kInSceneEffectSeconds, [this] { DestroyObj(); });
}

void SceneEffectManager::PlayInEffect() {
  LayTiles(ScreenInEffect, true);
  // Unscaled to match the real-time tiles; on game time a stopped game would keep them on screen.
  world().scheduler().DelayedCall(*this, kInSceneEffectSeconds, [this] { DestroyObj(); }).SetUnscaled();
}

void SceneEffectManager::DestroyObj() {
  eng::GameObject* parent = world().Find(kObjectName);
  if (!parent) return;
  // Clears by parent, whichever effect laid the tiles. Destroyed children may linger as pending,
  // which is why IsIdle skips them.
  for (auto& child : parent->children()) world().Destroy(child.get());
}

}  // namespace game
