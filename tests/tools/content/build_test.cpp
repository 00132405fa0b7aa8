// Whole builds of small content trees: outputs, the cache, changes, deletions and bad input.
#include "content/build.h"

#include <nlohmann/json.hpp>
#include <set>

#include "test_util.h"

namespace content {
namespace {

using test::TempTree;

// Builds small content trees in a temporary folder and compares the reports, manifests, page
// pixels, sounds and texts with values worked out from the sources below. A test makes its own
// Tree, writes sources into it and calls build; the output and cache folders stay between builds
// of one Tree, so a later build shows what was reused, replaced or removed. Rendered and cached
// counts are checked against the six rendered sources of write_sample. The last test starts the
// command-line program instead of calling run_build.
const std::string kBox =  // 10×5 units, opaque: 40×20 px at 4 px per unit
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 5"><rect width="10" height="5" fill="#c08040"/></svg>)";
const std::string kBall =  // width/height (6 units) win over the viewBox: 24×24 px
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="6" height="6" viewBox="0 0 12 12" data-pivot="0.5 1">)"
    R"(<circle cx="6" cy="6" r="6" fill="#3060a0"/></svg>)";
const std::string kButton =  // in UI: 2 px per unit, pivot from atlas.yaml
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 20 8"><rect x="1" y="1" width="18" height="6" rx="2"/></svg>)";
// The two synths are mixed, so the longer one sets the length: 0.05 s, not 0.05 + 0.01.
const std::string kClick = R"(# a short click
mix:
  - synth: 0.05 sine 2000-800
    effects: [fade q 0 0.05 0.04]
  - synth: 0.01 pinknoise
    effects: [gain -10]
effects: [norm -1]
)";
// The repeat signs double the two bars. The rest z2 is two eighths, one beat of 60/240 = 0.25 s,
// so the first note starts there; the closing c4 lasts two beats, from 3.5 s to 4.0 s.
const std::string kLoop = R"(X:1
T:Two bars
M:4/4
L:1/8
Q:1/4=240
K:C
|: z2e2 g2e2 | f2d2 c4 :|
)";  // 8 beats at 240 per minute, twice: 4.0 s; it opens with a rest of 0.25 s

// Members are initialised in the order they are declared, so tmp must stay first: the three paths
// are built from it.
struct Tree {
  TempTree tmp;
  fs::path source = tmp / "content";
  fs::path out = tmp / "build" / "content";
  fs::path cache = tmp / "cache";

  void write(const std::string& rel, const std::string& text) const { write_file_atomic(source / rel, text); }

  // Without an argument the build goes to the tree's own `out`. Another folder still shares the
  // same cache, which lets a test tell reuse of the cache from reuse of the output.
  BuildReport build(const fs::path& out_dir = {}) const {
    BuildOptions o;
    o.source = source;
    o.out = out_dir.empty() ? out : out_dir;
    o.cache = cache;
    // The tests compare rendered_sources as exact lists, so its order must not depend on which
    // thread ends first.
    o.threads = 4;
    return run_build(o);
  }

  // Ten files, but six rendered sources: atlas.yaml only holds settings, intro_en.txt and
  // menu_tw.txt are language variants, and menu.txt needs no derived text because its variant is
  // written by hand.
  void write_sample() const {
    write("Images/Props/box.svg", kBox);
    write("Images/Props/ball.svg", kBall);
    write("Images/UI/atlas.yaml", "ppu: 2\npivot: [0, 1]\n");
    write("Images/UI/Menu/button.svg", kButton);
    write("_sound/Click.sfx", kClick);
    write("_sound/music/Loop.abc", kLoop);
    write("Story/intro.txt", "软件和网络。\n");
    write("Story/intro_en.txt", "Software and networks.\n");
    write("Story/menu.txt", "菜单\n");
    write("Story/menu_tw.txt", "選單（手寫）\n");
  }

