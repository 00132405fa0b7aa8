// Large pictures and zoomed views, drawn headless at the game's window size and probed pixel by
// pixel: a picture far wider than the window's slices, from an atlas page that holds other
// pictures, must show its own pixels everywhere (at game scale, zoomed, turned), and quads laid
// edge to edge must leave no seam however far the view is zoomed in.
#include "render_helpers.h"

#include "engine/core/log.h"
#include "engine/render/display.h"
#include "engine/render/image_file.h"
#include "engine/render/render_components.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace eng {
namespace {

namespace fs = std::filesystem;
using test::Near;

constexpr int kWindowW = 1136, kWindowH = 640;  ///< The game's window: shots and maps draw at this size.
constexpr int kPageW = 2048, kPageH = 1024;
// The far picture lies at the page's right, past two small props on the left.
constexpr int kFarX = 1024, kFarY = 256, kFarW = 1000, kFarH = 512;
constexpr int kBandsX = 4, kBandsY = 2;  ///< Of distinct colours across the far picture.
constexpr float kFarPpu = 2;             ///< 500 x 256 units: wider and taller than the view.
constexpr Color kTnt{1, 0, 0}, kDrum{0, 1, 0}, kBackdrop{0, 0, 0};

/// The colour of band (i, j) of the far picture, none of them red or green like the props.
Color Band(int i, int j) { return {0.2f + 0.2f * static_cast<float>(i), 0.25f + 0.5f * static_cast<float>(j), 1}; }

class LargePicture : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() /
           ("houndfall_large_picture_test_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    fs::create_directories(root / "atlases");
    ImagePixels page{kPageW, kPageH, std::vector<uint8_t>(static_cast<size_t>(kPageW) * kPageH * 4, 0)};
    auto paint = [&](int x0, int y0, int w, int h, auto colourAt) {
      for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
          const Color c = colourAt(x - x0, y - y0);
          uint8_t* p = &page.rgba[(static_cast<size_t>(y) * kPageW + x) * 4];
          p[0] = static_cast<uint8_t>(std::lround(c.r * 255)), p[1] = static_cast<uint8_t>(std::lround(c.g * 255));
          p[2] = static_cast<uint8_t>(std::lround(c.b * 255)), p[3] = 255;
        }
    };
    paint(8, 8, 64, 64, [](int, int) { return kTnt; });
    paint(80, 8, 48, 64, [](int, int) { return kDrum; });
    paint(kPageW - 40, kPageH - 40, 32, 32, [](int, int) { return Color{1, 1, 1}; });
    paint(kFarX, kFarY, kFarW, kFarH, [](int x, int y) { return Band(x * kBandsX / kFarW, y * kBandsY / kFarH); });
    ASSERT_TRUE(SavePng(root / "atlases/Back_0.png", page));
    std::ofstream(root / "atlases/Back.json") << R"({
      "format": 1, "atlas": "Back", "padding": 2,
      "pages": [{"file": "Back_0.png", "w": 2048, "h": 1024}],
      "pictures": [
        {"name": "Images/Prop/TNT", "page": "Back_0.png", "x": 8, "y": 8, "w": 64, "h": 64, "ppu": 4.0},
        {"name": "Images/Prop/Drum", "page": "Back_0.png", "x": 80, "y": 8, "w": 48, "h": 64, "ppu": 4.0},
        {"name": "Images/Tile/white", "page": "Back_0.png", "x": 2008, "y": 984, "w": 32, "h": 32, "ppu": 4.0},
        {"name": "Images/Back/far", "page": "Back_0.png", "x": 1024, "y": 256, "w": 1000, "h": 512, "ppu": 2.0}
      ]})";
    Resources::SetRoots({root});
    Resources::Refresh();
    Pictures::Refresh();
    RegisterRenderComponents();
    world.Service<Renderer>().OpenHeadless(kWindowW, kWindowH);
    ASSERT_NE(world.Service<Renderer>().display(), nullptr);
    camera = test::MakeCamera(world);
    camera->background = kBackdrop;
  }
  void TearDown() override {
    Pictures::Refresh();
    fs::remove_all(root);
  }

  /// Draws a frame with the camera at `at` showing `halfHeight` units above and below it.
  void Show(Vec2 at, float halfHeight) {
    camera->transform().SetPosition(Vec3(at, -10));
    camera->orthographicSize = halfHeight;
    world.Step();
  }

  /// Probes a grid of window pixels over the far picture drawn by `far`; each must show the band
  /// that lies there (pixels near a band's border are skipped). Returns the failures, described.
  std::vector<std::string> WrongPixels(const GameObject& far, bool (*shown)(Vec2 texel) = nullptr) {
    Renderer& r = world.Service<Renderer>();
    const View v = r.view();
    Affine toPicture;
    EXPECT_TRUE(far.transform().World().Invert(toPicture));
    const float margin = std::max(3.0f, 3 * v.unitsPerPixel() * kFarPpu);  // texels
    std::vector<std::string> wrong;
    constexpr int kStep = 23;  // pixels between probes
    for (int y = kStep / 2; y < kWindowH; y += kStep)
      for (int x = kStep / 2; x < kWindowW; x += kStep) {
        const Vec2 world = v.ScreenToWorld({x + 0.5f, y + 0.5f});
        const Vec2 local = toPicture.Apply(world) * kFarPpu;  // texels from the centre, y up
        const float tx = local.x + kFarW / 2.0f, ty = kFarH / 2.0f - local.y;
        if (tx < margin || ty < margin || tx > kFarW - margin || ty > kFarH - margin) continue;
        const float bx = tx * kBandsX / kFarW, by = ty * kBandsY / kFarH;
        const float nearX = std::abs(bx - std::round(bx)) * kFarW / kBandsX;
        const float nearY = std::abs(by - std::round(by)) * kFarH / kBandsY;
        if (nearX < margin || nearY < margin) continue;
        if (shown && !shown({tx, ty})) continue;
        const Color want = Band(static_cast<int>(bx), static_cast<int>(by));
        const Color got = r.ReadPixel(x, y);
        if (!Near(got, want)) {
          std::ostringstream os;
          os << "pixel (" << x << ", " << y << ") texel (" << tx << ", " << ty << "): " << got << " instead of "
             << want;
          if (Near(got, kTnt) || Near(got, kDrum)) os << " (another picture of the page)";
          wrong.push_back(os.str());
        }
      }
    return wrong;
  }

  fs::path root;
  World world;
  Camera* camera = nullptr;
};

