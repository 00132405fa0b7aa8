// A row of sprites laid edge to edge, flipped, mirrored and turned by quarters, drawn headless by
// the software renderer (whose rectangle copies take most sprites) and compared pixel by pixel
// with the picture sampled at each pixel's centre: no seam, no one-pixel shift, no texel lost.
#include "render_helpers.h"

#include "engine/render/display.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace eng {
namespace {

constexpr int kW = 1136, kH = 640;      ///< The game's window.
constexpr int kCols = 4, kRows = 2;     ///< Texels of the picture.
constexpr int kPixelsPerTexel = 4;      ///< With a view of one unit a pixel and 4 units a texel.
constexpr float kUnitsPerTexel = 4;
constexpr Color kBackdrop{0, 0, 0};

/// Texel (c, r) of the picture (r from its top), every one distinct.
Color Texel(int c, int r) {
  return {(40 + 50 * c) / 255.0f, (60 + 120 * r) / 255.0f, 200 / 255.0f};
}

/// The picture, as an atlas holds it: on a page with other pixels (white) around it.
std::shared_ptr<const Picture> Checks() {
  constexpr int kPageW = kCols + 4, kPageH = kRows + 4, kAt = 2;
  std::vector<uint8_t> px(static_cast<size_t>(kPageW) * kPageH * 4, 255);
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kCols; ++c) {
      const Color t = Texel(c, r);
      uint8_t* p = &px[(static_cast<size_t>(r + kAt) * kPageW + c + kAt) * 4];
      p[0] = static_cast<uint8_t>(std::lround(t.r * 255)), p[1] = static_cast<uint8_t>(std::lround(t.g * 255));
      p[2] = static_cast<uint8_t>(std::lround(t.b * 255));
    }
  auto pic = std::make_shared<Picture>();
  pic->name = "checks";
  pic->texture = Texture::FromPixels(kPageW, kPageH, std::move(px));
  pic->x = kAt, pic->y = kAt, pic->w = kCols, pic->h = kRows;
  pic->pivot = {kCols / 2.0f, kRows / 2.0f};
  pic->ppu = 1 / kUnitsPerTexel;
  return pic;
}

struct Pose {
  bool flipX, flipY;
  float degrees;
};

struct Frame {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
  Color At(int x, int y) const {  // from the top left
    const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f};
  }
};

class SpriteRow : public ::testing::Test {
 protected:
  void SetUp() override {
    world.Service<Renderer>().OpenHeadless(kW, kH);
    ASSERT_NE(world.Service<Renderer>().display(), nullptr);
    camera = test::MakeCamera(world);
    camera->background = kBackdrop;
    camera->orthographicSize = kH / 2.0f;  // one unit a pixel
  }
  /// Sprites side by side along y = 0 from x = `left`, each `pitch` units on from the last.
  void Lay(const std::vector<Pose>& poses, float left, float pitch) {
    auto pic = Checks();
    for (size_t i = 0; i < poses.size(); ++i) {
      SpriteRenderer* s = test::Sprite(world, "tile", pic, {left + pitch * (static_cast<float>(i) + 0.5f), 0});
      s->flipX = poses[i].flipX;
      s->flipY = poses[i].flipY;
      s->transform().SetLocalRotation(poses[i].degrees);
      laid.push_back({s->transform().position().x, poses[i]});
    }
  }
  Frame Draw() {
    world.Step();
    Frame f;
    EXPECT_TRUE(world.Service<Renderer>().display()->ReadRgba(f.width, f.height, f.rgba));
    return f;
  }
  /// What the picture shows at the centre of pixel (x, y) (from the top left): the backdrop
  /// outside every sprite.
  Color Expected(int x, int y) const { return ExpectedAt(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f); }
  /// The same at any point (pixels from the top left).
  Color ExpectedAt(float px, float py) const {
    const float wx = px - kW / 2.0f, wy = kH / 2.0f - py;
    for (const auto& [cx, pose] : laid) {
      // Into the picture's own frame: undo the turn, then the flips.
      const float a = -pose.degrees * kDegToRad;
      float lx = std::cos(a) * (wx - cx) - std::sin(a) * wy, ly = std::sin(a) * (wx - cx) + std::cos(a) * wy;
      if (pose.flipX) lx = -lx;
      if (pose.flipY) ly = -ly;
      const float tx = lx / kUnitsPerTexel + kCols / 2.0f, ty = kRows / 2.0f - ly / kUnitsPerTexel;
      if (tx >= 0 && tx < kCols && ty >= 0 && ty < kRows)
        return Texel(static_cast<int>(tx), static_cast<int>(ty));
    }
    return kBackdrop;
  }
  World world;
  Camera* camera = nullptr;
  std::vector<std::pair<float, Pose>> laid;
};

