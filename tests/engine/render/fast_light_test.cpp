// The fast lighting (lamps as glow pictures, the light multiplied straight onto the screen, on
// the CPU in software) against the general drawing (triangle fans, a lit picture of its own, SDL's
// linear stretch), on solid pictures so that only the light can differ: within a few levels.
#include "render_helpers.h"

#include "engine/render/display.h"
#include "engine/render/light.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace eng {
namespace {

constexpr int kW = 1136, kH = 640;
constexpr int kTolerance = 6;  ///< Levels of 255 a channel may differ (a fan is a 32-gon, a glow round).

struct Case {
  const char* what;
  Color background;
  bool unlitFirst;  ///< An unlit picture drawn before the lit ones (it must stay unlit).
  bool spot;        ///< With a spot, which is drawn as a fan; with lamps only, the map is made on the CPU.
};

Light* Lamp(World& w, Vec2 at, Light::Kind kind, float radius, float inner, Color color, float intensity = 1) {
  GameObject* o = w.CreateObject("lamp");
  o->transform().SetPosition(at);
  Light* l = o->AddComponent<Light>();
  l->kind = kind;
  l->radius = radius;
  l->innerRadius = inner;
  l->color = color;
  l->intensity = intensity;
  return l;
}

std::vector<uint8_t> Frame(World& w, bool reference) {
  Renderer& r = w.Service<Renderer>();
  r.SetReferenceDrawing(reference);
  r.Draw();
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
  EXPECT_TRUE(r.display()->ReadRgba(width, height, rgba));
  return rgba;
}

TEST(FastLight, MatchesTheGeneralDrawing) {
  const Case cases[] = {
      {"lit over black", {0, 0, 0}, false, true},
      {"an unlit picture first", {0, 0, 0}, true, true},
      {"a coloured background", {0.3f, 0.1f, 0.2f}, false, true},
      {"lamps only, lit over black", {0, 0, 0}, false, false},
      {"lamps only, an unlit picture first", {0, 0, 0}, true, false},
      {"lamps only, a coloured background", {0.3f, 0.1f, 0.2f}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    World world;
    world.Service<Renderer>().OpenHeadless(kW, kH);
    test::MakeCamera(world)->background = c.background;
    if (c.unlitFirst) {
      SpriteRenderer* sky = test::Sprite(world, "sky", test::Solid({{0.9f, 0.8f, 0.3f}}, 500, "sky"), {0, 60},
                                         SortingLayer::Background);
      sky->material = Material::Unlit;
    }
    // Lit walls that leave the top of the view open, in two greys (one colour each: where two
    // texels meet, copies and triangles may pick either, which is not the light's doing).
    test::Sprite(world, "wall", test::Solid({{0.7f, 0.7f, 0.7f}}, 300, "grey"), {-120, -100});
    test::Sprite(world, "wall", test::Solid({{0.4f, 0.5f, 0.6f}}, 300, "blue"), {180, -100});
    Lamp(world, {0, 0}, Light::Kind::Global, 0, 0, {1, 1, 1}, 0.25f);
    Lamp(world, {-120, -20}, Light::Kind::Point, 150, 30, {1, 0.85f, 0.6f});
    Lamp(world, {200, 40}, Light::Kind::Point, 90, 0, {0.3f, 0.6f, 1}, 1.5f);
    if (c.spot) Lamp(world, {60, 100}, Light::Kind::Spot, 120, 0, {1, 1, 1});
    // Glows that cross the map's edges: centred on the view's left edge, and past its right one.
    Lamp(world, {-222, 20}, Light::Kind::Point, 80, 20, {0.9f, 0.4f, 0.2f});
    Lamp(world, {250, -60}, Light::Kind::Point, 70, 0, {0.5f, 1, 0.5f});
    const std::vector<uint8_t> fast = Frame(world, false), slow = Frame(world, true);
    ASSERT_EQ(fast.size(), slow.size());
    int worst = 0;
    size_t at = 0;
    for (size_t i = 0; i < fast.size(); ++i)
      if (i % 4 != 3 && std::abs(fast[i] - slow[i]) > worst) worst = std::abs(fast[i] - slow[i]), at = i / 4;
    EXPECT_LE(worst, kTolerance) << "at pixel (" << at % kW << ", " << at / kW << ")";
  }
}

// The CPU light map clears only where last frame's glows reached: a lamp moved or switched off,
// or another ambient, must leave nothing of the frame before.
// A grey wall under an ambient light and two lamps, one by the light map's left edge; a third
// lamp stands switched off.
struct LampScene {
  World world;
  Light *ambient = nullptr, *warm = nullptr, *edge = nullptr, *late = nullptr;
  LampScene() {
    world.Service<Renderer>().OpenHeadless(kW, kH);
    test::MakeCamera(world);
    test::Sprite(world, "wall", test::Solid({{0.7f, 0.7f, 0.7f}}, 500, "grey"), {0, 0});
    ambient = Lamp(world, {0, 0}, Light::Kind::Global, 0, 0, {1, 1, 1}, 0.25f);
    warm = Lamp(world, {-120, -20}, Light::Kind::Point, 150, 30, {1, 0.85f, 0.6f});
    edge = Lamp(world, {-222, 20}, Light::Kind::Point, 80, 20, {0.9f, 0.4f, 0.2f});
    late = Lamp(world, {150, -40}, Light::Kind::Point, 60, 10, {0.4f, 0.9f, 1});
    late->SetEnabled(false);
  }
};

TEST(FastLight, ALampMovedOrSwitchedOffOrAnotherAmbientLeavesNothingOfTheFrameBefore) {
  auto final = [](LampScene& s) {
    s.warm->transform().SetPosition(Vec2{100, 30});
    s.edge->SetEnabled(false);
  };
  LampScene played;
  (void)Frame(played.world, false);
  final(played);
  LampScene fresh;
  final(fresh);
  EXPECT_EQ(Frame(played.world, false), Frame(fresh.world, false));
  played.ambient->intensity = fresh.ambient->intensity = 0.5f;
  (void)Frame(played.world, false);
  played.warm->SetEnabled(false);
  fresh.warm->SetEnabled(false);
  EXPECT_EQ(Frame(played.world, false), Frame(fresh.world, false));
}

// A still camera over still lamps keeps last frame's CPU light map as it is; each change from
// there (a later lamp moved, one more, one fewer, a colour) must give the frame a fresh scene
// that made those changes before its only frame draws.
TEST(FastLight, LampsAsTheyWereKeepTheMapAndEachChangeFromThereDrawsAsAFreshFrame) {
  using Scene = LampScene;
  using Step = void (*)(Scene&);
  const struct {
    const char* what;
    Step step;
  } steps[] = {
      {"the same lamps again", [](Scene&) {}},
      {"the second lamp moved", [](Scene& s) { s.edge->transform().SetPosition(Vec2{-200, 60}); }},
      {"one lamp more", [](Scene& s) { s.late->SetEnabled(true); }},
      {"the same again", [](Scene&) {}},
      {"the last one off again", [](Scene& s) { s.late->SetEnabled(false); }},
      {"the first lamp's colour", [](Scene& s) { s.warm->color = {0.6f, 1, 0.6f}; }},
      {"every lamp off", [](Scene& s) { s.warm->SetEnabled(false), s.edge->SetEnabled(false); }},
  };
  Scene played;
  (void)Frame(played.world, false);
  for (size_t i = 0; i < std::size(steps); ++i) {
    steps[i].step(played);
    Scene fresh;
    for (size_t j = 0; j <= i; ++j) steps[j].step(fresh);
    EXPECT_EQ(Frame(played.world, false), Frame(fresh.world, false)) << steps[i].what;
  }
}

}  // namespace
}  // namespace eng
