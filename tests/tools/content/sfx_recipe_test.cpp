// Sound effect recipes: what is accepted, what is refused (with the line), and the sox commands made.
#include <gtest/gtest.h>

#include "content/error.h"
#include "content/sfx.h"

namespace content {
namespace {

// Feeds recipe text straight to the parser and checks either the message of the refusal or the
// list of sox commands made from the result. No sound is rendered here: the commands are compared
// as token lists and never run. The path below is handed over with each recipe and has to come
// back at the front of the error messages. Accepted and refused recipes share one helper that
// turns a ContentError into its text.
const fs::path kFile = "content/_sound/Test.sfx";

// Only ContentError is turned into text; any other exception escapes and fails the calling test.
std::string error_of(const std::string& recipe) {
  try {
    parse_sfx(recipe, kFile);
  } catch (const ContentError& e) {
    return e.what();
  }
  return "";
}

// Part numbers are handed out on the way down and commands written on the way back up. The
// sequence takes part1 before its children take part2 and part3, yet its own command comes after
// theirs, because sox needs both inputs to exist by then. The -v 1 before each mix input matters
// too: without it, sox -m scales every input down by the number of inputs.
TEST(SfxRecipe, MixBecomesOneSoxCallPerLayerAndAMixAtFullVolume) {
  const SfxRecipe r = parse_sfx(R"(
rate: 48000
channels: 2
mix:
  - synth: 0.05 sine 2200-900
    effects: [fade q 0 0.05 0.04, gain -4]
  - sequence:
      - silence: 0.01
      - synth: 0.02 pinknoise
effects: [norm -1]
)",
                                kFile);
  EXPECT_EQ(r.rate, 48000);
  EXPECT_EQ(r.channels, 2);
  // The top-level effects belong to the last command only, after its output file, so norm works on
  // the finished mix.
  const auto cmds = sox_commands(r, "/s", "/s/out.wav");
  const std::vector<Tokens> expected = {
      {"sox",  "-R",       "-n",   "-r", "48000", "-c",   "2",    "-b",   "16", "/s/part0.wav", "synth", "0.05",
       "sine", "2200-900", "fade", "q",  "0",     "0.05", "0.04", "gain", "-4"},
      {"sox", "-R", "-n", "-r", "48000", "-c", "2", "-b", "16", "/s/part2.wav", "trim", "0", "0.01"},
      {"sox", "-R", "-n", "-r", "48000", "-c", "2", "-b", "16", "/s/part3.wav", "synth", "0.02", "pinknoise"},
      {"sox", "-R", "/s/part2.wav", "/s/part3.wav", "-r", "48000", "-c", "2", "-b", "16", "/s/part1.wav"},
      {"sox", "-R", "-m", "-v", "1", "/s/part0.wav", "-v", "1", "/s/part1.wav", "-r", "48000", "-c", "2", "-b", "16",
       "/s/out.wav", "norm", "-1"},
  };
  EXPECT_EQ(cmds, expected);
}

// Covers the forms a stricter number check could easily lose: a leading dot as in .5, negative
// values, a sweep written 110:880, and effects such as reverb and reverse with no arguments at
// all.
TEST(SfxRecipe, AcceptsEveryKindOfArgumentItAllows) {
  const char* ok[] = {
      "synth: 0.2 square 440\neffects: [fade 0.01, reverb, echo 0.8 0.9 100 0.3 200 0.2, repeat 2, pitch -300]",
      "synth: 1 sawtooth 110:880 10 20\neffects: [highpass 300 0.7, lowpass 4000, equalizer 1000 2 -3]",
      "synth: .5 pluck 220\neffects: [tremolo 6 40, overdrive 10 20, reverse, trim 0 0.3, pad 0.1 0.2, vol -0.5]",
      "synth: 0.1 brownnoise\neffects: [bandpass 800 2, bass 3, treble -2 3000, dcshift 0.1, contrast, tempo 1.5, "
      "speed 0.8]",
  };
  for (const char* recipe : ok) EXPECT_EQ(error_of(recipe), "") << recipe;
}

// A broken recipe is refused with the file, the line and the reason.
TEST(SfxRecipe, RefusesAnythingOutsideTheAllowList) {
  // Several rows depend on the order of the checks. "gain -6 --help" is refused for having two
  // arguments before either is read as a number, and 1e3 is refused for its form, not as 1000 out
  // of range. Echo with 5 numbers passes the 4 to 16 count but leaves 3 after the first two, which
  // can't form pairs.
  const struct {
    std::string recipe;
    std::string expected;  // part of the message, after "<file>:<line>: "
    int line;
  } cases[] = {
      {"synth: 0.1 sine 440\neffects: [noiseprof /etc/passwd]", "effect 'noiseprof' is not allowed", 2},
      {"synth: 0.1 sine 440\neffects: [gain -6 --help]", "gain takes 1 number, not 2", 2},
      {"synth: 0.1 sine 440\neffects: [gain ;rm]", "';rm' is not a plain number", 2},
      {"synth: 0.1 sine 440\neffects: [gain 1e3]", "'1e3' is not a plain number", 2},
      {"synth: 0.1 sine 440\neffects: [gain 100]", "100 is outside -60 .. 40", 2},
      {"synth: 0.1 sine 440\neffects: [fade x 0 1]", "'x' is not a plain number", 2},
      {"synth: 0.1 sine 440\neffects: [repeat 2.5]", "must be a whole number", 2},
      {"synth: 0.1 sine 440\neffects: [echo 0.8 0.9 100]", "echo takes 4 to 16 numbers, not 3", 2},
      {"synth: 0.1 sine 440\neffects: [echo 0.8 0.9 100 0.3 200]", "delay/decay pairs", 2},
      {"synth: 0.1 sine 440\neffects: [highpass 0]", "0 is outside 1 .. 24000", 2},
      {"synth: 0.1 sine 440\neffects: ['']", "empty effect", 2},
      {"synth: 0.1 sine 440\neffects: [[gain, 3]]", "must be a single line of text", 2},
      {"synth: 0.1 sine 440 -n", "'-n' is not a plain number", 1},
      {"synth: 0.1 sine $(reboot)", "must be Hz or a sweep", 1},
      {"synth: 0.1 sine 440 1 2 3 4 5 6", "at most five numbers", 1},
      {"synth: 0 sine", "must be above 0 s", 1},
      {"synth: 31 sine", "31 is outside 0 .. 30", 1},
      {"synth: 0.1 chirp", "synth type 'chirp'", 1},
      {"synth: 0.1", "needs a length in seconds and a type", 1},
      {"silence: -1", "outside 0 .. 30", 1},
      {"\n\nfile: /etc/passwd", "unknown key 'file'", 3},
      {"synth: 0.1 sine\nmix: [{synth: 0.1 sine}]", "exactly one of synth", 1},
      {"effects: [gain 1]", "exactly one of synth", 1},
      {"mix: []", "mix must be a list of parts", 1},
      {"mix: [0.5]", "a part must be a mapping", 1},
      {"rate: 8000\nsynth: 0.1 sine", "rate must be", 1},
      {"channels: 6\nsynth: 0.1 sine", "channels must be 1 or 2", 1},
      {"rate: fast\nsynth: 0.1 sine", "value of the wrong kind", 1},
      {"synth: [0.1, sine]", "must be a single line of text", 1},
      {"- synth: 0.1 sine", "a recipe is a mapping", 0},
      {"? [synth]\n: 0.1 sine", "keys are plain words", 1},
      {"synth: 0.1 sine\n  effects: [", "", 2},  // YAML syntax
  };
  for (const auto& c : cases) {
    const std::string message = error_of(c.recipe);
    // A line of 0 in the table means that the message carries the file name alone, as when the
    // whole recipe is a list and not a mapping.
    const std::string where = kFile.string() + (c.line > 0 ? ":" + std::to_string(c.line) : "") + ": ";
    EXPECT_EQ(message.rfind(where, 0), 0u) << "recipe: " << c.recipe << "\nmessage: " << message;
    EXPECT_NE(message.find(c.expected), std::string::npos) << "recipe: " << c.recipe << "\nmessage: " << message;
  }
}

TEST(SfxRecipe, RefusesTreesTooDeepOrTooLarge) {
  std::string deep = "synth: 0.1 sine";
  // Each pass wraps the recipe in one more single-part mix, giving ten levels with few parts, so
  // that the depth limit is what refuses it.
  for (int i = 0; i < 10; ++i) deep = "mix: [{" + deep + "}]";
  EXPECT_NE(error_of(deep).find("nested more than"), std::string::npos) << error_of(deep);

  std::string wide = "mix: [";
  // The opposite shape: 70 parts side by side in one mix, over the limit of 64 without deep
  // nesting. The comma left after the last part is valid in a YAML flow list.
  for (int i = 0; i < 70; ++i) wide += "{synth: 0.01 sine 440},";
  wide += "]";
  EXPECT_NE(error_of(wide).find("more than 64 parts"), std::string::npos) << error_of(wide);
}

}  // namespace
}  // namespace content
