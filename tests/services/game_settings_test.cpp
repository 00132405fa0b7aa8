// The settings: the shipped file, the data folder's overrides and a file named at start-up, in
// that order, with every value checked and none ever logged.
#include "services_fixture.h"

namespace game::testing {
namespace {

class GameSettingsTest : public ServicesTest {
 protected:
  /// Loads again from the shipped defaults with `own` as the data folder's settings.json and
  /// `extra` as the file named at start-up (each left out when empty).
  bool LoadWith(const std::string& own, const std::string& extra) {
    fs::create_directories(dir);
    fs::remove(dir / GameSettings::kOverrideFile);
    if (!own.empty()) Write(dir / GameSettings::kOverrideFile, own);
    fs::path extraFile;
    if (!extra.empty()) {
      extraFile = dir / "extra.json";
      Write(extraFile, extra);
    }
    GameSettings::Current() = GameSettings{};
    return GameSettings::Load(extraFile);
  }
};

TEST_F(GameSettingsTest, TheShippedSettingsStayOfflineOnTheLoopback) {
  ASSERT_TRUE(LoadWith("", ""));
  const GameSettings& s = GameSettings::Current();
  EXPECT_FALSE(s.isNet);
  EXPECT_EQ(s.serverHost, "127.0.0.1");
  EXPECT_EQ(s.probeHost, "127.0.0.1");
  EXPECT_EQ(s.serverPort, 1314);
  EXPECT_EQ(s.probePort, 1314);
}

TEST_F(GameSettingsTest, AFileNamedAtStartUpOverridesTheDataFoldersAndItsValuesAreChecked) {
  const struct {
    const char* what;
    std::string own, extra;
    bool ok;
    int serverPort;  ///< What the port reads afterwards (what could be read is kept).
    const char* problem;  ///< Part of the logged error; empty when none.
  } cases[] = {
      {"the named file last", R"({"serverPort": 2000})", R"({"isNet": true, "serverPort": 40001, "probePort": 40001})",
       true, 40001, ""},
      {"the data folder's alone", R"({"serverPort": 2000})", "", true, 2000, ""},
      {"a port above 65535", "", R"({"isNet": true, "serverPort": 70000})", false, 70000, "\"serverPort\" must be a port"},
      {"port 0", "", R"({"isNet": true, "serverPort": 0})", false, 0, "\"serverPort\" must be a port"},
      {"a negative probe port", "", R"({"probePort": -1})", false, 1314, "\"probePort\" must be a port"},
      {"a port as text", "", R"({"serverPort": "1314"})", false, 1314, "wrong kind of value"},
      {"a host with a space", "", R"({"isNet": true, "serverHost": "127.0.0.1 evil"})", false, 1314,
       "\"serverHost\" must be a host"},
      {"an empty host online", "", R"({"isNet": true, "serverHost": ""})", false, 1314, "\"serverHost\" must be a host"},
      {"an empty host offline", "", R"({"serverHost": "", "serverPort": 0})", true, 0, ""},
      {"no probe: its port is not used", "", R"({"probeHost": "", "probePort": 0})", true, 1314, ""},
      {"an unknown member", "", R"({"serverPrt": 1})", false, 1314, "unknown setting \"serverPrt\""},
      {"not JSON", "", "port 1", false, 1314, "not JSON"},
  };
  for (const auto& c : cases) {
    eng::log::Capture log;
    EXPECT_EQ(LoadWith(c.own, c.extra), c.ok) << c.what;
    EXPECT_EQ(GameSettings::Current().serverPort, c.serverPort) << c.what;
    if (*c.problem) {
      EXPECT_TRUE(log.Contains(c.problem)) << c.what << ": " << log.errors;
    } else {
      EXPECT_EQ(log.errors, "") << c.what;
    }
    // A value is never logged, only the member's name.
    EXPECT_EQ(log.lines.find("70000"), std::string::npos) << c.what;
    EXPECT_EQ(log.lines.find("evil"), std::string::npos) << c.what;
  }
}

TEST_F(GameSettingsTest, ANamedFileThatCannotBeReadFailsTheLoad) {
  eng::log::Capture log;
  GameSettings::Current() = GameSettings{};
  EXPECT_FALSE(GameSettings::Load(dir / "no such settings.json"));
  EXPECT_TRUE(log.Contains("cannot be read"));
  EXPECT_EQ(GameSettings::Current().serverPort, 1314);  // the shipped value stays
}

}  // namespace
}  // namespace game::testing
