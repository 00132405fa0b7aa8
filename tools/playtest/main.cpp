// playtest: runs the real game on real content without a person (check, run, monkey).
#include "commands.h"
#include "stop_signal.h"

#include <CLI/CLI.hpp>

#include <cstdio>

// Declares the subcommands, parses once, then hands the options to the one command that was named
// and returns its result. A malformed --window or --at, or a route header that cannot be applied,
// ends with 2 before any command runs.
int main(int argc, char** argv) {
  playtest::Options o;
  std::string window;
  CLI::App cli{"Plays the game without a person"};
  cli.require_subcommand(1);
  // Gives a subcommand the shared options. Each call binds them to the same o and window, which
  // works because exactly one subcommand is parsed per run. CLI11 writes through these references
  // while parsing, so the variables have to outlive the parse.
  auto common = [&](CLI::App* c) {
    c->add_option("--seed", o.settings.seed, "Seed of the random source");
    c->add_option("--platform", o.settings.platform, "desktop, android or ios")->check(CLI::IsMember({"desktop", "android", "ios"}));
    c->add_option("--language", o.settings.language, "en, cn or tw")->check(CLI::IsMember({"en", "cn", "tw"}));
    c->add_option("--save", o.save, "Save file to start from")->check(CLI::ExistingFile);
    c->add_option("--data-dir", o.settings.dataDir, "Keep what the run wrote here (default: a fresh temporary folder)");
    c->add_option("--settings", o.settings.settingsFile,
                  "Settings file read after the shipped and the data folder's (isNet, serverHost, serverPort...)")
        ->check(CLI::ExistingFile);
    c->add_flag("--stats", o.stats, "Print CPU time per frame and peak memory at the end");
    c->add_option("--window", window, "Window size WxH in pixels (a phone's: 2400x1080); default 1136x640");
  };
  auto* check = cli.add_subcommand("check", "Load every scene and template strictly");
  common(check);
  std::string route;
  auto* run = cli.add_subcommand("run", "Play a walkthrough route");
  run->add_option("route", route, "Route file (tests/routes/...)")->required()->check(CLI::ExistingFile);
  run->add_option("--shots", o.shots, "Keep a picture after every step in this folder");
  run->add_option("--end-save", o.endSave, "Kept end save (plain JSON) the save file must agree with at the end");
  run->add_flag("--keep-end-save", o.keepEndSave, "Write the end save into --end-save instead of comparing");
  bool ignoreHeader = false;
  run->add_flag("--ignore-header", ignoreHeader,
                "Play without the route's own run: options (save, language, platform, seed, endSave, stats)");
  // Takes exactly two values, as in --stats-frames 100 200. Left out, the vector stays empty and
  // the whole run is counted.
  run->add_option("--stats-frames", o.statsFrames, "With --stats, count only the frames FIRST to LAST of the run (a stretch of it)")
      ->expected(2);
  common(run);
  std::string scene;
  int frames = 5000;
  auto* monkey = cli.add_subcommand("monkey", "Random keys, clicks and touches");
  monkey->add_option("scene", scene, "Scene to start in")->required();
  monkey->add_option("--frames", frames, "Frames to run");
  // 0 means no medians are printed. It can only come from leaving the option out, since the check
  // refuses 0 on the command line.
  int span = 0;
  monkey->add_option("--span", span, "Print the median frame time of the first and the last N frames")
      ->check(CLI::PositiveNumber);
  common(monkey);
  std::string shotScene, shotOut, at;
  int shotFrames = 30;
  auto* shot = cli.add_subcommand("shot", "One frame as a player sees it");
  shot->add_option("scene", shotScene, "Scene")->required();
  shot->add_option("out", shotOut, "PNG file to write")->required();
  shot->add_option("--at", at, "Camera position X,Y in world units");
  shot->add_option("--frames", shotFrames, "Frames to run first");
  // Optional because 0 is a valid hour: midnight must stay distinct from no hour given, when the
  // scene is told nothing.
  std::optional<int> hour;
  shot->add_option("--hour", hour, "Hour of the day (0-23) told to the scene's clock")->check(CLI::Range(0, 23));
  common(shot);
  std::string mapScene, mapOut;
  bool colliders = false;
  auto* map = cli.add_subcommand("map", "The whole level in one picture");
  map->add_option("scene", mapScene, "Scene")->required();
  map->add_option("out", mapOut, "PNG file to write")->required();
  map->add_flag("--colliders", colliders, "Outline every collider (solid green, triggers yellow)");
  float grid = 0;
  bool names = false;
  map->add_option("--grid", grid, "Grid lines every N world units, with their coordinates")->check(CLI::PositiveNumber);
  map->add_flag("--names", names, "Write the objects' names and the arrival markers into the map");
  common(map);
  std::string openScene;
  auto* open = cli.add_subcommand("open", "The real window, starting in a scene");
  open->add_option("scene", openScene, "Scene")->required();
  bool watch = false;
  open->add_flag("--watch", watch, "Load the scene again when its file changes, keeping the camera");
  // Without a value the window stays until it is closed; no number has to stand for endless.
  std::optional<int> openFrames;
  open->add_option("--frames", openFrames, "Close after this many shown frames")->check(CLI::PositiveNumber);
  common(open);
  // On a parse error, and also after --help, this macro returns from main, so the code below sees
  // only checked options.
  CLI11_PARSE(cli, argc, argv);
  playtest::InstallStopSignals();

  o.settings.headless = true;
  // Both numbers must be read and be above zero: 2400x1080 sets width 2400 and height 1080, while
  // 2400 alone matches one number and is refused. An empty string skips the scan and leaves the
  // default size.
  if (!window.empty() &&
      (std::sscanf(window.c_str(), "%dx%d", &o.settings.windowWidth, &o.settings.windowHeight) != 2 ||
       o.settings.windowWidth <= 0 || o.settings.windowHeight <= 0)) {
    std::fprintf(stderr, "--window wants WxH\n");
    return 2;
  }
  // Has to come before the dispatch below, so that a route failing inside a command already finds
  // the picture taker.
  playtest::InstallPictureTaker();
  // A subcommand converts to true when it was named on the command line. As one is required, just
  // one of these branches is taken.
  if (*shot) {
    std::optional<eng::Vec2> where;
    // Without --at, where stays empty and no camera position is passed on. With 12.5,-3 the camera
    // goes to x 12.5, y -3.
    if (!at.empty()) {
      float x = 0, y = 0;
      if (std::sscanf(at.c_str(), "%f,%f", &x, &y) != 2) {
        std::fprintf(stderr, "--at wants X,Y\n");
        return 2;
      }
      where = eng::Vec2(x, y);
    }
    return playtest::Shot(o, shotScene, shotOut, where, shotFrames, hour);
  }
  if (*map) return playtest::Map(o, mapScene, mapOut, colliders, grid, names);
  if (*open) return playtest::Open(o, openScene, watch, openFrames);
  if (*check) return playtest::Check(o);
  if (*run) {
    // The route's header says how the tests play it; what the command line gives wins, so a run by
    // hand plays as CI does unless told otherwise.
    if (!ignoreHeader) {
      // Reading the header can throw, for instance when it names a save that is not there. The
      // message is printed and the run ends before any frame is played.
      try {
        // Changes o in place, so it must come before Run. The count is asked of the run
        // subcommand, where common registered the shared flags; CLI11 throws for a flag it does
        // not know, so each flag a header option is matched with has to be declared on run.
        const std::string applied =
            playtest::ApplyRouteHeader(o, route, [&](const char* flag) { return run->count(flag) > 0; });
        if (!applied.empty()) std::fprintf(stderr, "route header:%s\n", applied.c_str());
      } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 2;
      }
    }
    return playtest::Run(o, route);
  }
  if (*monkey) return playtest::Monkey(o, scene, frames, span);
  // Not reached while each subcommand has its branch above; a new one added without a branch would
  // end here with 2.
  return 2;
}
