// Clip and controller files: malformed ones are errors naming file and line; a video plays a
// picture clip and tells when it ends.
#include "engine/core/yaml.h"
#include "engine/animation/clip.h"
#include "engine/animation/controller.h"
#include "engine/animation/video_player.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace eng {
namespace {

// One broken file with two fragments its error must contain. Looking for fragments leaves the rest
// of the message free to change.
struct BadFile {
  const char* text;
  const char* where;  ///< "file:line"
  const char* what;
};

// Both the YAML parser and the clip or controller parser run inside the try, so an error from
// either stage is returned. If the text is accepted, the fixed reply contains none of the expected
// fragments and the row fails. Exceptions of another type are not caught here.
std::string ErrorOf(const BadFile& c, bool controller) {
  try {
    const Value doc = ParseYaml(c.text, "bad.yaml");
    if (controller) ParseController(doc, "bad");
    else ParseClip(doc, "bad");
  } catch (const LoadError& e) {
    return e.what();
  }
  return "(no error)";
}

TEST(ClipFiles, MalformedClipsAreErrorsWithFileAndLine) {
  const BadFile cases[] = {
      {"loop: true\n", "bad.yaml:1", "needs a length"},
      {"length: 0\n", "bad.yaml:1", "above 0"},
      {"length: 1\nwobble: 3\n", "bad.yaml:2", "unknown key 'wobble'"},
      {"length: 1\ncurves:\n  - property: wobble\n    keys: [[0, 1]]\n", "bad.yaml:3", "unknown property 'wobble'"},
      {"length: 1\ncurves:\n  - property: position.q\n    keys: [[0, 1]]\n", "bad.yaml:3", "unknown channel 'q'"},
      {"length: 1\ncurves:\n  - property: rotation\n    keys: [[0, 1], [2, 3]]\n", "bad.yaml:4", "outside the clip"},
      {"length: 1\ncurves:\n  - property: rotation\n    keys: [[0.5, 1], [0.2, 3]]\n", "bad.yaml:4", "time order"},
      {"length: 1\ncurves:\n  - property: rotation\n    interpolation: cubic\n    keys: [[0, 1]]\n", "bad.yaml:4",
       "unknown interpolation 'cubic'"},
      {"length: 1\ncurves:\n  - property: rotation\n    keys: [[0, left]]\n", "bad.yaml:4", "needs numbers"},
      {"length: 1\nevents:\n  - {time: 1.5, call: Fire}\n", "bad.yaml:3", "outside the clip"},
      {"length: 1\nevents:\n  - {time: 0.5}\n", "bad.yaml:3", "needs a time and an action"},
      {"length: 1\nlength: 2\n", "bad.yaml:2", "appears twice"},
  };
  for (const BadFile& c : cases) {
    const std::string error = ErrorOf(c, false);
    // The file's text is printed because the rows share these two checks; without it a failure
    // would not tell which row it was.
    EXPECT_NE(error.find(c.where), std::string::npos) << c.text << " gave " << error;
    EXPECT_NE(error.find(c.what), std::string::npos) << c.text << " gave " << error;
  }
}

TEST(ClipFiles, MalformedControllersAreErrorsWithFileAndLine) {
  // An int parameter cannot stand alone as a condition as a bool can: `when: n` needs a
  // comparison. A transition with neither a condition nor an exit time is refused too. References
  // are checked while parsing, so a wrong state, parameter or clip name shows up before anything
  // plays.
  const BadFile cases[] = {
      {"parameters: {a: bool}\n", "bad.yaml:1", "needs states"},
      {"states: {idle: {}}\ndefault: run\n", "bad.yaml:2", "unknown state 'run'"},
      {"states: {idle: {}}\nparameters: {a: colour}\n", "bad.yaml:2", "unknown parameter type 'colour'"},
      {"states: {idle: {}, run: {}}\ntransitions:\n  - {from: idle, to: run, when: fast}\n", "bad.yaml:3",
       "unknown parameter 'fast'"},
      {"states: {idle: {}, run: {}}\nparameters: {n: int}\ntransitions:\n  - {from: idle, to: run, when: n}\n",
       "bad.yaml:4", "needs a comparison"},
      {"states: {idle: {}, run: {}}\ntransitions:\n  - {from: idle, to: run}\n", "bad.yaml:3",
       "conditions, an exit time, or both"},
      {"states:\n  idle: animations/none\n", "bad.yaml:2", "unknown clip 'animations/none'"},
  };
  for (const BadFile& c : cases) {
    const std::string error = ErrorOf(c, true);
    EXPECT_NE(error.find(c.where), std::string::npos) << c.text << " gave " << error;
    EXPECT_NE(error.find(c.what), std::string::npos) << c.text << " gave " << error;
  }
}

TEST(ClipFiles, CurvesInterpolateByStepLinearlyOrSmoothly) {
  // Three curves on the same property, read back below in file order as `curves[0]` to
  // `curves[2]`. The second names no interpolation and is expected to be linear.
  const Value doc = ParseYaml(
      "length: 2\ncurves:\n"
      "  - {property: rotation, interpolation: step, keys: [[0, 0], [1, 10], [2, 20]]}\n"
      "  - {property: rotation, keys: [[0, 0], [1, 10], [2, 20]]}\n"
      "  - {property: rotation, interpolation: smooth, keys: [[0, 0], [2, 20]]}\n",
      "curves.yaml");
  const auto clip = ParseClip(doc, "curves");
  struct Case {
    float t, step, linear, smooth;
  };
  // Step holds the last key reached, so it is still 0 at 0.5 and becomes 10 at 1. The smooth curve
  // has one span of 2 s: at t = 0.5 it is a quarter through, the ease is 0.25 * 0.25 * (3 - 0.5) =
  // 0.15625, and times 20 that is 3.125. At 1.5 it is 0.84375 * 20 = 16.875.
  const Case cases[] = {{0, 0, 0, 0}, {0.5f, 0, 5, 3.125f}, {1, 10, 10, 10}, {1.5f, 10, 15, 16.875f}, {2, 20, 20, 20}};
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(clip->curves[0].Sample(c.t, 0), c.step) << c.t;
    EXPECT_FLOAT_EQ(clip->curves[1].Sample(c.t, 0), c.linear) << c.t;
    EXPECT_FLOAT_EQ(clip->curves[2].Sample(c.t, 0), c.smooth) << c.t;
  }
}

