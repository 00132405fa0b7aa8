// The content check of the story texts under "Dialog_Text": LF line ends, no line break after the
// last line, a speaker part on every line ("[" unless blank), nothing lost after a second ":", at
// most two colour spans, a portrait in "Images/Head_Icon" for every speaker and expression, and
// every text (each one the game opens, and each one present) in all three languages.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

struct StoryTextProblem {
  int line = 0;  ///< 1-based; 0 for the whole text.
  std::string what;
};

/// The format problems of one text; `iconNames` are the lower-cased portrait names (jack_1).
std::vector<StoryTextProblem> CheckStoryTextFormat(std::string_view text, const std::vector<std::string>& iconNames);

/// The story texts the game opens, Chinese resource names ("Dialog_Text/Level_1/story_1").
const std::vector<std::string>& StoryTextsOpened();

/// What `playtest check` reports about the story texts: one message per problem, naming the
/// resource and line.
std::vector<std::string> CheckStoryTexts();

}  // namespace game
