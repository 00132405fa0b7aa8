// The game server's database: one saved game and one latest login per uid, in SQLite (WAL,
// synchronous FULL), so an answered store survives the server being killed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace game::server {

struct Login {
  std::string uid;
  std::string deviceId;
  std::string peer;  ///< The peer's IP address at login.
  int platform = 0;
  int64_t at = 0;    ///< Seconds since the epoch.
};

class SaveStore {
 public:
  SaveStore();
  ~SaveStore();
  SaveStore(const SaveStore&) = delete;
  SaveStore& operator=(const SaveStore&) = delete;

  /// Opens (creating) the database and its tables. False, with the reason, when it cannot.
  bool Open(const std::filesystem::path& file, std::string* error);

  /// Keeps `login` as its uid's latest login.
  bool RecordLogin(const Login& login);
  std::optional<Login> FindLogin(const std::string& uid);
  /// The save's JSON text; none when the uid has none (or on a database error, logged).
  std::optional<std::string> LoadSave(const std::string& uid);
  /// Replaces the uid's save in one transaction; true once it is committed.
  bool StoreSave(const std::string& uid, const std::string& saveJson, int64_t at);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace game::server
