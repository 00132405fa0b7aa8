// The game server over raw frames: the four requests and the configuration, who may store, load
// and reset, refused frames and silent peers, and stores surviving a kill -9.
#include "frame_client.h"
#include "game_server.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>
#include <sys/wait.h>
#include <unistd.h>

namespace game::testing {
namespace {
namespace fs = std::filesystem;
using Json = nlohmann::json;
using namespace std::chrono_literals;
// Checks the game server from the outside, by sending frames to a loopback port and comparing the
// JSON replies. Most tests share a fixture that runs a server in this process on a temporary
// database, with a clock the test moves by hand, so login expiry needs no waiting. The options
// test only tries to start servers. The last test runs the server as a separate program instead,
// because SIGKILL would also end the test, then starts it again on the same database to see which
// save was kept.
constexpr int64_t kStartTime = 1'000'000;
constexpr int64_t kLoginSeconds = 600;

// Read from the shipped settings at run time, so the tests encipher with the same key as the
// content. A missing or broken file makes the parse throw.
std::string ShippedKey() {
  std::ifstream in(fs::path(HOUNDFALL_SOURCE_DIR) / "content/settings/game_settings.json");
  return Json::parse(in)["encryptKey"].get<std::string>();
}

// The process id keeps test programs running side by side apart. Leftovers under the same name are
// removed first, so a test starts without an old database.
fs::path TempDir(const std::string& name) {
  fs::path dir = fs::temp_directory_path() / ("houndfall-server-" + std::to_string(::getpid()) + "-" + name);
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

// The kill count serves as a marker: 42 gives {"killNum":42}, and reading it back tells which
// store the server kept.
std::string SaveWithKills(int kills) { return Json{{"killNum", kills}}.dump(); }

class NetServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = TempDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
    key = ShippedKey();
    server::ServerOptions o;
    // Port 0 lets the system choose a free port; requests then use srv->port().
    o.port = 0;
    o.database = dir / "saves.db";
    o.contentRoot = fs::path(HOUNDFALL_SOURCE_DIR) / "content";
    o.key = key;
    // Short, so that the silent peers in the dropped-frames test are let go well before the client
    // stops waiting.
    o.idleSeconds = 0.3;
    o.loginSeconds = kLoginSeconds;
    // The server runs in the background while the test changes this clock, hence the atomic.
    o.now = [this] { return now.load(); };
    srv = std::make_unique<server::GameServer>(o);
    std::string error;
    // A failed start ends SetUp here, before anything is run in the background.
    ASSERT_TRUE(srv->Start(&error)) << error;
    srv->RunInBackground();
  }
  void TearDown() override {
    // The server goes before its directory, so the database is no longer in use when the files are
    // deleted.
    srv.reset();
    fs::remove_all(dir);
  }
  /// The reply as JSON; null when there was none.
  Json Ask(const std::string& request, const std::string& from = "127.0.0.1") {
    auto reply = Exchange(srv->port(), request, key, from);
    return reply ? Json::parse(*reply) : Json();
  }
  int Status(const std::string& request, const std::string& from = "127.0.0.1") {
    Json j = Ask(request, from);
    // -1 covers both no reply and a reply without a status code, so a dropped connection fails a
    // comparison instead of throwing.
    return j.is_object() ? j.value("statusCode", -1) : -1;
  }

