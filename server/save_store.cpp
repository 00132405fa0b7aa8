// SQLite behind the game server: prepared statements, one transaction per store.
#include "save_store.h"

#include <spdlog/spdlog.h>
#include <sqlite3.h>

namespace game::server {
namespace {
constexpr int kBusyMillis = 5000;  ///< How long a statement waits for a lock held by another process.

// Run on each Open: IF NOT EXISTS leaves existing tables as they are, so a column added here does
// not reach a database that already has the table. The upserts' ON CONFLICT(uid) relies on uid
// being the primary key.
constexpr const char* kSchema = R"sql(
PRAGMA journal_mode = WAL;
PRAGMA synchronous = FULL;
CREATE TABLE IF NOT EXISTS players (
  uid TEXT PRIMARY KEY,
  save_json TEXT NOT NULL,
  updated_at INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS logins (
  uid TEXT PRIMARY KEY,
  device_id TEXT NOT NULL,
  peer TEXT NOT NULL,
  platform INTEGER NOT NULL,
  logged_in_at INTEGER NOT NULL
);
)sql";

/// A prepared statement, reset after each use.
class Statement {
 public:
  // The length -1 reads the SQL up to its terminating zero. A failed prepare leaves s_ null, which
  // sqlite3_finalize accepts.
  Statement(sqlite3* db, const char* sql) { ok_ = sqlite3_prepare_v2(db, sql, -1, &s_, nullptr) == SQLITE_OK; }
  ~Statement() { sqlite3_finalize(s_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  bool ok() const { return ok_; }
  sqlite3_stmt* get() const { return s_; }
  // SQLITE_TRANSIENT makes SQLite copy the text, so `v` may die before Step. Parameters count from
  // 1, while Column counts from 0.
  void Text(int i, const std::string& v) { sqlite3_bind_text(s_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT); }
  void Int(int i, int64_t v) { sqlite3_bind_int64(s_, i, v); }
  int Step() { return sqlite3_step(s_); }
  // The byte count is asked after the text, so it measures the UTF-8 form. SQL NULL comes back as
  // an empty string.
  std::string Column(int i) const {
    auto* p = reinterpret_cast<const char*>(sqlite3_column_text(s_, i));
    return p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(s_, i))) : std::string();
  }
  // Resetting ends the statement's run, and with it a lock a finished read might still hold;
  // bindings outlive a reset, so they are cleared separately.
  void Reset() {
    sqlite3_reset(s_);
    sqlite3_clear_bindings(s_);
  }

 private:
  sqlite3_stmt* s_ = nullptr;
  bool ok_ = false;
};
}  // namespace

struct SaveStore::Impl {
  ~Impl() {
    // Statements are finalized before the connection closes: sqlite3_close refuses with
    // SQLITE_BUSY while prepared statements remain.
    statements.reset();
    if (db) sqlite3_close(db);
  }
  struct Statements {
    // Built only after the schema has run, since preparing fails on tables that do not exist.
    explicit Statements(sqlite3* db)
        : login(db, "INSERT INTO logins (uid, device_id, peer, platform, logged_in_at) VALUES (?1, ?2, ?3, ?4, ?5) "
                    "ON CONFLICT(uid) DO UPDATE SET device_id = ?2, peer = ?3, platform = ?4, logged_in_at = ?5"),
          findLogin(db, "SELECT device_id, peer, platform, logged_in_at FROM logins WHERE uid = ?1"),
          load(db, "SELECT save_json FROM players WHERE uid = ?1"),
          store(db, "INSERT INTO players (uid, save_json, updated_at) VALUES (?1, ?2, ?3) "
                    "ON CONFLICT(uid) DO UPDATE SET save_json = ?2, updated_at = ?3"),
          begin(db, "BEGIN IMMEDIATE"),
          commit(db, "COMMIT"),
          rollback(db, "ROLLBACK") {}
    bool ok() const {
      return login.ok() && findLogin.ok() && load.ok() && store.ok() && begin.ok() && commit.ok() && rollback.ok();
    }
    Statement login, findLogin, load, store, begin, commit, rollback;
  };
  // sqlite3_errmsg describes the connection's latest failure, so call this before another
  // statement runs.
  void Fail(const char* what) const { spdlog::error("database: {}: {}", what, sqlite3_errmsg(db)); }

