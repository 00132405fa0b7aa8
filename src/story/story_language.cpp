// Choosing a story text by language.
#include "story/story_language.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/platform/preferences.h"
#include "services/lang_button.h"

namespace game {

// Maps a Chinese resource name to the one in the player's language and reads it. The preference is
// read afresh on every call, so a language change shows in the next text loaded, not in one
// already handed out.
std::string StoryLanguageSuffix() {
  const std::string language = eng::ToLower(eng::Preferences::GetString(Lang_Button::kLanguagePreference));
  if (language == Lang_Button::kEnglish) return kEnglishSuffix;
  if (language == Lang_Button::kTraditional) return kTraditionalSuffix;
  return {};
}

std::string StoryTextResource(std::string_view chineseResource) {
  return std::string(chineseResource) + StoryLanguageSuffix();
}

TextAsset LoadStoryText(std::string_view chineseResource) {
  // The name is kept even when reading fails, so the caller can still tell which resource was
  // meant.
  TextAsset asset{StoryTextResource(chineseResource), {}};
  if (auto text = eng::Resources::ReadText(asset.name))
    asset.text = std::move(*text);
  else
    eng::log::Error("story text '{}' is missing", asset.name);
  return asset;
}

TextAsset LoadSceneStory(std::string_view resource, std::string_view own) {
  // When `own` is chosen the suffix is empty, so LoadStoryText reads it under its bare name.
  const bool translated = !StoryLanguageSuffix().empty();
  return LoadStoryText(translated || own.empty() ? resource : own);
}

TextAsset StoryTextOrOwn(std::string_view chineseResource, std::string chineseText) {
  if (StoryLanguageSuffix().empty()) return {std::string(chineseResource), std::move(chineseText)};
  return LoadStoryText(chineseResource);
}

}  // namespace game
