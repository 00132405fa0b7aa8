// Achievement ranges, sign-in and reports; the desktop's service only logs.
#include "services/game_center_manager.h"

#include "engine/core/log.h"
#include "services/game_settings.h"
#include "services/memery_manager.h"

#include <climits>

namespace game {
namespace {
using A = GameCenterManager::Achievement;

/// Which counter of the save an achievement watches.
enum class Counter { Kills, PerfectPasses, Boxes, Answers };

// One row ties an achievement to the save counter that unlocks it. Both bounds are inclusive, and
// INT_MAX as `high` means there is no upper limit.
struct Rule {
  A id;
  const char* idText;
  const char* name;  ///< Also its description.
  Counter counter;
  int low, high;  ///< Reported while the counter lies in [low, high].
};

// Rows must stand in the order of the Achievement enum: IdOf uses the enum value as an index here,
// and OnUpdate pairs row i with m_Achievements[i]. A new achievement needs its enumerator and its
// row at the same position. Ranges of one counter do not overlap, so 120 kills match the second
// row alone.
constexpr Rule kRules[GameCenterManager::kAchievementCount] = {
    {A::ACH_Kill_50_ZOMBIES, "ACH_Kill_50_ZOMBIES", "Kill 50 zombies", Counter::Kills, 50, 99},
    {A::ACH_Kill_100_ZOMBIES, "ACH_Kill_100_ZOMBIES", "Kill 100 zombies", Counter::Kills, 100, 499},
    {A::ACH_Kill_500_ZOMBIES, "ACH_Kill_500_ZOMBIES", "Kill 500 zombies", Counter::Kills, 500, INT_MAX},
    {A::ACH_PERFECT_1_PASS, "ACH_PERFECT_1_PASS", "Perfect through the 1 pass", Counter::PerfectPasses, 1, 2},
    {A::ACH_PERFECT_3_PASS, "ACH_PERFECT_3_PASS", "Perfect through the 3 pass", Counter::PerfectPasses, 3, 7},
    {A::ACH_PERFECT_8_PASS, "ACH_PERFECT_8_PASS", "Perfect through the 8 pass", Counter::PerfectPasses, 8, INT_MAX},
    {A::ACH_PICKUP_10_BOXES, "ACH_PICKUP_10_BOXES", "Pick up 10 boxes", Counter::Boxes, 10, 49},
    {A::ACH_PICKUP_50_BOXES, "ACH_PICKUP_50_BOXES", "Pick up 50 boxes", Counter::Boxes, 50, 99},
    {A::ACH_PICKUP_100_BOXES, "ACH_PICKUP_100_BOXES", "Pick up 100 boxes", Counter::Boxes, 100, INT_MAX},
    {A::ACH_GUESS_5_QUESTION, "ACH_GUESS_5_QUESTION", "Answer the correct 5 questions", Counter::Answers, 5, 9},
    {A::ACH_GUESS_10_QUESTION, "ACH_GUESS_10_QUESTION", "Answer the correct 10 questions", Counter::Answers, 10, 19},
    {A::ACH_GUESS_20_QUESTION, "ACH_GUESS_20_QUESTION", "Answer the correct 20 questions", Counter::Answers, 20, INT_MAX},
};

int Read(const MemeryData& d, Counter c) {
  switch (c) {
    case Counter::Kills: return d.killNum;
    case Counter::PerfectPasses: return d.perfectPassNum;
    case Counter::Boxes: return d.pickupBoxNum;
    case Counter::Answers: return d.guessQaNum;
  }
  // Reached only by a value outside the four enumerators; 0 lies below every `low` in the table,
  // so it would unlock nothing.
  return 0;
}

void LogResult(const char* what, bool success) { eng::log::Info("*** {}: success = {}", what, success); }
}  // namespace

// The callback runs before this returns, so with this service HandleAuthenticated(false) has
// already finished when OpenGameCenter ends. An empty callback is accepted.
void LoggingAchievementService::Authenticate(Result done) {
  eng::log::Info("achievements: no platform service here; sign-in fails");
  if (done) done(false);
}
// Answers with an empty list at once, so a caller that loops over the ids does nothing.
void LoggingAchievementService::LoadAchievements(std::function<void(const std::vector<std::string>&)> done) {
  if (done) done({});
}
void LoggingAchievementService::ReportProgress(const std::string& achievementId, double progress, Result done) {
  eng::log::Info("achievements: would report {} at {}%", achievementId, progress);
  if (done) done(false);
}
void LoggingAchievementService::ReportScore(const std::string& leaderboardId, long score, Result done) {
  eng::log::Info("achievements: would report score {} to {}", score, leaderboardId);
  if (done) done(false);
}
void LoggingAchievementService::ShowAchievementsUI() { eng::log::Info("achievements: no view on this machine"); }
void LoggingAchievementService::ShowLeaderboardUI() { eng::log::Info("achievements: no leaderboard on this machine"); }

// The argument must be a real achievement; Count would index one past the last row.
const char* GameCenterManager::IdOf(Achievement a) { return kRules[static_cast<size_t>(a)].idText; }

// Fills the list row for row from kRules, which is what lets OnUpdate use one index for both. The
// name is passed twice because it also serves as the description.
GameCenterManager::GameCenterManager() : service_(std::make_unique<LoggingAchievementService>()) {
  for (const Rule& r : kRules) m_Achievements.emplace_back(r.id, r.name, r.name);
}

void GameCenterManager::Describe(eng::Type<GameCenterManager>& type) {
  type.Base<GamePause>().Action("ShowAchievements", &GameCenterManager::ShowAchievements);
}

bool GameCenterManager::IsIos() { return GameSettings::Current().platform == "ios"; }

void GameCenterManager::OnStart() { OpenGameCenter(); }

void GameCenterManager::OpenGameCenter() {
  if (!IsIos()) return;
  // A service may answer long after this call, when the manager may be gone. The callback
  // therefore holds a Ref and tests it, instead of capturing a bare `this`.
  eng::Ref<GameCenterManager> self(this);
  service_->Authenticate([self](bool success) {
    if (self) self->HandleAuthenticated(success);
  });
}

void GameCenterManager::HandleAuthenticated(bool success) {
  // Stored for failure as well as success: a later failed sign-in clears the flag, and OnUpdate
  // then stops watching the counters.
  GameCenterState = success;
  // Only the flag: the player's name and ids are personal data and stay out of the log.
  eng::log::Info("*** HandleAuthenticated: success = {}", success);
  if (!success) return;
  service_->LoadAchievements([](const std::vector<std::string>& ids) {
    for (const std::string& id : ids) eng::log::Info("* achievement = {}", id);
  });
}

void GameCenterManager::UnlockAchievement(Achievement_t& achievement) {
  eng::log::Info("上传成就");
  // Set before the report goes out, and the callback only logs. OnUpdate skips the entry from the
  // next frame on, whatever the service answers, so one unlock does not send a report every frame.
  // The flag starts false in a new manager.
  achievement.m_bAchieved = true;
  const char* id = IdOf(achievement.m_eAchievementID);
  eng::log::Info("成就id== {}", id);
  if (service_->Authenticated())
    service_->ReportProgress(id, kUnlockedProgress, [](bool ok) { LogResult("HandleProgressReported", ok); });
}

void GameCenterManager::ReportProgress(const std::string& achievementId, double progress) {
  if (service_->Authenticated())
    service_->ReportProgress(achievementId, progress, [](bool ok) { LogResult("HandleProgressReported", ok); });
}

void GameCenterManager::ShowAchievements() {
  // Starts a sign-in when none has succeeded. The view opens in this same call only if the service
  // is authenticated by the next line; with one that answers later, this call just begins the
  // sign-in and a further call opens the view.
  if (!GameCenterState) OpenGameCenter();
  if (IsIos() && service_->Authenticated()) service_->ShowAchievementsUI();
}

void GameCenterManager::ReportScore(const std::string& leaderboardId, long score) {
  if (service_->Authenticated())
    service_->ReportScore(leaderboardId, score, [](bool ok) { LogResult("HandleScoreReported", ok); });
}

void GameCenterManager::ShowLeaderboard() {
  if (service_->Authenticated()) service_->ShowLeaderboardUI();
}

void GameCenterManager::OnUpdate() {
  // Both tests come before the save lookup, so other platforms and signed-out players pay almost
  // nothing per frame.
  if (!IsIos() || !GameCenterState) return;
  auto* saves = world().FindService<MemeryManager>();
  // FindService may give null while no save manager exists; the check is simply repeated on the
  // next frame.
  if (!saves) return;
  for (size_t i = 0; i < m_Achievements.size(); ++i) {
    Achievement_t& a = m_Achievements[i];
    if (a.m_bAchieved) continue;
    const int value = Read(saves->memeryData, kRules[i].counter);
    // With 99 kills the first row matches; at 100 it no longer does and the second row takes over.
    if (value >= kRules[i].low && value <= kRules[i].high) UnlockAchievement(a);
  }
}

}  // namespace game
