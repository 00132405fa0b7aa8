// Sound effect recipes.
#include "content/sfx.h"

#include <yaml-cpp/yaml.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

#include "content/error.h"
#include "content/process.h"

namespace content {

namespace {

// Parses a YAML recipe into a tree of SfxNode, flattens the tree into sox command lines and runs
// them. parse_sfx reads the rate and channels itself and hands the root to Parser::node, which
// recurses through mix and sequence and checks the tokens against the tables below. sox_commands
// then walks the tree with emit, children before parents, because a parent's command reads the WAV
// files its children write. Tokens are checked only while parsing; emit copies them as they stand,
// so it relies on a tree built by parse_sfx.
constexpr double kMaxSeconds = 30.0;  // longest source; a sound effect longer than this is a typo
// Counted over the whole tree, the root included: part 65 fails.
constexpr int kMaxNodes = 64;
// The root is at depth 0, so eight levels below it are accepted.
constexpr int kMaxDepth = 8;

// Number ranges of one effect argument.
struct Arg {
  double min, max;
  bool integer = false;
};

// An effect: optionally one leading word from `words`, then between min_args and
// args.size() numbers (the last range repeats when `repeat_last`), or exactly `even` pairs.
struct EffectRule {
  std::set<std::string> words;
  std::size_t min_args;
  std::vector<Arg> args;
  bool repeat_last = false;
  // Counts single numbers, not pairs: 16 for echo means the two gains and up to seven delay/decay
  // pairs.
  std::size_t max_args = 0;  // only with repeat_last
};

const Arg kSeconds{0, kMaxSeconds};
const Arg kHz{1, 24000};
const Arg kWidth{0.01, 100};  // Q or octaves
const Arg kDb{-60, 40};

// Built on the first call and shared afterwards. The map is ordered by name, so allowed_effects
// lists the names alphabetically.
const std::map<std::string, EffectRule>& effect_rules() {
  static const std::map<std::string, EffectRule> rules = {
      {"fade", {{"q", "h", "t", "l", "p"}, 1, {kSeconds, kSeconds, kSeconds}}},
      {"gain", {{}, 1, {kDb}}},
      {"norm", {{}, 0, {{-60, 0}}}},
      {"vol", {{}, 1, {{-10, 10}}}},
      {"pitch", {{}, 1, {{-2400, 2400}}}},  // cents
      {"speed", {{}, 1, {{0.1, 10}}}},
      {"tempo", {{}, 1, {{0.1, 10}}}},
      {"highpass", {{}, 1, {kHz, kWidth}}},
      {"lowpass", {{}, 1, {kHz, kWidth}}},
      {"bandpass", {{}, 2, {kHz, kWidth}}},
      {"bandreject", {{}, 2, {kHz, kWidth}}},
      {"equalizer", {{}, 3, {kHz, kWidth, kDb}}},
      {"bass", {{}, 1, {kDb, kHz, kWidth}}},
      {"treble", {{}, 1, {kDb, kHz, kWidth}}},
      // reverberance %, HF damping %, room scale %, stereo depth %, pre-delay ms, wet gain dB
      {"reverb", {{}, 0, {{0, 100}, {0, 100}, {0, 100}, {0, 100}, {0, 500}, {-10, 10}}}},
      // gain-in, gain-out, then delay ms and decay pairs
      {"echo", {{}, 4, {{0, 1}, {0, 1}, {0, 5000}, {0, 1}}, true, 16}},
      {"tremolo", {{}, 1, {{0.1, 100}, {0, 100}}}},
      {"overdrive", {{}, 0, {{0, 100}, {0, 100}}}},
      {"contrast", {{}, 0, {{0, 100}}}},
      {"dcshift", {{}, 1, {{-2, 2}}}},
      {"reverse", {{}, 0, {}}},
      {"trim", {{}, 1, {kSeconds, kSeconds}}},
      {"pad", {{}, 1, {kSeconds, kSeconds}}},
      {"delay", {{}, 1, {kSeconds, kSeconds}}},
      {"repeat", {{}, 1, {{1, 50, true}}}},
  };
  return rules;
}

const std::set<std::string>& tone_types() {
  static const std::set<std::string> t = {"sine", "square", "triangle", "sawtooth", "trapezium", "exp", "pluck"};
  return t;
}
const std::set<std::string>& noise_types() {
  static const std::set<std::string> t = {"noise", "whitenoise", "pinknoise", "brownnoise", "tpdfnoise"};
  return t;
}

// Plain decimal numbers only: no exponents, units, time stamps or leading '+', so an argument
// can never be read by sox as anything but the number it looks like.
const std::regex kNumber(R"(^-?[0-9]+(\.[0-9]+)?$|^-?\.[0-9]+$)");
// One frequency or a sweep. Group 1 is the first number and group 4 the second, so "880-220" gives
// 880 and 220. No sign is accepted in front.
const std::regex kFrequency(R"(^([0-9]+(\.[0-9]+)?)([-:+/]([0-9]+(\.[0-9]+)?))?$)");

// Splits on runs of whitespace; blank text gives an empty list, which the callers must check for
// before indexing.
Tokens split(const std::string& text) {
  Tokens out;
  std::istringstream in(text);
  for (std::string t; in >> t;) out.push_back(t);
  return out;
}

// Use one Parser per recipe, as `nodes` runs on across the whole tree. `file` is a reference and
// must outlive the parser.
struct Parser {
  const fs::path& file;
  int nodes = 0;

