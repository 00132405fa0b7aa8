// A route on a tiny scene passes; the same route with one goal changed fails naming its step.
#include "engine/content/scenes.h"
#include "engine/core/yaml.h"
#include "engine/core/resources.h"
#include "route.h"
#include "services/memery_manager.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace playtest {
namespace {

/// Walks right while D is held: a stand-in for the hero, driven only by keys.
class KeyWalker : public eng::Component {
 protected:
  // Moves by axis times speed times frame time, so a negative axis walks him left as well. At 100
  // units a second the 50 units of kRoute take about half a second; the timeouts and end positions
  // in the tests below depend on this speed.
  void OnUpdate() override {
    const float speed = 100;  // units per second
    const float dir = world().input().GetAxisRaw("Horizontal");
    transform().Translate(eng::Vec3(dir * speed * static_cast<float>(world().time().deltaTime), 0, 0));
  }
};

class RouteTest : public ::testing::Test {
 protected:
  // Nothing here adds a KeyWalker in code, so the scene file has to bring it; that is why the type
  // is registered and the content root set before the load.
  void SetUp() override {
    eng::Register<KeyWalker>();
    eng::Resources::SetRoots({std::string(HOUNDFALL_TEST_DATA) + "/fixture"});
    ASSERT_TRUE(world.Service<eng::Scenes>().LoadNow("Walk"));
  }
  // Each call makes a new Runner on the same world. Step numbers start again at 1, but the hero
  // stays where the previous route left him. The name "route.yaml" is the one that failure
  // messages quote in front of line and column.
  RouteResult Play(const std::string& yaml) {
    Runner runner(world);
    return runner.Play(eng::ParseYaml(yaml, "route.yaml"), std::nullopt);
  }
  eng::World world;
};

constexpr const char* kRoute = R"(
- expect: {scene: Walk, object: hero}
- walk_to: {x: 50, within: 3}
- wait: 0.5
- press: Space
- expect: {missing: ghost}
)";

TEST_F(RouteTest, ARoutePlayedThroughKeysReachesItsGoals) {
  RouteResult r = Play(kRoute);
  EXPECT_TRUE(r.passed) << r.message;
  EXPECT_NEAR(world.FindWithTag("player")->transform().position().x, 50, 3);
}

TEST_F(RouteTest, AChangedGoalFailsNamingItsStepAndFrame) {
  std::string changed = kRoute;
  // 14 is the length of "missing: ghost". Only the last goal is turned round, so steps 1 to 4
  // still pass and the failure belongs to step 5.
  changed.replace(changed.find("missing: ghost"), 14, "object: ghost");
  RouteResult r = Play(changed);
  EXPECT_FALSE(r.passed);
  EXPECT_EQ(r.failedStep, 5);
  EXPECT_NE(r.message.find("step 5 (expect, route.yaml:6:3)"), std::string::npos) << r.message;
  EXPECT_NE(r.message.find("no active object 'ghost'"), std::string::npos) << r.message;
  // The walk and the half-second wait come before step 5, so a failure there cannot fall in the
  // first few frames.
  EXPECT_GT(r.frame, 30);

  RouteResult unknown = Play("- fly: 3\n");
  EXPECT_EQ(unknown.failedStep, 1);
  EXPECT_NE(unknown.message.find("unknown goal 'fly'"), std::string::npos);
}

TEST_F(RouteTest, WalkToAnObjectGoesWhereItIsAndFailsWhileThereIsNone) {
  // The box is created after the scene has loaded, so walk_to has to find it by name in the
  // running world. The hero starts at x 0 and needs about 0.4 s for the 40 units, well within the
  // 3 s timeout.
  eng::GameObject* box = world.CreateObject("box");
  box->transform().SetPosition(eng::Vec3(-40, 0, 0));  // behind the hero: he walks left
  RouteResult r = Play("- walk_to: {to: box, within: 3, timeout: 3}\n");
  EXPECT_TRUE(r.passed) << r.message;
  EXPECT_NEAR(world.FindWithTag("player")->transform().position().x, -40, 3);

  RouteResult gone = Play("- walk_to: {to: ghost, timeout: 0.5}\n");
  EXPECT_FALSE(gone.passed);
  EXPECT_NE(gone.message.find("no active object 'ghost' to walk to"), std::string::npos) << gone.message;

  // The box exists and x 3 is within reach, so either target would do alone; giving both is what
  // is refused.
  RouteResult both = Play("- walk_to: {x: 3, to: box}\n");
  EXPECT_NE(both.message.find("'x' or 'to', not both"), std::string::npos) << both.message;
}