std::string FirstFew(const std::vector<std::string>& lines) {
  std::string out = std::to_string(lines.size()) + " wrong:";
  for (size_t i = 0; i < lines.size() && i < 5; ++i) out += "\n  " + lines[i];
  return out;
}

TEST_F(LargePicture, AWidePictureShowsItsOwnPixelsAtGameScaleZoomedAndTurned) {
  auto far = Pictures::Find("Images/Back/far");
  ASSERT_NE(far, nullptr);
  ASSERT_EQ(far->texture, Pictures::Find("Images/Prop/TNT")->texture) << "one page with the props";
  SpriteRenderer* sprite = test::Sprite(world, "far", far, {0, 0});
  sprite->material = Material::Unlit;
  GameObject* o = &sprite->gameObject();

  struct Case {
    const char* what;
    Vec2 at;
    float halfHeight;
    float turn;  ///< Degrees.
  };
  const Case cases[] = {
      {"game scale", {0, 0}, View::kDefaultHalfHeight, 0},
      {"game scale, off centre", {60, -40}, View::kDefaultHalfHeight, 0},
      {"zoomed 4x", {-70, 30}, View::kDefaultHalfHeight / 4, 0},
      {"zoomed 20x over a band border", {-125, 0}, View::kDefaultHalfHeight / 20, 0},
      {"zoomed 60x near a corner", {240, 120}, View::kDefaultHalfHeight / 60, 0},
      {"game scale, turned", {0, 0}, View::kDefaultHalfHeight, 30},
      {"zoomed 8x, turned", {40, 20}, View::kDefaultHalfHeight / 8, -20},
  };
  for (const Case& c : cases) {
    o->transform().SetLocalRotation(c.turn);
    Show(c.at, c.halfHeight);
    const auto wrong = WrongPixels(*o);
    EXPECT_TRUE(wrong.empty()) << c.what << ": " << FirstFew(wrong);
  }
}

