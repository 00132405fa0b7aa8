// A small scene drawn headless and probed pixel by pixel: sorting, flips, mirroring, tint, the
// light map over a dark ambient, and culling.
#include "render_helpers.h"

#include "engine/render/display.h"
#include "engine/render/light.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

namespace eng {
namespace {

using test::At;
using test::Near;
using test::Solid;
using test::Sprite;

// Draws small scenes into a headless frame and compares single pixels with the colours expected
// there. The fixture opens the renderer and adds a camera; each test then places sprites, lights
// or a draw source, calls world.Step() to draw, and probes the result with At and Near. Probes see
// the frame drawn last, so a change to the scene needs another Step before it is checked.
// Positions are world units in a view centred on the origin that reaches about 222 units sideways
// and 125 up and down.
constexpr Color kRed{1, 0, 0}, kBlue{0, 0, 1}, kGreen{0, 1, 0}, kYellow{1, 1, 0}, kCyan{0, 1, 1};
constexpr Color kGrey{0.5f, 0.5f, 0.5f}, kBackdrop{0.2f, 0.2f, 0.2f};

// googletest builds a new fixture for each test, so objects, lights and sources left in `world` do
// not carry over.
class PictureScene : public ::testing::Test {
 protected:
  void SetUp() override {
    world.Service<Renderer>().OpenHeadless(test::kShotWidth, test::kShotHeight);
    // A fatal failure in SetUp makes googletest skip the test body, so no test probes a renderer
    // that did not open.
    ASSERT_NE(world.Service<Renderer>().display(), nullptr);
    // The backdrop is grey rather than black so that a sprite tinted to black differs from one not
    // drawn: 0.2 is outside Near's tolerance of 0.06.
    test::MakeCamera(world)->background = kBackdrop;
  }
  World world;
};

TEST_F(PictureScene, SortsByLayerThenOrderThenDepthThenCreation) {
  struct Case {
    const char* what;
    SortingLayer firstLayer;
    int firstOrder;
    float firstZ;
    SortingLayer secondLayer;
    int secondOrder;
    float secondZ;
    Color expected;  // of the two overlapping sprites (first red, second blue)
  };
  // Red is created first, so a full tie goes to blue, as the last row expects. The other rows
  // expect red, against creation order, and the layer row also pits order -9 against 50, so a
  // weaker rule cannot give the right answer by chance.
  const Case cases[] = {
      {"higher order wins", SortingLayer::Default, 5, 0, SortingLayer::Default, 1, 0, kRed},
      {"later layer wins over order", SortingLayer::Foreground, -9, 0, SortingLayer::Default, 50, 0, kRed},
      {"nearer z wins at one order", SortingLayer::Default, 0, -1, SortingLayer::Default, 0, 3, kRed},
      {"creation order breaks ties", SortingLayer::Default, 0, 0, SortingLayer::Default, 0, 0, kBlue},
  };
  // Each pair spans x - 15 to x + 25, so steps of 90 keep them apart: the first covers -195 to
  // -155, the second -105 to -65.
  float x = -180;
  for (const Case& c : cases) {
    auto* a = Sprite(world, "first", Solid({kRed}, 30, "red"), {x, 0}, c.firstLayer, c.firstOrder);
    auto* b = Sprite(world, "second", Solid({kBlue}, 30, "blue"), {x + 10, 0}, c.secondLayer, c.secondOrder);
    a->transform().SetPosition(Vec3(x, 0, c.firstZ));
    b->transform().SetPosition(Vec3(x + 10, 0, c.secondZ));
    x += 90;
  }
  world.Step();
  x = -180;
  for (const Case& c : cases) {
    // The two sprites share x - 5 to x + 15, so x + 5 is the middle of the overlap. The next two
    // probes hit the strips that only one sprite covers, which shows that both were drawn.
    EXPECT_TRUE(Near(At(world, {x + 5, 0}), c.expected)) << c.what << ": " << At(world, {x + 5, 0});
    EXPECT_TRUE(Near(At(world, {x - 10, 0}), kRed)) << c.what;
    EXPECT_TRUE(Near(At(world, {x + 20, 0}), kBlue)) << c.what;
    x += 90;
  }
  EXPECT_TRUE(Near(At(world, {0, 100}), kBackdrop));
}

TEST_F(PictureScene, FlipsAndNegativeScaleMirrorAboutThePivot) {
  // At 40 units wide each colour fills 20, so a probe 10 units to either side of a sprite's centre
  // lands in the middle of one half.
  const auto pic = Solid({kYellow, kCyan}, 40, "halves");  // yellow left, cyan right
  Sprite(world, "plain", pic, {-120, 0});
  Sprite(world, "flipped", pic, {0, 0})->flipX = true;
  auto* mirrored = Sprite(world, "mirrored", pic, {120, 0});
  mirrored->transform().SetLocalScale(Vec3(-1, 1, 1));
  auto* tinted = Sprite(world, "tinted", Solid({Color::White()}, 20, "white"), {0, 80});
  tinted->color = {0.5f, 0.5f, 0.5f, 1};
  world.Step();
  EXPECT_TRUE(Near(At(world, {-130, 0}), kYellow));
  EXPECT_TRUE(Near(At(world, {-110, 0}), kCyan));
  EXPECT_TRUE(Near(At(world, {-10, 0}), kCyan)) << At(world, {-10, 0});
  EXPECT_TRUE(Near(At(world, {10, 0}), kYellow));
  EXPECT_TRUE(Near(At(world, {110, 0}), kCyan));
  EXPECT_TRUE(Near(At(world, {130, 0}), kYellow));
  EXPECT_TRUE(Near(At(world, {0, 80}), kGrey));
}

TEST_F(PictureScene, LampLightsLitSpritesOverADarkAmbientAndUnlitOnesStayBright) {
  GameObject* sun = world.CreateObject("sun");
  Light* ambient = sun->AddComponent<Light>();
  ambient->kind = Light::Kind::Global;
  ambient->intensity = 0.1f;
  Sprite(world, "ground", Solid({Color::White()}, 400, "wall"), {0, 0}, SortingLayer::Background);
  GameObject* lamp = world.CreateObject("lamp");
  lamp->transform().SetPosition(Vec2(-100, 0));
  Light* l = lamp->AddComponent<Light>();
  l->radius = 60;
  l->innerRadius = 10;
  l->color = {1, 0.9f, 0.6f};
  auto* sign = Sprite(world, "glowing sign", Solid({kGreen}, 20, "green"), {120, 60}, SortingLayer::Foreground);
  sign->material = Material::Unlit;
  world.Step();

  const Color underLamp = At(world, {-100, 0});
  EXPECT_GT(underLamp.r, 0.9f);
  EXPECT_GT(underLamp.g, 0.8f);
  EXPECT_LT(underLamp.b, 0.75f);  // the lamp's warm colour
  // 35 units up is midway between the inner radius of 10 and the radius of 60, so the light must
  // have faded there without being gone.
  const Color halfway = At(world, {-100, 35});
  EXPECT_GT(halfway.r, 0.25f);
  EXPECT_LT(halfway.r, underLamp.r);
  // About 171 units from the lamp, far beyond its radius, only the ambient is left: white times
  // 0.1. The tolerance is halved because 0.06 would be loose against so small a value.
  EXPECT_TRUE(Near(At(world, {60, -60}), {0.1f, 0.1f, 0.1f}, 0.03f)) << At(world, {60, -60});
  EXPECT_TRUE(Near(At(world, {120, 60}), kGreen)) << "unlit stays bright in the dark";
  // Two Light components are active, but the Global one is not counted.
  EXPECT_EQ(world.Service<Renderer>().stats().lights, 1);

  // Lights off: nothing is multiplied.
  sun->SetActive(false);
  lamp->SetActive(false);
  world.Step();
  EXPECT_TRUE(Near(At(world, {60, -60}), Color::White()));
}

TEST_F(PictureScene, CullsWhatLiesOutsideTheViewAndSavesThePicture) {
  Sprite(world, "seen", Solid({kRed}, 20, "red"), {0, 0});
  // Its left edge is at 390 and the top edge of the next one at -290, both well outside the view.
  Sprite(world, "far right", Solid({kRed}, 20, "red"), {400, 0});
  Sprite(world, "far below", Solid({kRed}, 20, "red"), {0, -300});
  world.Step();
  const auto& stats = world.Service<Renderer>().stats();
  EXPECT_EQ(stats.quads, 1);
  EXPECT_EQ(stats.culled, 2);
  EXPECT_EQ(stats.copies, 1);  // by the software frame's own copy, not through SDL
  EXPECT_EQ(stats.batches, 0);
  const auto file = std::filesystem::temp_directory_path() / ("houndfall_render_shot_" + std::to_string(::getpid()) + ".png");
  ASSERT_TRUE(world.Service<Renderer>().SavePng(file));
  EXPECT_GT(std::filesystem::file_size(file), 0u);
  std::filesystem::remove(file);
}

TEST_F(PictureScene, QuadsFromASourceAreClippedToTheirRectangle) {
  Renderer& r = world.Service<Renderer>();
  // The rectangle spans x -40 to 40 and the clip ends at 0, so only the left half may show. The id
  // is kept because it is what takes the source out again.
  const int id = r.AddSource([](DrawList& list) {
    const int clip = list.AddClip({-50, -50}, {0, 50});
    list.AddRect({-40, -20}, {40, 20}, kBlue, {SortingLayer::UI, 0}, Material::Unlit, clip);
  });
  world.Step();
  EXPECT_TRUE(Near(At(world, {-20, 0}), kBlue));
  EXPECT_TRUE(Near(At(world, {20, 0}), kBackdrop)) << "clipped away";
  r.RemoveSource(id);
  world.Step();
  EXPECT_TRUE(Near(At(world, {-20, 0}), kBackdrop));
}

TEST_F(PictureScene, ACutOutRigTakesItsRootsTintFlipOrderAndSwitch) {
  // A body with an arm to its right; a wall of order 5 stands over the arm's place.
  GameObject* body = world.CreateObject("body");
  auto* root = body->AddComponent<SpriteRenderer>();
  root->SetPicture(Solid({kGrey}, 20, "torso"));
  root->rig = true;
  GameObject* arm = world.CreateObject("arm", body);
  arm->transform().SetLocalPosition(Vec3(40, 0, 0));
  auto* part = arm->AddComponent<SpriteRenderer>();
  part->SetPicture(Solid({kGreen}, 20, "arm"));
  part->sortingOrder = 1;
  Sprite(world, "wall", Solid({kBlue}, 20, "wall"), {-40, 30}, SortingLayer::Default, 5);

  world.Step();
  EXPECT_TRUE(Near(At(world, {40, 0}), kGreen)) << At(world, {40, 0});
  root->color = kRed;  // a hurt flash tints the whole rig
  world.Step();
  // Black also proves that the arm was drawn, since the backdrop would read 0.2.
  EXPECT_TRUE(Near(At(world, {40, 0}), Color(0, 0, 0))) << At(world, {40, 0});  // green times red
  root->color = Color::White();
  root->flipX = true;  // facing left: the arm swings to the other side
  world.Step();
  EXPECT_TRUE(Near(At(world, {-40, 0}), kGreen)) << At(world, {-40, 0});
  EXPECT_TRUE(Near(At(world, {40, 0}), kBackdrop)) << At(world, {40, 0});
  root->sortingOrder = 10;  // the rig's order lifts its parts over the wall
  // Mirrored by the root's flip, local (40, 30) is drawn at (-40, 30), right on the wall. The
  // arm's own order of 1 would lose to the wall's 5.
  arm->transform().SetLocalPosition(Vec3(40, 30, 0));
  world.Step();
  EXPECT_TRUE(Near(At(world, {-40, 30}), kGreen)) << At(world, {-40, 30});
  root->SetEnabled(false);  // switching the root off hides every part
  world.Step();
  EXPECT_TRUE(Near(At(world, {-40, 30}), kBlue)) << At(world, {-40, 30});
}

}  // namespace
}  // namespace eng