  // Reads from `out`, so it does not see a build sent to another folder. A manifest read before a
  // rebuild is a snapshot and has to be fetched again.
  nlohmann::json manifest(const std::string& atlas) const {
    return nlohmann::json::parse(read_file(out / "atlases" / (atlas + ".json")));
  }
};

// Returns a reference into the manifest it is given, so that manifest must outlive the result;
// callers that keep the reference hold the manifest in a local first. A missing name throws, which
// fails the test with the name in the message.
const nlohmann::json& picture(const nlohmann::json& manifest, const std::string& name) {
  for (const auto& p : manifest["pictures"])
    if (p["name"] == name) return p;
  throw std::runtime_error("no picture " + name);
}

std::string errors_of(const BuildReport& r) {
  std::string out;
  for (const auto& e : r.errors) out += e + "\n";
  return out;
}

// In byte order, where capitals come before the underscore: Images, Story, then _sound. A new
// rendered source in write_sample needs an entry here and a higher cached count in the tests
// below.
const std::vector<std::string> kSampleSources = {"Images/Props/ball.svg",     "Images/Props/box.svg",
                                                 "Images/UI/Menu/button.svg", "Story/intro.txt",
                                                 "_sound/Click.sfx",          "_sound/music/Loop.abc"};

TEST(ContentBuild, BuildsEveryKindOfContentThenRebuildsNothing) {
  Tree t;
  t.write_sample();
  const BuildReport first = t.build();
  ASSERT_TRUE(first.ok()) << errors_of(first);
  EXPECT_EQ(first.rendered_sources, kSampleSources);
  EXPECT_EQ(first.cached, 0);
  EXPECT_EQ(first.atlases_packed, 2);

  // Pictures: manifest entries and the pixels on the page they point at.
  const auto props = t.manifest("Props");
  EXPECT_EQ(props["atlas"], "Props");
  ASSERT_EQ(props["pictures"].size(), 2u);
  EXPECT_EQ(props["pictures"][0]["name"], "Images/Props/ball");  // sorted by name
  const auto& box = picture(props, "Images/Props/box");
  const auto& ball = picture(props, "Images/Props/ball");
  EXPECT_EQ(box["w"], 40);
  EXPECT_EQ(box["h"], 20);
  // The box names no pivot, so it gets the centre.
  EXPECT_EQ(box["pivot"], nlohmann::json::array({0.5, 0.5}));
  EXPECT_EQ(box["ppu"], 4.0);
  EXPECT_EQ(ball["w"], 24);
  EXPECT_EQ(ball["h"], 24);
  EXPECT_EQ(ball["pivot"], nlohmann::json::array({0.5, 1.0}));
  const test::Png page = test::load_png(t.out / "atlases" / box["page"].get<std::string>());
  EXPECT_EQ(page.w, props["pages"][0]["w"]);
  EXPECT_EQ(page.h, props["pages"][0]["h"]);
  // x and y are the corner of the picture itself, with the padding outside it. That is why bx - 1
  // is a padding pixel, and bx + 20, by + 10 the middle of the 40×20 box.
  const int bx = box["x"], by = box["y"], cx = ball["x"], cy = ball["y"];
  EXPECT_EQ(page.alpha(bx + 20, by + 10), 255);  // the box is solid
  EXPECT_EQ(page.alpha(bx - 1, by + 10), 255);   // and extruded into its padding
  EXPECT_EQ(page.alpha(cx + 12, cy + 12), 255);  // the ball's centre
  // The circle's radius of 6 in a 12-unit viewBox becomes 12 px in 24, while the corner is about
  // 17 px from the centre.
  EXPECT_EQ(page.alpha(cx, cy), 0);              // its corner is outside the circle

  const auto ui = t.manifest("UI");
  const auto& button = picture(ui, "Images/UI/Menu/button");
  // The 20×8 viewBox at 2 px per unit gives 40×16; the smaller rect inside it does not count.
  EXPECT_EQ(button["w"], 40);
  EXPECT_EQ(button["h"], 16);
  EXPECT_EQ(button["ppu"], 2.0);
  EXPECT_EQ(button["pivot"], nlohmann::json::array({0.0, 1.0}));
  EXPECT_EQ(button["page"], "UI_0.png");

  // Sounds: plausible effect length, and a loop of exactly the tune's length with no gap at the start.
  EXPECT_NEAR(test::audio_seconds(t.out / "_sound/Click.ogg"), 0.05, 0.001);
  EXPECT_GT(test::peak(t.out / "_sound/Click.ogg", 0, 0.01), 0.3);
  // The tolerance is one sample at 44100 Hz, since a longer error would be heard at each wrap of
  // the loop.
  EXPECT_NEAR(test::audio_seconds(t.out / "_sound/Loop.ogg"), 4.0, 1.0 / 44100);
  // The opening rest is not silent: the last note's ringing past the end is folded onto it,
  // where it sounds when the loop wraps (fluidsynth's own render is silent there).
  EXPECT_GT(test::peak(t.out / "_sound/Loop.ogg", 0, 0.05), 0.02);
  EXPECT_GT(test::peak(t.out / "_sound/Loop.ogg", 0.26, 0.05), 0.2);   // the first note, on time
  EXPECT_GT(test::peak(t.out / "_sound/Loop.ogg", 3.95, 0.05), 0.05);  // the last one still sounds as it wraps

  // Texts: derived where no hand-written variant exists.
  EXPECT_EQ(read_file(t.out / "Story/intro_tw.txt"), "軟體和網路。\n");
  // The hand-written variant stays in the source folder and is not copied to the output.
  EXPECT_FALSE(fs::exists(t.out / "Story/menu_tw.txt"));
  // A text that is already a language variant gets no further variant derived from it.
  EXPECT_FALSE(fs::exists(t.out / "Story/intro_en_tw.txt"));

  const auto before = test::all_files(t.out);
  const BuildReport second = t.build();
  ASSERT_TRUE(second.ok()) << errors_of(second);
  EXPECT_EQ(second.rendered, 0);
  EXPECT_TRUE(second.rendered_sources.empty());
  // The same six sources that the first build rendered.
  EXPECT_EQ(second.cached, 6);
  EXPECT_EQ(second.atlases_packed, 0);
  EXPECT_EQ(second.files_written, 0);
  EXPECT_EQ(test::all_files(t.out), before);
  EXPECT_NE(second.summary().find("content: 0 rendered, 6 cached"), std::string::npos) << second.summary();
}