TEST_F(SpriteRow, FlippedAndTurnedSpritesShowEveryTexelInPlace) {
  const Pose plain{false, false, 0}, mirrored{true, false, 0}, upsideDown{false, true, 0}, both{true, true, 0};
  const Pose half{false, false, 180}, quarter{false, false, 90}, threeQuarters{true, false, 270};
  // Upright sprites meet edge to edge; turned ones stand in a square cell of their long side.
  Lay({plain, mirrored, plain, both, upsideDown, mirrored, half, plain, half}, -200, kCols * kUnitsPerTexel);
  const float across = kCols * kUnitsPerTexel;
  for (const Pose& p : {quarter, threeQuarters, quarter}) {
    const float x = 40 + across * (static_cast<float>(laid.size()) - 9);
    SpriteRenderer* s = test::Sprite(world, "turned", Checks(), {x + across / 2, 0});
    s->flipX = p.flipX;
    s->transform().SetLocalRotation(p.degrees);
    laid.push_back({x + across / 2, p});
  }
  const Frame f = Draw();
  ASSERT_EQ(f.width, kW);
  int wrong = 0;
  for (int y = kH / 2 - 12; y < kH / 2 + 12; ++y)
    for (int x = 350; x < 700; ++x)
      if (!test::Near(f.At(x, y), Expected(x, y), 1.5f / 255) && ++wrong <= 8)
        ADD_FAILURE() << "pixel (" << x << ", " << y << "): " << f.At(x, y) << ", expected " << Expected(x, y);
  EXPECT_EQ(wrong, 0);
}

TEST_F(SpriteRow, PartsTurnedByAnyAngleMatchTheTrianglesPixelByPixel) {
  // A rig part's turns: upright, a quarter and a half (copied as rectangles), and odd angles
  // (our span filler), each alone in a cell wider than its long side, mirrored too, off the
  // pixel grid; against SDL's triangles of the same whole-pixel corners.
  const Pose poses[] = {{false, false, 0}, {false, false, 90}, {false, false, 180}, {true, false, 90},
                        {false, false, 33}, {true, false, 33}, {false, false, 217.5f}, {false, true, 301}};
  const float cell = kCols * kUnitsPerTexel + 8;
  for (size_t i = 0; i < std::size(poses); ++i) {
    const float x = -200.3f + cell * (static_cast<float>(i) + 0.5f);
    SpriteRenderer* s = test::Sprite(world, "part", Checks(), {x, 0.4f});
    s->flipX = poses[i].flipX;
    s->flipY = poses[i].flipY;
    s->transform().SetLocalRotation(poses[i].degrees);
  }
  const Frame fast = Draw();
  world.Service<Renderer>().SetReferenceDrawing(true);
  const Frame slow = Draw();
  ASSERT_EQ(fast.width, kW);
  int wrong = 0, inside = 0, shown = 0;
  for (int y = kH / 2 - 14; y < kH / 2 + 14; ++y)
    for (int x = kW / 2 - 201; x < kW / 2 - 199 + static_cast<int>(cell * std::size(poses)); ++x) {
      const Color want = slow.At(x, y);
      shown += !test::Near(fast.At(x, y), kBackdrop, 0.5f / 255);
      // Where two texels (or a texel and the backdrop) meet, either may show.
      bool edge = false;
      for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
        edge = edge || !test::Near(slow.At(x + dx, y + dy), want, 0.5f / 255);
      if (edge) continue;
      inside += !test::Near(want, kBackdrop, 0.5f / 255);
      if (!test::Near(fast.At(x, y), want, 1.5f / 255) && ++wrong <= 8)
        ADD_FAILURE() << "pixel (" << x << ", " << y << "): " << fast.At(x, y) << ", the triangles " << want;
    }
  EXPECT_EQ(wrong, 0);
  EXPECT_GT(inside, 8 * 128 / 4);  // texels of 4 x 4 pixels: their middle 2 x 2 at least, a quarter
  EXPECT_NEAR(shown, 8 * 128, 8 * 20);  // and all of it is drawn, within its outline
}

TEST_F(SpriteRow, AViewBetweenPixelsMovesTheRowByWholePixelsWithoutASeam) {
  const Pose plain{false, false, 0}, mirrored{true, false, 0};
  Lay({plain, mirrored, mirrored, plain, mirrored, plain}, -48, kCols * kUnitsPerTexel);
  const Frame still = Draw();
  for (float offset : {0.25f, 0.5f, 0.75f}) {
    SCOPED_TRACE(offset);
    camera->transform().SetPosition(Vec3(offset, 0, -10));
    const Frame moved = Draw();
    // Every corner lands one pixel further left, the same for all: the same row, one pixel on.
    int wrong = 0;
    for (int y = kH / 2 - 6; y < kH / 2 + 6; ++y)
      for (int x = 500; x < 640; ++x)
        if (!test::Near(moved.At(x - 1, y), still.At(x, y), 1.5f / 255)) ++wrong;
    EXPECT_EQ(wrong, 0);
  }
}

}  // namespace
}  // namespace eng
