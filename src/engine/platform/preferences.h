// The preference store: a few key-value settings ("curLan", "curAim"…) kept in prefs.json in the
// data folder. Changes are written at once, atomically.
#pragma once

#include <string>
#include <string_view>

namespace eng {

class Preferences {
 public:
  static std::string GetString(std::string_view key, std::string_view fallback = "");
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static bool HasKey(std::string_view key);
  static void SetString(std::string_view key, std::string_view value);
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  /// Reads the file again (after the data folder changed).
  static void Reload();
};

}  // namespace eng
