// The bridge to the phone platform's achievements service: on iOS it signs the player in, watches
// four counters of the save every frame and reports an achievement once its counter is in range,
// and opens the achievements view for the start menu. Elsewhere it does nothing; the desktop's
// service only logs.
#pragma once

#include "services/singleton.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game {

/// The platform's achievements service. Results come back through the callbacks.
class IAchievementService {
 public:
  using Result = std::function<void(bool success)>;
  virtual ~IAchievementService() = default;
  virtual void Authenticate(Result done) = 0;
  virtual bool Authenticated() const = 0;
  virtual void LoadAchievements(std::function<void(const std::vector<std::string>& ids)> done) = 0;
  virtual void ReportProgress(const std::string& achievementId, double progress, Result done) = 0;
  virtual void ReportScore(const std::string& leaderboardId, long score, Result done) = 0;
  virtual void ShowAchievementsUI() = 0;
  virtual void ShowLeaderboardUI() = 0;
};

/// The service of a machine without one: every call is logged and fails.
class LoggingAchievementService final : public IAchievementService {
 public:
  void Authenticate(Result done) override;
  bool Authenticated() const override { return false; }
  void LoadAchievements(std::function<void(const std::vector<std::string>&)> done) override;
  void ReportProgress(const std::string& achievementId, double progress, Result done) override;
  void ReportScore(const std::string& leaderboardId, long score, Result done) override;
  void ShowAchievementsUI() override;
  void ShowLeaderboardUI() override;
};

/// Instance() keeps the first one made and is never empty while a world runs; Existing() is
/// empty until one is made (see Singleton).
class GameCenterManager final : public Singleton<GameCenterManager> {
 public:
  enum class Achievement {
    ACH_Kill_50_ZOMBIES,
    ACH_Kill_100_ZOMBIES,
    ACH_Kill_500_ZOMBIES,
    ACH_PERFECT_1_PASS,
    ACH_PERFECT_3_PASS,
    ACH_PERFECT_8_PASS,
    ACH_PICKUP_10_BOXES,
    ACH_PICKUP_50_BOXES,
    ACH_PICKUP_100_BOXES,
    ACH_GUESS_5_QUESTION,
    ACH_GUESS_10_QUESTION,
    ACH_GUESS_20_QUESTION,
    Count
  };
  static constexpr size_t kAchievementCount = static_cast<size_t>(Achievement::Count);
  static constexpr double kUnlockedProgress = 100.0;  ///< Per cent: an unlock is a whole achievement.

  struct Achievement_t {
    Achievement_t(Achievement id, std::string name, std::string description)
        : m_eAchievementID(id), m_strName(std::move(name)), m_strDescription(std::move(description)) {}
    Achievement m_eAchievementID;
    std::string m_strName;
    std::string m_strDescription;
    bool m_bAchieved = false;
  };

  /// The identifier sent to the service: the member's name ("ACH_Kill_50_ZOMBIES").
  static const char* IdOf(Achievement a);

  GameCenterManager();
  static void Describe(eng::Type<GameCenterManager>& type);

  /// Replaces the platform service (a platform port; tests). The default only logs.
  void SetService(std::unique_ptr<IAchievementService> service) { service_ = std::move(service); }

  void OpenGameCenter();
  void HandleAuthenticated(bool success);
  void UnlockAchievement(Achievement_t& achievement);
  void ReportProgress(const std::string& achievementId, double progress);
  void ShowAchievements();
  void ReportScore(const std::string& leaderboardId, long score);
  void ShowLeaderboard();

  std::vector<Achievement_t> m_Achievements;
  bool GameCenterState = false;  ///< The local player is signed in.

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  static bool IsIos();
  std::unique_ptr<IAchievementService> service_;
};

}  // namespace game
