// The run context: what one test leaves in the process-wide state never reaches the next.
#include "engine/core/layers.h"
#include "engine/core/resources.h"
#include "engine/core/run_context.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/preferences.h"
#include "engine/render/picture.h"
#include "services/game_settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace game::testing {
namespace {
namespace fs = std::filesystem;

/// Both tests use one data folder, so that only the run context keeps them apart.
fs::path SharedFolder() { return fs::temp_directory_path() / ("houndfall-run-" + std::to_string(::getpid())); }

/// Checks that nothing of the other test is left, then leaves its own traces in every part of the
/// run's state. Whichever of the two tests runs first, the second passes only on a fresh context
/// (`RunContextOrder` runs them in one process, in shuffled order).
void FindFreshThenChangeEverything() {
  eng::RunContext run;
  EXPECT_EQ(eng::Layers::Index("left behind"), -1);
  EXPECT_TRUE(eng::Resources::roots().empty());
  EXPECT_FALSE(eng::Resources::KindExists("left behind"));
  EXPECT_FALSE(eng::Pictures::Exists("left behind"));
  EXPECT_EQ(GameSettings::Current().platform, "desktop");
  // An unset data folder is the player's own: the test points it at its own "home".
  ::setenv("XDG_DATA_HOME", (SharedFolder() / "home").c_str(), 1);
  EXPECT_EQ(eng::DataFolder::Path(), SharedFolder() / "home" / "houndfall");
  eng::DataFolder::Set(SharedFolder());
  EXPECT_FALSE(eng::Preferences::HasKey("left behind"));

  eng::Layers::Define({"left behind"});
  eng::Resources::SetRoots({SharedFolder()});
  eng::Resources::RegisterKind("left behind", [](const std::string&) { return true; });
  eng::Pictures::Add(eng::Pictures::Whole(eng::Texture::FromPixels(1, 1, {255, 255, 255, 255}), eng::Pictures::kDefaultPpu,
                                          {0.5f, 0.5f}, "left behind"));
  GameSettings::Current().platform = "android";
  eng::Preferences::SetString("left behind", "yes");
  eng::DataFolder::Set(SharedFolder() / "elsewhere");
  fs::remove_all(SharedFolder());  // the file goes; only a stale memory of it could remain
}

TEST(RunContextTest, TheFirstOfTwoTestsFindsEverythingFresh) { FindFreshThenChangeEverything(); }
TEST(RunContextTest, TheSecondOfTwoTestsFindsEverythingFresh) { FindFreshThenChangeEverything(); }

TEST(RunContextTest, AnInnerContextHidesTheOuterOneUntilItEnds) {
  eng::RunContext outer;
  eng::Layers::Define({"outer"});
  {
    eng::RunContext inner;
    EXPECT_EQ(&eng::RunContext::Current(), &inner);
    EXPECT_EQ(eng::Layers::Index("outer"), -1);
  }
  EXPECT_EQ(&eng::RunContext::Current(), &outer);
  EXPECT_EQ(eng::Layers::Index("outer"), 1);
}

}  // namespace
}  // namespace game::testing
