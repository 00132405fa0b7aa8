// Terrain in tiny real worlds: bodies rest on the colliders it builds, its dressing is drawn where
// its floors, walls and platforms are (and only in view), and broken segments or themes are errors
// with file and line.
#include "../render/render_helpers.h"

#include "engine/content/scenes.h"
#include "engine/content/terrain.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/yaml.h"
#include "engine/physics/physics2d.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace eng {
namespace {

namespace fs = std::filesystem;
using test::At;

// Checks Terrain from three sides: its colliders through falling boxes, raycasts and queries, its
// dressing through colours read back from a headless frame, and its errors through small broken
// scenes. The suite writes the theme files to a temporary content root and adds plain coloured
// pictures once, while each test gets a fresh world and builds its terrain from code or YAML. Some
// pictures have two differently coloured halves, so that a probe can tell where a copy begins, not
// merely that one is there. A step has to run before pixels or resting places mean anything.
constexpr Color kTopLeft{0.9f, 0.2f, 0.2f}, kTopRight{0.9f, 0.6f, 0.1f};  // the two halves of a top tile
constexpr Color kFill{0.2f, 0.3f, 0.9f}, kWall{0.2f, 0.8f, 0.3f}, kPlatform{0.7f, 0.3f, 0.8f};
constexpr Color kFarLeft{0.1f, 0.1f, 0.3f}, kFarRight{0.1f, 0.3f, 0.1f};  // the two halves of the far layer
constexpr float kTile = 32;      // units, as the game's tiles
constexpr float kFarSide = 250;  // units: one view high
// Has to equal "surface: 8" of floorTop in themes/test.yaml; if one changes alone, the probe just
// above the floor's edge no longer tests the overhang.
constexpr float kOverhang = 8;   // units of the test top tile above a floor's top edge (its surface)
constexpr float kBoxSide = 10;
// Goes together with kSettleFrames: with a weaker pull the boxes would need more frames to land
// and come to rest.
constexpr float kGravityScale = 30;
constexpr int kSettleFrames = 120;

// A plain function of two colours, as EXPECT_PRED2 wants, so that a failure shows both values.
bool Looks(const Color& drawn, const Color& expected) { return test::Near(drawn, expected); }

/// A good theme and a few broken ones, as files of a content root.
const std::pair<const char*, const char*> kThemes[] = {
    {"themes/test.yaml",
     "floorTop: {picture: test/top, surface: 8, sortingOrder: -10}\n"
     "floorFill: {picture: test/fill, sortingOrder: -10}\n"
     "wall: {picture: test/wall, sortingOrder: -10}\n"
     "platform: {picture: test/platform, band: [0, 12], surface: 2, sortingOrder: -10}\n"
     "background: {picture: test/far, parallax: 0.5}\n"},
    {"themes/bad_key.yaml",
     "floorTop: {picture: test/top}\n"
     "floorFill: {picture: test/fill, sortingOrdr: 1}\n"
     "wall: {picture: test/wall}\n"
     "platform: {picture: test/platform}\n"},
    {"themes/missing_picture.yaml",
     "floorTop: {picture: test/top}\n"
     "floorFill: {picture: test/fill}\n"
     "wall: {picture: test/nothing}\n"
     "platform: {picture: test/platform}\n"},
    {"themes/no_wall.yaml",
     "floorTop: {picture: test/top}\n"
     "floorFill: {picture: test/fill}\n"
     "platform: {picture: test/platform}\n"},
    {"themes/bad_band.yaml",
     "floorTop: {picture: test/top, band: [10, 40]}\n"
     "floorFill: {picture: test/fill}\n"
     "wall: {picture: test/wall}\n"
     "platform: {picture: test/platform}\n"},
};

class TerrainTest : public ::testing::Test {
 protected:
  // The files are written before their folder becomes the content root. The broken themes rely on
  // this setup too: 'test/nothing' is not among the pictures added here, which is what makes
  // missing_picture fail.
  static void SetUpTestSuite() {
    Register<Terrain>();
    Pictures::RegisterKind();
    // The process id keeps test processes that run side by side from sharing, and deleting, one
    // folder.
    root() = fs::temp_directory_path() / ("houndfall-terrain-" + std::to_string(::getpid()));
    for (auto& [path, text] : kThemes) {
      // An ofstream does not create missing folders. The unnamed stream below closes at the end of
      // its statement, so the text is on disk before it is read.
      fs::create_directories((root() / path).parent_path());
      std::ofstream(root() / path) << text;
    }
    Resources::SetRoots({root()});
    Pictures::Add(test::Solid({kTopLeft, kTopRight}, kTile, "test/top"));
    Pictures::Add(test::Solid({kFill}, kTile, "test/fill"));
    Pictures::Add(test::Solid({kWall}, kTile, "test/wall"));
    Pictures::Add(test::Solid({kPlatform}, kTile, "test/platform"));
    Pictures::Add(test::Solid({kFarLeft, kFarRight}, kFarSide, "test/far"));
  }
  static void TearDownTestSuite() {
    // With an error code remove_all reports a failure instead of throwing, so a folder that cannot
    // be deleted does not fail the suite.
    std::error_code ec;
    fs::remove_all(root(), ec);
  }
  // A local static gives the static setup and teardown one shared path, with no definition needed
  // outside the class.
  static fs::path& root() {
    static fs::path path;
    return path;
  }

