// The scene change in tiny worlds: the tile grid, waiting out a running effect in real time,
// the In switch, the tear-down, return positions, the loading scene's bar and the save base's
// offline hooks.
#include "engine/content/scenes.h"
#include "engine/content/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/ui/image.h"
#include "engine/ui/register.h"
#include "engine/ui/text.h"
#include "services/base_net.h"
#include "services/config_manager.h"
#include "services/destination.h"
#include "services/game_manager.h"
#include "services/loading_sence.h"
#include "services/memery_manager.h"
#include "services/scene_change_sweep.h"
#include "services/scene_effect_manager.h"
#include "services/scene_transaction_controller.h"
#include "services/sence_manager.h"
#include "services_fixture.h"

#include <algorithm>
#include <set>

namespace game::testing {
namespace {

/// An enemy, coin or bullet as the scene change sees it.
class Swept final : public eng::Component, public ISceneChangeSwept {
 public:
  // There are no members to describe. The ISceneChangeSwept base alone sets this object apart from
  // the bystander in the tear-down test.
  static void Describe(eng::Type<Swept>&) {}
};

/// A level exit: changes scene in its store hook.
class StoringExit final : public BaseNet {
 public:
  static void Describe(eng::Type<StoringExit>& type) { type.Base<BaseNet>(); }
  void UpdateMemeryDataOverCall() override {
    ++stored;
    // Looks for the file at the moment the hook runs. Checking after the call could not tell
    // whether the file or the hook came first.
    fileWritten = std::filesystem::exists(MemeryManager::FilePath());
  }
  void UpdateBuyShopDataOverCall() override { ++shopHook; }
  void LoadNetOverCall() override { ++loaded; }
  void LoadResetOverCall() override { ++reset; }
  // Counters instead of flags, so that a hook called twice, or the wrong hook called, shows up.
  int stored = 0, shopHook = 0, loaded = 0, reset = 0;
  bool fileWritten = false;
};

class SceneChangeTest : public ServicesTest {
 protected:
  // The frame counts in these tests take one Step as a sixtieth of a second, so 0.1 s is 6 steps.
  static constexpr int kFps = 60;
  void SetUp() override {
    ServicesTest::SetUp();
    eng::ui::RegisterUiComponents();
    eng::Register<Swept>();
    eng::Register<StoringExit>();
  }
  // The world owns the component, so the reference holds only as long as its object lives. The
  // method is set before the first Step can use it.
  SceneEffectManager& Effects(SceneEffectManager::ScreenEffectMethod method) {
    auto* m = world->CreateObject(SceneEffectManager::kObjectName)->AddComponent<SceneEffectManager>();
    m->Switch = method;
    return *m;
  }
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) world->Step();
  }
};

TEST_F(SceneChangeTest, TheGridIsLaidFromTheCentreInFourPasses) {
  using Grid = std::vector<std::pair<int, int>>;
  const Grid five = SceneTransactionController::TileGrid(5, 4);
  // Each row is one pass over a quadrant, with the signs (+,+), (-,+), (+,-) and (-,-). Every pass
  // starts again at the centre, so the cells on the axes repeat.
  EXPECT_EQ(five, (Grid{{0, 0}, {0, 1}, {1, 0}, {1, 1},
                        {0, 0}, {0, 1}, {-1, 0}, {-1, 1},
                        {0, 0}, {0, -1}, {1, 0}, {1, -1},
                        {0, 0}, {0, -1}, {-1, 0}, {-1, -1}}));
  const std::set<std::pair<int, int>> distinct(five.begin(), five.end());
  // The 16 entries are the centre four times, the four cells beside it twice each and the four
  // corners once: 4 + 8 + 4 = 16, over 9 places.
  EXPECT_EQ(distinct.size(), 9u);  // i and j from -1 to 1
  EXPECT_EQ(std::count(five.begin(), five.end(), std::pair{0, 0}), 4);
  // With a single cell on one side, or none, there is nothing to lay, however long the other side
  // is.
  EXPECT_TRUE(SceneTransactionController::TileGrid(1, 6).empty());
  EXPECT_TRUE(SceneTransactionController::TileGrid(6, 0).empty());

  SceneTransactionController c;
  c.Rows = 10;
  c.Columns = 6;
  c.SetSize(0, -1);  // the manager's 0 or less keeps the template's size
  EXPECT_EQ(c.Rows, 10);
  EXPECT_EQ(c.Columns, 6);
  // Columns come first and rows second; the unequal numbers would reveal a swap.
  c.SetSize(4, 5);
  EXPECT_EQ(c.Rows, 5);
  EXPECT_EQ(c.Columns, 4);
}

