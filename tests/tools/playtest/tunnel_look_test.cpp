// Shipped scenes (the tunnel, Level_4's church and the crowd of walkers) drawn headless by the fast
// paths (pictures copied 1:1 at their drawn size, lamp glows computed into the light map, the
// light multiplied straight onto the screen) and by the slow general drawing, lit and with their
// lights off, at a few places along them: the pictures match within a small per-pixel tolerance.
#include "app/boot.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/content/scenes.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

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
  void TearDown() override { Close(); }
  void Open(const std::string& scene) {
    Close();
    app::Settings s;
    s.scene = scene;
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
  void Close() {
    world.reset();
    if (!data.empty()) fs::remove_all(data);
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
  /// The fast and the reference pictures with the camera at `x` (and `y`, when given).
  Difference Compare(float x, std::optional<float> y = {}) {
    eng::Camera* cam = renderer().mainCamera();
    const eng::Vec3 at = cam->transform().position();
    cam->transform().SetPosition(eng::Vec3(x, y.value_or(at.y), at.z));
    // Pictures are resampled to their drawn size in their first frame, kept from their second on
    // and only copied from their third.
    Picture(false);
    Picture(false);
    const std::vector<uint8_t> fast = Picture(false);
    fastStats = renderer().stats();
    const std::vector<uint8_t> slow = Picture(true);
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
  eng::Renderer::Stats fastStats;  ///< Of the last fast picture.
};

TEST_F(TunnelLook, LitAndUnlitMatchTheGeneralDrawing) {
  struct Place {
    float x;
    std::optional<float> y;
  };
  struct Scene {
    const char* name;
    std::vector<Place> places;
  };
  const Scene scenes[] = {
      {"Level_1", {{316}, {600}, {1000}}},
      {"Level_4", {{-560, 60}, {100, 60}, {800, -120}}},  // the nave, the arena, the crypt
      {"Crowd", {{-30}, {-10}}},                           // 160 walkers' rigs
      {"Level_2", {{0}, {300}}},                           // the town: lit runs over its sky
  };
  for (const Scene& scene : scenes) {
    Open(scene.name);
    ASSERT_NE(world, nullptr) << scene.name;
    for (bool lit : {true, false}) {
      if (!lit)
        for (eng::Light* l : world->FindObjectsOfType<eng::Light>()) l->SetEnabled(false);
      for (const Place& p : scene.places) {
        SCOPED_TRACE(testing::Message() << scene.name << (lit ? " lit" : " unlit") << " at x " << p.x);
        const Difference d = Compare(p.x, p.y);
        // Copies and triangles may pick the neighbouring texel at a sprite's outline (the art is
        // drawn at 0.64 of its size): a thin line of pixels, never a shift of whole areas.
        EXPECT_LT(d.overFour, 0.01) << "worst " << d.worst;
        EXPECT_LT(d.mean, 0.5);
        // Drawn by the software frame's own copies, every picture kept at its size from the
        // frame before, no triangle left to SDL.
        EXPECT_GT(fastStats.copies, 0);
        EXPECT_EQ(fastStats.resampled, 0);
        EXPECT_EQ(fastStats.triangles, 0);
      }
    }
  }
}

TEST_F(TunnelLook, WhatOpaquePicturesCoverIsLeftUndrawnWithoutChangingAPixel) {
  // The tunnel's floor tiles over its far background, lit and unlit, and the church's crypt: each
  // drawn with what opaque pictures cover left out, against the same frame drawn whole.
  struct Place {
    const char* scene;
    float x;
    std::optional<float> y;
  };
  for (const Place& p : {Place{"Level_1", 316}, Place{"Level_1", 1000}, Place{"Level_4", 800, -120}}) {
    if (!world || world->Service<eng::Scenes>().current() != p.scene) Open(p.scene);
    ASSERT_NE(world, nullptr);
    eng::Camera* cam = renderer().mainCamera();
    const eng::Vec3 at = cam->transform().position();
    cam->transform().SetPosition(eng::Vec3(p.x, p.y.value_or(at.y), at.z));
    for (bool lit : {true, false}) {
      SCOPED_TRACE(testing::Message() << p.scene << (lit ? " lit" : " unlit") << " at x " << p.x);
      for (eng::Light* l : world->FindObjectsOfType<eng::Light>()) l->SetEnabled(lit);
      renderer().SetHidingCovered(false);
      Picture(false);
      Picture(false);
      const std::vector<uint8_t> whole = Picture(false);
      const int64_t copiedWhole = renderer().stats().pixelsCopied;
      renderer().SetHidingCovered(true);
      const std::vector<uint8_t> covered = Picture(false);
      const eng::Renderer::Stats& stats = renderer().stats();
      ASSERT_EQ(covered.size(), whole.size());
      EXPECT_TRUE(covered == whole);
      EXPECT_GT(stats.hidden + stats.narrowed, 0);
      EXPECT_LT(stats.pixelsCopied, copiedWhole) << "hidden " << stats.hidden << ", narrowed " << stats.narrowed;
    }
  }
}

TEST_F(TunnelLook, TheInterfaceLaidOverFromItsLayerLooksAsDrawnQuadByQuad) {
  // The tunnel's opening dialogue, the church's HUD, the town's: the interface drawn into a layer
  // of its own once it stayed the same for a frame, and laid over from it after.
  for (const char* scene : {"Level_1", "Level_4", "Level_2"}) {
    SCOPED_TRACE(scene);
    Open(scene);
    ASSERT_NE(world, nullptr);
    renderer().SetCachingInterface(false);
    Picture(false);
    Picture(false);
    const std::vector<uint8_t> drawn = Picture(false);
    renderer().SetCachingInterface(true);
    Picture(false);  // seen once: drawn quad by quad
    Picture(false);  // the same again: drawn into its layer (or still in it), laid over
    const std::vector<uint8_t> kept = Picture(false);
    const eng::Renderer::Stats& stats = renderer().stats();
    EXPECT_GT(stats.interfaceQuads, 0);
    EXPECT_TRUE(stats.interfaceKept);
    ASSERT_EQ(kept.size(), drawn.size());
    int worst = 0;
    size_t apart = 0;
    for (size_t i = 0; i < kept.size(); i += 4) {
      int most = 0;
      for (size_t k = 0; k < 3; ++k) most = std::max(most, std::abs(kept[i + k] - drawn[i + k]));
      worst = std::max(worst, most);
      apart += most > 0;
    }
    // Laid over as one, translucent pieces over one another round their sums differently: a level
    // or two at their overlaps (a panel's soft edge under a letter), nowhere else.
    EXPECT_LE(worst, 2);
    EXPECT_LT(static_cast<double>(apart) / static_cast<double>(kept.size() / 4), 0.002);
  }
}

}  // namespace
}  // namespace playtest