TEST(ContentBuild, FreshOutputFolderIsFilledFromTheCache) {
  Tree t;
  t.write_sample();
  ASSERT_TRUE(t.build().ok());
  // What a clean clone on the same machine sees: a new build folder, the same cache.
  const fs::path other = t.tmp / "clone-build" / "content";
  const BuildReport r = t.build(other);
  ASSERT_TRUE(r.ok()) << errors_of(r);
  EXPECT_EQ(r.rendered, 0);
  EXPECT_EQ(r.cached, 6);
  for (const auto& rel : test::all_files(t.out)) {
    if (rel.rfind(".content-", 0) == 0) continue;  // bookkeeping of each folder
    EXPECT_EQ(read_file(other / rel), read_file(t.out / rel)) << rel;
  }
}

TEST(ContentBuild, ChangedSourceRerendersOnlyItself) {
  Tree t;
  t.write_sample();
  ASSERT_TRUE(t.build().ok());
  const std::string ui_page = read_file(t.out / "atlases/UI_0.png");

  std::string blue_box = kBox;
  // Both colours are seven characters long, so nothing but the fill changes. If kBox lost this
  // colour, find would return npos and replace would throw.
  blue_box.replace(blue_box.find("#c08040"), 7, "#0000ff");
  t.write("Images/Props/box.svg", blue_box);
  BuildReport r = t.build();
  ASSERT_TRUE(r.ok()) << errors_of(r);
  EXPECT_EQ(r.rendered_sources, std::vector<std::string>{"Images/Props/box.svg"});
  EXPECT_EQ(r.atlases_packed, 1);  // Props only; UI untouched
  EXPECT_EQ(read_file(t.out / "atlases/UI_0.png"), ui_page);
  const auto props = t.manifest("Props");
  const auto& box = picture(props, "Images/Props/box");
  const test::Png page = test::load_png(t.out / "atlases/Props_0.png");
  // Opaque blue: the new fill must reach the repacked page, not just the report.
  EXPECT_EQ(page.at(box["x"].get<int>() + 1, box["y"].get<int>() + 1), 0xff0000ffu);

  // The added line is a comment and leaves the sound as it was, yet the clip is rendered again:
  // the source's text decides, not its meaning.
  t.write("_sound/Click.sfx", kClick + "# quieter\n");
  r = t.build();
  EXPECT_EQ(r.rendered_sources, std::vector<std::string>{"_sound/Click.sfx"});

  // A setting is part of a picture's key too.
  t.write("Images/UI/atlas.yaml", "ppu: 4\n");
  r = t.build();
  EXPECT_EQ(r.rendered_sources, std::vector<std::string>{"Images/UI/Menu/button.svg"});
  // 20 units at the new 4 px per unit. The UI folder holds a single picture, so one source is
  // rendered.
  EXPECT_EQ(picture(t.manifest("UI"), "Images/UI/Menu/button")["w"], 80);
}