  fs::path dir;
  std::string key;
  // Declared before srv, whose clock callback reads it: members are destroyed in reverse order, so
  // the clock outlives the server.
  std::atomic<int64_t> now{kStartTime};
  std::unique_ptr<server::GameServer> srv;
};

TEST_F(NetServerTest, LoginStoreLoadAndResetKeepAndAnswerTheSave) {
  Json login = Ask(net::LoginRequest("player", "phone", net::kPlatformLinux));
  EXPECT_EQ(login["statusCode"], net::kStatusNoSave);  // new: the client keeps its own
  EXPECT_FALSE(login.contains("useData"));
  EXPECT_EQ(Status(net::LoadRequest("player")), net::kStatusNoSave);

  EXPECT_EQ(Status(net::StoreRequest("player", "phone", SaveWithKills(42))), net::kStatusOk);
  Json load = Ask(net::LoadRequest("player"));
  ASSERT_EQ(load["statusCode"], net::kStatusOk);
  // useData is a string that itself holds JSON, so the save needs a second parse after the reply's
  // own.
  EXPECT_EQ(Json::parse(load["useData"].get<std::string>())["killNum"], 42);

  Json again = Ask(net::LoginRequest("player", "phone", net::kPlatformLinux));
  ASSERT_EQ(again["statusCode"], net::kStatusOk);
  EXPECT_EQ(Json::parse(again["useData"].get<std::string>())["killNum"], 42);

  Json reset = Ask(net::ResetRequest("player"));
  ASSERT_EQ(reset["statusCode"], net::kStatusOk);
  Json fresh = Json::parse(reset["useData"].get<std::string>());
  EXPECT_EQ(fresh["player"]["Gold"], 3000);
  EXPECT_EQ(fresh["killNum"], 0);
  EXPECT_EQ(fresh["playerBag"]["162"]["Qty"], 10);
  // The reset must also replace the stored save, not just answer with a fresh one: the 42 kills
  // from before must not come back.
  EXPECT_EQ(Json::parse(Ask(net::LoadRequest("player"))["useData"].get<std::string>()), fresh);
}

TEST_F(NetServerTest, TheConfigurationRequestGetsTheSixTables) {
  // No login comes first: the configuration is answered to a peer the server has not seen.
  Json conf = Ask(net::ConfigurationRequest("ouv"));
  ASSERT_EQ(conf["statusCode"], net::kStatusOk);
  for (const auto& [member, table] : net::kConfigurationTables) {
    ASSERT_TRUE(conf[member].is_array()) << member;
    std::ifstream in(fs::path(HOUNDFALL_SOURCE_DIR) / "content/config" / (std::string(table) + ".json"));
    EXPECT_EQ(conf[member], Json::parse(in)) << member;
  }
}

TEST_F(NetServerTest, OnlyARecentLoginsDeviceStoresAndOnlyItsPeerLoadsOrResets) {
  ASSERT_EQ(Status(net::LoginRequest("player", "phone", net::kPlatformAndroid)), net::kStatusNoSave);
  ASSERT_EQ(Status(net::StoreRequest("player", "phone", SaveWithKills(1))), net::kStatusOk);
  // The rows run in order on one login. 4294967297 is 2^32 + 1, which cut to 32 bits would be 1,
  // the login's model; 4294967296 would likewise become 0 gold. The last row is accepted and
  // replaces kill count 1 with 2, which the load below expects.
  const struct {
    const char* what;
    std::string request;
    const char* from;
    int expected;
  } cases[] = {
      {"store for a uid never logged in", net::StoreRequest("stranger", "stranger", SaveWithKills(9)), "127.0.0.1",
       net::kStatusRefused},
      {"store from another device", net::StoreRequest("player", "other phone", SaveWithKills(9)), "127.0.0.1",
       net::kStatusRefused},
      {"load from another peer", net::LoadRequest("player"), "127.0.0.2", net::kStatusRefused},
      {"reset from another peer", net::ResetRequest("player"), "127.0.0.2", net::kStatusRefused},
      {"load for a uid never logged in", net::LoadRequest("stranger"), "127.0.0.1", net::kStatusRefused},
      {"store of text that is no save", net::StoreRequest("player", "phone", "not json"), "127.0.0.1",
       net::kStatusMalformed},
      {"an unknown model", R"({"model":7,"uid":"player"})", "127.0.0.1", net::kStatusMalformed},
      {"no uid", R"({"model":3})", "127.0.0.1", net::kStatusMalformed},
      {"a model past 32 bits that would read as a login", R"({"model":4294967297,"uid":"player","deviceId":"phone"})",
       "127.0.0.1", net::kStatusMalformed},
      {"store of a save with gold past int", net::StoreRequest("player", "phone", R"({"player":{"Gold":4294967296}})"),
       "127.0.0.1", net::kStatusMalformed},
      {"store from the same device, another peer", net::StoreRequest("player", "phone", SaveWithKills(2)),
       "127.0.0.2", net::kStatusOk},
  };
  for (const auto& c : cases) EXPECT_EQ(Status(c.request, c.from), c.expected) << c.what;
  // Nothing refused reached the save.
  EXPECT_EQ(Json::parse(Ask(net::LoadRequest("player"))["useData"].get<std::string>())["killNum"], 2);

  // The clock has stood still since the login, so this makes it 601 seconds old against a limit of
  // 600. Logging in again restores access, and answers Ok rather than NoSave because the save
  // outlives the login.
  now += kLoginSeconds + 1;
  EXPECT_EQ(Status(net::StoreRequest("player", "phone", SaveWithKills(3))), net::kStatusRefused);
  EXPECT_EQ(Status(net::LoadRequest("player")), net::kStatusRefused);
  EXPECT_EQ(Status(net::LoginRequest("player", "phone", net::kPlatformAndroid)), net::kStatusOk);
  EXPECT_EQ(Status(net::StoreRequest("player", "phone", SaveWithKills(3))), net::kStatusOk);
}

TEST_F(NetServerTest, ARequestNestedTooDeepIsAnsweredMalformedAndTheNextOneServed) {
  // About 266 KB of brackets, before any login.
  const std::string deep = R"({"model":1,"uid":"u","deviceId":"d","x":)" + std::string(133000, '[') +
                           std::string(133000, ']') + "}";
  // The server shares this process, so a parser that ran out of stack on the nesting would end the
  // whole test program.
  EXPECT_EQ(Status(deep), net::kStatusMalformed);
  EXPECT_EQ(Status(net::LoginRequest("player", "phone", net::kPlatformLinux)), net::kStatusNoSave);
}

TEST_F(NetServerTest, MalformedFramesAndSilentPeersAreDroppedWithoutAReply) {
  // Writes the length as four bytes, highest first: 8 becomes 0, 0, 0, 8 and -1 becomes four 0xFF
  // bytes. Shifting the unsigned value avoids sign extension.
  auto prefix = [](int32_t n) {
    const auto u = static_cast<uint32_t>(n);
    return std::string{static_cast<char>(u >> 24), static_cast<char>(u >> 16), static_cast<char>(u >> 8),
                       static_cast<char>(u)};
  };
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"above 8 MB", prefix(net::kMaxFrameBytes + 1) + "AAAA"},
      {"negative", prefix(-1) + "AAAA"},
      {"not cipher text", prefix(8) + "!!!!!!!!"},
      {"cipher of another key", *net::EncodeFrame(net::LoadRequest("player"), "Other8ky")},
      {"silent after half a prefix", std::string("\0\0", 2)},
      {"silent", std::string()},
  };
  for (const auto& c : cases) {
    const auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(SendRaw(srv->port(), c.bytes, key).has_value()) << c.what;
    // Having no reply is not enough, since the client's own timeout would look the same. Ending
    // sooner shows that the server closed the connection.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(kReplyWaitSeconds)) << c.what;
  }
  // The server still serves.
  EXPECT_EQ(Status(net::LoginRequest("player", "phone", net::kPlatformLinux)), net::kStatusNoSave);
}

