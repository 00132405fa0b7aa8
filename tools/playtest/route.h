// Walkthrough routes: a list of goals played only through keys, mouse and touches. Goals may look
// at the world but never move, heal or set anything. See docs/routes.md.
#pragma once

#include "engine/core/input.h"
#include "engine/core/value.h"
#include "engine/core/world.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace playtest {

class Runner;
class FrameStats;

class Goal {
 public:
  enum class Status { Running, Done, Failed };
  virtual ~Goal() = default;
  /// Called once when the goal begins.
  virtual void Begin(Runner&) {}
  /// Called every frame (before the frame runs) until it returns Done or Failed.
  virtual Status Update(Runner& runner, std::string& why) = 0;
  /// Called when the goal ends, however it ends: release what it holds.
  virtual void End(Runner&) {}
  /// Longest the goal may take, in real seconds.
  double timeout = 30;
  std::string text;  ///< The goal as written, for messages.
};

using GoalFactory = std::function<std::unique_ptr<Goal>(const eng::Value& argument)>;

/// Goal names and how to make them; later parts of the game add their own goals.
std::map<std::string, GoalFactory>& Goals();

struct RouteResult {
  bool passed = false;
  int failedStep = -1;   ///< 1-based.
  long long frame = 0;   ///< Frame of the failure (or the last frame).
  std::string message;
  std::optional<std::filesystem::path> picture;
};

/// Steps the world and feeds it input; what every goal works through.
class Runner {
 public:
  /// With `stats`, every frame's CPU time is recorded there.
  Runner(eng::World& world, std::function<void()> afterFrame = {}, FrameStats* stats = nullptr);

  eng::World& world() { return world_; }
  /// Runs one frame.
  void Frame();
  void KeyDown(eng::Key key);
  void KeyUp(eng::Key key);
  /// A touch (finger 0) or left click at window pixels, origin bottom left.
  void PointerDown(eng::Vec2 at);
  void PointerUp(eng::Vec2 at);
  void PointerMove(eng::Vec2 at);
  /// A finger on the screen, as a phone reports it (no mouse events).
  void TouchDown(int finger, eng::Vec2 at);
  void TouchUp(int finger, eng::Vec2 at);
  void TouchMove(int finger, eng::Vec2 at);
  long long frames() const { return frames_; }
  /// The object goals mean by "the player": tagged "player", or named by `who`.
  eng::GameObject* Player(const std::string& who = "") const;

  /// Plays `steps` (a list of goals); `shots` keeps a picture after each step when set.
  RouteResult Play(const eng::Value& steps, const std::optional<std::filesystem::path>& shots);

  /// Takes a picture of the current frame; false where the game has no drawing.
  static std::function<bool(eng::World&, const std::filesystem::path&)>& PictureTaker();

 private:
  void QueueAt(eng::InputEvent::Type type, eng::Vec2 at, int finger = 0);

  eng::World& world_;
  std::function<void()> afterFrame_;
  FrameStats* stats_ = nullptr;
  eng::ManualClock* clock_ = nullptr;  ///< The world's, owned by it.
  long long frames_ = 0;
};

/// Reads a route file: `scene:` to start in and `steps:`; throws eng::LoadError with file:line.
struct Route {
  std::string scene;
  eng::Value steps;
};
Route LoadRoute(const std::filesystem::path& file);

/// The scalar options of a route's `run:` header line (save, language, platform, seed, endSave,
/// stats...), as the tests run it; empty when it has none.
std::map<std::string, std::string> RouteHeader(const std::filesystem::path& file);
/// A header path (save, endSave) is written from the routes folder (tests/routes): the first folder
/// above the route where `value`, or for a file still to be written its folder, exists.
std::filesystem::path HeaderPath(const std::filesystem::path& route, const std::string& value);

/// Checks `expected` ({"player/Gold": 20, "curMissionId": 2}: slash paths into the saved game's
/// JSON) against the save data in memory, or in the save file when `onDisk`. Empty when all match,
/// else why not.
std::string SaveMismatch(const eng::Value& expected, bool onDisk);

/// Where a fresh end save (JSON text) differs from the kept one in what a chapter hands on to the
/// next (missions, continue point, passed scenes, bag), one line per field as "path: kept K,
/// fresh F". Empty when they agree.
std::vector<std::string> EndSaveDifferences(const std::string& keptJson, const std::string& freshJson);
/// The save file the run wrote, compared with the kept end save `kept` (or written there as plain
/// JSON with `rewrite`); the differences, or why it could not compare.
std::vector<std::string> KeepOrCompareEndSave(const std::filesystem::path& kept, bool rewrite);

}  // namespace playtest
