// The church (Level_4) in its shipped scene: lit only when the hero comes back to the arena's
// continue point, and the blood's save, which makes Level_1 the continue point.
#include "level_scene_fixture.h"

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "levels/level4_spawner.h"
#include "player/player_controller.h"
#include "services/game_manager.h"
#include "services/sence_manager.h"
#include "story/props/story_props.h"

#include <algorithm>
#include <optional>

namespace game::testing {
namespace {

// Loads the church with or without a remembered position, then reads the light, the hero's lamp,
// the tiles and the save to see which state the level chose.
class ChurchTest : public LevelSceneTest {
 protected:
  // The position has to be stored before the load, because the level picks light and entry from it
  // then. With nullopt nothing is stored. An ASSERT cannot be used in a function that returns a
  // value, so callers assert the pointer themselves.
  Level4Spawner* LoadChurch(std::optional<eng::Vec3> remembered) {
    Mission(8, 0);
    if (remembered) SenceManager::Instance()->UpdateBackPos("Level_4", *remembered);
    Load("Level_4");
    auto* script = world->FindObjectOfType<Level4Spawner>();
    EXPECT_NE(script, nullptr);
    return script;
  }
  // The sun hangs below the camera. If it is not found the result is -1, so the failure cannot
  // pass for a dark church at 0.
  float Sunlight() {
    auto* camera = world->FindObjectOfType<eng::Camera>();
    eng::GameObject* sun = camera ? camera->gameObject().FindChild(Level4Spawner::kLightName) : nullptr;
    EXPECT_NE(sun, nullptr);
    return sun ? sun->GetComponent<eng::Light>()->intensity : -1;
  }
  // Counts as on only if the controller and its lamp exist and the lamp's whole parent chain is
  // active.
  bool LampOn(Level4Spawner& script) {
    auto* pc = script.player()->GetComponent<PlayerController>();
    return pc && pc->playerLight && pc->playerLight->gameObject().activeInHierarchy();
  }
  MemeryData& Data() { return MemeryManager::Instance().memeryData; }
  SysMission* Side(int id) { return MemeryManager::Instance().GetSysMission(id); }
};

// The match is on x and y: depth 7 still lights the church, while y -347, one unit off, leaves it
// dark.
TEST_F(ChurchTest, OnlyTheArenasContinuePointLightsTheChurch) {
  struct Case {
    std::optional<eng::Vec3> remembered;
    bool lit;
  } cases[] = {
      {eng::Vec3(171, -348, 0), true},
      {eng::Vec3(171, -348, 7), true},  // any depth
      {eng::Vec3(171, -347, 0), false},
      {std::nullopt, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << (c.remembered ? c.remembered->y : 0));
    NewWorld();
    Level4Spawner* script = LoadChurch(c.remembered);
    ASSERT_NE(script, nullptr);
    EXPECT_FLOAT_EQ(Sunlight(), c.lit ? Level4Spawner::kLitIntensity : 0.0f);
    EXPECT_EQ(LampOn(*script), !c.lit) << "the hero's lamp";
    const auto tiles = world->FindAllWithTag(Level4Spawner::kTileTag);
    // Without this an empty list would let the loop below pass with nothing checked.
    ASSERT_FALSE(tiles.empty());
    for (eng::GameObject* tile : tiles)
      EXPECT_EQ(tile->GetComponent<eng::SpriteRenderer>()->material, c.lit ? eng::Material::Unlit : eng::Material::Lit);
    const eng::Vec3 at = script->player()->transform().position();
    // A lit church also puts the hero at the remembered point; with none he stands at the entry.
    // The near miss checks light alone.
    if (c.lit) {
      EXPECT_NEAR(at.x, 171, 0.5f);
      EXPECT_NEAR(at.y, -348, 0.5f);
    } else if (!c.remembered) {
      EXPECT_NEAR(at.x, -660, 0.5f) << "the entry";
    }
  }
}

TEST_F(ChurchTest, TheBloodsPopUpSavesLevelOneAsTheContinuePointInStoryModeOnly) {
  Level4Spawner* script = LoadChurch(std::nullopt);
  ASSERT_NE(script, nullptr);
  auto* blood = script->gameObject().FindChild("arena/missionBlood")->GetComponent<MissionBlood>();
  ASSERT_NE(blood, nullptr);
  MemeryManager::Instance().UpdateSysMission(SysMission{21, 0});
  // A known starting value, so that both "unchanged" and "changed to Level_1" can be told apart.
  Data().saveSenceName = "Level_4";

  GameManager::Instance()->isStory = false;
  eng::InvokeAll(blood->onPopUpClosed);
  EXPECT_EQ(Data().saveSenceName.value_or(""), "Level_4") << "nothing outside story mode";
  EXPECT_EQ(Side(21)->missionStatus, 0);
  EXPECT_EQ(Side(22), nullptr);
  EXPECT_FALSE(MemeryManager::Instance().GetDiskMemeryCountData()) << "nothing stored";

  GameManager::Instance()->isStory = true;
  // The callback runs twice to show that repeating it does no harm: Level_4 is listed as passed
  // once, and side mission 22 stays at 0.
  for (int call = 0; call < 2; ++call) {
    eng::InvokeAll(blood->onPopUpClosed);
    world->Step();
  }
  EXPECT_EQ(Side(21)->missionStatus, 1);
  ASSERT_NE(Side(22), nullptr);
  EXPECT_EQ(Side(22)->missionStatus, 0);
  EXPECT_EQ(std::count(Data().passedSence.begin(), Data().passedSence.end(), "Level_4"), 1);
  std::optional<MemeryData> stored = MemeryManager::Instance().GetDiskMemeryCountData();
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->saveSenceName.value_or(""), "Level_1");
  EXPECT_NEAR(stored->saveSencePos.x, 50, 0.01);
  EXPECT_NEAR(stored->saveSencePos.y, -40, 0.01);
  // Saving Level_1 moves the continue point alone; no scene change follows.
  EXPECT_EQ(world->Service<eng::Scenes>().current(), "Level_4") << "the hero stays in the church";
}

}  // namespace
}  // namespace game::testing
