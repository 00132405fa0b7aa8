// The level rules of `playtest check` on a tiny broken set of levels: each "Level_N" holds its own
// LevelNSpawner once, and every level is reached from Level_1 (or waits for a scene still to come).
#include "app/registrations.h"
#include "engine/content/scenes.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "level_rules.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace playtest {
namespace {

class LevelRulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app::RegisterComponents();
    eng::Resources::SetRoots({std::string(HOUNDFALL_TEST_DATA) + "/levels_fixture"});
    scenes = eng::Scenes::All();
    for (const std::string& scene : scenes) {
      eng::World world;
      std::vector<std::string> errors;
      ASSERT_TRUE(world.Service<eng::Scenes>().LoadNow(scene, &errors)) << scene;
      for (std::string& p : LevelScriptProblems(world, scene)) scriptProblems.push_back(std::move(p));
      reach.Add(world, scene);
    }
  }
  std::vector<std::string> scenes, scriptProblems;
  LevelReach reach;
};

TEST_F(LevelRulesTest, EachLevelHoldsItsOwnScriptOnce) {
  const std::vector<std::string> want{
      "Level_10 holds 2 Level10Spawners, not one",
      "Level_20 holds no Level20Spawner",
      "Level_3: Level_3 holds a PlainLevelSpawner, the script of no level but Level3Spawner",
      "Level_3 holds no Level3Spawner",
  };
  std::vector<std::string> have = scriptProblems;
  std::sort(have.begin(), have.end());
  std::vector<std::string> sorted = want;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(have, sorted);
}

TEST_F(LevelRulesTest, ALevelNothingReachesIsNamedAndAWayInStillToComeCounts) {
  // Level_39 waits for Level_27, which does not exist yet; Level_25 is reached through Level_2's
  // door; an exit lift's store leads nowhere a player walks, so Level_10 is not reached. The yard
  // is no level; the ending, which nothing here leads to, counts as one.
  std::vector<std::string> have = reach.Problems(scenes);
  std::sort(have.begin(), have.end());
  const std::vector<std::string> want{
      "Level_10 is reached from Level_1 by no exit, door or scripted load",
      "Level_20 is reached from Level_1 by no exit, door or scripted load",
      "Level_21 is reached from Level_1 by no exit, door or scripted load",
      "Level_21 names Level_2 as its way in, but Level_2 leads nowhere to it",
      "Level_3 is reached from Level_1 by no exit, door or scripted load",
      "OverSence is reached from Level_1 by no exit, door or scripted load",
  };
  EXPECT_EQ(have, want);
}

}  // namespace
}  // namespace playtest
