// A process-wide cache of things parsed from files, keyed by file and refreshed when a file
// changes, so every user of a scene, template, clip or sound shares one parsed copy.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace eng {

template <class T>
std::shared_ptr<const T> CachedParse(const std::filesystem::path& file,
                                     const std::function<std::shared_ptr<const T>()>& parse) {
  struct Entry {
    std::filesystem::file_time_type stamp;
    std::shared_ptr<const T> value;
  };
  static std::mutex mutex;
  static std::map<std::string, Entry> cache;
  std::error_code ec;
  const auto stamp = std::filesystem::last_write_time(file, ec);
  const std::string key = file.generic_string();
  {
    std::lock_guard lock(mutex);
    auto it = cache.find(key);
    if (it != cache.end() && !ec && it->second.stamp == stamp) return it->second.value;
  }
  // Parsed outside the lock: a controller parses its clips through the same kind of cache.
  std::shared_ptr<const T> value = parse();
  std::lock_guard lock(mutex);
  cache[key] = {stamp, value};
  return value;
}

}  // namespace eng