  [[noreturn]] void fail(const YAML::Node& at, const std::string& what) const {
    // yaml-cpp counts lines from 0, messages from 1.
    throw error_in(file, what, at.Mark().line + 1);
  }

  // The pattern is tested first, so strtod only sees text it can read to the end: "1e3" is refused
  // there. Both ends of the range are allowed. The returned value serves only for checks; what
  // reaches sox is the original token.
  double number(const YAML::Node& at, const std::string& token, const Arg& range, const std::string& what) const {
    if (!std::regex_match(token, kNumber)) fail(at, what + ": '" + token + "' is not a plain number");
    const double v = std::strtod(token.c_str(), nullptr);
    if (v < range.min || v > range.max) {
      std::ostringstream msg;
      msg << what << ": " << token << " is outside " << range.min << " .. " << range.max;
      fail(at, msg.str());
    }
    if (range.integer && v != std::floor(v)) fail(at, what + ": '" + token + "' must be a whole number");
    return v;
  }

  std::string scalar(const YAML::Node& n, const std::string& what) const {
    if (!n.IsScalar()) fail(n, what + " must be a single line of text");
    return n.Scalar();
  }

  // For "0.1 sine 440" the length is t[0], the type t[1], and `i` ends at 3 with no parameters
  // left. A tone's third token is taken as its frequency, so its parameters cannot be given
  // without one. Noise has no frequency: in "0.5 pinknoise 10" the 10 is already a parameter.
  Tokens synth(const YAML::Node& at) const {
    Tokens t = split(scalar(at, "synth"));
    // <seconds> <type> [frequency] [up to five numbers: offset, phase, p1, p2, p3]
    if (t.size() < 2) fail(at, "synth needs a length in seconds and a type, e.g. 'synth: 0.1 sine 440'");
    const double len = number(at, t[0], kSeconds, "synth length");
    if (len <= 0) fail(at, "synth length must be above 0 s");
    const bool tone = tone_types().count(t[1]) > 0;
    if (!tone && !noise_types().count(t[1]))
      fail(at, "synth type '" + t[1] +
                   "' is not one of sine, square, triangle, sawtooth, trapezium, exp, pluck, noise, whitenoise, "
                   "pinknoise, brownnoise, tpdfnoise");
    std::size_t i = 2;
    if (tone && i < t.size()) {
      std::smatch m;
      if (!std::regex_match(t[i], m, kFrequency))
        fail(at, "synth frequency '" + t[i] + "' must be Hz or a sweep like 880-220");
      // Group 4 is unmatched for a plain frequency. In a sweep both ends must be in range, so
      // "0-440" fails on its first number.
      for (int g : {1, 4}) {
        if (m[g].matched) number(at, m[g].str(), {1, 24000}, "synth frequency");
      }
      ++i;
    }
    // `i` is 3 only when a third token exists, so this unsigned subtraction cannot wrap.
    if (t.size() - i > 5) fail(at, "synth takes at most five numbers after the frequency");
    for (; i < t.size(); ++i) number(at, t[i], {-100, 100}, "synth parameter");
    return t;
  }

