// A tiny real world for service tests: the shared test world with the services' test templates
// first among the roots.
#pragma once

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/preferences.h"
#include "services/game_settings.h"
#include "services/registrations.h"
#include "test_world.h"

#include <fstream>
#include <sstream>
#include <string>

namespace game::testing {

class ServicesTest : public TestWorld {
 protected:
  ServicesTest() : TestWorld({fs::path(HOUNDFALL_TEST_DATA) / "fixture"}) {}

  static std::string Read(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static void Write(const fs::path& p, const std::string& text) { std::ofstream(p) << text; }
};

}  // namespace game::testing