TEST(NetServerOptionsTest, OptionsOutOfRangeStopTheStartWithTheReason) {
  const fs::path dir = TempDir("options");
  const struct {
    const char* what;
    std::function<void(server::ServerOptions&)> change;
    const char* reason;
  } cases[] = {
      {"a port above 65535, which 16 bits would wrap", [](server::ServerOptions& o) { o.port = 70000; }, "port"},
      {"a negative port", [](server::ServerOptions& o) { o.port = -1; }, "port"},
      {"no idle time", [](server::ServerOptions& o) { o.idleSeconds = 0; }, "idle"},
      {"a negative login time", [](server::ServerOptions& o) { o.loginSeconds = -5; }, "login"},
      {"a key of 7 characters", [](server::ServerOptions& o) { o.key = "1234567"; }, "key"},
  };
  for (const auto& c : cases) {
    // Each case spoils one field of otherwise valid options, so the reason can only come from that
    // field. Port 70000 cut to 16 bits would be 4464, a usable port, so it has to be refused
    // before narrowing.
    server::ServerOptions o;
    o.port = 0;
    o.database = dir / "saves.db";
    o.contentRoot = fs::path(HOUNDFALL_SOURCE_DIR) / "content";
    o.key = ShippedKey();
    c.change(o);
    server::GameServer srv(o);
    std::string error;
    EXPECT_FALSE(srv.Start(&error)) << c.what;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
  }
  fs::remove_all(dir);
}

