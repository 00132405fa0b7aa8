// The open window's watch: a scene file changed on disk loads again with the camera kept, and a
// broken change leaves the scene on screen.
#include "engine/content/scenes.h"
#include "engine/core/resources.h"
#include "engine/render/camera.h"
#include "engine/render/render_components.h"
#include "scene_watch.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <unistd.h>

namespace playtest {
namespace {
namespace fs = std::filesystem;

// SetUp loads a one-object scene from a private folder, and each test then builds its own watch,
// so what the watch first sees on disk is the scene already on screen.
class SceneWatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::RegisterRenderComponents();
    // The process id keeps test processes running at the same time out of each other's folders.
    root = fs::temp_directory_path() / ("houndfall-watch-" + std::to_string(::getpid()));
    fs::create_directories(root / "scenes");
    eng::Resources::SetRoots({root.string()});
    Write("- {name: Main Camera, Camera: {}}\n- {name: first}\n");
    ASSERT_TRUE(world.Service<eng::Scenes>().LoadNow("Watched"));
  }
  void TearDown() override { fs::remove_all(root); }
  /// Writes the scene and marks it changed a second later than before.
  void Write(const std::string& text) {
    const fs::path file = root / "scenes/Watched.yaml";
    // The temporary stream is flushed and closed at the end of this statement. Kept open, it could
    // write after the next line and replace the time set there.
    std::ofstream(file) << text;
    // The offset grows with each write: the first file is stamped 1 s ahead of now, the second 2
    // s. Writes made within one tick of a coarse file clock still get different times.
    fs::last_write_time(file, fs::file_time_type::clock::now() + std::chrono::seconds(++writes));
  }
  // Counts 60 steps to a second and stops at the first poll that reports a reload, so false means
  // no reload within up to 60 steps for `PollFor(1)`.
  bool PollFor(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      world.Step();
      if (watch->Poll()) return true;
    }
    return false;
  }
  fs::path root;
  int writes = 0;
  eng::World world;
  std::unique_ptr<SceneWatch> watch;
};

TEST_F(SceneWatchTest, AChangedFileLoadsAgainWithTheCameraKeptAndABrokenOneChangesNothing) {
  watch = std::make_unique<SceneWatch>(world);
  EXPECT_FALSE(PollFor(1)) << "nothing changed";
  // The scene file gives the camera no position, so a reload that forgot to keep it would not
  // bring back these numbers.
  world.FindObjectOfType<eng::Camera>()->transform().SetPosition(eng::Vec3(120, 40, -10));

  Write("- {name: Main Camera, Camera: {}}\n- {name: second}\n");
  ASSERT_TRUE(PollFor(1));
  EXPECT_NE(world.Find("second"), nullptr);
  EXPECT_EQ(world.Find("first"), nullptr);
  EXPECT_EQ(world.FindObjectOfType<eng::Camera>()->transform().position(), eng::Vec3(120, 40, -10));

  // The file has changed here, yet the poll must still report false: true stands for a scene that
  // was loaded, not for a change that was seen.
  Write("- {name: third, NoSuchComponent: {}}\n");
  EXPECT_FALSE(PollFor(1));
  EXPECT_NE(world.Find("second"), nullptr) << "the scene on screen stays";
}

}  // namespace
}  // namespace playtest
