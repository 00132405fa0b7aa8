// houndfall_server: the online mode's game server, listening on loopback port 1314 by default.
#include "game_server.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <csignal>
#include <fstream>
#include <iostream>
#include <pthread.h>

namespace {

/// The cipher key from the game's settings file, so server and game share one setting.
std::string KeyFrom(const std::filesystem::path& settings) {
  std::ifstream in(settings);
  if (!in) return {};
  auto j = nlohmann::json::parse(in, nullptr, false);
  if (j.is_discarded() || !j.is_object() || !j.contains("encryptKey") || !j["encryptKey"].is_string()) return {};
  return j["encryptKey"].get<std::string>();
}

}  // namespace

int main(int argc, char** argv) {
  game::server::ServerOptions options;
  std::filesystem::path settings;
  CLI::App app{"The Houndfall game server: saves of the online mode over the game's frames."};
  app.add_option("--bind", options.bindAddress, "Address to listen on")->capture_default_str();
  app.add_option("--port", options.port, "Port to listen on; 0 takes a free one")
      ->capture_default_str()
      ->check(CLI::Range(0, 65535));
  app.add_option("--database", options.database, "SQLite file of the saves")->required();
  app.add_option("--content", options.contentRoot, "The game's content folder (its config/ tables)")->required();
  app.add_option("--settings", settings, "Settings file holding \"encryptKey\" (default: CONTENT/settings/game_settings.json)");
  app.add_option("--idle-seconds", options.idleSeconds, "Drop a connection that has not sent its request by then")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);
  app.add_option("--login-seconds", options.loginSeconds, "How long a login admits stores, loads and resets")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);
  CLI11_PARSE(app, argc, argv);
  // The log goes to stderr: stdout carries only the line that tells the port.
  spdlog::set_default_logger(spdlog::stderr_color_mt("server"));
  std::signal(SIGPIPE, SIG_IGN);
  if (settings.empty()) settings = options.contentRoot / "settings" / "game_settings.json";
  options.key = KeyFrom(settings);
  if (options.key.empty()) {
    spdlog::error("{}: no \"encryptKey\" setting", settings.string());
    return 1;
  }

  // The signals are taken by this thread alone, with sigwait, so the server's thread never sees them.
  sigset_t stops;
  sigemptyset(&stops);
  sigaddset(&stops, SIGINT);
  sigaddset(&stops, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stops, nullptr);

  game::server::GameServer server(options);
  std::string error;
  if (!server.Start(&error)) {
    spdlog::error("{}", error);
    return 1;
  }
  // Tests read this line to learn the port.
  std::cout << "listening on " << options.bindAddress << ":" << server.port() << std::endl;
  server.RunInBackground();
  int signal = 0;
  sigwait(&stops, &signal);
  spdlog::info("stopping on signal {}", signal);
  server.Stop();
  return 0;
}
