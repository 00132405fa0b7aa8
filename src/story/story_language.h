// Story texts in the player's language: the resource "Dialog_Text/Level_3/story_9" is the
// Simplified Chinese text, "…_en" the English and "…_tw" the Traditional Chinese one, chosen by the
// preference "curLan" in any letter case; any other value gives the Chinese text.
//
//   GameDialog::share()->CreateDialogue(LoadStoryText("Dialog_Text/Level_1/story_1"), [] { … });
#pragma once

#include <string>
#include <string_view>

namespace game {

inline constexpr const char* kStoryTextFolder = "Dialog_Text";
inline constexpr const char* kEnglishSuffix = "_en";
inline constexpr const char* kTraditionalSuffix = "_tw";

/// A story text resource: its resource path and what it holds.
struct TextAsset {
  std::string name;
  std::string text;
};

/// The suffix of the player's language: "_en", "_tw" or "" (Chinese, also for unknown values).
std::string StoryLanguageSuffix();
/// The resource of `chineseResource` in the player's language.
std::string StoryTextResource(std::string_view chineseResource);
/// That resource read; logged as an error and empty when it is missing.
TextAsset LoadStoryText(std::string_view chineseResource);
/// The story `resource` as a scene names it: in English or Traditional Chinese that resource's
/// translation, else the scene's own Chinese resource `own` (the default one when `own` is empty).
TextAsset LoadSceneStory(std::string_view resource, std::string_view own);
/// A text of the opener's own: the English or Traditional resource when the player reads those,
/// else `chineseText` itself.
TextAsset StoryTextOrOwn(std::string_view chineseResource, std::string chineseText);

}  // namespace game
