// Picking one of three texts by the player's language.
#include "services/lang_text.h"

#include "engine/core/resources.h"
#include "engine/platform/preferences.h"
#include "services/lang_button.h"

namespace game {

// Turns the stored language preference into an enum value and picks the matching text of a
// LangText. Letter case is dropped first, so "TW" gives Traditional.
GameLanguage CurrentLanguage() {
  const std::string value = eng::ToLower(eng::Preferences::GetString(Lang_Button::kLanguagePreference));
  if (value == Lang_Button::kChinese) return GameLanguage::Chinese;
  if (value == Lang_Button::kEnglish) return GameLanguage::English;
  if (value == Lang_Button::kTraditional) return GameLanguage::Traditional;
  return GameLanguage::Other;
}

std::optional<std::string> LangText::In(GameLanguage language) const {
  switch (language) {
    case GameLanguage::Chinese: return cn;
    case GameLanguage::English: return en;
    case GameLanguage::Traditional: return tw;
    // Other leaves the switch and yields no value, which differs from a known language whose text
    // is empty: that returns an empty string.
    case GameLanguage::Other: break;
  }
  return std::nullopt;
}

}  // namespace game