  // Checks one effect and returns its tokens unchanged. With "fade q 0 0.1 0.05" the word moves
  // `i` to 2 and leaves three numbers, the most fade takes.
  Tokens effect(const YAML::Node& at) const {
    Tokens t = split(scalar(at, "an effect"));
    if (t.empty()) fail(at, "empty effect");
    auto it = effect_rules().find(t[0]);
    if (it == effect_rules().end())
      fail(at, "effect '" + t[0] + "' is not allowed (allowed: " + allowed_effects() + ")");
    const EffectRule& rule = it->second;
    std::size_t i = 1;
    // A word that is not listed is left in place and counted as a number, so "fade x 0.1" is
    // refused by number() at the "x".
    if (!rule.words.empty() && i < t.size() && rule.words.count(t[i])) ++i;
    const std::size_t count = t.size() - i;
    const std::size_t max = rule.repeat_last ? rule.max_args : rule.args.size();
    if (count < rule.min_args || count > max) {
      const std::string range =
          std::to_string(rule.min_args) + (max == rule.min_args ? "" : " to " + std::to_string(max));
      fail(at, t[0] + " takes " + range + (range == "1" ? " number" : " numbers") + ", not " + std::to_string(count));
    }
    if (rule.repeat_last && count % 2 != 0) fail(at, t[0] + " takes gain-in, gain-out, then delay/decay pairs");
    // With echo's four ranges, the fifth number (k = 4) gets slot 4 - 2 + 0 = 2, a delay, and the
    // sixth gets slot 3, a decay. The alternation holds because the number of ranges is even.
    for (std::size_t k = 0; k < count; ++k) {
      // For echo the ranges after the first two alternate delay, decay.
      const std::size_t slot = (rule.repeat_last && k >= rule.args.size()) ? rule.args.size() - 2 + (k % 2) : k;
      number(at, t[i + k], rule.args[slot], t[0] + " argument " + std::to_string(k + 1));
    }
    return t;
  }

