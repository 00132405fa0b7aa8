// What an online save costs: 1,000 store and 1,000 load round trips through the server link to
// the game server on a loopback port (each with its network probe, as the game sends them),
// reported as median and 99th percentile in milliseconds.
// needs: game_services
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/preferences.h"
#include "game_server.h"
#include "services/game_settings.h"
#include "services/memery_manager.h"
#include "services/records/memery_json.h"
#include "services/records/net_codec.h"
#include "services/socket_net.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

namespace {
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
constexpr int kRoundTrips = 1000;
constexpr double kMillis = 1000.0;
constexpr double kPercentile99 = 0.99;
constexpr auto kGiveUp = std::chrono::seconds(20);  ///< A request not ended by then fails the run.

// Takes the samples by value, so sorting leaves the caller's order alone. The index is p times the
// count, cut to a whole number: of 1,000 samples, 0.99 picks index 990 and 0.5 index 500. The min
// keeps p = 1 inside the range. The vector must not be empty, or size() - 1 wraps round.
double Percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())))];
}

/// Milliseconds from send to the reply applied on this thread; negative when it did not end Over.
double RoundTrip(game::SocketNet& link, const std::string& json) {
  const auto start = Clock::now();
  auto request = link.SendMessage(json);
  // Polling here lets the reply be applied on this thread, and yielding gives the server's threads
  // a turn on a busy machine. A request that outlasts kGiveUp leaves the loop without having
  // ended.
  while (!request->ended() && Clock::now() - start < kGiveUp) {
    link.Poll();
    std::this_thread::yield();
  }
  const double ms = std::chrono::duration<double>(Clock::now() - start).count() * kMillis;
  // A steady clock never runs backwards, so a negative result can only mean failure.
  return request->status() == game::SendStatus::Over ? ms : -1;
}

void BM_StoreAndLoadRoundTrips(benchmark::State& state) {
  // The process id keeps two runs at the same time out of each other's folder.
  const fs::path dir = fs::temp_directory_path() / ("houndfall-bench-net-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  eng::DataFolder::Set(dir / "data");
  eng::Preferences::Reload();
  eng::Resources::SetRoots({fs::path(HOUNDFALL_SOURCE_DIR) / "content"});
  // Back to the defaults first, so that nothing set earlier in this process survives where the
  // file is silent.
  game::GameSettings::Current() = game::GameSettings{};
  game::GameSettings::Load();

  game::server::ServerOptions options;
  // Port 0 lets the system choose a free port, which is why the real number is read back only
  // after Start.
  options.port = 0;
  options.database = dir / "saves.db";
  options.contentRoot = fs::path(HOUNDFALL_SOURCE_DIR) / "content";
  // Taken from the settings just loaded, so both ends hold the same key.
  options.key = game::GameSettings::Current().encryptKey;
  game::server::GameServer server(options);
  std::string error;
  if (!server.Start(&error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  server.RunInBackground();
  // Game requests and probes both go to this one server.
  game::GameSettings::Current().serverPort = server.port();
  game::GameSettings::Current().probePort = server.port();

  eng::World world;
  game::SocketNet& link = game::SocketNet::GetInstance();
  const std::string uid = game::SocketNet::GetMacAddress();
  game::MemeryData& save = game::MemeryManager::Instance().memeryData;
  // The login comes before the samples and its time is dropped; only the sign of the result
  // counts.
  if (RoundTrip(link, game::net::LoginRequest(uid, uid, game::net::kPlatformLinux)) < 0) {
    state.SkipWithError("the login did not end as answered");
    return;
  }
  std::vector<double> stores, loads;
  for (auto _ : state) {
    // Cleared for each iteration, so the counters would describe the last one alone.
    stores.clear();
    loads.clear();
    for (int i = 0; i < kRoundTrips; ++i) {
      // A new value each round, so successive stores do not carry identical saves.
      save.killNum = i;
      // The request text is built before RoundTrip starts its clock, so turning the save into JSON
      // is not in the figure. The store goes first, so the load has a save to fetch.
      const double store = RoundTrip(link, game::net::StoreRequest(uid, uid, game::MemeryDataToJson(save, false)));
      const double load = RoundTrip(link, game::net::LoadRequest(uid));
      if (store < 0 || load < 0) {
        state.SkipWithError("a round trip did not end as answered");
        break;
      }
      stores.push_back(store);
      loads.push_back(load);
    }
  }
  // Empty when the very first pair fails, and Percentile needs at least one sample.
  if (!stores.empty()) {
    state.counters["store_median_ms"] = Percentile(stores, 0.5);
    state.counters["store_p99_ms"] = Percentile(stores, kPercentile99);
    state.counters["load_median_ms"] = Percentile(loads, 0.5);
    state.counters["load_p99_ms"] = Percentile(loads, kPercentile99);
  }
  // The database lies in this folder, so the server stops before the folder goes.
  server.Stop();
  fs::remove_all(dir);
}
// One iteration is enough, as it already holds all the round trips and the results are the
// counters.
BENCHMARK(BM_StoreAndLoadRoundTrips)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