TEST_F(SceneChangeTest, AChangeWaitsInTenthsOfARealSecondForARunningEffect) {
  SceneEffectManager& effects = Effects(SceneEffectManager::ScreenEffectMethod::In);
  // A child under the manager's object counts as a running effect, so destroying it later is what
  // lets the change go on.
  eng::GameObject* tile = world->CreateObject("tile", &effects.gameObject());
  world->SetTimeScale(0);  // the waits are in real time
  effects.LoadScene("scene_change_target", true);
  SenceManager* manager = SenceManager::Instance();
  // Thirty steps are half a second, several looks a tenth apart, and each of them must find the
  // effect still running.
  Step(30);
  EXPECT_EQ(manager->changeToSceneName, "");
  world->Destroy(tile);  // the effect ends
  int frames = 0;
  // The limit of one second makes a change that never comes fail the check below and not hang the
  // test.
  while (manager->changeToSceneName.empty() && frames < kFps) {
    Step();
    ++frames;
  }
  EXPECT_EQ(manager->changeToSceneName, "scene_change_target");
  EXPECT_LE(frames, 6);  // at the next look, at most 0.1 s later
  // The name is set first and the loading scene becomes current only on the next frame, hence one
  // more step.
  Step();
  EXPECT_EQ(world->Service<eng::Scenes>().current(), SenceManager::kLoadingScene);
}

TEST_F(SceneChangeTest, SwitchInCallsTheSceneManagerAtTheFirstIdleLookWithoutACover) {
  SceneEffectManager& effects = Effects(SceneEffectManager::ScreenEffectMethod::In);
  effects.ScreenOutEffect = {"no/such/cover"};  // never used with In
  effects.LoadScene("scene_change_target", false);
  // Five steps are about 0.083 s, short of the first look at 0.1 s. The sixth step reaches it, and
  // with no effect running the change is made at once.
  Step(5);
  EXPECT_EQ(SenceManager::Instance()->changeToSceneName, "");
  Step();
  EXPECT_EQ(SenceManager::Instance()->changeToSceneName, "scene_change_target");
  EXPECT_FALSE(SenceManager::Instance()->goNextSence);
}

TEST_F(SceneChangeTest, TheTearDownKillsTweensAndSweepsMarkedObjectsFirst) {
  // A Ref turns false once its object is gone, so it can still be asked after the destruction,
  // which a plain pointer could not.
  eng::Ref<eng::GameObject> enemy(world->CreateObject("enemy"));
  enemy->AddComponent<Swept>();
  eng::Ref<eng::GameObject> bystander(world->CreateObject("lamp"));
  // Without a tween under way, the count of zero below would prove nothing.
  world->scheduler().MoveX(*bystander, 100, 1);
  Step();
  SenceManager::Instance()->ChangeSence("scene_change_target", true);
  // Checked before any Step: the tweens must be gone and the enemy marked by the time ChangeSence
  // returns. The destruction itself and the new scene follow on the next frame.
  EXPECT_EQ(world->scheduler().activeTweens(), 0);
  EXPECT_TRUE(enemy->isDestroyPending());
  EXPECT_FALSE(bystander->isDestroyPending());
  Step();
  EXPECT_FALSE(enemy);
  EXPECT_EQ(world->Service<eng::Scenes>().current(), SenceManager::kLoadingScene);
}