  // Builds one part and, through recursion, the parts below it. Both limits are tested on entry,
  // before any child is visited, so they also bound the recursion.
  SfxNode node(const YAML::Node& n, int depth, bool top) {
    if (++nodes > kMaxNodes) fail(n, "more than " + std::to_string(kMaxNodes) + " parts in one recipe");
    if (depth > kMaxDepth) fail(n, "parts nested more than " + std::to_string(kMaxDepth) + " deep");
    if (!n.IsMap()) fail(n, "a part must be a mapping with one of synth, silence, mix or sequence");
    SfxNode out;
    int sources = 0;
    for (const auto& entry : n) {
      if (!entry.first.IsScalar()) fail(entry.first, "keys are plain words (synth, silence, mix, sequence, effects)");
      const std::string key = entry.first.Scalar();
      const YAML::Node& v = entry.second;
      if (key == "synth") {
        out.kind = SfxNode::Kind::synth;
        out.synth = synth(v);
        ++sources;
      } else if (key == "silence") {
        out.kind = SfxNode::Kind::silence;
        const std::string s = scalar(v, "silence");
        // The scalar is not split, so "1 2" fails as a number instead of losing its second half.
        if (number(v, s, kSeconds, "silence") <= 0) fail(v, "silence must be above 0 s");
        out.silence = s;
        ++sources;
      } else if (key == "mix" || key == "sequence") {
        out.kind = key == "mix" ? SfxNode::Kind::mix : SfxNode::Kind::sequence;
        if (!v.IsSequence() || v.size() == 0) fail(v, key + " must be a list of parts");
        // Children get top = false, so rate and channels are unknown keys anywhere but at the
        // root.
        for (const auto& child : v) out.children.push_back(node(child, depth + 1, false));
        ++sources;
      } else if (key == "effects") {
        if (!v.IsSequence()) fail(v, "effects must be a list, e.g. [fade 0 0.1 0.05, gain -3]");
        for (const auto& e : v) out.effects.push_back(effect(e));
      } else if (top && (key == "rate" || key == "channels")) {
        continue;  // read by the caller
      } else {
        fail(entry.first, "unknown key '" + key + "' (a part has synth, silence, mix or sequence, and effects)");
      }
    }
    // Tested after the loop because keys may come in any order; it catches both a part with
    // effects alone and one with two sources.
    if (sources != 1) fail(n, "a part needs exactly one of synth, silence, mix or sequence");
    return out;
  }
};

std::string format_int(long v) { return std::to_string(v); }

// Appends the commands for a node's children, then its own. `counter` is shared by the whole walk,
// which keeps the file names distinct. For a sequence of a mix (two synths) and a third synth, the
// mix is part0, its layers part1 and part2, and the last synth part3; the commands write part1,
// part2, part0, part3 and then `out`.
void emit(const SfxNode& node, const SfxRecipe& recipe, const fs::path& scratch, const fs::path& out, int& counter,
          std::vector<Tokens>& commands) {
  // sox -R: fixed seeds for noise and dither, so the same recipe always gives the same bytes.
  Tokens cmd{"sox", "-R"};
  const Tokens format{"-r", format_int(recipe.rate), "-c", format_int(recipe.channels), "-b", "16"};
  switch (node.kind) {
    case SfxNode::Kind::synth:
    case SfxNode::Kind::silence:
      cmd.push_back("-n");
      // sox applies format options to the file name after them, here the output.
      cmd.insert(cmd.end(), format.begin(), format.end());
      cmd.push_back(out.string());
      if (node.kind == SfxNode::Kind::synth) {
        cmd.push_back("synth");
        cmd.insert(cmd.end(), node.synth.begin(), node.synth.end());
      } else {
        // The null input is endless silence, so trim sets the length.
        cmd.insert(cmd.end(), {"trim", "0", node.silence});
      }
      break;
    case SfxNode::Kind::mix:
    case SfxNode::Kind::sequence: {
      Tokens inputs;
      for (const auto& child : node.children) {
        const fs::path part = scratch / ("part" + std::to_string(counter++) + ".wav");
        emit(child, recipe, scratch, part, counter, commands);
        inputs.push_back(part.string());
      }
      // sox needs at least two files to mix, so a lone child is passed as a plain input.
      if (inputs.size() == 1) {
        cmd.push_back(inputs[0]);
      } else if (node.kind == SfxNode::Kind::mix) {
        // Layers add up at full volume (sox would otherwise divide each by the layer count).
        cmd.push_back("-m");
        for (const auto& in : inputs) cmd.insert(cmd.end(), {"-v", "1", in});
      } else {
        // Given several inputs and no combining option, sox joins them end to end.
        cmd.insert(cmd.end(), inputs.begin(), inputs.end());
      }
      cmd.insert(cmd.end(), format.begin(), format.end());
      cmd.push_back(out.string());
      break;
    }
  }
  // sox reads what follows the output name as the effects chain, so these must come last. On a mix
  // or sequence they act on the combined sound.
  for (const auto& e : node.effects) cmd.insert(cmd.end(), e.begin(), e.end());
  commands.push_back(std::move(cmd));
}

}  // namespace

std::string allowed_effects() {
  std::string out;
  for (const auto& [name, rule] : effect_rules()) out += (out.empty() ? "" : ", ") + name;
  return out;
}

SfxRecipe parse_sfx(std::string_view text, const fs::path& file) {
  YAML::Node root;
  try {
    // Syntax errors surface here; the second try block covers values that fail to convert, such as
    // a rate that is not an integer.
    root = YAML::Load(std::string(text));
  } catch (const YAML::Exception& e) {
    throw error_in(file, e.msg, e.mark.line + 1);
  }
  Parser parser{file};
  // An empty file loads as a null node and is refused here.
  if (!root.IsMap()) throw error_in(file, "a recipe is a mapping with one of synth, silence, mix or sequence");
  SfxRecipe recipe;
  try {
    // A missing key gives a node that tests false, and the default from SfxRecipe stays.
    if (const auto rate = root["rate"]) {
      recipe.rate = rate.as<int>();
      if (recipe.rate != 22050 && recipe.rate != 44100 && recipe.rate != 48000)
        parser.fail(rate, "rate must be 22050, 44100 or 48000 (Hz)");
    }
    if (const auto channels = root["channels"]) {
      recipe.channels = channels.as<int>();
      if (recipe.channels != 1 && recipe.channels != 2) parser.fail(channels, "channels must be 1 or 2");
    }
    recipe.sound = parser.node(root, 0, true);
  } catch (const YAML::Exception& e) {
    throw error_in(file, "value of the wrong kind: " + e.msg, e.mark.line + 1);
  }
  return recipe;
}

std::vector<Tokens> sox_commands(const SfxRecipe& recipe, const fs::path& scratch, const fs::path& out_wav) {
  std::vector<Tokens> commands;
  int counter = 0;
  emit(recipe.sound, recipe, scratch, out_wav, counter, commands);
  return commands;
}

// The names in `scratch` are fixed (sound.wav, part0.wav and so on), so renders running at the
// same time each need a folder of their own. run_checked throws at the first failing command, and
// nothing after it runs.
void render_sfx(const SfxRecipe& recipe, const fs::path& file, const fs::path& scratch, const fs::path& out_ogg) {
  const fs::path wav = scratch / "sound.wav";
  for (const Tokens& cmd : sox_commands(recipe, scratch, wav)) run_checked(cmd, file.string());
  // oggenc otherwise picks a random stream serial number; a fixed one keeps the bytes the same
  // from run to run.
  run_checked({"oggenc", "-Q", "-q", "5", "--serial", "1", "-o", out_ogg.string(), wav.string()}, file.string());
}

}  // namespace content