TEST(ContentBuild, RemovedSourcesTakeTheirOutputsAlong) {
  Tree t;
  t.write_sample();
  ASSERT_TRUE(t.build().ok());
  fs::remove(t.source / "_sound/Click.sfx");
  fs::remove_all(t.source / "Images/UI");
  // A hand-written variant appears: it takes precedence over the derived one.
  t.write("Story/intro_tw.txt", "手寫的\n");
  const BuildReport r = t.build();
  ASSERT_TRUE(r.ok()) << errors_of(r);
  // The five are Click.ogg, UI.json, UI_0.png, UI_0.rgba and the derived intro_tw.txt, which gives
  // way to the hand-written one.
  EXPECT_EQ(r.files_removed, 5);
  EXPECT_FALSE(fs::exists(t.out / "_sound/Click.ogg"));
  EXPECT_FALSE(fs::exists(t.out / "atlases/UI.json"));
  EXPECT_FALSE(fs::exists(t.out / "atlases/UI_0.png"));
  EXPECT_FALSE(fs::exists(t.out / "atlases/UI_0.rgba"));
  EXPECT_FALSE(fs::exists(t.out / "Story/intro_tw.txt"));
  EXPECT_TRUE(fs::exists(t.out / "_sound/Loop.ogg"));
  EXPECT_TRUE(fs::exists(t.out / "atlases/Props.json"));
}