TEST_F(SceneChangeTest, ReturnPositionsAreKeptByExactName) {
  SenceManager* manager = SenceManager::Instance();
  manager->UpdateBackPos("Level_3", {120, -40, 0});
  // A second position for the same scene replaces the first.
  manager->UpdateBackPos("Level_3", {130, -40, 0});
  EXPECT_EQ(manager->GetPlayerPos("Level_3"), eng::Vec3(130, -40, 0));
  // A name that differs only in case counts as unknown, and an unknown name gives the zero
  // position.
  EXPECT_EQ(manager->GetPlayerPos("level_3"), eng::Vec3(0));
  EXPECT_EQ(manager->GetPlayerPos("Level_4"), eng::Vec3(0));
  world->ClearScene();  // it lives across scene loads
  EXPECT_EQ(SenceManager::Instance()->GetPlayerPos("Level_3"), eng::Vec3(130, -40, 0));
}

TEST_F(SceneChangeTest, TheMarkerIndexGivesAScenesMarkersAndNamesWhatADestinationLacks) {
  const SceneMarkers* town = MarkerIndex::Current().Of("Level_2");
  ASSERT_NE(town, nullptr) << "read from the town's file";
  std::set<std::string> names;
  for (const auto& [name, at] : *town) names.insert(name);
  for (const char* marker : {kEntryMarker, "fromLevel1", "eveningArrival", "fromLevel10", "fromLevel3"})
    EXPECT_TRUE(names.contains(marker)) << marker;
  // Where the saves made before the markers put the hero: the default entry, and the road back
  // from the forest that chapter one's kept end saves continue from.
  EXPECT_EQ(MarkerPosition("Level_2", kEntryMarker), eng::Vec3(-573, -40, 0));
  EXPECT_EQ(MarkerPosition("Level_2", "fromLevel3"), eng::Vec3(1140, -50, 0));
  EXPECT_EQ(MarkerIndex::Current().Of("Level_99"), nullptr);

  struct Case {
    Destination to;
    std::string problem;
  };
  // Level_99 is paired with a marker name that exists in Level_2, so the message must be about the
  // scene, which is judged before its marker. An empty text means that the destination is good.
  const Case cases[] = {
      {{"Level_2", "fromLevel1"}, ""},
      {{"Level_99", "fromLevel1"}, "leads to a missing scene 'Level_99'"},
      {{"Level_2", ""}, "names no arrival marker in Level_2"},
      {{"Level_2", "nowhere"}, "leads to a missing arrival marker 'nowhere' of Level_2"},
      {{"Level_2", "FromLevel1"}, "leads to a missing arrival marker 'FromLevel1' of Level_2"},  // exact names
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DestinationProblem(c.to), c.problem) << c.to.scene << " / " << c.to.arrival;
    // The two functions must agree: a position exists exactly when there is no problem to report.
    EXPECT_EQ(MarkerPosition(c.to.scene, c.to.arrival).has_value(), c.problem.empty()) << c.to.arrival;
  }
  // The error count is compared with its value just before, so errors logged earlier do not
  // matter.
  const int errors = eng::log::ErrorCount();
  EXPECT_FALSE(RememberArrival({"Level_2", "nowhere"}, "a door"));
  EXPECT_EQ(eng::log::ErrorCount(), errors + 1) << "a missing marker is logged, never silent";
  EXPECT_EQ(SenceManager::Instance()->GetPlayerPos("Level_2"), eng::Vec3(0)) << "and nothing remembered";
}

