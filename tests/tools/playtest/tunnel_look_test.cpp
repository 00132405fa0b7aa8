// The shipped tunnel drawn headless by the fast paths (rectangle copies, lamp glows, the light
// multiplied straight onto the screen) and by the slow general drawing, lit and with its lights
// off, at a few places along it: the pictures match within a small per-pixel tolerance.
#include "app/boot.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace playtest {
namespace {
namespace fs = std::filesystem;

constexpr int kW = 1136, kH = 640;  ///< The game's window.

struct Difference {
  int worst = 0;        ///< Largest difference of a channel, of 255.
  double mean = 0;      ///< Mean difference of a channel.
  double overFour = 0;  ///< Share of pixels with a channel more than 4 apart.
};

class TunnelLook : public ::testing::Test {
 protected:
  void SetUp() override {
    app::Settings s;
    s.scene = "Level_1";
    s.headless = true;
    s.contentRoots = {fs::path(HOUNDFALL_SOURCE_DIR) / "content", fs::path(HOUNDFALL_BUILT_CONTENT)};
    s.dataDir = fs::temp_directory_path() / ("houndfall-tunnel-look-" + std::to_string(::getpid()));
    fs::remove_all(s.dataDir);
    data = s.dataDir;
    world = app::Boot(s);
    ASSERT_NE(world, nullptr);
    renderer().OpenHeadless(kW, kH);
    ASSERT_NE(renderer().display(), nullptr);
    for (int i = 0; i < 30; ++i) world->Step();  // the scene starts, the hero lands
  }
  void TearDown() override {
    world.reset();
    fs::remove_all(data);
  }
  eng::Renderer& renderer() { return world->Service<eng::Renderer>(); }
  std::vector<uint8_t> Picture(bool reference) {
    renderer().SetReferenceDrawing(reference);
    renderer().Draw();
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
    EXPECT_TRUE(renderer().display()->ReadRgba(w, h, rgba));
    return rgba;
  }
  /// The fast and the reference pictures with the camera at `x`.
  Difference Compare(float x) {
    eng::Camera* cam = renderer().mainCamera();
    const eng::Vec3 at = cam->transform().position();
    cam->transform().SetPosition(eng::Vec3(x, at.y, at.z));
    const std::vector<uint8_t> fast = Picture(false), slow = Picture(true);
    Difference d;
    if (fast.size() != slow.size() || fast.empty()) return {255, 255, 1};
    long long sum = 0, over = 0;
    for (size_t i = 0; i < fast.size(); i += 4) {
      int most = 0;
      for (size_t k = 0; k < 3; ++k) {
        const int diff = std::abs(fast[i + k] - slow[i + k]);
        sum += diff;
        most = std::max(most, diff);
      }
      d.worst = std::max(d.worst, most);
      over += most > 4;
    }
    d.mean = static_cast<double>(sum) / static_cast<double>(fast.size() / 4 * 3);
    d.overFour = static_cast<double>(over) / static_cast<double>(fast.size() / 4);
    return d;
  }
  std::unique_ptr<eng::World> world;
  fs::path data;
};

TEST_F(TunnelLook, LitAndUnlitMatchTheGeneralDrawing) {
  for (bool lit : {true, false}) {
    if (!lit)
      for (eng::Light* l : world->FindObjectsOfType<eng::Light>()) l->SetEnabled(false);
    for (float x : {316.0f, 600.0f, 1000.0f}) {
      SCOPED_TRACE(testing::Message() << (lit ? "lit" : "unlit") << " at x " << x);
      const Difference d = Compare(x);
      // Copies and triangles may pick the neighbouring texel at a sprite's outline (the art is
      // drawn at 0.64 of its size): a thin line of pixels, never a shift of whole areas.
      EXPECT_LT(d.overFour, 0.01) << "worst " << d.worst;
      EXPECT_LT(d.mean, 0.5);
    }
  }
}

}  // namespace
}  // namespace playtest
