/*
 * Keeps a lower-case index of the files under the content roots and answers path lookups from it,
 * next to a table of per-kind existence checks. Both live in the run context's part behind one
 * mutex. Setting roots or refreshing just marks the index stale; the next Find or List rebuilds it
 * while holding the lock. ReadText and FindByStem go through those two, and take no lock
 * themselves because the mutex is not recursive.
 */
#include "engine/core/resources.h"
#include "engine/core/run_context.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <unordered_map>

namespace eng {
namespace fs = std::filesystem;
namespace {
struct State {
  std::mutex mutex;
  std::vector<fs::path> roots;
  bool indexed = false;
  /// Lower-case resource path with extension -> file; the first root wins.
  std::unordered_map<std::string, fs::path> files;
  std::vector<std::string> sortedKeys;
  std::map<std::string, std::function<bool(const std::string&)>, std::less<>> kinds;
};
// The run context's: a fresh context starts with no roots and no kinds.
State& S() { return RunContext::Current().Part<State>(); }

// Call with the mutex held. A root that is not a directory is skipped, so a content folder that
// does not exist yet is no error.
void BuildIndex(State& s) {
  if (s.indexed) return;
  s.files.clear();
  for (const fs::path& root : s.roots) {
    std::error_code ec;
    if (!fs::is_directory(root, ec)) continue;
    for (auto it = fs::recursive_directory_iterator(root, fs::directory_options::follow_directory_symlink, ec);
         it != fs::recursive_directory_iterator(); it.increment(ec)) {
      if (ec) break;
      if (!it->is_regular_file(ec)) continue;
      // Lexically: a folder linked into a root keeps the path it has under that root.
      std::string rel = it->path().lexically_relative(root).generic_string();
      // emplace leaves an existing key alone, which is what makes the earlier root win when two
      // roots hold the same path.
      s.files.emplace(ToLower(rel), it->path());
    }
  }
  s.sortedKeys.clear();
  for (auto& [k, v] : s.files) s.sortedKeys.push_back(k);
  std::sort(s.sortedKeys.begin(), s.sortedKeys.end());
  s.indexed = true;
}

// Must give the same form as the index keys: "\Prefabs\Bat" becomes "prefabs/bat".
std::string Normalise(std::string_view path) {
  std::string p = ToLower(path);
  std::replace(p.begin(), p.end(), '\\', '/');
  while (!p.empty() && p.front() == '/') p.erase(p.begin());
  return p;
}
}  // namespace

std::string ToLower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

void Resources::SetRoots(std::vector<fs::path> roots) {
  std::lock_guard lock(S().mutex);
  S().roots = std::move(roots);
  S().indexed = false;
}

const std::vector<fs::path>& Resources::roots() { return S().roots; }

void Resources::Refresh() {
  std::lock_guard lock(S().mutex);
  S().indexed = false;
}

std::optional<fs::path> Resources::Find(std::string_view path, std::initializer_list<std::string_view> extensions) {
  std::lock_guard lock(S().mutex);
  State& s = S();
  BuildIndex(s);
  const std::string key = Normalise(path);
  if (key.find("..") != std::string::npos) return std::nullopt;  // resource paths stay inside the roots
  // Extensions are tried in the order given, before the bare path: "Story_9" with ".txt" looks for
  // "story_9.txt", then "story_9".
  for (std::string_view ext : extensions) {
    auto it = s.files.find(key + ToLower(ext));
    if (it != s.files.end()) return it->second;
  }
  auto it = s.files.find(key);
  if (it != s.files.end()) return it->second;
  return std::nullopt;
}

std::optional<std::string> Resources::ReadText(std::string_view path, std::initializer_list<std::string_view> extensions) {
  auto file = Find(path, extensions);
  if (!file) return std::nullopt;
  std::ifstream in(*file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) {
  std::lock_guard lock(S().mutex);
  State& s = S();
  BuildIndex(s);
  std::string prefix = Normalise(folder);
  // The closing slash keeps "prefabs" from also matching "prefabs_old/bat.yaml". An empty folder
  // stays an empty prefix and matches every key.
  if (!prefix.empty() && prefix.back() != '/') prefix += '/';
  const std::string ext = ToLower(extension);
  std::vector<std::string> out;
  for (auto& key : s.sortedKeys) {
    if (key.compare(0, prefix.size(), prefix) != 0) continue;
    // The size test comes first, as the subtraction would wrap round for a key shorter than the
    // extension.
    if (key.size() < ext.size() || key.compare(key.size() - ext.size(), ext.size(), ext) != 0) continue;
    out.push_back(key.substr(0, key.size() - ext.size()));
  }
  return out;
}

std::vector<std::string> Resources::FindByStem(std::string_view folder, std::string_view stem, std::string_view extension) {
  const std::string want = ToLower(stem);
  std::vector<std::string> out;
  for (auto& p : List(folder, extension)) {
    // Compares the last path part: "prefabs/enemies/bat" matches the stem "bat". A path without a
    // slash is compared whole.
    const size_t slash = p.rfind('/');
    if (p.substr(slash == std::string::npos ? 0 : slash + 1) == want) out.push_back(p);
  }
  return out;
}

void Resources::RegisterKind(std::string kind, std::function<bool(const std::string&)> exists) {
  std::lock_guard lock(S().mutex);
  S().kinds[std::move(kind)] = std::move(exists);
}

bool Resources::KindExists(std::string_view kind) {
  std::lock_guard lock(S().mutex);
  return S().kinds.find(kind) != S().kinds.end();
}

bool Resources::Exists(std::string_view kind, const std::string& path) {
  // The check is copied out and called after the lock is released, so it may itself call Find or
  // List without deadlocking.
  std::function<bool(const std::string&)> check;
  {
    std::lock_guard lock(S().mutex);
    auto it = S().kinds.find(kind);
    if (it == S().kinds.end()) return true;  // nobody checks this kind (yet)
    check = it->second;
  }
  return check(path);
}

}  // namespace eng
