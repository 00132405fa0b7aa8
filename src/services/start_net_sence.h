// The online start scene "Start_NetSence": probes the network, logs the device in at the game
// server (which answers with the player's save), then loads the next scene behind a bar.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/render/picture.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/base_net.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class NetRequest;

class StartNetSence final : public BaseNet {
 public:
  static constexpr float kMaxSendTimeOut = 45;       ///< Game seconds a login may take.
  static constexpr float kBackgroundRise = 60;       ///< Canvas units the background drifts up.
  static constexpr double kBackgroundSeconds = 4;    ///< Game seconds of that drift.
  static constexpr double kLoginDelaySeconds = 1;    ///< From start to the first login.
  /// Real seconds between a failed login and the next, so a server that refuses connections is
  /// not asked sixty times a second.
  static constexpr double kRetryPauseSeconds = 1;
  static constexpr float kFullLoadProgress = 0.8f;   ///< From here on the bar runs to 100.
  static constexpr int kFullPercent = 100;

  static void Describe(eng::Type<StartNetSence>& type);

  void LoginGame();
  /// The login reply (main thread): status 0 replaces the save data with the reply's.
  void LoginGameOver(const std::string& param);
  /// The login wait's condition; a time-out abandons the request.
  bool IsConnectOver();
  /// The save manager holds data (it always does once made).
  bool IsGetMemeryData();
  void LoadLoginOverCall();
  void StartLoadSence();
  void SetLoadingPercentage(float percent);
  int shownPercent() const { return shown_; }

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
  eng::Routine Begin();
  eng::Routine LoginWait();
  eng::Routine DataCheck();
  eng::Routine Loading();

  std::shared_ptr<const NetRequest> login_;
  eng::RoutineHandle wait_;
  int shown_ = 0;
};

}  // namespace game
