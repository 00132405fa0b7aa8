// Sound effect recipes (.sfx): a small YAML tree of sox sources and effects, checked against an allow-list.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/files.h"

namespace content {

using Tokens = std::vector<std::string>;

struct SfxNode {
  enum class Kind { synth, silence, mix, sequence };
  Kind kind = Kind::synth;
  Tokens synth;                   // the checked arguments after "synth"
  std::string silence;            // seconds, for Kind::silence
  std::vector<SfxNode> children;  // for mix and sequence
  std::vector<Tokens> effects;    // each a checked effect name followed by its arguments
};

struct SfxRecipe {
  int rate = 44100;  // Hz
  int channels = 1;
  SfxNode sound;
};

// Throws ContentError "<file>:<line>: ..." for anything outside the format or the allow-list.
SfxRecipe parse_sfx(std::string_view text, const fs::path& file);

// The sox argument vectors that render the recipe to `out_wav`, in order; intermediate files go
// in `scratch`. Every argument comes from the checked tokens or from numbers formatted here.
std::vector<Tokens> sox_commands(const SfxRecipe& recipe, const fs::path& scratch, const fs::path& out_wav);

// Names of the effects a recipe may use, for error messages and the docs.
std::string allowed_effects();

// Runs the recipe's sox commands and encodes the result as Ogg Vorbis at `out_ogg`.
void render_sfx(const SfxRecipe& recipe, const fs::path& file, const fs::path& scratch, const fs::path& out_ogg);

}  // namespace content
