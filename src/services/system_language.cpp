// Reading the locale of the process and the first-start language rule.
#include "services/system_language.h"

#include "engine/platform/preferences.h"
#include "services/lang_button.h"

#include <cstdlib>
#include <utility>

namespace game {
namespace {
/// ISO 639 language codes and the names the first-start rule compares.
constexpr std::pair<std::string_view, std::string_view> kNames[] = {
    {"en", "English"},   {"fr", "French"},     {"de", "German"},    {"es", "Spanish"},
    {"it", "Italian"},   {"ja", "Japanese"},   {"ko", "Korean"},    {"pt", "Portuguese"},
    {"ru", "Russian"},   {"nl", "Dutch"},      {"sv", "Swedish"},   {"pl", "Polish"},
    {"tr", "Turkish"},   {"ar", "Arabic"},     {"th", "Thai"},      {"vi", "Vietnamese"},
};
/// Regions and scripts of Chinese written in traditional characters.
constexpr std::string_view kTraditionalMarks[] = {"_TW", "_HK", "_MO", "Hant"};

std::string LocaleSetting() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* value = std::getenv(variable); value && *value) return value;
  return {};
}
}  // namespace

std::string SystemLanguageName() {
  const std::string locale = LocaleSetting();
  const std::string code = locale.substr(0, locale.find_first_of("_.@-"));
  if (code == "zh") {
    for (std::string_view mark : kTraditionalMarks)
      if (locale.find(mark) != std::string::npos) return "ChineseTraditional";
    return "ChineseSimplified";
  }
  for (auto [iso, name] : kNames)
    if (code == iso) return std::string(name);
  return std::string(kUnknownLanguage);
}

std::string FirstStartLanguage(std::string_view systemLanguage) {
  if (systemLanguage.starts_with("Chinese")) return Lang_Button::kChinese;
  // The C and POSIX locales (and no locale at all) tell no language: the README promises
  // English then, as a player of an unset machine reads it most likely.
  if (systemLanguage.starts_with("English") || systemLanguage == kUnknownLanguage) return Lang_Button::kEnglish;
  return Lang_Button::kTraditional;
}

std::string ApplyFirstStartLanguage() {
  std::string before = eng::Preferences::GetString(Lang_Button::kLanguagePreference);
  if (before.empty())
    eng::Preferences::SetString(Lang_Button::kLanguagePreference, FirstStartLanguage(SystemLanguageName()));
  return before;
}

}  // namespace game
