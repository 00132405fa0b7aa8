// A whole scene change between the two HUD test levels: the cover, the loading scene with its tip
// and its bar counting to 100, the uncover and the next level's name banner.
#include "engine/content/scenes.h"
#include "engine/core/game_object.h"
#include "engine/render/camera_follow.h"
#include "engine/render/renderer.h"
#include "engine/ui/text.h"
#include "services/base_net.h"
#include "services/lang_button.h"
#include "services/loading_sence.h"
#include "services/scene_effect_manager.h"
#include "services/sence_manager.h"
#include "ui/sence_name_tip.h"
#include "ui_fixture.h"

#include <chrono>
#include <iostream>

namespace game::testing {
namespace {

class SceneChangeTest : public HudTest {
 protected:
  eng::Scenes& scenes() { return world->Service<eng::Scenes>(); }
  int Tiles() {
    eng::GameObject* effect = world->Find(SceneEffectManager::kObjectName);
    return effect ? static_cast<int>(effect->children().size()) : 0;
  }
  /// What a level script does when its scene starts: camera on the player, the name banner.
  void StartLevel() {
    eng::GameObject* hero = world->FindWithTag("player");
    ASSERT_NE(hero, nullptr);
    world->FindObjectOfType<eng::CameraFollow>()->AddCameraTarget(*hero);
    world->FindObjectOfType<BaseNet>()->ShowMapName(hero->transform().position());
  }
  std::string BannerText() {
    auto banners = world->FindObjectsOfType<SenceNameTip>();
    return banners.empty() ? std::string("(none)") : banners.back()->tipWord->text;
  }
};

TEST_F(SceneChangeTest, FromOneLevelToTheNextThroughTheLoadingScene) {
  constexpr int kWindowW = 1136, kWindowH = 640;
  world->Service<eng::Renderer>().OpenHeadless(kWindowW, kWindowH);  // the change's cost includes drawing
  eng::Preferences::SetString(Lang_Button::kLanguagePreference, "en");
  ASSERT_TRUE(scenes().LoadNow("HudLevelA"));
  ConfigTables tables = ConfigManager::Instance()->tables();
  tables.sencenames.push_back({"HudLevelA", "测试一", "HUD Test A", "測試一"});
  tables.sencenames.push_back({"HudLevelB", "测试二", "HUD Test B", "測試二"});
  ConfigManager::Instance()->ReplaceTables(tables);
  StartLevel();
  EXPECT_EQ(BannerText(), "HUD Test A");
  EXPECT_EQ(Tiles(), 60);  // the level's own uncover: 4 passes of 5 x 3
  Step(kFps);
  EXPECT_EQ(Tiles(), 0);

  const auto began = std::chrono::steady_clock::now();
  world->FindObjectOfType<SceneEffectManager>()->LoadScene({"HudLevelB", ""});
  int frames = 0, coveredAt = -1, loadingAt = -1;
  std::vector<int> bar;
  std::string tip, label;
  while (scenes().current() != "HudLevelB" && frames < 20 * kFps) {
    Step();
    ++frames;
    if (coveredAt < 0 && Tiles() > 0) coveredAt = frames;
    if (auto* loading = world->FindObjectOfType<LoadingSence>()) {
      if (loadingAt < 0) {
        loadingAt = frames;
        EXPECT_EQ(SenceManager::Instance()->travel().scene, "HudLevelB");
        EXPECT_TRUE(SenceManager::Instance()->travel().goNext);
      }
      bar.push_back(loading->shownPercent());
      tip = loading->tipWord->text;
      label = loading->loadTxt->text;
    }
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  ASSERT_EQ(scenes().current(), "HudLevelB");
  EXPECT_FALSE(tip.empty());
  EXPECT_EQ(label, "Loading....");
  EXPECT_EQ(coveredAt, 6);  // the first look, 0.1 s of real time after the request
  EXPECT_GT(loadingAt, coveredAt);
  ASSERT_FALSE(bar.empty());
  EXPECT_EQ(bar.back(), 100);
  for (size_t i = 1; i < bar.size(); ++i) EXPECT_LE(bar[i] - bar[i - 1], 1) << i;
  EXPECT_TRUE(std::is_sorted(bar.begin(), bar.end()));
  EXPECT_EQ(std::count(bar.begin(), bar.end(), 99), 1);  // the last stretch: one percent a frame

  EXPECT_EQ(Tiles(), 60);  // uncovering
  StartLevel();
  EXPECT_EQ(BannerText(), "HUD Test B");
  Step(kFps);
  EXPECT_EQ(Tiles(), 0);
  EXPECT_NE(world->Find("MainUI"), nullptr);
  EXPECT_EQ(eng::log::ErrorCount(), errorsBefore);
  std::cout << "scene change HudLevelA -> HudLevelB: " << frames << " frames (" << frames / double(kFps)
            << " s of game time), " << seconds * 1000 << " ms of wall time\n";
  RecordProperty("change_frames", frames);
}

}  // namespace
TEST_F(SceneChangeTest, APopUpOpenedAsTheSceneUncoversLeavesNoTileOverIt) {
  ASSERT_TRUE(scenes().LoadNow("HudLevelA"));
  ASSERT_EQ(Tiles(), 60);
  eng::GameObject* tile = world->Find(SceneEffectManager::kObjectName)->children().front().get();
  const float scaleAtStart = tile->transform().localScale().x;
  world->SetTimeScale(0);  // a shop or the bag opened at once
  Step(kFps / 2);
  EXPECT_NE(tile->transform().localScale().x, scaleAtStart) << "the tiles shrink while the game stands";
  Step(kFps);
  EXPECT_EQ(Tiles(), 0);
  world->SetTimeScale(1);
}

}  // namespace game::testing
