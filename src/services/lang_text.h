// A short text of the game written in its three languages, shown in the one the player chose
// (the preference "curLan", any letter case).
#pragma once

#include <optional>
#include <string>

namespace game {

enum class GameLanguage { Chinese, English, Traditional, Other };

/// The player's language now; Other for any value but "cn", "en" and "tw".
GameLanguage CurrentLanguage();

struct LangText {
  std::string cn;  ///< Simplified Chinese.
  std::string en;
  std::string tw;  ///< Traditional Chinese.

  /// The text of `language`; none for Other.
  std::optional<std::string> In(GameLanguage language) const;
  /// The text of the current language; none when the preference names no known language.
  std::optional<std::string> Current() const { return In(CurrentLanguage()); }
  /// The same, empty when the preference names no known language.
  std::string CurrentOrEmpty() const { return Current().value_or(std::string()); }
};

}  // namespace game
