// The device's own language, as the first start reads it to choose the game's language.
#pragma once

#include <string>
#include <string_view>

namespace game {

/// The system language's English name ("English", "ChineseSimplified", "ChineseTraditional",
/// "French", … "Unknown"), read from the locale settings of the process (LC_ALL, LC_MESSAGES,
/// LANG, in that order of precedence).
std::string SystemLanguageName();
/// The name of a locale that tells no language (C, POSIX, unset, or a code not known here).
inline constexpr std::string_view kUnknownLanguage = "Unknown";

/// The game language a first start picks for a system language name: "cn" for any name
/// beginning with "Chinese" (simplified and traditional alike), "en" for one beginning with
/// "English" or for an unknown one (the C and POSIX locales), "tw" for every other.
std::string FirstStartLanguage(std::string_view systemLanguage);

/// Stores the first-start language in "curLan" unless a non-empty value is there; returns the
/// value stored before (empty on a first start).
std::string ApplyFirstStartLanguage();

}  // namespace game