TEST_F(SceneChangeTest, WithNoTipsAndNoBackgroundsTheBarStillRunsToOneHundredAndLoads) {
  // This is a copy. The tables in use change only when ReplaceTables takes it over.
  ConfigTables tables = ConfigManager::Instance()->tables();
  tables.loadingTip.clear();
  ConfigManager::Instance()->ReplaceTables(tables);
  // Set before the component's first frame, because this is the scene it will load when the bar is
  // full.
  SenceManager::Instance()->changeToSceneName = "scene_change_target";
  eng::GameObject* ui = world->CreateObject("LoadingUI");
  auto* loading = ui->AddComponent<LoadingSence>();
  loading->tipWord = world->CreateObject("tip", ui)->AddComponent<eng::ui::Text>();
  loading->percentBar = world->CreateObject("bar", ui)->AddComponent<eng::ui::Image>();
  loading->loadBg = world->CreateObject("bg", ui)->AddComponent<eng::ui::Image>();
  std::vector<int> shown;
  int frames = 0;
  // Ten seconds, or 600 frames, is a generous limit for a run that needs at least 4 * 60 + 100 =
  // 340.
  while (world->Service<eng::Scenes>().current() != "scene_change_target" && frames < 10 * kFps) {
    Step();
    ++frames;
    // Once the target has loaded, LoadingUI and its component are gone, so the pointer may be read
    // only while the object is still found.
    if (world->Find("LoadingUI")) shown.push_back(loading->shownPercent());
  }
  ASSERT_EQ(world->Service<eng::Scenes>().current(), "scene_change_target");
  EXPECT_GE(frames, 4 * kFps + 100);  // the 4 s drift, then one percent a frame
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back(), 100);
  // Each percent must show for exactly one frame, with no jump and no standstill. 0 is left out,
  // as the bar may show it for many frames.
  for (int p = 1; p <= 100; ++p) EXPECT_EQ(std::count(shown.begin(), shown.end(), p), 1) << p;
}

TEST_F(SceneChangeTest, TheLoadingSceneLiftsAGamePauseThatTheSceneBeforeLeftOnTheKeptManagers) {
  // The game-over layer pauses the game and leaves by a scene change: the managers kept across
  // the load (the day clock among them) must not stay paused in every scene after.
  auto* manager = world->CreateObject("GameManager")->AddComponent<GameManager>();
  manager->PauseGame();
  ASSERT_TRUE(manager->paused);
  SenceManager::Instance()->changeToSceneName = "scene_change_target";
  world->CreateObject("LoadingUI")->AddComponent<LoadingSence>();
  // One frame is enough: the pause is lifted when the loading scene starts, not after its bar has
  // run.
  Step();
  EXPECT_FALSE(manager->paused);
}

TEST_F(SceneChangeTest, OfflineTheHookRunsInsideTheRequestAfterTheFileIsWritten) {
  auto* exit = world->CreateObject("exit")->AddComponent<StoringExit>();
  // With the file removed first, fileWritten can be true only if this very request wrote it before
  // calling the hook.
  std::filesystem::remove(MemeryManager::FilePath());
  exit->UpdateMemeryData();
  EXPECT_EQ(exit->stored, 1);  // before the call returned
  EXPECT_TRUE(exit->fileWritten);
  exit->UpdateBuyShopData();
  // Offline, the shop's update ends in the ordinary store hook, so that counter rises to 2 and the
  // shop's own hook stays untouched.
  EXPECT_EQ(exit->stored, 2);
  EXPECT_EQ(exit->shopHook, 0);
  exit->LoadMemeryData();
  exit->LoadResetMemeryData();
  EXPECT_EQ(exit->loaded, 1);
  EXPECT_EQ(exit->reset, 1);
}

TEST_F(SceneChangeTest, NoBannerForASceneTheTableLacks) {
  world->Service<eng::Scenes>().LoadNow("scene_change_target");
  auto* exit = world->CreateObject("exit")->AddComponent<StoringExit>();
  // Asked for before the roots are counted, so that an object made on first use of the manager is
  // not mistaken for a banner.
  ConfigManager::Instance();
  const size_t roots = world->roots().size();
  exit->ShowMapName({0, 0, 0});
  EXPECT_EQ(world->roots().size(), roots);
}

}  // namespace
}  // namespace game::testing
