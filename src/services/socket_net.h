// The server link of the online mode: one request at a time to the game server, each over a
// fresh TCP connection, made and read on a worker thread without ever holding up a frame.
//
//   auto request = SocketNet::GetInstance().SendMessage(json, [](const std::string& reply) { … });
//   co_await eng::Until([&request] { return request->ended(); });
//
// (In a routine, capture the request by reference or as a plain pointer: GCC 12 destroys the
// closure of a co_await expression twice, which would release a captured shared_ptr twice.)
//
// The reply handler runs on the main thread, when the link is polled (every frame, before the
// components' updates), and only then does the request's status become Over; callers therefore
// see the data in place as soon as they see the status.
#pragma once

#include "engine/core/world.h"
#include "services/send_status.h"

#include <atomic>
#include <functional>
#include <memory>
#include <string>

namespace game {

/// One request, shared between its caller and the link.
class NetRequest {
 public:
  SendStatus status() const { return status_.load(); }
  bool ended() const { return status() != SendStatus::Start; }
  /// The deciphered reply, once Over.
  const std::string& reply() const { return reply_; }

 private:
  friend class SocketNet;
  std::atomic<SendStatus> status_{SendStatus::Start};
  std::string reply_;
  unsigned long long serial_ = 0;
};

/// The network probe's answer, set from the worker thread.
class NetProbe {
 public:
  enum class State { Pending, Reachable, Unreachable };
  State state() const { return state_.load(); }
  bool done() const { return state() != State::Pending; }

 private:
  friend class SocketNet;
  std::atomic<State> state_{State::Pending};
};

class SocketNet final : public eng::WorldService {
 public:
  using ReplyHandler = std::function<void(const std::string& reply)>;
  static constexpr double kConnectSeconds = 10;  ///< Longest wait for the server's connection.
  static constexpr double kProbeSeconds = 5;     ///< Longest wait for the probe host's connection.
  /// Longest wait for a whole reply once connected: the longest of the callers' time-outs, so a
  /// request nobody waits for (the configuration refresh) cannot hold the link for ever.
  static constexpr double kReplySeconds = 45;
  static constexpr const char* kDevicePreference = "deviceId";

  explicit SocketNet(eng::World& world);
  ~SocketNet() override;

  /// The link of the current world (throws std::logic_error when there is no world).
  static SocketNet& GetInstance();

  /// Sends one request whose JSON text is `json`. When another is in progress it waits in line
  /// and starts once that one has ended. `onReply` runs on the main thread with the reply text;
  /// if it throws, the request ends as DisConnect. Never blocks.
  std::shared_ptr<const NetRequest> SendMessage(std::string json, ReplyHandler onReply = {});
  /// Start while a request is in progress or waiting, else the status of the last one to end;
  /// NoNet before the first.
  SendStatus sendStatus() const { return status_.load(); }
  /// A caller's time-out: ends `request` as DisConnect and closes its connection. A reply that
  /// comes later is dropped.
  void Abandon(const std::shared_ptr<const NetRequest>& request);
  /// Closes the connection in progress, whose request ends as DisConnect (the start menu's quit).
  void Closed();
  /// Hands what the worker finished to the main thread: reply handlers, then statuses, then the
  /// next request in line. Runs at the start of every frame; tests and tools may call it too.
  void Poll();

  /// The network probe: a TCP connection to the probe host and port of the settings, opened and
  /// closed on the worker thread. An empty probe host counts as reachable.
  std::shared_ptr<const NetProbe> IsConnectInternet();

  /// The device's identifier, the "uid" and "deviceId" of the requests: made once and kept in
  /// the preferences. Only a short hash of it is logged.
  static std::string GetMacAddress();
  /// The platform number the login sends for the platform setting.
  static int PlatformNumber();

 private:
  struct Pending;
  struct Impl;
  void Begin(Pending pending);
  void End(const std::shared_ptr<NetRequest>& request, SendStatus status);
  void StartNext();

  eng::World& world_;
  std::unique_ptr<Impl> impl_;
  std::atomic<SendStatus> status_{SendStatus::NoNet};
  int phaseId_ = -1;
};

}  // namespace game
