// The playtest commands, callable from tests as well as from the command line.
#pragma once

#include "app/settings.h"
#include "engine/core/math.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace eng {
class World;
}

namespace playtest {

struct Options {
  app::Settings settings;
  bool stats = false;
  /// With `stats`, the first and last frame of the run counted (all when empty).
  std::vector<uint64_t> statsFrames;
  std::optional<std::filesystem::path> shots;
  std::optional<std::filesystem::path> save;  ///< A save file to start from.
  /// The kept end save a passing route's save file must agree with (written there with
  /// `keepEndSave`).
  std::optional<std::filesystem::path> endSave;
  bool keepEndSave = false;
};

/// Loads every scene, template and table strictly and checks every story text has its three
/// languages; prints every problem. 0 when there is none.
int Check(const Options& options);
/// Takes the route's `run:` header options (save, endSave, language, platform, seed, stats) into
/// `o`, as the tests run it, except those `given` says the command line set (`given("--save")`).
/// Returns what it took as command-line text; throws eng::LoadError for a header save that is not
/// there.
std::string ApplyRouteHeader(Options& o, const std::filesystem::path& route,
                             const std::function<bool(const char* flag)>& given);
/// Plays a route; 0 when it passes.
int Run(const Options& options, const std::filesystem::path& route);
/// Random keys, clicks and touches for `frames` frames; 0 when nothing was logged as an error.
/// With `window` > 0 it also prints the median CPU time of the first and of the last `window`
/// frames, so a run whose frames grow with play shows it.
int Monkey(const Options& options, const std::string& scene, int frames, int window = 0);
/// What the monkey's frames are kept apart by, so each compares with its own kind: the scene,
/// paused or playing, the screen canvases shown and an open shop's tab.
std::string PlayState(eng::World& world);

/// One frame as a player sees it, after `frames` frames (optionally with the camera at `at`).
/// With `hour`, the scene is told "SetHour" (the hour clock answers it) before the frames run.
int Shot(const Options& options, const std::string& scene, const std::filesystem::path& out,
         std::optional<eng::Vec2> at, int frames, std::optional<int> hour = std::nullopt);
/// The whole level in one picture (with collider outlines when asked, grid lines every `grid`
/// units when above 0, and the objects' names and the arrival markers with `names`).
int Map(const Options& options, const std::string& scene, const std::filesystem::path& out, bool colliders,
        float grid = 0, bool names = false);
/// The real window, starting in `scene`, until it is closed or `frames` frames were shown; with
/// `watch`, the scene loads again when its file changes. With `--stats`, prints the shown frames'
/// process CPU and wall intervals (frame_stats.h).
int Open(const Options& options, const std::string& scene, bool watch = false,
         std::optional<int> frames = std::nullopt);
/// Lets failing routes leave a picture: draws the frame into an off-screen display.
void InstallPictureTaker();

/// Sets the data folder (a fresh temporary one unless `--data-dir` names one) and copies the
/// `--save` file in as the save to start from; false, with the error logged, when it cannot.
bool Prepare(Options& o);

/// A fresh temporary data folder, so a run never touches the player's own files.
std::filesystem::path TemporaryDataFolder();

}  // namespace playtest