// One bad file among good ones: an error naming it, no output for it, the rest built.
TEST(ContentBuild, BadInputNamesTheFileAndLeavesNoOutputForIt) {
  // Where the expected text opens with a colon and a number, it also checks the line reported
  // after the path. The huge picture is 600 units wide, 2400 px at the default 4 px per unit.
  const struct {
    const char* rel;
    std::string text;
    const char* expected;  // part of the message
    const char* output;    // what must not appear under the output folder
  } cases[] = {
      {"Images/Bad/broken.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 4 4\"><rect",
       "not a readable SVG", "atlases/Bad.json"},
      {"Images/Bad/sizeless.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>", "has no size", "atlases/Bad.json"},
      {"Images/Bad/huge.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 600 10\"/>",
       "fits an atlas page", "atlases/Bad.json"},
      {"Images/Bad/pivot.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 4 4\" data-pivot=\"top\"/>",
       "data-pivot", "atlases/Bad.json"},
      {"Images/Bad/atlas.yaml", "ppu: -2\n", "ppu must be above 0", "atlases/Bad.json"},
      {"Images/loose.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 4 4\"/>",
       "in a folder under Images/", "atlases/Images.json"},
      {"_sound/Bad.sfx", "synth: 0.1 sine 440\neffects: [noiseprof /tmp/x]\n", ":2: effect 'noiseprof' is not allowed",
       "_sound/Bad.ogg"},
      {"_sound/Bad.sfx", "synth: 0.1 sine 440 ; rm -rf ~\n", ":1: synth parameter: ';' is not a plain number",
       "_sound/Bad.ogg"},
      {"_sound/Bad.sfx", "synth: 0.1 sine\n effects: [\n", "Bad.sfx:", "_sound/Bad.ogg"},
      {"_sound/music/Bad.abc", "X:1\nT:x\nM:4/4\nK:C\n|: c2 (3 d e ] f g h@ :|\n", "abc2midi: Error in line-char",
       "_sound/Bad.ogg"},
      {"_sound/music/Bad.abc", "X:1\nK:C\nCDEF|\nX:2\nK:C\nGABc|\n", "exactly one tune", "_sound/Bad.ogg"},
      {"Story/bad.txt", "\xb2\xe2\xca\xd4\n", "not valid UTF-8", "Story/bad_tw.txt"},
  };
  for (const auto& c : cases) {
    // Several cases share a path, so the trace adds the expected message to tell them apart.
    SCOPED_TRACE(c.rel + std::string(" / ") + c.expected);
    // A new tree for each case, so that no output or cache entry of the last one can hide a
    // failure.
    Tree t;
    t.write("Images/Good/ok.svg", kBox);
    // A good picture beside the bad one: in the Images/Bad cases the whole atlas must be held
    // back, not packed without the broken picture.
    t.write("Images/Bad/ok.svg", kBox);
    t.write(c.rel, c.text);
    const BuildReport r = t.build();
    ASSERT_EQ(r.errors.size(), 1u) << errors_of(r);
    const std::string& e = r.errors[0];
    // rfind from position 0 tests for a prefix: the message must begin with the full path of the
    // source.
    EXPECT_EQ(e.rfind((t.source / c.rel).string(), 0), 0u) << e;
    EXPECT_NE(e.find(c.expected), std::string::npos) << e;
    EXPECT_FALSE(fs::exists(t.out / c.output));
    EXPECT_TRUE(fs::exists(t.out / "atlases/Good.json"));
    // Temporary files must be gone even after a failed build.
    for (const auto& f : test::all_files(t.out)) EXPECT_EQ(f.find(".tmp-"), std::string::npos) << "left behind: " << f;
  }
}

TEST(ContentBuild, FailedItemKeepsItsPreviousOutput) {
  Tree t;
  t.write_sample();
  ASSERT_TRUE(t.build().ok());
  const std::string props = read_file(t.out / "atlases/Props.json");
  const std::string page = read_file(t.out / "atlases/Props_0.png");
  const std::string click = read_file(t.out / "_sound/Click.ogg");

  // Only the ball is broken, but the atlas is kept as a whole: its old manifest and page belong
  // together.
  t.write("Images/Props/ball.svg", "<svg");
  t.write("_sound/Click.sfx", "synth: 0.1 sine 440\neffects: [gain]\n");
  BuildReport r = t.build();
  EXPECT_EQ(r.errors.size(), 2u) << errors_of(r);
  EXPECT_EQ(read_file(t.out / "atlases/Props.json"), props);
  EXPECT_EQ(read_file(t.out / "atlases/Props_0.png"), page);
  EXPECT_EQ(read_file(t.out / "_sound/Click.ogg"), click);

  // Still kept on the next run, and replaced once fixed.
  EXPECT_FALSE(t.build().ok());
  EXPECT_EQ(read_file(t.out / "_sound/Click.ogg"), click);
  t.write("Images/Props/ball.svg", kBall);
  t.write("_sound/Click.sfx", kClick);
  r = t.build();
  ASSERT_TRUE(r.ok()) << errors_of(r);
  // The restored texts are the same as in the first build, so they match the entries made then.
  EXPECT_EQ(r.rendered, 0);  // both come back from the cache
  EXPECT_EQ(read_file(t.out / "atlases/Props.json"), props);
}

