// File helpers: whole-file reads, writes that never leave a half-written file, scratch folders.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace content {

namespace fs = std::filesystem;

// Throws ContentError naming the file.
std::string read_file(const fs::path& file);

// Writes to a hidden temporary beside `dest`, then renames it over `dest`: readers see either
// the old file or the whole new one. Creates missing parent folders.
void write_file_atomic(const fs::path& dest, std::string_view bytes);
void copy_file_atomic(const fs::path& from, const fs::path& dest);

// A name no other thread or process of this machine uses at the same time.
std::string unique_name(std::string_view prefix);

// A scratch folder, removed with everything in it on destruction unless released.
class TempDir {
 public:
  explicit TempDir(const fs::path& parent);
  ~TempDir();
  TempDir(TempDir&& other) noexcept;
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  TempDir& operator=(TempDir&&) = delete;

  const fs::path& path() const { return path_; }
  fs::path operator/(const fs::path& name) const { return path_ / name; }
  void release() { path_.clear(); }

 private:
  fs::path path_;
};

// Regular files under `root`, as sorted paths relative to it; names starting with '.' (and
// everything inside such folders) are skipped, they are editor and VCS litter.
std::vector<fs::path> list_files(const fs::path& root);

}  // namespace content