/// Shows pictures and counts the end notices.
class Screen : public Component {
 public:
  // The film's clip writes `picture` by its registered name, and the player's `endMessage` is
  // matched against the action's string, so the test must use the same spelling.
  static void Describe(Type<Screen>& t) { t.Field("picture", &Screen::picture).Action("GoStartSence", &Screen::End); }
  void End() { ++endMessages; }
  std::string picture;
  int endMessages = 0;
};

class VideoTest : public ::testing::Test {
 protected:
  void SetUp() override { Resources::SetRoots({std::string(HOUNDFALL_TEST_DATA) + "/fixture"}); }
  World world;
};

TEST_F(VideoTest, AFilmShowsItsPicturesAndSaysOnceWhenItEnds) {
  log::Capture capture;
  GameObject* o = world.CreateObject("film");
  auto* screen = o->AddComponent<Screen>();
  auto* video = o->AddComponent<VideoPlayer>();
  // Playback is to begin at the explicit `Play` below, so that the frames counted in the loop
  // start from there.
  video->playOnAwake = false;
  video->clip.path = "animations/film";
  video->endMessage = "GoStartSence";
  int notices = 0;
  // The callback holds references to locals of this test, which works because the world is stepped
  // only inside this body.
  video->OnLoopPointReached(*screen, [&](VideoPlayer& v) {
    ++notices;
    EXPECT_EQ(&v, video);
  });
  video->Play();
  // Read before the first step: the list must begin with "Film/1", so `Play` itself has to show
  // the first picture.
  std::vector<std::string> shown{screen->picture};
  for (int frame = 0; frame < 60; ++frame) {
    world.Step();
    // Records changes only, so each picture appears once however many frames it stays up.
    if (shown.back() != screen->picture) shown.push_back(screen->picture);
    // The 29th step, 29/60 = 0.483 s into a film of 0.5 s, so it must still be running.
    if (frame == 28) {
      EXPECT_TRUE(video->isPlaying());
    }
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"Film/1", "Film/2", "Film/3"}));
  EXPECT_FALSE(video->isPlaying());
  // The loop runs for 1 s, twice the film's length. One callback and one message mean that the end
  // is not announced again in the frames after it.
  EXPECT_EQ(notices, 1);
  EXPECT_EQ(screen->endMessages, 1);
  EXPECT_TRUE(capture.errors.empty()) << capture.errors;
}

TEST_F(VideoTest, ALoopingFilmSaysSoAtEveryLoopPoint) {
  GameObject* o = world.CreateObject("film");
  auto* screen = o->AddComponent<Screen>();
  auto* video = o->AddComponent<VideoPlayer>();
  video->clip.path = "animations/film";
  video->isLooping = true;
  int notices = 0;
  video->OnLoopPointReached(*screen, [&](VideoPlayer&) { ++notices; });
  // Stopping first makes the film begin at `Play`, whether or not it had already started by
  // itself.
  video->Stop();
  video->Play();
  constexpr int kLoops = 3;
  constexpr int kFramesPerLoop = 30;  // 0.5 s
  // 90 steps are 1.5 s and end on the third loop point, so the notice has to come in the very step
  // that reaches it. One frame late would give 2.
  for (int i = 0; i < kLoops * kFramesPerLoop; ++i) world.Step();
  EXPECT_EQ(notices, kLoops);
  EXPECT_TRUE(video->isPlaying());
}

}  // namespace
}  // namespace eng
