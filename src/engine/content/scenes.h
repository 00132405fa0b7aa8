// Scenes: YAML lists of root objects under content/scenes/, loaded by name; an item
// `- include: SCENE` stands for that scene's roots (a kit every level repeats). A load replaces
// every root not kept across loads; it happens at the end of a frame, or in the background with
// its activation held back until allowed.
#pragma once

#include "engine/core/world.h"

#include <atomic>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

/// A background load: read progress, and set allowActivation when the new scene may appear.
/// Files are read on a worker thread during the frame the load was asked in; from the end of
/// the next frame on the read counts as finished (waiting for it if need be), so the frames on
/// which progress and activation change are the same in every run.
class SceneLoad {
 public:
  const std::string& name() const { return name_; }
  /// 0 while reading; 0.9 once read, until activation is allowed; 1 when done.
  float progress() const { return progress_.load(); }
  bool isDone() const { return done_; }
  bool failed() const { return failed_; }
  bool allowActivation = true;

 private:
  friend class Scenes;
  std::string name_;
  std::atomic<float> progress_{0};
  bool done_ = false, failed_ = false;
  uint64_t startFrame_ = 0;
  std::future<std::vector<std::string>> reading_;  ///< Errors met while reading.
  std::vector<std::string> problems_;
  bool read_ = false;
};

class Scenes final : public WorldService {
 public:
  explicit Scenes(World& world);
  ~Scenes() override;

  static std::optional<std::filesystem::path> FindScene(std::string_view name);
  static bool Exists(std::string_view name) { return FindScene(name).has_value(); }
  /// Names of every scene, sorted.
  static std::vector<std::string> All();

  /// Replaces the scene at the end of this frame.
  void Load(std::string name);
  std::shared_ptr<SceneLoad> LoadAsync(std::string name);
  /// Replaces the scene now. A broken scene changes nothing: false, with its problems in
  /// `errors` (or logged).
  bool LoadNow(std::string_view name, std::vector<std::string>* errors = nullptr);
  /// The same from a parsed document (tests and tools).
  bool LoadDocument(const Value& doc, std::string name, std::vector<std::string>* errors = nullptr);

  const std::string& current() const { return current_; }
  /// Called after a scene's create and enable steps, before its start steps.
  int OnLoaded(std::function<void(const std::string& scene)> f);
  void RemoveOnLoaded(int id);

 private:
  void Poll();

  World& world_;
  std::string current_;
  std::vector<std::shared_ptr<SceneLoad>> pending_;
  std::vector<std::pair<int, std::function<void(const std::string&)>>> loaded_;
  int nextId_ = 0;
  int phaseId_ = -1;
};

}  // namespace eng
