// The player's own folder for the save and settings: $XDG_DATA_HOME/houndfall (or
// ~/.local/share/houndfall), or the folder given with --data-dir so tests never touch it.
#pragma once

#include <filesystem>

namespace eng {

class DataFolder {
 public:
  /// Uses `dir` from now on (created when first needed).
  static void Set(std::filesystem::path dir);
  /// The folder, created if missing.
  static std::filesystem::path Path();
  /// Writes `bytes` to `file` (relative to the folder, or absolute) through a temporary file and
  /// a rename, so a crash leaves either the old or the new file, never half of one.
  static bool WriteAtomically(const std::filesystem::path& file, const std::string& bytes, std::string* error = nullptr);
};

}  // namespace eng