TEST_F(RouteTest, AnyPassesOnTheFirstOutcomeThatHoldsAndNamesEveryOneThatDidNot) {
  const char* kEither = R"(
- expect: {any: [{object: ghost}, {scene: Walk, object: hero}], within: 1}
- expect: {any: [{object: ghost}, {missing: hero}], within: 0.3}
)";
  // Step 1 passes on its second outcome, since there is no ghost but the scene is Walk and the
  // hero is there. In step 2 both outcomes fail, the second because the hero is still present, and
  // the message has to give both reasons in the order they are written.
  RouteResult r = Play(kEither);
  EXPECT_FALSE(r.passed);
  EXPECT_EQ(r.failedStep, 2) << r.message;
  EXPECT_NE(r.message.find("none of 'any' holds: no active object 'ghost'; and object 'hero' is still there"),
            std::string::npos)
      << r.message;

  // An outcome inside 'any' may not carry its own 'within', even where its check would hold at
  // once, as it does for the hero here.
  RouteResult bad = Play("- expect: {any: [{object: hero, within: 2}]}\n");
  EXPECT_EQ(bad.failedStep, 1);
  EXPECT_NE(bad.message.find("wait as long as the expect around them"), std::string::npos) << bad.message;
}

TEST_F(RouteTest, RepeatPlaysTheOptionThatHoldsAndStopsMidStepOnceItsChecksHold) {
  // 0 -> 30 by the first option, 30 -> 50 by the second (its walk ends early), then the last one
  // walks on towards 70 and is cut off at 58, its key let go.
  const char* kRepeat = R"(
- repeat:
    until: {place: {hero: {x: ">= 58"}}}
    seconds: 5
    steps:
      - choose:
        - if: {player: {x: "<= 20"}}
          steps: [{walk_to: {x: 30, within: 2}}]
        - if: {player: {x: [">= 25", "<= 45"]}}
          steps: [{walk_to: {x: 90, within: 2, until: {place: {hero: {x: ">= 50"}}}}}, {wait: 0.2}]
        - steps: [{walk_to: {x: 70, within: 2}}]
- frames: 10
)";
  // The first walk may stop at 28, within 2 of its goal, which is past the first option's 20 and
  // inside the second's 25 to 45. From 50 on neither condition holds, so the option without an
  // 'if' is taken. Changing one of these bounds can leave a gap or an overlap between the options.
  RouteResult r = Play(kRepeat);
  ASSERT_TRUE(r.passed) << r.message;
  // The repeat ends on the first frame at or past 58, so he overshoots by a frame's walk at most.
  // At 60 frames a second, a key still held over the ten closing frames would add some 17 units
  // and miss this range.
  EXPECT_NEAR(world.FindWithTag("player")->transform().position().x, 59, 2);
}

// The failed step is 1 in every case because only the outer steps are counted; the inner one is
// named in the message instead. Column 34 in the second case is the opening brace of the inner
// expect. In the last case 'until' already holds at the start, and the unknown goal is still
// reported.
TEST_F(RouteTest, ChooseAndRepeatNameWhatFailedInsideThem) {
  const struct {
    const char* route;
    const char* says;
  } kCases[] = {
      {"- choose: [{if: {object: ghost}, steps: [{wait: 0.1}]}]\n", "no option of 'choose' holds: no active object 'ghost'"},
      {"- choose: [{steps: [{wait: 0.1}, {expect: {object: ghost}}]}]\n",
       "its step 2 (expect, route.yaml:1:34): no active object 'ghost'"},
      {"- repeat: {until: {object: ghost}, seconds: 0.5, steps: [{wait: 0.1}]}\n", "no active object 'ghost'"},
      {"- expect: {place: {hero: {x: \">= 40\"}}}\n", "'hero' stands at x 0.0, not >= 40"},
      {"- choose: [{when: {object: hero}, steps: [{wait: 0.1}]}]\n", "an option of choose has no 'when'"},
      {"- repeat: {until: {object: hero}, seconds: 1, steps: [{fly: 1}]}\n", "unknown goal 'fly'"},
  };
  // All cases share one world, and none of them moves the hero, so the fourth can rely on finding
  // him at x 0.0.
  for (const auto& c : kCases) {
    RouteResult r = Play(c.route);
    EXPECT_FALSE(r.passed) << c.route;
    EXPECT_EQ(r.failedStep, 1) << c.route;
    EXPECT_NE(r.message.find(c.says), std::string::npos) << c.route << r.message;
  }
}

