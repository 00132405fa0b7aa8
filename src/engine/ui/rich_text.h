// Rich text markup of UI texts: <color=#rrggbb>, <color=red> and <b>, read forgivingly (a broken
// tag shows as written, a stray closing tag is dropped, an unclosed one runs to the end), and the
// typewriter that reveals a text a character at a time without breaking its tags.
#pragma once

#include "engine/core/math.h"

#include <string>
#include <string_view>
#include <vector>

namespace eng::ui {

struct StyledChar {
  char32_t c = 0;
  Color color;
  bool bold = false;
};

/// The visible characters of `markup` with their colour and weight; with `rich` off, every
/// character shows as written.
std::vector<StyledChar> ParseRichText(std::string_view markup, Color base, bool rich = true);

/// "#rgb", "#rrggbb", "#rrggbbaa" or a colour name ("red", "yellow"…); false when unknown.
bool ParseColor(std::string_view text, Color& out);

/// How many characters of `markup` show (tags excluded).
int VisibleLength(std::string_view markup);

/// `markup` cut after `count` visible characters: every tag met so far is kept and the ones left
/// open are closed, so the revealed part has its final colours from the first frame.
std::string RevealRichText(std::string_view markup, int count);

/// Reveals a text over time at a steady rate (real or game seconds, as the caller counts).
class Typewriter {
 public:
  void Start(std::string markup, float charactersPerSecond);
  /// Advances by `dt` seconds; returns the markup to show now.
  const std::string& Advance(float dt);
  void Finish();
  bool finished() const { return shown_ >= total_; }
  int shown() const { return shown_; }
  const std::string& current() const { return current_; }

 private:
  std::string markup_, current_;
  float rate_ = 0, elapsed_ = 0;
  int shown_ = 0, total_ = 0;
};

}  // namespace eng::ui
