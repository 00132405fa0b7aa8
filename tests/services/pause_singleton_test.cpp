// The game pause, single-instance components and the start-up guard in a tiny world.
#include "engine/core/scheduler.h"
#include "services/builder_manager.h"
#include "services/config_manager.h"
#include "services/game_manager.h"
#include "services/item_manager.h"
#include "services_fixture.h"

namespace game::testing {
namespace {

// Counts the updates it gets while not paused, so the tests can read from "steps" how long it
// really ran.
class Walker final : public GamePause {
 public:
  static void Describe(eng::Type<Walker>& type) { type.Base<GamePause>(); }
  int steps = 0;

 protected:
  void OnUpdate() override {
    // The pause only sets a flag, and a component has to ask for it in its own update.
    if (!paused) ++steps;
  }
};

using PauseTest = ServicesTest;

TEST_F(PauseTest, PauseReachesActiveObjectsOnlyAndFreezesTheTweensOfThatMoment) {
  auto* managers = world->CreateObject("managers")->AddComponent<GameManager>();
  auto* shown = world->CreateObject("shown")->AddComponent<Walker>();
  eng::GameObject* hiddenObject = world->CreateObject("hidden");
  hiddenObject->SetActive(false);
  auto* hidden = hiddenObject->AddComponent<Walker>();
  eng::GameObject* mover = world->CreateObject("mover");
  world->scheduler().MoveX(*mover, 100, 1);
  // One frame before the pause gives "shown" its single step and starts the first tween.
  world->Step();

  managers->PauseGame();
  // This tween and the newcomer are made after the pause, which reaches only what existed at that
  // moment, so both go on running.
  eng::GameObject* lateMover = world->CreateObject("late");
  world->scheduler().MoveX(*lateMover, 100, 1);
  auto* newcomer = world->CreateObject("newcomer")->AddComponent<Walker>();
  const float frozenAt = mover->transform().position().x;
  for (int i = 0; i < 10; ++i) world->Step();

  EXPECT_TRUE(shown->paused);
  EXPECT_FALSE(hidden->paused);
  EXPECT_FALSE(newcomer->paused);
  // Ten more frames passed, so a walker the pause had missed would stand at 11.
  EXPECT_EQ(shown->steps, 1);
  EXPECT_GT(newcomer->steps, 0);
  EXPECT_FLOAT_EQ(mover->transform().position().x, frozenAt);
  EXPECT_GT(lateMover->transform().position().x, 0);
  // The world's clock is not slowed, which is why the late tween can still move.
  EXPECT_EQ(world->timeScale(), 1);

  managers->ResumeGame();  // One resume ends any number of pauses.
  world->Step();
  EXPECT_FALSE(shown->paused);
  EXPECT_GT(mover->transform().position().x, frozenAt);
}

TEST_F(PauseTest, ASingletonIsMadeOnDemandAndANewcomerDestroysItsWholeObject) {
  eng::log::Capture log;
  EXPECT_EQ(ItemManager::Existing(), nullptr);
  ItemManager* first = ItemManager::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->gameObject().name(), "ItemManager");
  EXPECT_EQ(ItemManager::Instance(), first);
  // Made outside start-up, so the scene or the managers' template lacks it: said once.
  EXPECT_TRUE(log.Contains("ItemManager: none in the scene or the managers' template"));
  // The first and the last place of the message are the same, so it was logged once although
  // Instance was called twice.
  EXPECT_EQ(log.lines.find("ItemManager: none"), log.lines.rfind("ItemManager: none"));

  eng::GameObject* intruder = world->CreateObject("intruder");
  eng::GameObject* child = world->CreateObject("child", intruder);
  child->AddComponent<ItemManager>();
  // These references turn false when their object is destroyed, which a raw pointer could not
  // show.
  eng::Ref<eng::GameObject> childRef(child), intruderRef(intruder);
  world->Step();
  EXPECT_FALSE(childRef);   // The object that carried it, with whatever else was on it…
  EXPECT_TRUE(intruderRef);  // …but not its parent.
  EXPECT_EQ(ItemManager::Instance(), first);

  eng::Ref<ItemManager> kept(first);
  world->ClearScene();  // A scene load.
  // The singleton outlives the clearing of the scene, so what it holds carries over to the next
  // one.
  EXPECT_TRUE(kept);
}

TEST_F(PauseTest, OnlyTheFirstGuardMakesTheManagersAndSetsTheFrameRate) {
  GameSettings::Current().platform = "android";
  // The object is inactive while the template's path is set, so the guard wakes with the path in
  // place. Waking happens within SetActive, and no Step is needed before the checks.
  auto guard = [&](const char* name) {
    eng::GameObject* o = world->CreateObject(name);
    o->SetActive(false);
    o->AddComponent<BuilderManager>()->managerPrefab.path = "GameManagers";
    o->SetActive(true);
  };
  guard("first guard");
  ASSERT_NE(GameManager::Instance(), nullptr);
  EXPECT_EQ(world->time().targetFrameRate, BuilderManager::kAndroidFrameRate);
  ASSERT_NE(ConfigManager::Existing(), nullptr);  // The template's child woke and loaded the tables.
  EXPECT_EQ(ConfigManager::Existing()->tables().gameSetting.Player_Health, 200);

  // A rate set by hand must survive the second guard, which also must not add another GameManager.
  world->SetTargetFrameRate(30);
  guard("second guard");
  EXPECT_EQ(world->time().targetFrameRate, 30);
  EXPECT_EQ(world->FindObjectsOfType<GameManager>().size(), 1u);
}

TEST_F(PauseTest, EveryWorldStartsWithoutManagers) {
  world->CreateObject("managers")->AddComponent<GameManager>();
  ItemManager::Instance();
  world.reset();
  world = std::make_unique<eng::World>();  // The old world is gone first, as in a test run.
  // GameManager::Instance gives null when there is none, whereas ItemManager::Instance would make
  // one, so Existing is asked instead.
  EXPECT_EQ(GameManager::Instance(), nullptr);
  EXPECT_EQ(ItemManager::Existing(), nullptr);
}

}  // namespace
}  // namespace game::testing
