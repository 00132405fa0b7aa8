// Reading story texts.
#include "story/story_text.h"

#include <algorithm>

namespace game {
namespace {

// Cuts story texts into lines, speakers, alternatives and typing steps, working on UTF-8 bytes
// without any state of its own. ParseStoryText cuts the text and ReadStoryLine turns the pieces of
// a line into speaker and text. From there the speaker helpers derive names and expressions, while
// SplitAlternatives, ChooseAlternative and TypingSteps serve the text part. The marks searched for
// are ASCII, which never occurs inside a multi-byte UTF-8 character, so cutting at a byte cannot
// split one.
constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";
/// GetRandom's draw has this many whole numbers per result.
constexpr int kDrawsPerResult = 100;

// Empty pieces are kept: "a||b" gives "a", "" and "b", and an empty string gives one empty piece.
// Callers rely on getting at least one.
std::vector<std::string> Split(std::string_view s, char mark) {
  std::vector<std::string> out;
  size_t start = 0;
  for (;;) {
    const size_t at = s.find(mark, start);
    out.emplace_back(s.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return out;
    start = at + 1;
  }
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

/// Bytes of the UTF-8 character that starts with `lead`.
size_t CharLength(unsigned char lead) {
  // Tested from the highest lead down, since each lower bound also admits the longer forms. A
  // stray continuation byte falls through to 1, so a caller still moves forward.
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

}  // namespace

std::vector<std::vector<std::string>> ParseStoryText(std::string_view text) {
  std::vector<std::vector<std::string>> lines;
  for (const std::string& line : Split(text, kStoryLineBreak)) lines.push_back(Split(line, kStorySpeakerMark));
  return lines;
}

StoryLine ReadStoryLine(const std::vector<std::string>& pieces) {
  // Covers a line without the mark and an empty vector alike, so indexing pieces[1] below is in
  // range.
  if (pieces.size() < 2) return {"", pieces.empty() ? "" : pieces.front()};
  return {pieces[0], pieces[1]};
}

std::string_view StoryTrim(std::string_view s) {
  const size_t first = s.find_first_not_of(kWhiteSpace);
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(kWhiteSpace) - first + 1);
}

std::string StoryLower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

bool IsBlankSpeaker(std::string_view speakerPart) { return StoryTrim(speakerPart).empty(); }

std::string NameForm(std::string_view speakerPart) {
  const size_t open = speakerPart.find('[');
  if (open == std::string_view::npos) return {};
  const std::string_view rest = speakerPart.substr(open + 1);
  return std::string(rest.substr(0, rest.find('[')));
}

std::string ExpressionSuffix(std::string_view nameForm) {
  // Stops one short of the end because the digit is read at i + 1. Only one digit is taken:
  // "jack_12]" gives "_1".
  for (size_t i = 0; i + 1 < nameForm.size(); ++i)
    if (nameForm[i] == '_' && IsDigit(nameForm[i + 1])) return std::string(nameForm.substr(i, 2));
  return {};
}

std::string ShownName(std::string_view speakerPart) {
  std::string out;
  for (size_t i = 0; i < speakerPart.size(); ++i) {
    if (speakerPart[i] == '_' && i + 1 < speakerPart.size() && IsDigit(speakerPart[i + 1])) {
      // Skips the digit, and the loop's own step then passes on from it. Only one digit goes, so
      // "_12" leaves "2".
      ++i;
      continue;
    }
    out += speakerPart[i];
  }
  return out;
}

std::string DialogName(std::string_view speakerPart) {
  std::string name = ShownName(speakerPart);
  auto isSpace = [](char c) { return c == ' ' || c == '\t'; };
  for (size_t open = name.find('['); open != std::string::npos; open = name.find('[', open + 1))
    while (open + 1 < name.size() && isSpace(name[open + 1])) name.erase(open + 1, 1);
  // Each erase shifts the bracket one place left and --close follows it, so `close` still points
  // at "]" when the next search starts.
  for (size_t close = name.find(']'); close != std::string::npos; close = name.find(']', close + 1))
    while (close > 0 && isSpace(name[close - 1])) name.erase(--close, 1);
  return name;
}

std::vector<std::string> SplitAlternatives(std::string_view textPart) { return Split(textPart, kStoryAlternativeMark); }

int GetRandom(eng::Random& random, int min, int max) {
  const int r = random.Range(min, kDrawsPerResult * max + kDrawsPerResult);
  for (int k = 0; k <= max; ++k)
    if (kDrawsPerResult * k <= r && r < kDrawsPerResult * k + kDrawsPerResult) return k;
  return 0;
}

int ChooseAlternative(eng::Random& random, int count) {
  if (count < 2) return 0;
  // With count 3, r lies in 0..399 and k in 0..3. The cap turns 3 into 2, so the odds are 1/4, 1/4
  // and 2/4.
  return std::min(GetRandom(random, 0, count), count - 1);  // the last one twice as often
}

std::vector<std::string> TypingSteps(std::string_view text) {
  const size_t npos = std::string_view::npos;
  // Only the outermost tags are looked up, so the spans kept whole are the first and the last.
  // With a single span both searches find the same one.
  const size_t s1 = text.find(kStoryColourOpen), c1 = text.find(kStoryColourClose);
  const size_t s2 = text.rfind(kStoryColourOpen), c2 = text.rfind(kStoryColourClose);
  const size_t e1 = c1 == npos ? npos : c1 + kStoryColourClose.size();
  const size_t e2 = c2 == npos ? npos : c2 + kStoryColourClose.size();
  // A span counts only when its closing tag ends after it begins.
  const bool span1 = s1 != npos && e1 != npos && e1 > s1;
  const bool span2 = s2 != npos && e2 != npos && e2 > s2;
  std::vector<std::string> steps;
  size_t p = 0;
  while (p < text.size()) {
    size_t end = p + CharLength(static_cast<unsigned char>(text[p]));
    if (span1 && p == s1)
      end = e1;
    else if (span2 && p == s2)
      end = e2;
    // A character cut short at the end of the text would otherwise reach past it.
    end = std::min(end, text.size());
    steps.emplace_back(text.substr(p, end - p));
    p = end;
  }
  return steps;
}

std::string SpokenLines(std::string_view text) {
  std::string out;
  for (const std::vector<std::string>& pieces : ParseStoryText(text)) {
    if (!out.empty()) out += '\n';
    out += ReadStoryLine(pieces).textPart;
  }
  return out;
}

}  // namespace game