TEST_F(LargePicture, ALargeCutPolygonShowsItsOwnPixelsToo) {
  // A quad that is no parallelogram (a terrain's cut corner repeats a point): the lower right half
  // of the far picture, as one triangle.
  auto far = Pictures::Find("Images/Back/far");
  ASSERT_NE(far, nullptr);
  GameObject* at = world.CreateObject("origin");  // the picture's frame for the probes
  world.Service<Renderer>().AddSource([&](DrawList& list) {
    const Vec2 lo = far->localMin(), hi = far->localMax();
    const float u0 = static_cast<float>(kFarX) / kPageW, u1 = static_cast<float>(kFarX + kFarW) / kPageW;
    const float v0 = static_cast<float>(kFarY) / kPageH, v1 = static_cast<float>(kFarY + kFarH) / kPageH;
    Quad q;
    q.texture = far->texture.get();
    q.corners = {Vec2(lo.x, lo.y), Vec2(hi.x, lo.y), Vec2(hi.x, hi.y), Vec2(hi.x, hi.y)};
    q.uv = {Vec2(u0, v1), Vec2(u1, v1), Vec2(u1, v0), Vec2(u1, v0)};
    q.material = Material::Unlit;
    list.Add(q);
  });
  auto belowTheDiagonal = [](Vec2 t) {
    // Texels from the top left: the drawn half lies under the line from bottom left to top right,
    // kept clear of it by a few texels.
    return (kFarH - t.y) / kFarH < t.x / kFarW - 0.02f;
  };
  for (float zoom : {1.0f, 6.0f, 30.0f}) {
    Show({100, -40}, View::kDefaultHalfHeight / zoom);
    const auto wrong = WrongPixels(*at, belowTheDiagonal);
    EXPECT_TRUE(wrong.empty()) << "zoom " << zoom << ": " << FirstFew(wrong);
  }
}

TEST_F(LargePicture, TilesLaidEdgeToEdgeKeepTheirTexelsAndLeaveNoSeamWhenZoomedIn) {
  // Tiles laid like a terrain's, far from the origin, each a white picture from the far corner of
  // the page: zoomed in, one tile covers much of the window or reaches far past it.
  auto tile = Pictures::Find("Images/Tile/white");
  ASSERT_NE(tile, nullptr);
  constexpr float kTile = 8, kLeft = -9317.75f, kBottom = 211.25f;  // units
  constexpr int kColumns = 300, kRows = 8;
  world.Service<Renderer>().AddSource([&](DrawList& list) {
    for (int c = 0; c < kColumns; ++c)
      for (int k = 0; k < kRows; ++k) {
        const float x0 = kLeft + static_cast<float>(c) * kTile, x1 = x0 + kTile;
        const float y0 = kBottom + static_cast<float>(k) * kTile, y1 = y0 + kTile;
        Quad q;
        q.texture = tile->texture.get();
        q.corners = {Vec2(x0, y0), Vec2(x1, y0), Vec2(x1, y1), Vec2(x0, y1)};
        const float u0 = static_cast<float>(tile->x) / kPageW, u1 = static_cast<float>(tile->x + tile->w) / kPageW;
        const float v0 = static_cast<float>(tile->y) / kPageH, v1 = static_cast<float>(tile->y + tile->h) / kPageH;
        q.uv = {Vec2(u0, v1), Vec2(u1, v1), Vec2(u1, v0), Vec2(u0, v0)};
        q.material = Material::Unlit;
        list.Add(q);
      }
  });
  Display& d = *world.Service<Renderer>().display();
  std::vector<std::string> wrong;
  for (int i = 0; i < 24; ++i) {
    const float zoom = 4.0f * static_cast<float>(1 + i);  // up to 96 times the game's scale
    const Vec2 at{kLeft + 37.1f * static_cast<float>(i) + 0.013f * static_cast<float>(i * i),
                  kBottom + kTile * kRows / 2 + 0.7f * static_cast<float>(i % 5)};
    Show(at, View::kDefaultHalfHeight / zoom);
    const View v = world.Service<Renderer>().view();
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
    ASSERT_TRUE(d.ReadRgba(w, h, rgba));
    // Every pixel whose centre lies inside the tiled area must be white.
    const float inset = v.unitsPerPixel();
    auto first = [&]() -> std::string {
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          const Vec2 p = v.ScreenToWorld({x + 0.5f, static_cast<float>(h - 1 - y) + 0.5f});
          if (p.x < kLeft + inset || p.x > kLeft + kColumns * kTile - inset || p.y < kBottom + inset ||
              p.y > kBottom + kRows * kTile - inset)
            continue;
          const uint8_t* px = &rgba[(static_cast<size_t>(y) * w + x) * 4];
          if (px[0] < 250 || px[1] < 250 || px[2] < 250)
            return "zoom " + std::to_string(zoom) + ": pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                   ") is (" + std::to_string(px[0]) + ", " + std::to_string(px[1]) + ", " + std::to_string(px[2]) + ")";
        }
      return {};
    };
    if (std::string at = first(); !at.empty()) wrong.push_back(std::move(at));
  }
  EXPECT_TRUE(wrong.empty()) << FirstFew(wrong);
}

}  // namespace
}  // namespace eng
