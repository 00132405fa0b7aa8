// The online start scene "Start_NetSence": probes the network, logs the device in at the game
// server (which answers with the player's save), then loads the next scene behind a bar. Without
// a network, or after a few failed logins in a row, the no-network pop-up asks the player when
// to try again; every retry that fails brings it back.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/render/picture.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/base_net.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace game {

class NetProbe;
class NetRequest;

class StartNetSence final : public BaseNet {
 public:
  /// Seconds a login may take, of game time and of real time both (see IsConnectOver).
  static constexpr float kMaxSendTimeOut = 45;
  static constexpr float kBackgroundRise = 60;       ///< Canvas units the background drifts up.
  static constexpr double kBackgroundSeconds = 4;    ///< Game seconds of that drift.
  static constexpr double kLoginDelaySeconds = 1;    ///< From start to the first login.
  /// Real seconds between a failed login and the next, so a server that refuses connections is
  /// not asked sixty times a second.
  static constexpr double kRetryPauseSeconds = 1;
  /// Failed logins in a row (the server unreachable or failing) before the pop-up asks the player.
  static constexpr int kLoginAttempts = 3;
  static constexpr float kFullLoadProgress = 0.8f;   ///< From here on the bar runs to 100.
  static constexpr int kFullPercent = 100;

  static void Describe(eng::Type<StartNetSence>& type);

  void LoginGame();
  /// The login reply (main thread): status 0 replaces the save data with the reply's, 1 (a new
  /// player) keeps the local save; both are taken (true). Any other status is a failed login
  /// (false), which is retried: without a recorded login the server refuses every store. Throws
  /// when the reply is not JSON or its save does not read.
  bool LoginGameOver(const std::string& param);
  /// The login wait's condition; a time-out abandons the request. The time-out needs
  /// maxSendTimeOut of game time (none passes while the game is paused) and as much real time,
  /// which is what the network takes: frames run back to back without a window, where 45 game
  /// seconds may pass in one real second.
  bool IsConnectOver();
  /// The save manager holds data (it always does once made).
  bool IsGetMemeryData();
  void LoadLoginOverCall();
  void StartLoadSence();
  void SetLoadingPercentage(float percent);
  int shownPercent() const { return shown_; }
  /// The network probe of the start; null before it.
  const std::shared_ptr<const NetProbe>& probe() const { return probe_; }

  std::vector<eng::PicturePath> sps;
  eng::Ref<eng::ui::Image> loadBg;
  eng::Ref<eng::ui::Text> percentText;
  eng::Ref<eng::ui::Image> percentBar;
  std::string sceneName = "StartSence";
  std::string language;
  float maxSendTime = 0;  ///< Game time of the last login, s.
  float maxSendTimeOut = kMaxSendTimeOut;
  float checkDataTime = 0;

 protected:
  void OnStart() override;

 private:
  void SetText(int moment);
  void SendLogin();
  /// The no-network pop-up with `tip`, whose button logs in again.
  void ShowRetry(const std::string& tip);
  eng::Routine Begin();
  eng::Routine LoginWait();
  eng::Routine DataCheck();
  eng::Routine Loading();

  std::shared_ptr<const NetProbe> probe_;
  std::shared_ptr<const NetRequest> login_;
  bool loginTaken_ = false;  ///< The last login's reply was taken (LoginGameOver).
  std::chrono::steady_clock::time_point loginSentAt_{};
  eng::RoutineHandle wait_;
  int shown_ = 0;
};

}  // namespace game