TEST_F(RouteTest, TheWallClockOfARouteStartsAtOneDateAndMovesAFrameAPlayedFrame) {
  // Rules that read the date (a mended road lasts 360 s of it) must see the same time on every
  // run, however fast the machine plays the frames: 2027-01-01 00:00 UTC, then 3 s of frames.
  ASSERT_TRUE(Play("- wait: 3\n").passed);
  const int64_t start = 1'798'761'600;
  // Two frames of slack, because the wait ends on a whole frame and not at exactly 3 s.
  EXPECT_NEAR(world.clock().Steady(), 3, 2 * world.time().frameLength);
  // The clock is held against unscaled time, so a change of the game's time scale is not meant to
  // bend the date.
  EXPECT_NEAR(world.clock().Steady(), world.time().unscaledTime, world.time().frameLength);
  // The cast drops the fraction: a steady time of 3.02 gives the start plus 3.
  EXPECT_EQ(world.clock().UnixSeconds(), start + static_cast<int64_t>(world.clock().Steady()));
}

TEST_F(RouteTest, ASaveNumberIsMetByItsFigureOrABoundAndAnythingElseIsAMistakeInTheRoute) {
  // The figure is set straight on the singleton and no route is played. It stays set after this
  // test, since the instance outlives the fixture's world.
  game::MemeryManager::Instance().memeryData.curMissionId = 14;
  const struct {
    const char* check;
    const char* says;  // empty when it holds
  } kCases[] = {
      {"{curMissionId: 14}", ""},
      {"{curMissionId: '>= 14'}", ""},
      {"{curMissionId: '<= 13'}", "the saved game has curMissionId = 14, not <= 13"},
      {"{curMissionId: 15}", "the saved game has curMissionId = 14, not 15"},
  };
  // The figure sits right on the bound in '>= 14', which shows that the bound includes its own
  // value. A check that is well formed but not met returns text and does not throw.
  for (const auto& c : kCases) EXPECT_EQ(SaveMismatch(eng::ParseYaml(c.check, "route.yaml"), false), c.says) << c.check;
  // 14 is under 20, so '< 20' is refused for its form and not for its result: a bound is written
  // with >= or <=. A word in place of a number is refused likewise. Both throw, which keeps a slip
  // in the route apart from a goal that was missed.
  for (const char* slip : {"{curMissionId: '< 20'}", "{curMissionId: many}"})
    EXPECT_THROW(SaveMismatch(eng::ParseYaml(slip, "route.yaml"), false), eng::LoadError) << slip;
}

}  // namespace
}  // namespace playtest

#include "commands.h"
#include "engine/render/image_file.h"

#include <fstream>
#include <iterator>

