// The game's entry point: reads the command line, builds the world and runs its frames.
#include "app/boot.h"
#include "engine/content/scenes.h"
#include "engine/core/log.h"
#include "engine/platform/window_events.h"
#include "services/application_quit.h"

#include <CLI/CLI.hpp>

#include <csignal>

namespace {
// The handler only sets this flag, as little else is allowed inside a signal handler; keepGoing
// polls it between frames.
volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }
}  // namespace

int main(int argc, char** argv) {
  app::Settings settings;
  CLI::App cli{"Houndfall: a side-view action adventure"};
  cli.add_option("--scene", settings.scene, "Scene to start in");
  cli.add_flag("--headless", settings.headless, "Run without a window, frames back to back");
  cli.add_option("--frames", settings.frames, "Stop after this many frames");
  cli.add_option("--seed", settings.seed, "Seed of the random source");
  cli.add_option("--data-dir", settings.dataDir, "Folder for the save and settings (default: the player's own)");
  cli.add_option("--settings", settings.settingsFile, "Game settings read over the shipped ones (server host and port, online mode)")
      ->check(CLI::ExistingFile);
  CLI11_PARSE(cli, argc, argv);

  // Installed before Boot, so a signal during loading does not kill the process: loading finishes,
  // then the first keepGoing call returns false.
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  auto booted = app::Boot(settings);
  if (!booted) return 2;
  eng::World& world = *booted;

  int ran = 0;
  // Each call that returns true counts one frame. With --frames 3 the calls at ran 0, 1 and 2 pass
  // and the fourth stops; 0 runs none, and a negative value sets no limit.
  auto keepGoing = [&] {
    if (g_stop || (settings.frames >= 0 && ran >= settings.frames)) return false;
    // The start menu's exit: the save is already written, so the game simply ends.
    if (game::ApplicationQuit::AskedIn(world)) return false;
    ++ran;
    return true;
  };
  if (settings.headless) {
    eng::RunHeadless(world, eng::WindowOptions::kDefaultWidth, eng::WindowOptions::kDefaultHeight, keepGoing);
  } else if (!eng::RunWindowed(world, eng::WindowOptions{}, keepGoing)) {
    eng::log::Error("no window could be opened; run with --headless on a machine without a display");
    return 2;
  }
  eng::log::Info("ran {} frames in scene {}", ran, world.Service<eng::Scenes>().current());
  // Exit status: 0 for a run without logged errors, 1 when any error was logged even though the
  // frames ran, 2 above when the game could not start.
  return eng::log::ErrorCount() == 0 ? 0 : 1;
}
