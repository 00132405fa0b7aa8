// The achievements watch and the channel bridge: which achievement a save's counters report, at
// what progress, on which platform, and that the sign-in logs only its flag.
#include "engine/core/game_object.h"
#include "services/game_center_manager.h"
#include "services/mavik_obj.h"
#include "services/memery_manager.h"
#include "services_fixture.h"

#include <utility>
#include <vector>

namespace game::testing {
namespace {
using A = GameCenterManager::Achievement;

/// A platform service that signs in and records every report.
class RecordingService final : public IAchievementService {
 public:
  explicit RecordingService(std::vector<std::pair<std::string, double>>& reports) : reports_(reports) {}
  void Authenticate(Result done) override {
    signedIn_ = true;
    done(true);
  }
  bool Authenticated() const override { return signedIn_; }
  void LoadAchievements(std::function<void(const std::vector<std::string>&)> done) override { done({}); }
  void ReportProgress(const std::string& id, double progress, Result done) override {
    reports_.emplace_back(id, progress);
    done(true);
  }
  void ReportScore(const std::string&, long, Result) override {}
  void ShowAchievementsUI() override { ++views; }
  void ShowLeaderboardUI() override {}
  int views = 0;

 private:
  std::vector<std::pair<std::string, double>>& reports_;
  bool signedIn_ = false;
};

class PlatformServicesTest : public ServicesTest {
 protected:
  /// Reports after a few frames of a manager watching a save with these counters.
  std::vector<std::pair<std::string, double>> Watch(const std::string& platform, int kills, int perfect, int boxes,
                                                    int answers) {
    GameSettings::Current().platform = platform;
    MemeryData& d = MemeryManager::Instance().memeryData;
    d.killNum = kills;
    d.perfectPassNum = perfect;
    d.pickupBoxNum = boxes;
    d.guessQaNum = answers;
    std::vector<std::pair<std::string, double>> reports;
    auto* manager = world->CreateObject("GameCenter")->AddComponent<GameCenterManager>();
    manager->SetService(std::make_unique<RecordingService>(reports));
    for (int i = 0; i < 3; ++i) world->Step();
    return reports;
  }
};

TEST_F(PlatformServicesTest, EachCounterReportsOnlyTheAchievementWhoseRangeHoldsIt) {
  using Reports = std::vector<std::pair<std::string, double>>;
  const struct {
    int kills, perfect, boxes, answers;
    Reports expected;
  } cases[] = {
      {120, 0, 0, 0, {{"ACH_Kill_100_ZOMBIES", 100.0}}},
      {15, 0, 0, 0, {}},  // 50 means 50
      {49, 0, 9, 4, {}},
      {50, 0, 0, 0, {{"ACH_Kill_50_ZOMBIES", 100.0}}},
      {99, 0, 0, 0, {{"ACH_Kill_50_ZOMBIES", 100.0}}},
      {500, 8, 100, 20,
       {{"ACH_Kill_500_ZOMBIES", 100.0}, {"ACH_PERFECT_8_PASS", 100.0}, {"ACH_PICKUP_100_BOXES", 100.0},
        {"ACH_GUESS_20_QUESTION", 100.0}}},
      {0, 1, 10, 5, {{"ACH_PERFECT_1_PASS", 100.0}, {"ACH_PICKUP_10_BOXES", 100.0}, {"ACH_GUESS_5_QUESTION", 100.0}}},
      {0, 3, 50, 10, {{"ACH_PERFECT_3_PASS", 100.0}, {"ACH_PICKUP_50_BOXES", 100.0}, {"ACH_GUESS_10_QUESTION", 100.0}}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Watch("ios", c.kills, c.perfect, c.boxes, c.answers), c.expected) << c.kills << " kills";
    world.reset();  // the old world goes first, so the new one is current
    world = std::make_unique<eng::World>();
  }
}

TEST_F(PlatformServicesTest, OffIosNothingSignsInNorReports) {
  for (const char* platform : {"desktop", "android"}) {
    EXPECT_TRUE(Watch(platform, 120, 8, 100, 20).empty()) << platform;
    world.reset();  // the old world goes first, so the new one is current
    world = std::make_unique<eng::World>();
  }
}

TEST_F(PlatformServicesTest, TheSignInLogsOnlyItsFlagAndTheDesktopServiceOnlyLogs) {
  eng::log::Capture log;
  GameSettings::Current().platform = "ios";
  auto* manager = world->CreateObject("GameCenter")->AddComponent<GameCenterManager>();
  world->Step();  // the desktop's logging service: the sign-in fails
  EXPECT_FALSE(manager->GameCenterState);
  EXPECT_TRUE(log.Contains("*** HandleAuthenticated: success = false"));
  manager->HandleAuthenticated(true);
  EXPECT_TRUE(log.Contains("*** HandleAuthenticated: success = true"));
  EXPECT_FALSE(log.Contains("Username"));
  EXPECT_FALSE(log.Contains("User ID"));

  auto* bridge = world->CreateObject("Mavik")->AddComponent<MavikObj>();
  world->Step();
  bridge->showInterAd(MavikObj::kPausePlacement);
  bridge->setDups(4);
  EXPECT_TRUE(log.Contains("CallJava.initGm"));
  EXPECT_TRUE(log.Contains("CallJava.showInterAd(pause)"));
  EXPECT_TRUE(log.Contains("CallJava.setDups(4)"));
  EXPECT_EQ(MavikObj::Existing(), bridge);
}

}  // namespace
}  // namespace game::testing
