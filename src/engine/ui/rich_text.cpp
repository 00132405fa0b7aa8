// Reading rich text tags and revealing marked-up text.
#include "engine/ui/rich_text.h"

#include "engine/ui/utf8.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace eng::ui {
namespace {

// Splits markup into tags and visible characters and builds styled text, character counts and
// partial reveals from them. Walk does the splitting for ParseRichText, VisibleLength and
// RevealRichText, so the three agree on what is a tag and what counts as a character. Typewriter
// relies on that: Start takes the total from VisibleLength, and Advance cuts the markup with
// RevealRichText until the total is reached.
constexpr float kByteMax = 255.0f;
constexpr int kNibbleToByte = 17;  // 0xf -> 0xff

enum class TagKind { OpenBold, CloseBold, OpenColor, CloseColor };

struct Tag {
  TagKind kind;
  Color color;
  size_t length;  ///< Bytes, '<' to '>' inclusive.
};

struct NamedColor {
  const char* name;
  Color color;
};
// Names must be lower case here, since ParseColor lowers its input before comparing.
constexpr NamedColor kNamedColors[] = {
    {"red", {1, 0, 0}},          {"green", {0, 0.5f, 0}},     {"lime", {0, 1, 0}},
    {"blue", {0, 0, 1}},         {"white", {1, 1, 1}},        {"black", {0, 0, 0}},
    {"yellow", {1, 0.92f, 0.016f}}, {"orange", {1, 0.65f, 0}}, {"cyan", {0, 1, 1}},
    {"magenta", {1, 0, 1}},      {"grey", {0.5f, 0.5f, 0.5f}}, {"gray", {0.5f, 0.5f, 0.5f}},
    {"purple", {0.5f, 0, 0.5f}}, {"brown", {0.65f, 0.16f, 0.16f}}, {"silver", {0.75f, 0.75f, 0.75f}},
};

std::string Lower(std::string_view s) {
  std::string out(s);
  // std::tolower is undefined for negative values, which UTF-8 bytes above 0x7f would be where
  // char is signed; hence the cast to unsigned char.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

/// The tag starting at `s[0] == '<'`, if it is one we understand.
std::optional<Tag> ReadTag(std::string_view s) {
  const size_t close = s.find('>');
  if (close == std::string_view::npos) return std::nullopt;
  const std::string_view inner = s.substr(1, close - 1);
  // In "a < b <b>" the first '<' finds the '>' of the real tag. Rejecting it here leaves that '<'
  // as text and lets Walk reach the <b> later.
  if (inner.find('<') != std::string_view::npos) return std::nullopt;
  const std::string name = Lower(inner);
  if (name == "b") return Tag{TagKind::OpenBold, {}, close + 1};
  if (name == "/b") return Tag{TagKind::CloseBold, {}, close + 1};
  if (name == "/color") return Tag{TagKind::CloseColor, {}, close + 1};
  constexpr std::string_view kColorPrefix = "color=";
  if (name.rfind(kColorPrefix, 0) == 0) {
    std::string_view value = inner.substr(kColorPrefix.size());
    // The length test keeps a lone quote from matching itself as both ends, which would make
    // size() - 2 wrap around.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
      value = value.substr(1, value.size() - 2);
    Color c;
    // An unknown colour falls through to the empty result, so the whole tag shows as written.
    if (ParseColor(value, c)) return Tag{TagKind::OpenColor, c, close + 1};
  }
  return std::nullopt;
}

/// Walks markup: `onTag(tag, bytes)` for tags, `onText(bytes)` for visible runs of one character.
template <class OnTag, class OnChar>
void Walk(std::string_view markup, OnTag&& onTag, OnChar&& onChar) {
  size_t i = 0;
  while (i < markup.size()) {
    if (markup[i] == '<') {
      if (auto tag = ReadTag(markup.substr(i))) {
        // Returning false from either callback ends the walk before the current piece is consumed.
        if (!onTag(*tag, markup.substr(i, tag->length))) return;
        i += tag->length;
        continue;
      }
    }
    // One UTF-8 character.
    size_t n = 1;
    while (i + n < markup.size() && (static_cast<unsigned char>(markup[i + n]) & 0xC0) == 0x80) ++n;
    // Continuation bytes (10xxxxxx) stay with their lead byte, so a two-byte character is one call
    // with n = 2. A '<' that ReadTag refused also arrives here, alone.
    if (!onChar(markup.substr(i, n))) return;
    i += n;
  }
}

}  // namespace

// Writes `out` only on success, so a caller's colour survives a failed parse.
bool ParseColor(std::string_view text, Color& out) {
  if (!text.empty() && text[0] == '#') {
    const std::string_view hex = text.substr(1);
    std::vector<int> d;
    for (char c : hex) {
      const int v = HexDigit(c);
      if (v < 0) return false;
      d.push_back(v);
    }
    constexpr size_t kShort = 3, kShortAlpha = 4, kLong = 6, kLongAlpha = 8;
    if (d.size() == kShort || d.size() == kShortAlpha) {
      // Each digit is doubled by the factor 17: "#f80" gives 255, 136 and 0, the same as
      // "#ff8800".
      out = {d[0] * kNibbleToByte / kByteMax, d[1] * kNibbleToByte / kByteMax, d[2] * kNibbleToByte / kByteMax,
             d.size() == kShortAlpha ? d[3] * kNibbleToByte / kByteMax : 1.0f};
      return true;
    }
    if (d.size() == kLong || d.size() == kLongAlpha) {
      auto byte = [&](int k) { return (d[2 * k] * 16 + d[2 * k + 1]) / kByteMax; };
      out = {byte(0), byte(1), byte(2), d.size() == kLongAlpha ? byte(3) : 1.0f};
      return true;
    }
    // Other digit counts, including a bare "#", are refused.
    return false;
  }
  const std::string name = Lower(text);
  for (const auto& n : kNamedColors)
    if (name == n.name) {
      out = n.color;
      return true;
    }
  return false;
}

// Bold is a depth and colours are a stack, kept apart so that tags may overlap: in
// "<b><color=red>x</b>y</color>", x is bold and red, y only red.
std::vector<StyledChar> ParseRichText(std::string_view markup, Color base, bool rich) {
  std::vector<StyledChar> out;
  if (!rich) {
    for (char32_t c : DecodeUtf8(markup)) out.push_back({c, base, false});
    return out;
  }
  std::vector<Color> colors;
  int bold = 0;
  Walk(
      markup,
      [&](const Tag& tag, std::string_view) {
        switch (tag.kind) {
          case TagKind::OpenBold: ++bold; break;
          // Stops at 0, or a stray </b> would cancel the next <b>.
          case TagKind::CloseBold: bold = std::max(0, bold - 1); break;
          case TagKind::OpenColor: colors.push_back(tag.color); break;
          case TagKind::CloseColor:
            // Popping brings back the enclosing colour; with an empty stack the closing tag does
            // nothing.
            if (!colors.empty()) colors.pop_back();
            break;
        }
        return true;
      },
      [&](std::string_view bytes) {
        Color c = colors.empty() ? base : colors.back();
        c.a *= base.a;
        for (char32_t cp : DecodeUtf8(bytes)) out.push_back({cp, c, bold > 0});
        return true;
      });
  return out;
}

// Tags that are not understood count in full: "a<x>b" has 5 visible characters.
int VisibleLength(std::string_view markup) {
  int n = 0;
  Walk(
      markup, [](const Tag&, std::string_view) { return true; },
      [&](std::string_view) {
        ++n;
        return true;
      });
  return n;
}

// For "<b>ab</b>c" and a count of 1, the walk copies "<b>a", stops at b, and the closing loop adds
// "</b>".
std::string RevealRichText(std::string_view markup, int count) {
  std::string out;
  std::vector<TagKind> open;
  int shown = 0;
  Walk(
      markup,
      [&](const Tag& tag, std::string_view bytes) {
        // Tags right after the last shown character still belong to it (a closing tag), but an
        // opening one would only start an empty span.
        if (shown >= count && (tag.kind == TagKind::OpenBold || tag.kind == TagKind::OpenColor)) return false;
        out += bytes;
        if (tag.kind == TagKind::OpenBold || tag.kind == TagKind::OpenColor) {
          open.push_back(tag.kind);
        } else {
          const TagKind opener = tag.kind == TagKind::CloseBold ? TagKind::OpenBold : TagKind::OpenColor;
          auto it = std::find(open.rbegin(), open.rend(), opener);
          // A closing tag cancels the newest open one of its kind; a stray one is copied but
          // cancels nothing. std::next(it).base() is the forward iterator to the element `it`
          // refers to, which erase needs.
          if (it != open.rend()) open.erase(std::next(it).base());
        }
        return true;
      },
      [&](std::string_view bytes) {
        if (shown >= count) return false;
        out += bytes;
        ++shown;
        return true;
      });
  // Closes the innermost tag first, to keep the nesting right.
  for (auto it = open.rbegin(); it != open.rend(); ++it) out += *it == TagKind::OpenBold ? "</b>" : "</color>";
  return out;
}

void Typewriter::Start(std::string markup, float charactersPerSecond) {
  markup_ = std::move(markup);
  rate_ = charactersPerSecond;
  elapsed_ = 0;
  shown_ = 0;
  // Counts from markup_, because the parameter has been moved from by now.
  total_ = VisibleLength(markup_);
  current_ = RevealRichText(markup_, 0);
}

// The reference is to current_, whose text changes with later calls to Start, Advance or Finish.
const std::string& Typewriter::Advance(float dt) {
  if (finished()) return current_;
  elapsed_ += dt;
  // The count is truncated: 0.12 seconds at 20 a second is 2.4, so 2 characters show. A rate of 0
  // or less reveals everything on the first call.
  const int target = rate_ <= 0 ? total_ : std::min(total_, static_cast<int>(elapsed_ * rate_));
  // The string is rebuilt only when the count changes, not on every frame.
  if (target != shown_) {
    shown_ = target;
    current_ = shown_ >= total_ ? markup_ : RevealRichText(markup_, shown_);
  }
  return current_;
}

void Typewriter::Finish() {
  shown_ = total_;
  current_ = markup_;
}

}  // namespace eng::ui
