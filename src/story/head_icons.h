// The dialogue box's head-icon table: which portrait a speaker shows, whether it is mirrored, and
// which speakers bark. Portraits live in "Images/Head_Icon", named base_digit (jack_0, npcNan2_1).
#pragma once

#include <string>
#include <string_view>

namespace game {

inline constexpr const char* kHeadIconFolder = "Images/Head_Icon";

enum class HeadIconKind {
  Blank,     ///< No speaker: no portrait.
  Portrait,  ///< A known speaker: the portrait base + expression.
  NoIcon,    ///< A speaker shown without a face (the mystery voice, the crowd).
  Unknown,   ///< Matches no row: the expression alone is looked up.
};

enum class IconMirroring { Unchanged, Mirrored, Unmirrored };

struct HeadIcon {
  HeadIconKind kind = HeadIconKind::Blank;
  std::string base;  ///< "jack", "shopboss"…; empty unless a portrait.
  IconMirroring mirroring = IconMirroring::Unchanged;
  std::string suffix;  ///< The expression, "_1"; may be empty.
  /// What a picture's lower-cased name must start with: base + suffix.
  std::string key() const { return base + suffix; }
};

/// The row of the table for a speaker part (first match wins).
HeadIcon MatchHeadIcon(std::string_view speakerPart);

/// The sound a dog line plays, tested on the name form as written; empty for none.
std::string DogSound(std::string_view nameForm);

inline constexpr const char* kDogBarkSound = "GouDuiJieKeJiao";
inline constexpr const char* kDogPlaySound = "GouWanJuYiXiao";

}  // namespace game