namespace playtest {
namespace {

// The last three cases are a misspelt option, a 'run' that is a plain word, and an option written
// at the top level beside 'run' instead of inside it.
TEST(RouteFileTest, TheHeaderLineTakesOnlyTheOptionsTheTestsRunWith) {
  const struct {
    const char* text;
    const char* error;  ///< Null: loads.
  } cases[] = {
      {"run: {save: a_save.json, language: tw, platform: android, seed: 3, stats: true}\nscene: Walk\nsteps: []\n", nullptr},
      {"scene: Walk\nsteps: []\n", nullptr},
      {"run: {langauge: tw}\nscene: Walk\nsteps: []\n", "unknown run option 'langauge'"},
      {"run: android\nscene: Walk\nsteps: []\n", "run must be a map of options"},
      {"platform: android\nscene: Walk\nsteps: []\n", "a route has only 'run', 'scene' and 'steps'"},
  };
  // The process id keeps test processes running at the same time from writing over each other's
  // file.
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("houndfall-route-header-" + std::to_string(::getpid()) + ".yaml");
  for (const auto& c : cases) {
    // The stream is a temporary, closed and flushed at the end of this statement, so LoadRoute
    // reads the complete text. Opening it again for the next case empties the file first.
    std::ofstream(file) << c.text;
    try {
      const Route route = LoadRoute(file);
      // Reached only when the route loaded, so a case that expected an error fails here instead of
      // passing unnoticed.
      EXPECT_EQ(c.error, nullptr) << c.text;
      EXPECT_EQ(route.scene, "Walk");
    } catch (const eng::LoadError& e) {
      // Has to stop the test when no error was expected, because the next line would otherwise
      // hand a null pointer to find.
      ASSERT_NE(c.error, nullptr) << c.text << ": " << e.what();
      EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
    }
  }
  std::filesystem::remove(file);
}

TEST(RouteFileTest, ARunByHandTakesTheHeaderUnlessTheCommandLineGivesTheOption) {
  const std::filesystem::path routes = std::filesystem::path(HOUNDFALL_SOURCE_DIR) / "tests/routes";
  // A shipped level route: its save sits beside it, below tests/routes.
  Options o;
  // The callback tells whether a flag was given on the command line; false for every flag lets the
  // header set everything. The returned text lists what the header supplied, spelt as command line
  // flags.
  EXPECT_EQ(ApplyRouteHeader(o, routes / "level_2_door.yaml", [](const char*) { return false; }),
            " --save level_2_door_save.json --language cn");
  ASSERT_TRUE(o.save);
  // equivalent() asks the file system whether both paths lead to the same file, so the spelling of
  // the path does not matter, but the save has to exist.
  EXPECT_TRUE(std::filesystem::equivalent(*o.save, routes / "level_2_door_save.json"));
  EXPECT_EQ(o.settings.language, "cn");

  // What the command line set stays.
  Options given;
  given.settings.language = "tw";
  // Only --language counts as given. The header's "cn" must not replace "tw", while the save,
  // which was not given, still comes from the header: the choice is made option by option.
  ApplyRouteHeader(given, routes / "level_2_door.yaml", [](const char* flag) { return std::string(flag) == "--language"; });
  EXPECT_EQ(given.settings.language, "tw");
  EXPECT_TRUE(given.save);

  // A route one folder down names its save and end save from tests/routes, and the end save may
  // not exist yet.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("houndfall-header-" + std::to_string(::getpid()));
  // The temporary folder plays the part of tests/routes, with the route one level below it. The
  // save must resolve to story/saves under this folder; taken from the route's own folder it would
  // become story/story/saves.
  std::filesystem::create_directories(dir / "story/saves");
  std::ofstream(dir / "story/saves/start.json") << "{}";
  std::ofstream(dir / "story/walk.yaml")
      << "run: {save: story/saves/start.json, endSave: story/saves/end.json, platform: android, seed: 7, stats: true}\n"
         "scene: Walk\nsteps: []\n";
  Options deep;
  ApplyRouteHeader(deep, dir / "story/walk.yaml", [](const char*) { return false; });
  EXPECT_EQ(deep.save->lexically_normal(), (dir / "story/saves/start.json").lexically_normal());
  // Compared as normalised text, because end.json is never written here and equivalent() needs
  // files that exist.
  EXPECT_EQ(deep.endSave->lexically_normal(), (dir / "story/saves/end.json").lexically_normal());
  EXPECT_EQ(deep.settings.platform, "android");
  EXPECT_EQ(deep.settings.seed, 7u);
  EXPECT_TRUE(deep.stats);

  // A header save that is missing is told, not played without.
  std::ofstream(dir / "story/lost.yaml") << "run: {save: story/saves/gone.json}\nscene: Walk\nsteps: []\n";
  Options lost;
  EXPECT_THROW(ApplyRouteHeader(lost, dir / "story/lost.yaml", [](const char*) { return false; }), eng::LoadError);
  std::filesystem::remove_all(dir);
}

TEST(ShotTest, WritesAPictureWithTheSceneInIt) {
  Options o;
  o.settings.dataDir = TemporaryDataFolder();
  const auto out = o.settings.dataDir / "sample.png";
  ASSERT_EQ(Shot(o, "Sample", out, std::nullopt, 60), 0);
  eng::ImagePixels image;
  std::string error;
  ASSERT_TRUE(eng::LoadPng(out, image, &error)) << error;
  EXPECT_EQ(image.width, 1136);
  EXPECT_EQ(image.height, 640);
  // The crates and the title differ from the background colour somewhere.
  const uint8_t* first = image.rgba.data();
  // The first pixel, top left, stands for the background. A pixel counts when its red, green and
  // blue differences add up to more than 60: 20 in each channel makes 60 and does not count, 21 in
  // one of them does. Alpha is ignored.
  size_t differing = 0;
  for (size_t i = 0; i + 4 <= image.rgba.size(); i += 4)
    if (std::abs(image.rgba[i] - first[0]) + std::abs(image.rgba[i + 1] - first[1]) + std::abs(image.rgba[i + 2] - first[2]) > 60)
      ++differing;
  // The picture has 1136 x 640 = 727,040 pixels, so 1000 is a low bar, about 0.14 percent: it
  // catches a blank picture and does not pin down the drawing.
  EXPECT_GT(differing, 1000u);
}

TEST(ShotTest, ShotAndMapStartFromTheSaveGivenAsRunDoes) {
  const std::filesystem::path save = std::string(HOUNDFALL_SOURCE_DIR) + "/tests/routes/level_4_save.json";
  // Read in binary so that no line ending is translated and the comparison below is byte for byte.
  auto text = [](const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  for (bool map : {false, true}) {
    SCOPED_TRACE(map ? "map" : "shot");
    Options o;
    o.settings.dataDir = TemporaryDataFolder();
    o.save = save;
    const auto out = o.settings.dataDir / "sample.png";
    ASSERT_EQ(map ? Map(o, "Sample", out, false) : Shot(o, "Sample", out, std::nullopt, 5), 0);
    // The save has to arrive in the data folder as MemeryData.txt and still be unchanged when the
    // command returns.
    EXPECT_EQ(text(o.settings.dataDir / "MemeryData.txt"), text(save));
  }
}

// A flat colour along the bottom of the window is the clear colour showing below a scene's
// ground (one colour, or two where a light's edge falls on it): count the colours of the bottom
// rows, where the ground's plates, seams and bolts give several.
size_t BottomColours(const eng::ImagePixels& image, int rows) {
  // Each pixel is packed into one number without its alpha, so 1, 2, 3 becomes 0x010203, and the
  // set keeps each colour once.
  std::set<uint32_t> colours;
  // Starts `rows` lines above the bottom edge; rows must not exceed the image height, or y would
  // start below zero.
  for (int y = image.height - rows; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      const uint8_t* p = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
      colours.insert(uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2]);
    }
  return colours.size();
}

TEST(ShotTest, TheFloodsPanOverTheFrozenPoolSeesGroundDownToTheWindowsBottom) {
  struct Case {
    const char* platform;
    int width, height;
  } cases[] = {{"desktop", 1136, 640}, {"android", 2400, 1080}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.platform);
    Options o;
    o.settings.dataDir = TemporaryDataFolder();
    o.settings.platform = c.platform;
    o.settings.windowWidth = c.width;
    o.settings.windowHeight = c.height;
    o.save = std::string(HOUNDFALL_SOURCE_DIR) + "/tests/routes/level_30_save.json";
    const auto out = o.settings.dataDir / "pool.png";
    // The water switch pans the camera onto the pool's place.
    ASSERT_EQ(Shot(o, "Level_30", out, eng::Vec2(560, -80), 30), 0);
    eng::ImagePixels image;
    std::string error;
    ASSERT_TRUE(eng::LoadPng(out, image, &error)) << error;
    // Checked before the count, because the number of rows is worked out from the height that was
    // asked for.
    ASSERT_EQ(image.height, c.height);
    // Integer division gives 8 rows for a height of 640 and 13 for 1080, a similar strip of both
    // windows. Bare clear colour gives one or two colours, so more than three means that ground
    // was drawn.
    EXPECT_GT(BottomColours(image, c.height / 80), 3u);
  }
}

TEST(ShotTest, ACameraPutElsewhereKeepsTheHudWhereAPlayerSeesIt) {
  // The town's pause button, top right, in a shot where the camera follows the hero and in one
  // with the camera put 300 units east of him: the same pixels.
  auto pauseButton = [](std::optional<eng::Vec2> at) {
    Options o;
    o.settings.dataDir = TemporaryDataFolder();
    const auto out = o.settings.dataDir / "town.png";
    EXPECT_EQ(Shot(o, "Level_2", out, at, 60), 0);
    eng::ImagePixels image;
    std::string error;
    EXPECT_TRUE(eng::LoadPng(out, image, &error)) << error;
    // Collects 18 by 18 pixels of four bytes each, 1296 bytes in all. The width test in the loop
    // leaves the box empty for a picture of another size, where these fixed coordinates would
    // point elsewhere.
    std::vector<uint8_t> box;
    for (int y = 24; y < 42 && image.width == 1136; ++y)
      for (int x = 1089; x < 1107; ++x)
        box.insert(box.end(), &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4],
                   &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4] + 4);
    return box;
  };
  const std::vector<uint8_t> followed = pauseButton(std::nullopt);
  // Without this, two empty boxes would compare equal below and the test would pass with nothing
  // looked at.
  ASSERT_FALSE(followed.empty());
  EXPECT_EQ(pauseButton(eng::Vec2(300, 0)), followed);
}

}  // namespace
}  // namespace playtest

