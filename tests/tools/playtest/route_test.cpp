// A route on a tiny scene passes; the same route with one goal changed fails naming its step.
#include "engine/content/scenes.h"
#include "engine/core/yaml.h"
#include "engine/core/resources.h"
#include "route.h"

#include <gtest/gtest.h>

namespace playtest {
namespace {

/// Walks right while D is held: a stand-in for the hero, driven only by keys.
class KeyWalker : public eng::Component {
 protected:
  void OnUpdate() override {
    const float speed = 100;  // units per second
    const float dir = world().input().GetAxisRaw("Horizontal");
    transform().Translate(eng::Vec3(dir * speed * static_cast<float>(world().time().deltaTime), 0, 0));
  }
};

class RouteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Register<KeyWalker>();
    eng::Resources::SetRoots({std::string(HOUNDFALL_TEST_DATA) + "/fixture"});
    ASSERT_TRUE(world.Service<eng::Scenes>().LoadNow("Walk"));
  }
  RouteResult Play(const std::string& yaml) {
    Runner runner(world);
    return runner.Play(eng::ParseYaml(yaml, "route.yaml"), std::nullopt);
  }
  eng::World world;
};

constexpr const char* kRoute = R"(
- expect: {scene: Walk, object: hero}
- walk_to: {x: 50, within: 3}
- wait: 0.5
- press: Space
- expect: {missing: ghost}
)";

TEST_F(RouteTest, ARoutePlayedThroughKeysReachesItsGoals) {
  RouteResult r = Play(kRoute);
  EXPECT_TRUE(r.passed) << r.message;
  EXPECT_NEAR(world.FindWithTag("player")->transform().position().x, 50, 3);
}

TEST_F(RouteTest, AChangedGoalFailsNamingItsStepAndFrame) {
  std::string changed = kRoute;
  changed.replace(changed.find("missing: ghost"), 14, "object: ghost");
  RouteResult r = Play(changed);
  EXPECT_FALSE(r.passed);
  EXPECT_EQ(r.failedStep, 5);
  EXPECT_NE(r.message.find("step 5 (expect, route.yaml:6:3)"), std::string::npos) << r.message;
  EXPECT_NE(r.message.find("no active object 'ghost'"), std::string::npos) << r.message;
  EXPECT_GT(r.frame, 30);

  RouteResult unknown = Play("- fly: 3\n");
  EXPECT_EQ(unknown.failedStep, 1);
  EXPECT_NE(unknown.message.find("unknown goal 'fly'"), std::string::npos);
}

}  // namespace
}  // namespace playtest

#include "commands.h"
#include "engine/render/image_file.h"

namespace playtest {
namespace {

TEST(ShotTest, WritesAPictureWithTheSceneInIt) {
  Options o;
  o.settings.dataDir = TemporaryDataFolder();
  const auto out = o.settings.dataDir / "sample.png";
  ASSERT_EQ(Shot(o, "Sample", out, std::nullopt, 60), 0);
  eng::ImagePixels image;
  std::string error;
  ASSERT_TRUE(eng::LoadPng(out, image, &error)) << error;
  EXPECT_EQ(image.width, 1136);
  EXPECT_EQ(image.height, 640);
  // The crates and the title differ from the background colour somewhere.
  const uint8_t* first = image.rgba.data();
  size_t differing = 0;
  for (size_t i = 0; i + 4 <= image.rgba.size(); i += 4)
    if (std::abs(image.rgba[i] - first[0]) + std::abs(image.rgba[i + 1] - first[1]) + std::abs(image.rgba[i + 2] - first[2]) > 60)
      ++differing;
  EXPECT_GT(differing, 1000u);
}

}  // namespace
}  // namespace playtest

namespace playtest {
namespace {

TEST(EndSaveTest, AFreshEndSaveDiffersFromTheKeptOneOnlyInWhatAChapterHandsOn) {
  const std::string kept = R"({"curMissionId": 6, "missionDic": {"5": {"missionId": 5, "missionStatus": 1}},
    "saveSenceName": "Level_2", "saveSencePos": {"x": 1140, "y": -50, "z": 0}, "passedSence": ["Level_1", "Level_2"],
    "playerBag": {"20": {"Item_Id": 20, "Qty": 1}}, "player": {"Gold": 3000}})";
  struct Case {
    const char* fresh;
    std::vector<std::string> differences;
  } cases[] = {
      {R"({"curMissionId": 6, "missionDic": {"5": {"missionId": 5, "missionStatus": 1}}, "saveSenceName": "Level_2",
          "saveSencePos": {"x": 1140, "y": -50, "z": 0}, "passedSence": ["Level_1", "Level_2"],
          "playerBag": {"20": {"Item_Id": 20, "Qty": 1}}, "player": {"Gold": 4120}})",
       {}},  // gold is how well it was played
      {R"({"curMissionId": 5, "missionDic": {"5": {"missionId": 5, "missionStatus": 0}}, "saveSenceName": "Level_3",
          "saveSencePos": {"x": 1140, "y": -50, "z": 0}, "passedSence": ["Level_1"],
          "playerBag": {"20": {"Item_Id": 20, "Qty": 2}, "158": {"Item_Id": 158, "Qty": 1}}})",
       {"curMissionId: kept 6, fresh 5", "missionDic/5/missionStatus: kept 1, fresh 0",
        "saveSenceName: kept \"Level_2\", fresh \"Level_3\"", R"(passedSence: kept ["Level_1","Level_2"], fresh ["Level_1"])",
        "playerBag/20/Qty: kept 1, fresh 2", R"(playerBag/158: kept none, fresh {"Item_Id":158,"Qty":1})"}},
      {"[1, 2]", {"the fresh end save is no JSON object"}},
  };
  for (const Case& c : cases) EXPECT_EQ(EndSaveDifferences(kept, c.fresh), c.differences) << c.fresh;
}

}  // namespace
}  // namespace playtest
