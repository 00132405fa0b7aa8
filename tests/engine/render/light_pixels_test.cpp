// The light map's CPU passes: the vector multiply gives the plain loops' bytes exactly, over the
// whole frame and over areas that start or end on a map edge or an odd texel; a glow added into
// the map fades from its centre, reaches past no edge and saturates.
#include "engine/render/light_pixels.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <vector>

namespace eng {
namespace {

std::vector<uint8_t> Noise(size_t n, unsigned seed) {
  std::mt19937 random(seed);
  std::vector<uint8_t> v(n);
  for (uint8_t& b : v) b = static_cast<uint8_t>(random());
  return v;
}

TEST(LightPixels, TheVectorMultipliesMatchThePlainLoopsByteForByte) {
  constexpr int kLightW = 37, kLightH = 11;  // odd, so pairs of texels leave one over
  constexpr int kW = 2 * kLightW, kH = 2 * kLightH, kPitch = kW * 4 + 12;
  const std::vector<uint8_t> light = Noise(static_cast<size_t>(kLightW) * kLightH * 4, 1);
  const std::vector<uint8_t> screen = Noise(static_cast<size_t>(kPitch) * kH, 2);
  struct Area {
    int x, y, w, h;
  };
  // Whole, at each edge, one texel wide, and from an odd texel to an odd texel.
  for (const Area a : {Area{0, 0, kW, kH}, Area{0, 4, 8, 6}, Area{kW - 10, 0, 10, kH}, Area{2, 2, 2, 2},
                       Area{6, 1, 30, 9}, Area{kW - 2, kH - 2, 2, 2}}) {
    std::vector<uint8_t> plain = screen;
    std::vector<uint16_t> row;
    std::vector<uint8_t> scratch;
    MultiplyByHalfSizeLightPlain({plain.data(), kPitch, a.x, a.y, a.w, a.h}, light.data(), kLightW, kLightH, row, scratch);
    EXPECT_NE(plain, screen);
    // Each vector width this machine has (SSE2, AVX2).
    for (int width = 16; width <= LightMultiplyWidest(); width *= 2) {
      SCOPED_TRACE(testing::Message() << a.x << ", " << a.y << ", " << a.w << " x " << a.h << " in " << width << "-byte vectors");
      std::vector<uint8_t> fast = screen;
      MultiplyByHalfSizeLight({fast.data(), kPitch, a.x, a.y, a.w, a.h}, light.data(), kLightW, kLightH, row, scratch, width);
      ASSERT_EQ(fast, plain);
    }
  }
}

TEST(LightPixels, MultiplyingByTheAmbientAwayFromTheGlowsGivesTheFilteredBytes) {
  constexpr int kLightW = 60, kLightH = 34;
  constexpr int kW = 2 * kLightW, kH = 2 * kLightH, kPitch = kW * 4 + 8;
  const std::vector<uint8_t> screen = Noise(static_cast<size_t>(kPitch) * kH, 3);
  const uint8_t warm[3] = {80, 190, 255};
  struct Glow {
    float cx, cy, outer, inner;
  };
  struct Case {
    const char* name;
    std::array<uint8_t, 4> ambient;
    std::vector<Glow> glows;
    int x, y, w, h;  // the pixels multiplied
  };
  const Case cases[] = {
      {"dark, two glows apart", {40, 35, 50, 255}, {{12, 10, 7, 2}, {44, 20, 9, 0}}, 0, 0, kW, kH},
      {"overlapping glows across the map's corners", {20, 20, 20, 255}, {{0.5f, 0.5f, 12, 4}, {6, 4, 10, 0}, {kLightW, kLightH, 8, 0}}, 0, 0, kW, kH},
      {"white, which a glow cannot brighten", {255, 255, 255, 255}, {{30, 17, 6, 1}}, 0, 0, kW, kH},
      {"black, no glow", {0, 0, 0, 255}, {}, 0, 0, kW, kH},
      {"an area cutting through a glow", {60, 50, 40, 255}, {{20, 12, 8, 3}, {50, 30, 5, 0}}, 30, 14, 40, 22},
      {"a glow one texel outside the area", {60, 50, 40, 255}, {{20, 5, 1.5f, 0}}, 44, 0, 30, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint8_t> map(static_cast<size_t>(kLightW) * kLightH * 4);
    for (size_t i = 0; i < map.size(); ++i) map[i] = c.ambient[i % 4];
    std::vector<TexelBox> boxes;
    for (const Glow& g : c.glows) boxes.push_back(AddGlow(map.data(), kLightW, kLightH, g.cx, g.cy, g.outer, g.inner, warm));
    std::vector<uint8_t> around = screen, filtered = screen;
    std::vector<uint16_t> row;
    std::vector<uint8_t> scratch;
    MultiplyByAmbientAndGlows({around.data(), kPitch, c.x, c.y, c.w, c.h}, map.data(), kLightW, kLightH, c.ambient.data(),
                              boxes, row, scratch);
    MultiplyByHalfSizeLight({filtered.data(), kPitch, c.x, c.y, c.w, c.h}, map.data(), kLightW, kLightH, row, scratch);
    ASSERT_EQ(around, filtered);
    if (c.ambient[0] != 255) {
      EXPECT_NE(around, screen);
    }
  }
}

TEST(LightPixels, AGlowAtTheMapsEdgeFadesFromItsCentreAndSaturates) {
  constexpr int kW = 40, kH = 30;
  std::vector<uint8_t> map(static_cast<size_t>(kW) * kH * 4, 0);
  for (size_t i = 3; i < map.size(); i += 4) map[i] = 255;
  const uint8_t warm[3] = {60, 200, 255};
  // Centred on the top-left corner texel, reaching 12 texels; the first 4 at full light.
  AddGlow(map.data(), kW, kH, 0.5f, 0.5f, 12, 4, warm);
  auto at = [&](int x, int y, int k) { return map[(static_cast<size_t>(y) * kW + x) * 4 + k]; };
  EXPECT_EQ(at(0, 0, 0), 60);
  EXPECT_EQ(at(0, 0, 2), 255);
  EXPECT_EQ(at(3, 0, 1), 200);  // within the inner radius
  // Half way out of the fade (8 of the 4 .. 12): half the light, within a level.
  EXPECT_NEAR(at(8, 0, 1), 100, 1);
  EXPECT_NEAR(at(0, 8, 1), 100, 1);
  EXPECT_EQ(at(12, 0, 1), 0);
  EXPECT_EQ(at(9, 9, 1), 0);  // 12.7 away
  EXPECT_EQ(at(kW - 1, kH - 1, 1), 0);
  for (size_t i = 3; i < map.size(); i += 4) ASSERT_EQ(map[i], 255);  // the fourth byte untouched
  // A second lamp over the first adds to it, up to full.
  AddGlow(map.data(), kW, kH, 0.5f, 0.5f, 12, 4, warm);
  EXPECT_EQ(at(0, 0, 0), 120);
  EXPECT_EQ(at(0, 0, 1), 255);
  EXPECT_NEAR(at(8, 0, 1), 200, 2);
  // Wholly outside the map: nothing is written.
  std::vector<uint8_t> before = map;
  AddGlow(map.data(), kW, kH, -20, 10, 12, 0, warm);
  AddGlow(map.data(), kW, kH, 10, kH + 13, 12, 0, warm);
  EXPECT_EQ(map, before);
}

}  // namespace
}  // namespace eng
