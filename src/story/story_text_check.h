// The content check of the story texts under "Dialog_Text": valid UTF-8, LF line ends, no line
// break after the last line, a speaker part on every line ("[" unless blank), nothing lost after a
// second ":", at most two colour spans, no empty "|" alternative, no alternative longer than the
// box holds, dog lines written so that they bark, a portrait in "Images/Head_Icon" for every
// speaker and expression, and every text (each one the game opens, and each one present) in all
// three languages.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct StoryTextProblem {
  int line = 0;  ///< 1-based; 0 for the whole text.
  std::string what;
};

/// The most characters one "|" alternative may show, colour tags not counted, so that it fits the
/// dialogue box: a Chinese character takes the room of two or three English letters.
inline constexpr size_t kChineseAlternativeLimit = 36;
inline constexpr size_t kEnglishAlternativeLimit = 90;
/// The limit of a story text resource by its language suffix (Traditional counts as Chinese).
size_t AlternativeLimit(std::string_view resource);

/// The format problems of one text; `iconNames` are the lower-cased portrait names (jack_1).
std::vector<StoryTextProblem> CheckStoryTextFormat(std::string_view text, const std::vector<std::string>& iconNames,
                                                   size_t alternativeLimit);

/// The story texts the game opens, Chinese resource names ("Dialog_Text/Level_1/story_1").
const std::vector<std::string>& StoryTextsOpened();

/// What `playtest check` reports about the story texts: one message per problem, naming the
/// resource and line.
std::vector<std::string> CheckStoryTexts();

}  // namespace game
