// The content cache.
#include "content/cache.h"

#include <chrono>
#include <cstdlib>

#include "content/error.h"

namespace content {

// Keeps finished results in folders named by key, with no index: an entry exists when its folder
// does. A result is built in a scratch folder under tmp and renamed into objects, which works as
// one step because both lie under the same root.
Cache::Cache(fs::path root) : root_(std::move(root)) {
  std::error_code ec;
  fs::create_directories(root_ / "objects", ec);
  if (!ec) fs::create_directories(root_ / "tmp", ec);
  if (ec) throw error_in(root_, "cannot create the content cache: " + ec.message());
}

fs::path Cache::entry_path(const std::string& key) const {
  // A key "ab12..." becomes objects/ab/12...; keys must have at least two characters, or substr
  // throws.
  return root_ / "objects" / key.substr(0, 2) / key.substr(2);
}

std::optional<fs::path> Cache::find(const std::string& key) const {
  fs::path p = entry_path(key);
  std::error_code ec;
  if (fs::is_directory(p, ec)) return p;
  return std::nullopt;
}

TempDir Cache::scratch() const { return TempDir(root_ / "tmp"); }

fs::path Cache::store(const std::string& key, TempDir& scratch) const {
  const fs::path dest = entry_path(key);
  fs::create_directories(dest.parent_path());
  std::error_code ec;
  fs::rename(scratch.path(), dest, ec);
  if (!ec) {
    // The folder has moved, so the TempDir must forget its path. On the failure paths it keeps it
    // and cleans up.
    scratch.release();
    return dest;
  }
  // Another build stored the same key first; its entry is equally good (same inputs).
  if (fs::is_directory(dest)) return dest;
  throw error_in(dest, "cannot store in the content cache: " + ec.message());
}

void Cache::sweep_scratch() const {
  const auto cutoff = fs::file_time_type::clock::now() - std::chrono::hours(6);
  std::error_code ec;
  for (auto it = fs::directory_iterator(root_ / "tmp", ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
    std::error_code e2;
    // On error last_write_time returns the minimum time, which is below any cutoff; the e2 test
    // keeps such a folder from being removed.
    if (fs::last_write_time(it->path(), e2) < cutoff && !e2) fs::remove_all(it->path(), e2);
  }
}

fs::path default_cache_dir() {
  // A variable that is set but empty counts as unset.
  if (const char* env = std::getenv("HOUNDFALL_CONTENT_CACHE"); env && *env) return env;
  const char* home = std::getenv("HOME");
  return fs::path(home && *home ? home : "/tmp") / ".cache" / "houndfall" / "content";
}

}  // namespace content
