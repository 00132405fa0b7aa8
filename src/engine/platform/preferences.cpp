/*
 * Keeps settings as one JSON object in memory and mirrors it to a file in the data folder. Reads
 * and writes take the store's mutex, load the file if needed, and then use the object. Every
 * change rewrites the whole file before the call returns. The loading and saving helpers take no
 * lock themselves and rely on the caller to hold it.
 */
#include "engine/platform/preferences.h"

#include "engine/core/log.h"
#include "engine/core/run_context.h"
#include "engine/platform/data_folder.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <mutex>

namespace eng {
namespace {
constexpr const char* kFile = "prefs.json";

struct Store {
  std::mutex mutex;
  bool loaded = false;
  std::filesystem::path file;
  nlohmann::ordered_json values = nlohmann::ordered_json::object();
};
// The run context's: a fresh context reads prefs.json of its data folder on first use.
Store& S() { return RunContext::Current().Part<Store>(); }

void EnsureLoaded(Store& s) {
  const auto file = DataFolder::Path() / kFile;
  // A changed data folder gives another path, so the settings are then read from the new place.
  if (s.loaded && file == s.file) return;
  // Set before reading, so a missing or broken file is not tried again at each access.
  s.loaded = true;
  s.file = file;
  s.values = nlohmann::ordered_json::object();
  std::ifstream in(file);
  if (!in) return;
  try {
    nlohmann::ordered_json j = nlohmann::ordered_json::parse(in);
    // Assigned only after a full parse, so a broken file leaves the empty object.
    if (j.is_object()) s.values = std::move(j);
    else log::Error("{}: settings are not a JSON object; starting from defaults", file.string());
  } catch (const std::exception& e) {
    log::Error("{}: settings cannot be read ({}); starting from defaults", file.string(), e.what());
  }
}

void Save(Store& s) {
  std::string error;
  // After a failed save the new value still holds in memory.
  if (!DataFolder::WriteAtomically(s.file, s.values.dump(2), &error)) log::Error("settings not saved: {}", error);
}

template <class T>
T Get(std::string_view key, T fallback) {
  Store& s = S();
  std::lock_guard lock(s.mutex);
  EnsureLoaded(s);
  auto it = s.values.find(std::string(key));
  if (it == s.values.end()) return fallback;
  // A value of another kind gives the fallback: text read as an int does. A number converts, so
  // 2.7 read as an int gives 2.
  try {
    return it->template get<T>();
  } catch (const std::exception&) {
    return fallback;
  }
}

template <class T>
void Set(std::string_view key, T value) {
  Store& s = S();
  std::lock_guard lock(s.mutex);
  EnsureLoaded(s);
  s.values[std::string(key)] = value;
  Save(s);
}
}  // namespace

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  return Get<std::string>(key, std::string(fallback));
}
int Preferences::GetInt(std::string_view key, int fallback) { return Get<int>(key, fallback); }
float Preferences::GetFloat(std::string_view key, float fallback) { return Get<float>(key, fallback); }
// Tells only that the key exists; a getter of another type may still return its fallback.
bool Preferences::HasKey(std::string_view key) {
  Store& s = S();
  std::lock_guard lock(s.mutex);
  EnsureLoaded(s);
  return s.values.contains(std::string(key));
}
// Copied into a string, so the store does not depend on the caller's buffer.
void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Set(key, value); }
void Preferences::DeleteKey(std::string_view key) {
  Store& s = S();
  std::lock_guard lock(s.mutex);
  EnsureLoaded(s);
  // Erasing an absent key changes nothing, but the file is still written.
  s.values.erase(std::string(key));
  Save(s);
}
void Preferences::DeleteAll() {
  Store& s = S();
  std::lock_guard lock(s.mutex);
  EnsureLoaded(s);
  s.values = nlohmann::ordered_json::object();
  Save(s);
}
void Preferences::Reload() {
  Store& s = S();
  std::lock_guard lock(s.mutex);
  // Only marks the store; the next access reads the file and replaces the values in memory.
  s.loaded = false;
}

}  // namespace eng
