// The content cache: finished results stored by key, shared by every build dir and clone on a machine.
#pragma once

#include <optional>
#include <string>

#include "content/files.h"

namespace content {

// Layout: <root>/objects/<first 2 hex digits>/<other 62>/ holds one result (one or more files);
// <root>/tmp/ holds work in progress. An entry appears in one rename, so a reader never sees a
// half-stored one, and two builds storing the same key at once both succeed.
class Cache {
 public:
  explicit Cache(fs::path root);

  const fs::path& root() const { return root_; }
  std::optional<fs::path> find(const std::string& key) const;
  TempDir scratch() const;
  // Moves the scratch folder into place as the entry for `key`; returns the entry's folder.
  fs::path store(const std::string& key, TempDir& scratch) const;
  // Removes scratch folders left by builds that were killed (older than a few hours).
  void sweep_scratch() const;

 private:
  fs::path entry_path(const std::string& key) const;
  fs::path root_;
};

// $HOUNDFALL_CONTENT_CACHE, else ~/.cache/houndfall/content.
fs::path default_cache_dir();

}  // namespace content
