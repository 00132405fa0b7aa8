// Translates the names of traded resources (trade dialogues) into the configured language.
#pragma once

#include "services/singleton.h"

#include <string>

namespace game {

/// Instance() keeps the first one made and is never empty while a world runs; Existing() is
/// empty until one is made (see Singleton).
class LanguageHelper final : public Singleton<LanguageHelper> {
 public:
  static void Describe(eng::Type<LanguageHelper>& type);

  /// "wood", "rock", "gold", "diamond" in Chinese when the default language is exactly "CN".
  std::string TranslateResourceName(const std::string& resourceName) const;
  /// The survivor's "not enough resources" line, whatever the key.
  std::string GetLanguageString(const std::string& key) const;

 private:
  static bool Chinese();
};

}  // namespace game
