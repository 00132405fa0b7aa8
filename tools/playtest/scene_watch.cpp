/*
 * Compares the write time of the current scene's file with the last one seen and loads the scene
 * again when they differ. The constructor takes the first stamp. A change of scene only takes a
 * new one.
 */
#include "scene_watch.h"

#include "engine/content/scenes.h"
#include "engine/render/camera.h"

#include <fmt/core.h>

#include <vector>

namespace playtest {

SceneWatch::SceneWatch(eng::World& world) : world_(world) {
  scene_ = world_.Service<eng::Scenes>().current();
  stamp_ = Stamp(scene_);
}

// A missing or unreadable file gives the default stamp, so its vanishing counts as a change.
std::filesystem::file_time_type SceneWatch::Stamp(const std::string& scene) const {
  std::error_code ec;
  const auto file = eng::Scenes::FindScene(scene);
  const auto stamp = file ? std::filesystem::last_write_time(*file, ec) : std::filesystem::file_time_type{};
  return ec ? std::filesystem::file_time_type{} : stamp;
}

bool SceneWatch::Poll() {
  const double now = world_.time().unscaledTime;
  if (now < nextLook_) return false;
  nextLook_ = now + kLookSeconds;
  auto& scenes = world_.Service<eng::Scenes>();
  if (scenes.current() != scene_) {  // walked on to another scene: watch that one
    scene_ = scenes.current();
    stamp_ = Stamp(scene_);
    return false;
  }
  const auto stamp = Stamp(scene_);
  if (stamp == stamp_) return false;
  // Kept before the load, so a broken file is reported once, not at every look.
  stamp_ = stamp;
  const eng::Camera* before = world_.FindObjectOfType<eng::Camera>();
  const eng::Vec3 at = before ? before->transform().position() : eng::Vec3(0);
  std::vector<std::string> problems;
  if (!scenes.LoadNow(scene_, &problems)) {
    for (const std::string& p : problems) fmt::print(stderr, "{}\n", p);
    return false;
  }
  // After the load `before` is only tested for null, not followed.
  if (eng::Camera* camera = world_.FindObjectOfType<eng::Camera>(); camera && before)
    camera->transform().SetPosition(at);
  fmt::print("{} loaded again\n", scene_);
  return true;
}

}  // namespace playtest