TEST(ContentBuild, DamagedCachedPictureIsDrawnAgain) {
  Tree t;
  t.write("Images/Props/box.svg", kBox);
  t.write("Images/Props/ball.svg", kBall);
  ASSERT_TRUE(t.build().ok());
  // The entries stay in the cache but their rasters are cut short, so a lookup still finds them
  // and the damage shows when the pixels are read.
  for (const auto& e : fs::recursive_directory_iterator(t.cache))
    if (e.path().filename() == "raster.bin") fs::resize_file(e.path(), 100);
  // Editing the box re-packs the atlas, which needs the ball's damaged raster.
  std::string blue_box = kBox;
  blue_box.replace(blue_box.find("#c08040"), 7, "#0000ff");
  t.write("Images/Props/box.svg", blue_box);
  BuildReport r = t.build(t.tmp / "other");
  ASSERT_TRUE(r.ok()) << errors_of(r);
  // The ball is listed although its source did not change, because its raster had to be drawn
  // again. The outer parentheses keep the comma in the list from splitting the macro's arguments.
  EXPECT_EQ(r.rendered_sources, (std::vector<std::string>{"Images/Props/ball.svg", "Images/Props/box.svg"}));
  // And the redrawn entry is good again.
  t.write("Images/Props/box.svg", kBox + "\n");
  r = t.build(t.tmp / "other");
  ASSERT_TRUE(r.ok()) << errors_of(r);
  EXPECT_EQ(r.rendered_sources, std::vector<std::string>{"Images/Props/box.svg"});
}

TEST(ContentBuild, ClipNamesMustBeUnique) {
  Tree t;
  t.write("_sound/Click.sfx", kClick);
  // Clips are written straight into _sound whatever their subfolder, as with music/Loop.abc and
  // Loop.ogg, so both sources claim Click.ogg. The clash gives one error and no output, rather
  // than letting one of them win.
  t.write("_sound/UI/Click.sfx", kClick);
  const BuildReport r = t.build();
  ASSERT_EQ(r.errors.size(), 1u) << errors_of(r);
  EXPECT_NE(r.errors[0].find("the clip name 'Click' is taken by"), std::string::npos) << r.errors[0];
  EXPECT_FALSE(fs::exists(t.out / "_sound/Click.ogg"));
}

TEST(ContentBuild, CommandLineReportsAndFailsLikeABuildStep) {
  Tree t;
  t.write("Images/A/box.svg", kBox);
  const std::vector<std::string> args = {CONTENT_BUILD_EXE, "--source", t.source.string(), "--out",
                                         t.out.string(),    "--cache",  t.cache.string()};
  ProcessResult r = run_process(args);
  EXPECT_EQ(r.exit_code, 0) << r.output;
  EXPECT_NE(r.output.find("content: 1 rendered, 0 cached"), std::string::npos) << r.output;
  // A new process with the same arguments: whatever it reuses must have come from disk.
  r = run_process(args);
  EXPECT_NE(r.output.find("content: 0 rendered, 1 cached"), std::string::npos) << r.output;

  t.write("_sound/Bad.sfx", "synth: 0.1 sine 440\neffects: [fir /etc/passwd]\n");
  r = run_process(args);
  // Errors are printed and also turned into exit code 1, so that a calling build stops.
  EXPECT_EQ(r.exit_code, 1) << r.output;
  EXPECT_NE(r.output.find("error: " + (t.source / "_sound/Bad.sfx").string() + ":2: effect 'fir' is not allowed"),
            std::string::npos)
      << r.output;

  r = run_process({CONTENT_BUILD_EXE, "--out", t.out.string()});
  EXPECT_NE(r.exit_code, 0) << "--source is required";
}

}  // namespace
}  // namespace content
