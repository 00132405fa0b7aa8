// The shared test world: a fresh run context, a data folder of the test's own, the content roots
// (the test's own fixture folders first, then the shipped and the built content), the shipped
// project and settings, a world, and frame stepping. Folder fixtures build on it.
#pragma once

#include "engine/content/project.h"
#include "engine/content/templates.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/run_context.h"
#include "engine/core/world.h"
#include "engine/platform/data_folder.h"
#include "services/game_settings.h"
#ifdef HOUNDFALL_GAME_REGISTRATION
#include "app/registrations.h"
#endif

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace game::testing {
namespace fs = std::filesystem;

class TestWorld : public ::testing::Test {
 protected:
  /// `fixtureRoots` are searched before the shipped content (a test's own templates).
  explicit TestWorld(std::vector<fs::path> fixtureRoots = {}) : fixtureRoots_(std::move(fixtureRoots)) {}

  void SetUp() override {
    // Everything process-wide starts afresh: roots, resource kinds, layers, pictures, settings,
    // preferences and the data folder of the last test are not this one's.
    run = std::make_unique<eng::RunContext>();
    RegisterComponents();
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    dir = fs::temp_directory_path() /
          ("houndfall-" + std::string(test->test_suite_name()) + "-" + std::to_string(::getpid()) + "-" + test->name());
    fs::remove_all(dir);
    eng::DataFolder::Set(dir);
    UseRoots(fixtureRoots_);
    ASSERT_TRUE(eng::LoadProject());
    ASSERT_TRUE(GameSettings::Load());
    world = std::make_unique<eng::World>();
    eng::log::ResetErrorCount();
  }
  void TearDown() override {
    world.reset();
    fs::remove_all(dir);
    run.reset();
  }

  /// Searches `first`, then the shipped and the built content, then `after` (stand-ins that the
  /// shipped content should win over).
  static void UseRoots(std::vector<fs::path> first, const std::vector<fs::path>& after = {}) {
    first.push_back(fs::path(HOUNDFALL_SOURCE_DIR) / "content");
#ifdef HOUNDFALL_BUILT_CONTENT
    first.push_back(fs::path(HOUNDFALL_BUILT_CONTENT));
#endif
    first.insert(first.end(), after.begin(), after.end());
    eng::Resources::SetRoots(std::move(first));
  }

  /// The components this world's content may name: the game's own list, as the game registers
  /// them (a fixture of a folder built without the app names its folders' lists instead).
  virtual void RegisterComponents() {
#ifdef HOUNDFALL_GAME_REGISTRATION
    app::RegisterComponents();
#endif
  }

  /// Ends this world and begins another in the same run (the save manager and the bus go with it).
  void NewWorld() {
    world.reset();
    world = std::make_unique<eng::World>();
  }
  /// A copy of a shipped (or fixture) template at `at`.
  eng::GameObject* Instantiate(const std::string& templateName, eng::Vec2 at = {0, 0}) {
    eng::GameObject* o = world->Service<eng::Templates>().Instantiate(templateName, eng::Vec3(at, 0), 0);
    EXPECT_NE(o, nullptr) << templateName;
    return o;
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world->Step();
  }

  std::unique_ptr<eng::RunContext> run;
  fs::path dir;
  std::unique_ptr<eng::World> world;

 private:
  std::vector<fs::path> fixtureRoots_;
};

}  // namespace game::testing