/// The server program, started on a free port; killed with SIGKILL or stopped on destruction.
class ServerProcess {
 public:
  // Forks and runs the server with its standard output on a pipe, then blocks until the first line
  // arrives, which carries the port.
  ServerProcess(const fs::path& database) {
    int out[2];
    EXPECT_EQ(::pipe(out), 0);
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(out[1], STDOUT_FILENO);
      ::close(out[0]);
      const std::string db = database.string(), content = std::string(HOUNDFALL_SOURCE_DIR) + "/content";
      ::execl(HOUNDFALL_SERVER_BINARY, HOUNDFALL_SERVER_BINARY, "--port", "0", "--database", db.c_str(), "--content",
              content.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(out[1]);
    FILE* f = ::fdopen(out[0], "r");
    char line[256] = {};
    // The parent has closed its copy of the write end, so a child that dies early gives end of
    // file here rather than a hang, and port_ stays 0.
    if (std::fgets(line, sizeof line, f)) {
      const std::string text = line;
      // The number after the last colon is the port: a line ending in ":5000" gives 5000. Colons
      // earlier in the line do no harm, and stoi stops at the line break.
      port_ = std::stoi(text.substr(text.rfind(':') + 1));
    }
    std::fclose(f);
  }
  ~ServerProcess() { Kill(SIGTERM); }
  int port() const { return port_; }
  void Kill(int signal) {
    if (pid_ <= 0) return;
    ::kill(pid_, signal);
    // Waiting reaps the child, so it has really ended on return and its database can be opened by
    // another server.
    int status = 0;
    ::waitpid(pid_, &status, 0);
    // Makes a second call do nothing, so the destructor does not signal a process id that was
    // already reaped.
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  int port_ = 0;
};

TEST(NetServerProcessTest, AServerKilledDuringStoresKeepsTheLastAnsweredSave) {
  const fs::path dir = TempDir("kill");
  const std::string key = ShippedKey();
  constexpr int kAnsweredBeforeKill = 40;
  constexpr int kMostStores = 5000;  ///< Bounds the loop should the kill never land.
  int lastAnswered = -1;
  {
    // The inner scope ends this server before the next one opens the same database, even if no
    // kill landed.
    ServerProcess server(dir / "saves.db");
    ASSERT_GT(server.port(), 0);
    ASSERT_TRUE(Exchange(server.port(), net::LoginRequest("player", "phone", net::kPlatformLinux), key));
    std::atomic<int> answered{0};
    std::thread killer([&] {
      while (answered < kAnsweredBeforeKill) std::this_thread::sleep_for(1ms);
      // A delay of 0 to 1999 microseconds, taken from the process id, lets the kill land at
      // different points of a store from run to run.
      std::this_thread::sleep_for(std::chrono::microseconds(::getpid() % 2000));
      server.Kill(SIGKILL);
    });
    for (int i = 0; i < kMostStores; ++i) {
      auto reply = Exchange(server.port(), net::StoreRequest("player", "phone", SaveWithKills(i)), key);
      if (!reply) break;  // killed
      ASSERT_EQ(Json::parse(*reply)["statusCode"], net::kStatusOk);
      lastAnswered = i;
      // Counted after lastAnswered is set and only for answered stores, so the kill cannot come
      // before the 40th answer.
      ++answered;
    }
    killer.join();
  }
  // Stores count from 0, so 40 answers mean that at least number 39 was answered.
  ASSERT_GE(lastAnswered, kAnsweredBeforeKill - 1);
  ServerProcess again(dir / "saves.db");
  auto reply = Exchange(again.port(), net::LoginRequest("player", "phone", net::kPlatformLinux), key);
  ASSERT_TRUE(reply);
  const Json j = Json::parse(*reply);
  ASSERT_EQ(j["statusCode"], net::kStatusOk);
  const int kept = Json::parse(j["useData"].get<std::string>())["killNum"];
  // The last answered store, or the one in flight when the kill came (committed, unanswered).
  EXPECT_TRUE(kept == lastAnswered || kept == lastAnswered + 1) << kept << " vs " << lastAnswered;
  fs::remove_all(dir);
}

}  // namespace
}  // namespace game::testing