namespace playtest {
namespace {

// Objects are compared key by key and a difference is named by its path, as in
// missionDic/5/missionStatus, while the list passedSence is reported whole. In the second case the
// fresh save has no "player" at all and that goes unreported, just like the changed gold in the
// first. The saved position is equal there, so it is not listed either.
TEST(EndSaveTest, AFreshEndSaveDiffersFromTheKeptOneOnlyInWhatAChapterHandsOn) {
  const std::string kept = R"({"curMissionId": 6, "missionDic": {"5": {"missionId": 5, "missionStatus": 1}},
    "saveSenceName": "Level_2", "saveSencePos": {"x": 1140, "y": -50, "z": 0}, "passedSence": ["Level_1", "Level_2"],
    "playerBag": {"20": {"Item_Id": 20, "Qty": 1}}, "player": {"Gold": 3000}})";
  struct Case {
    const char* fresh;
    std::vector<std::string> differences;
  } cases[] = {
      {R"({"curMissionId": 6, "missionDic": {"5": {"missionId": 5, "missionStatus": 1}}, "saveSenceName": "Level_2",
          "saveSencePos": {"x": 1140, "y": -50, "z": 0}, "passedSence": ["Level_1", "Level_2"],
          "playerBag": {"20": {"Item_Id": 20, "Qty": 1}}, "player": {"Gold": 4120}})",
       {}},  // gold is how well it was played
      {R"({"curMissionId": 5, "missionDic": {"5": {"missionId": 5, "missionStatus": 0}}, "saveSenceName": "Level_3",
          "saveSencePos": {"x": 1140, "y": -50, "z": 0}, "passedSence": ["Level_1"],
          "playerBag": {"20": {"Item_Id": 20, "Qty": 2}, "158": {"Item_Id": 158, "Qty": 1}}})",
       {"curMissionId: kept 6, fresh 5", "missionDic/5/missionStatus: kept 1, fresh 0",
        "saveSenceName: kept \"Level_2\", fresh \"Level_3\"", R"(passedSence: kept ["Level_1","Level_2"], fresh ["Level_1"])",
        "playerBag/20/Qty: kept 1, fresh 2", R"(playerBag/158: kept none, fresh {"Item_Id":158,"Qty":1})"}},
      {"[1, 2]", {"the fresh end save is no JSON object"}},
  };
  // Whole vectors are compared, so an extra difference or another order fails as well. The last
  // case is valid JSON, but an array, and gives a single message instead of a list of paths.
  for (const Case& c : cases) EXPECT_EQ(EndSaveDifferences(kept, c.fresh), c.differences) << c.fresh;
}

}  // namespace
}  // namespace playtest
