// The game server of the online mode: logins, stores, loads and new games of the players' saves
// over the game's frames, on one thread, with the saves in SQLite.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace game::server {

struct ServerOptions {
  static constexpr int kDefaultIdleSeconds = 10;
  static constexpr int kDefaultLoginSeconds = 24 * 60 * 60;

  std::string bindAddress = "127.0.0.1";  ///< Loopback by default, so nothing is offered off the machine.
  int port = 1314;                        ///< 0: any free port (tests).
  std::filesystem::path database;
  std::filesystem::path contentRoot;  ///< Holds config/, the tables of a new game and of the refresh.
  std::string key;                    ///< The cipher key; never logged.
  /// A connection that has not delivered its whole request by then is dropped, s.
  double idleSeconds = kDefaultIdleSeconds;
  /// How long a login lets its device store and its peer load or reset, s.
  int64_t loginSeconds = kDefaultLoginSeconds;
  /// Seconds since the epoch; replaceable so tests can move time.
  std::function<int64_t()> now;
};

class GameServer {
 public:
  explicit GameServer(ServerOptions options);
  ~GameServer();
  GameServer(const GameServer&) = delete;
  GameServer& operator=(const GameServer&) = delete;

  /// Reads the tables, opens the database and listens. False, with the reason, when it cannot.
  bool Start(std::string* error);
  /// The port listened on (after Start).
  int port() const;
  /// Serves until Stop (on this thread).
  void Run();
  /// Serves on a thread of its own until Stop or destruction.
  void RunInBackground();
  /// Stops serving; safe from any thread and from a signal handler's callback.
  void Stop();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace game::server
