// A tiny real world for service tests: the shipped tables and settings, the test templates, and
// a data folder of the test's own.
#pragma once

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/preferences.h"
#include "services/game_settings.h"
#include "services/registrations.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

namespace game::testing {
namespace fs = std::filesystem;

class ServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterServiceComponents();
    dir = fs::temp_directory_path() / ("houndfall-services-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    eng::DataFolder::Set(dir);
    eng::Preferences::Reload();
    eng::Resources::SetRoots({fs::path(HOUNDFALL_TEST_DATA) / "fixture", fs::path(HOUNDFALL_SOURCE_DIR) / "content",
                              fs::path(HOUNDFALL_BUILT_CONTENT)});
    GameSettings::Current() = GameSettings{};
    ASSERT_TRUE(GameSettings::Load());
    world = std::make_unique<eng::World>();
  }
  void TearDown() override {
    world.reset();
    fs::remove_all(dir);
  }
  static std::string Read(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static void Write(const fs::path& p, const std::string& text) { std::ofstream(p) << text; }

  fs::path dir;
  std::unique_ptr<eng::World> world;
};

}  // namespace game::testing