  void SetUp() override {
    // Segments name their layers, so the names must exist before a terrain is built. 'lava' is not
    // one of them, which a broken case below relies on.
    Layers::Define({"player", "enemy", "ground", "bulletWall"});
    LoadPhysicsSettings(Value());
  }

  /// A terrain built from code: its fields are set while the object is hidden, then it is shown.
  Terrain* Build(std::vector<TerrainSegment> segments, std::string themePath = "") {
    GameObject* o = world.CreateObject("Ground");
    // On a visible object AddComponent would run create and enable at once, before the segments
    // and the theme are filled in.
    o->SetActive(false);
    auto* t = o->AddComponent<Terrain>();
    t->segments = std::move(segments);
    t->theme.path = std::move(themePath);
    o->SetActive(true);
    return t;
  }

  // from and to are opposite corners in either order. slopeLeft is the width of the ramp at the
  // left end, not an angle; name, layer and tag keep their defaults.
  static TerrainSegment Segment(TerrainKind kind, Vec2 from, Vec2 to, float slopeLeft = 0) {
    TerrainSegment s;
    s.kind = kind;
    s.from = from;
    s.to = to;
    s.slopeLeft = slopeLeft;
    return s;
  }

  World world;
};

TEST_F(TerrainTest, BoxesDroppedOnTheSegmentsComeToRestOnTheirTops) {
  // The last floor climbs from (100, 0) to (140, 40) and is flat from there to 180, so the box at
  // x 165, which covers 160 to 170, lands wholly on the flat part.
  Build({Segment(TerrainKind::Floor, {200, 0}, {-200, -20}),  // corners in either order
         Segment(TerrainKind::Platform, {-50, 60}, {50, 66}),
         Segment(TerrainKind::Floor, {100, 0}, {180, 40}, /*slopeLeft*/ 40)});
  struct Drop {
    const char* onto;
    float x;
    float restingY;  // the box's centre: the top there plus half the box
  };
  const Drop drops[] = {
      {"the floor", -150, 0 + kBoxSide / 2},
      {"the platform", 0, 66 + kBoxSide / 2},
      {"the ramp's flat top", 165, 40 + kBoxSide / 2},
  };
  std::vector<Rigidbody2D*> boxes;
  for (const Drop& d : drops) {
    GameObject* o = world.CreateObject(d.onto);
    // 120 is above the highest top, 66, and the x values lie far enough apart that the boxes do
    // not touch.
    o->transform().SetPosition(Vec2(d.x, 120));
    auto* rb = o->AddComponent<Rigidbody2D>();
    rb->gravityScale = kGravityScale;
    // A box that cannot tip stays level, so its centre rests exactly half a side above the ground.
    rb->freezeRotation = true;
    o->AddComponent<BoxCollider2D>()->size = {kBoxSide, kBoxSide};
    boxes.push_back(rb);
  }
  for (int i = 0; i < kSettleFrames; ++i) world.Step();
  for (size_t i = 0; i < boxes.size(); ++i) {
    EXPECT_NEAR(boxes[i]->transform().position().y, drops[i].restingY, 0.5f) << drops[i].onto;
    // Compared with exact zero: a box that still creeps or jitters after the settling frames
    // fails.
    EXPECT_EQ(boxes[i]->velocity(), Vec2(0, 0)) << drops[i].onto;
  }
  // The ramp is a slope, not a box: halfway up its run the ground is halfway up.
  RaycastHit2D hit = Physics2D::Of(world).Raycast({120, 100}, {0, -1}, 200, Layers::Mask({"ground"}));
  ASSERT_TRUE(hit);
  // x 120 is 20 units into a run of 40 that climbs 40, so the ray meets the ground at 20. A plain
  // box collider would have stopped it at 40.
  EXPECT_NEAR(hit.point.y, 20, 0.1f);
  EXPECT_NEAR(hit.normal.x, -hit.normal.y, 0.01f);  // 45 degrees, facing up the ramp's foot
}

TEST_F(TerrainTest, EachSegmentIsOneColliderOnItsOwnLayerAndTag) {
  // Only the wall sets its own layer and tag; the other segments show the defaults, "ground" for
  // both.
  TerrainSegment wall = Segment(TerrainKind::Wall, {-220, -20}, {-200, 100});
  wall.layer = "bulletWall";
  wall.tag = "wall";
  Terrain* t = Build({Segment(TerrainKind::Floor, {-200, -20}, {200, 0}), wall,
                      Segment(TerrainKind::Platform, {-50, 60}, {50, 66}),
                      Segment(TerrainKind::Floor, {100, 0}, {180, 40}, 40)});
  struct Expect {
    const char* name;
    const char* layer;
    const char* tag;
    bool polygon;
  };
  const Expect expected[] = {
      {"floor 0", "ground", "ground", false},
      {"wall 1", "bulletWall", "wall", false},
      {"platform 2", "ground", "ground", false},
      {"floor 3", "ground", "ground", true},
  };
  // One collider for each segment, so no stray collider remains beside the expected ones.
  EXPECT_EQ(t->gameObject().GetComponentsInChildren<Collider>().size(), t->segments.size());
  // The default name is the kind and the index in the whole list, not a count within the kind: the
  // second floor is "floor 3". A polygon appears only for the sloped one.
  for (size_t i = 0; i < std::size(expected); ++i) {
    GameObject* o = t->SegmentObject(i);
    ASSERT_NE(o, nullptr) << i;
    EXPECT_EQ(o, t->gameObject().FindChild(expected[i].name));
    EXPECT_EQ(o->layer(), Layers::Index(expected[i].layer)) << expected[i].name;
    EXPECT_EQ(o->tag(), expected[i].tag) << expected[i].name;
    EXPECT_EQ(o->GetComponent<PolygonCollider2D>() != nullptr, expected[i].polygon) << expected[i].name;
  }
  // Found by queries and tags like any hand-placed floor.
  Collider* c = Physics2D::Of(world).OverlapPoint({0, 63}, Layers::Mask({"ground"}));
  // The point (0, 63) lies inside the platform, which covers 60 to 66 in height.
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(&c->gameObject(), t->SegmentObject(2));
  // Two floors and the platform; the wall carries its own tag.
  EXPECT_EQ(world.FindAllWithTag("ground").size(), 3u);

  t->transform().SetPosition(Vec2(10, 5));
  // Bounds are in world space and follow the object. The segments cover (-220, -20) to (200, 100),
  // and moving by (10, 5) gives (-210, -15) to (210, 105).
  auto [lo, hi] = t->Bounds();
  EXPECT_EQ(lo, Vec2(-210, -15));
  EXPECT_EQ(hi, Vec2(210, 105));
}

TEST_F(TerrainTest, NamedSegmentsKeepTheirNameAndACopyReusesEachObjectOnce) {
  TerrainSegment left = Segment(TerrainKind::Floor, {-200, -20}, {0, 0});
  left.name = "small_bug_ground";
  TerrainSegment right = Segment(TerrainKind::Floor, {40, -20}, {200, 0});
  // The same name on purpose: a lookup by name alone would give both floors the first object, and
  // one of them would lose its collider.
  right.name = "small_bug_ground";
  Terrain* t = Build({left, Segment(TerrainKind::Wall, {0, -20}, {40, 60}), right});
  ASSERT_NE(t->SegmentObject(0), nullptr);
  ASSERT_NE(t->SegmentObject(2), nullptr);
  EXPECT_NE(t->SegmentObject(0), t->SegmentObject(2));
  EXPECT_EQ(t->SegmentObject(0)->name(), "small_bug_ground");
  EXPECT_EQ(t->SegmentObject(1)->name(), "wall 1");
  EXPECT_EQ(t->SegmentObject(2)->name(), "small_bug_ground");
  // The object sits at the middle of its segment: 40 to 200 has its centre at 120.
  EXPECT_EQ(t->SegmentObject(2)->transform().position().x, 120);

  // The copy brings both named objects along and shapes each once: no third floor appears.
  GameObject* copy = world.Instantiate(t->gameObject());
  auto* ct = copy->GetComponent<Terrain>();
  ASSERT_NE(ct, nullptr);
  // The children come along with the copy before its terrain builds, so building has to take them
  // over; making new ones would raise the count above three.
  EXPECT_EQ(copy->GetComponentsInChildren<Collider>().size(), 3u);
  ASSERT_NE(ct->SegmentObject(0), nullptr);
  ASSERT_NE(ct->SegmentObject(2), nullptr);
  // Two equal names still have to be matched to two objects, each used once.
  EXPECT_NE(ct->SegmentObject(0), ct->SegmentObject(2));
  EXPECT_EQ(ct->SegmentObject(2)->transform().localPosition().x, 120);
}

TEST_F(TerrainTest, TilesAreDrawnOverTheSegmentsAndNothingAboveThem) {
  world.Service<Renderer>().OpenHeadless(test::kShotWidth, test::kShotHeight);
  test::MakeCamera(world);
  Build({Segment(TerrainKind::Floor, {-150, -100}, {50, -40}),
         Segment(TerrainKind::Wall, {160, -100}, {200, 60}),
         Segment(TerrainKind::Platform, {-100, 40}, {-40, 48}),
         Segment(TerrainKind::Floor, {60, -40}, {150, 0}, /*slopeLeft*/ 40)},
        "themes/test");
  // Draws the frame that the probes below read.
  world.Step();
  // The top left corner of the first floor, from which its tiles are counted.
  const float left = -150, top = -40;
  struct Probe {
    const char* what;
    Vec2 at;
    Color expected;
  };
  // The top row reaches from 8 above the floor's edge to 24 below it, that is from -32 down to
  // -64, so a probe 45 below the edge is in the fill. Tiles start at the left end of their own
  // segment: on the ramp the third begins at 60 + 64 = 124, and x 132 is in its left half. The far
  // layer's middle copy ends at -125, so x -142 already shows the right half of the next copy.
  const Probe probes[] = {
      {"first top tile, left half", {left + 8, top - 10}, kTopLeft},
      {"first top tile, right half", {left + 24, top - 10}, kTopRight},
      {"second top tile starts again at its left", {left + kTile + 8, top - 10}, kTopLeft},
      {"top tile's edge above the collider", {left + 8, top + kOverhang / 2}, kTopLeft},
      {"fill below the top row", {left + 8, top - 45}, kFill},
      {"above the floor: the far layer", {left + 8, top + 3 * kOverhang}, kFarRight},
      {"wall", {180, 0}, kWall},
      {"platform", {-70, 44}, kPlatform},
      {"above the platform", {-70, 60}, kFarLeft},
      {"ramp's flat top", {132, 4}, kTopLeft},
      {"above the ramp's foot", {66, -10}, kFarRight},
  };
  for (const Probe& p : probes) EXPECT_PRED2(Looks, At(world, p.at), p.expected) << p.what;
}

TEST_F(TerrainTest, OnlyTilesInViewAreDrawnHoweverLongTheFloor) {
  constexpr float kFarAway = 100000;  // units
  constexpr int kMostQuadsInView = 60;  // 15 columns of three rows, the far layer, and some spare
  world.Service<Renderer>().OpenHeadless(test::kShotWidth, test::kShotHeight);
  test::MakeCamera(world);
  // 200000 units of floor are 6250 columns of 32, far more than the limit allows, so the test
  // fails if the work grows with the length.
  Build({Segment(TerrainKind::Floor, {-kFarAway, -100}, {kFarAway, -40})}, "themes/test");
  world.Step();
  const Renderer::Stats& stats = world.Service<Renderer>().stats();
  // Without this an empty frame would meet the upper limit too.
  EXPECT_GT(stats.quads, 0);
  EXPECT_LE(stats.quads, kMostQuadsInView);
  EXPECT_EQ(stats.culled, 0);  // nothing was even offered outside the view
}

TEST_F(TerrainTest, TheFarLayerRepeatsSidewaysAndMovesAtItsParallax) {
  world.Service<Renderer>().OpenHeadless(test::kShotWidth, test::kShotHeight);
  Camera* camera = test::MakeCamera(world);
  Build({Segment(TerrainKind::Floor, {-150, -120}, {150, -100})}, "themes/test");
  // Copies are one picture wide and centred on multiples of it, shifted by half the camera's x.
  struct View {
    float cameraX;
    float probeX;
    Color expected;
  };
  // With the camera at 250 the copies are centred on 125 and 375. The one at 375 has its left half
  // over 250 to 375, where 310 lies; the one at 125 has its right half over 125 to 250, where 190
  // lies.
  const View views[] = {
      {0, -60, kFarLeft},      // the copy over [-125, 125]
      {0, 60, kFarRight},
      {250, 310, kFarLeft},    // shifted by 125: the copy over [250, 500]
      {250, 190, kFarRight},   // and the one over [0, 250]
  };
  for (const View& v : views) {
    camera->transform().SetPosition(Vec3(v.cameraX, 0, -10));
    // The shift follows the camera at drawing time, so a frame is needed after each move.
    world.Step();
    // Height 100 is well above the floor, whose top is at -100, and still inside the far layer,
    // which reaches 125 up from the centre.
    EXPECT_PRED2(Looks, At(world, {v.probeX, 100}), v.expected) << "camera at " << v.cameraX << ", x " << v.probeX;
  }
}

TEST_F(TerrainTest, BrokenSegmentsAndThemesAreErrorsWithFileAndLine) {
  struct Case {
    const char* theme;
    const char* segment;
    // Parts of the message rather than the whole, so a case fixes the place and the reason but not
    // the wording between them.
    std::vector<const char*> expected;  // all in the one error
  };
  // Rows without a kind are floors, the default, so they may slope. Slopes of 8 and 4 need 12
  // units where the floor has 10, and a band up to 40 leaves a picture of 32 rows.
  const Case cases[] = {
      {"themes/test", "{kind: ledge, from: [0, 0], to: [10, 10]}", {"Broken.yaml:5:", "unknown value 'ledge'"}},
      {"themes/test", "{kind: floor, from: [0, 0], to: [0, 10]}", {"Broken.yaml:5:9: floor: zero width"}},
      {"themes/test", "{kind: wall, from: [0, 5], to: [10, 5]}", {"Broken.yaml:5:9: wall: zero height"}},
      {"themes/test", "{kind: floor, from: [0, 0]}", {"Broken.yaml:5:9:", "'to' is missing"}},
      {"themes/test", "{kind: wall, from: [0, 0], to: [10, 10], slopeLeft: 5}", {"Broken.yaml:5:9:", "only a floor can slope"}},
      {"themes/test", "{from: [0, 0], to: [10, 10], slopeLeft: 8, slopeRight: 4}", {"Broken.yaml:5:9:", "longer than it is wide"}},
      {"themes/test", "{kind: platform, from: [0, 0], to: [10, 2], layer: lava}", {"Broken.yaml:5:9:", "unknown layer 'lava'"}},
      {"themes/test", "{from: [0, 0], to: [10, 10], slope: 3}", {"Broken.yaml:5:", "TerrainSegment has no field 'slope'"}},
      {"themes/nowhere", "{from: [0, 0], to: [10, 10]}", {"Broken.yaml:3:12: unknown terrain theme 'themes/nowhere'"}},
      {"themes/bad_key", "{from: [0, 0], to: [10, 10]}",
       {"bad_key.yaml:2:", "has no field 'sortingOrdr'", "(the theme named at Broken.yaml:3:12)"}},
      {"themes/missing_picture", "{from: [0, 0], to: [10, 10]}", {"missing_picture.yaml:3:", "unknown picture 'test/nothing'"}},
      {"themes/no_wall", "{from: [0, 0], to: [10, 10]}", {"no_wall.yaml:1:", "the theme has no 'wall'"}},
      {"themes/bad_band", "{from: [0, 0], to: [10, 10]}", {"bad_band.yaml:1:", "band [10, 40] must be rows of its picture"}},
  };
  Scenes& scenes = world.Service<Scenes>();
  for (const Case& c : cases) {
    const std::string text = std::string("- name: Ground\n") +
                             "  Terrain:\n" +
                             "    theme: " + c.theme + "\n" +
                             "    segments:\n" +
                             "      - " + c.segment + "\n";
    std::vector<std::string> errors;
    EXPECT_FALSE(scenes.LoadDocument(ParseYaml(text, "Broken.yaml"), "Broken", &errors)) << c.segment;
    // The rest of the document is valid, so one mistake must give one error and no follow-ups.
    ASSERT_EQ(errors.size(), 1u) << c.theme << " " << c.segment << ": " << ::testing::PrintToString(errors);
    for (const char* part : c.expected) EXPECT_NE(errors[0].find(part), std::string::npos) << errors[0];
  }
  // None of the failed loads left its object behind in the world.
  EXPECT_EQ(world.Find("Ground"), nullptr);
}

TEST_F(TerrainTest, SegmentsBrokenAtRunTimeAreLoggedWithTheObjectAndIndexAndTheRestStands) {
  // Has to exist before Build, because the terrain logs its errors while it is being shown.
  log::Capture capture;
  // Two faults at once: the wall has 120 as both its x values, and the theme does not exist.
  // Neither may cost the floor and the platform their colliders.
  Terrain* t = Build({Segment(TerrainKind::Floor, {-100, -20}, {100, 0}),
                      Segment(TerrainKind::Wall, {120, -20}, {120, 80}),
                      Segment(TerrainKind::Platform, {-50, 60}, {50, 66})},
                     "themes/nowhere");
  EXPECT_TRUE(capture.Contains("Ground:Terrain: unknown terrain theme 'themes/nowhere'")) << capture.lines;
  EXPECT_TRUE(capture.Contains("Ground:Terrain: segment 1 (wall): zero width")) << capture.lines;
  EXPECT_NE(t->SegmentObject(0), nullptr);
  // The broken segment keeps its index with no object, so index 2 is still the platform and
  // indices go on matching the segments list.
  EXPECT_EQ(t->SegmentObject(1), nullptr);
  EXPECT_NE(t->SegmentObject(2), nullptr);
  EXPECT_EQ(t->gameObject().GetComponentsInChildren<Collider>().size(), 2u);
}

}  // namespace
}  // namespace eng
