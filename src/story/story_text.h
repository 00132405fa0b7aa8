// The story text format of the dialogue box: lines cut at LF, each line cut at every ":" into a
// speaker part and a text part; a speaker's name form and expression digit; "|" alternatives and
// their odds; and the steps in which a line is typed, keeping the first and last colour span whole.
//
//   [杰克_1]:你好|嗨        the name [杰克], the portrait jack_1, "你好" or "嗨"
//   :narration             no speaker, no portrait
#pragma once

#include "engine/core/random.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The line break of story texts (a CR stays part of its line).
inline constexpr char kStoryLineBreak = '\n';
/// Between the speaker part and the text part; the full-width "：" is an ordinary character.
inline constexpr char kStorySpeakerMark = ':';
/// Between alternatives of a text part.
inline constexpr char kStoryAlternativeMark = '|';
/// The tags of a colour span, "<color=red>…</color>"; the box types them, the checker counts them.
inline constexpr std::string_view kStoryColourOpen = "<color";
inline constexpr std::string_view kStoryColourClose = "</color>";

/// The pieces of every line, cut at every ":" (an empty text gives one empty line).
std::vector<std::vector<std::string>> ParseStoryText(std::string_view text);

/// One line as the box shows it.
struct StoryLine {
  std::string speakerPart;  ///< Blank for narration.
  std::string textPart;     ///< What follows the first ":" up to a second one.
};
/// The speaker and text of a line's pieces. A line without ":" is read as narration: no speaker,
/// the whole line as its text.
StoryLine ReadStoryLine(const std::vector<std::string>& pieces);
/// What the lines of a story text say, one a line, without their speakers: for a panel that shows
/// a whole story at once rather than line by line in the dialogue box.
std::string SpokenLines(std::string_view text);

/// Empty or white space only.
bool IsBlankSpeaker(std::string_view speakerPart);
/// What follows the first "[" up to the next "[" or the end ("[杰克_1]" gives "杰克_1]"); empty
/// without "[".
std::string NameForm(std::string_view speakerPart);
/// The first "_" followed by a decimal digit ("_1"); empty without one.
std::string ExpressionSuffix(std::string_view nameForm);
/// The speaker part with every "_digit" removed, brackets kept ("[杰克_1]" shows as "[杰克]").
std::string ShownName(std::string_view speakerPart);

/// The name as the box shows it: ShownName without the white space just inside the brackets, so
/// "[ Mojo_0]" (written so for the dog's bark) shows as "[Mojo]".
std::string DialogName(std::string_view speakerPart);

/// The alternatives of a text part (at least one).
std::vector<std::string> SplitAlternatives(std::string_view textPart);
/// A whole number k in min..max: r is drawn from min <= r < 100 * max + 100 and k is the one with
/// 100 k <= r < 100 k + 100, or 0 when none is.
int GetRandom(eng::Random& random, int min, int max);
/// Which of `count` alternatives shows: each of the first count - 1 with odds 1 / (count + 1),
/// the last with 2 / (count + 1).
int ChooseAlternative(eng::Random& random, int count);

/// The pieces typed one per step: one character at a time, except the first and the last colour
/// span ("<color…>…</color>"), each typed whole in one step. Unbalanced tags are typed as text.
std::vector<std::string> TypingSteps(std::string_view text);

/// ASCII lower case (Chinese is left as it is).
std::string StoryLower(std::string_view s);
/// Without leading and trailing white space.
std::string_view StoryTrim(std::string_view s);

}  // namespace game