  sqlite3* db = nullptr;
  std::unique_ptr<Statements> statements;
};

SaveStore::SaveStore() : impl_(std::make_unique<Impl>()) {}
SaveStore::~SaveStore() = default;

bool SaveStore::Open(const std::filesystem::path& file, std::string* error) {
  // A failed open usually still yields a handle, which supplies the message here and is closed by
  // ~Impl.
  if (sqlite3_open(file.string().c_str(), &impl_->db) != SQLITE_OK) {
    if (error) *error = sqlite3_errmsg(impl_->db);
    return false;
  }
  // Set ahead of the schema, so its statements wait for another process's lock too.
  sqlite3_busy_timeout(impl_->db, kBusyMillis);
  char* message = nullptr;
  if (sqlite3_exec(impl_->db, kSchema, nullptr, nullptr, &message) != SQLITE_OK) {
    if (error) *error = message ? message : "the schema could not be made";
    sqlite3_free(message);
    return false;
  }
  impl_->statements = std::make_unique<Impl::Statements>(impl_->db);
  if (!impl_->statements->ok()) {
    if (error) *error = sqlite3_errmsg(impl_->db);
    return false;
  }
  return true;
}

bool SaveStore::RecordLogin(const Login& login) {
  Statement& s = impl_->statements->login;
  s.Text(1, login.uid);
  s.Text(2, login.deviceId);
  s.Text(3, login.peer);
  s.Int(4, login.platform);
  s.Int(5, login.at);
  // An INSERT returns no rows, so success is SQLITE_DONE, not SQLITE_ROW.
  const bool ok = s.Step() == SQLITE_DONE;
  if (!ok) impl_->Fail("recording a login");
  s.Reset();
  return ok;
}

std::optional<Login> SaveStore::FindLogin(const std::string& uid) {
  Statement& s = impl_->statements->findLogin;
  s.Text(1, uid);
  std::optional<Login> out;
  if (s.Step() == SQLITE_ROW) {
    // The columns are copied out before Reset, which invalidates SQLite's pointers to them.
    out = Login{uid, s.Column(0), s.Column(1), sqlite3_column_int(s.get(), 2), sqlite3_column_int64(s.get(), 3)};
  }
  s.Reset();
  return out;
}

std::optional<std::string> SaveStore::LoadSave(const std::string& uid) {
  Statement& s = impl_->statements->load;
  s.Text(1, uid);
  std::optional<std::string> out;
  // One step is enough, as uid is unique: a row is the save, SQLITE_DONE means the uid has none,
  // and anything else is logged.
  const int rc = s.Step();
  if (rc == SQLITE_ROW)
    out = s.Column(0);
  else if (rc != SQLITE_DONE)
    impl_->Fail("loading a save");
  s.Reset();
  return out;
}

bool SaveStore::StoreSave(const std::string& uid, const std::string& saveJson, int64_t at) {
  Impl::Statements& st = *impl_->statements;
  // BEGIN IMMEDIATE takes the write lock at once, so waiting for another writer happens here,
  // before any data is written.
  if (st.begin.Step() != SQLITE_DONE) {
    impl_->Fail("beginning a store");
    st.begin.Reset();
    return false;
  }
  st.begin.Reset();
  st.store.Text(1, uid);
  st.store.Text(2, saveJson);
  st.store.Int(3, at);
  bool ok = st.store.Step() == SQLITE_DONE;
  st.store.Reset();
  if (ok) {
    ok = st.commit.Step() == SQLITE_DONE;
    st.commit.Reset();
  }
  if (!ok) {
    impl_->Fail("storing a save");
    // Without this a failed write or commit would leave the transaction open, and the next BEGIN
    // would fail. If SQLite has already rolled back by itself, this step merely errors and its
    // result is ignored.
    st.rollback.Step();
    st.rollback.Reset();
  }
  return ok;
}

}  // namespace game::server
