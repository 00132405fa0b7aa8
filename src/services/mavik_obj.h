// The bridge to the Android publishing channel's service: starts it, asks for interstitial
// adverts at the pause and game-over layers, and reports the main mission after each level exit.
// Without that service (the desktop) the bridge only logs.
#pragma once

#include "services/singleton.h"

#include <memory>
#include <string>

namespace game {

/// Static calls into the channel's bridge class "CallJava".
class IChannelBridge {
 public:
  virtual ~IChannelBridge() = default;
  virtual void CallStatic(const std::string& method, const std::string& argument) = 0;
};

/// The bridge of a machine without the channel: every call is logged.
class LoggingChannelBridge final : public IChannelBridge {
 public:
  void CallStatic(const std::string& method, const std::string& argument) override;
};

/// Instance() keeps the first one made and is never empty while a world runs; Existing() is
/// empty until one is made (see Singleton).
class MavikObj final : public Singleton<MavikObj> {
 public:
  static constexpr const char* kBridgeClass = "CallJava";
  static constexpr const char* kPausePlacement = "pause";
  static constexpr const char* kDieOverPlacement = "DieOver";

  MavikObj();
  static void Describe(eng::Type<MavikObj>& type);

  /// Replaces the bridge (a platform port; tests). The default only logs.
  void SetBridge(std::unique_ptr<IChannelBridge> bridge) { bridge_ = std::move(bridge); }

  void setDups(int level);
  void showInterAd(const std::string& interId);
  /// Does nothing: the channel offers no video adverts.
  void showVideoAd(const std::string& videoId);

 protected:
  void OnStart() override;

 private:
  std::unique_ptr<IChannelBridge> bridge_;
};

}  // namespace game
