// One content build: scan content/, render what the cache lacks, install into the output folder.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/files.h"
#include "content/music.h"
#include "content/packer.h"

namespace content {

struct BuildOptions {
  fs::path source;  // <repo>/content
  fs::path out;     // <build>/content
  fs::path cache;   // shared between builds; see default_cache_dir()
  fs::path soundfont = kDefaultSoundfont;
  unsigned threads = 0;  // 0: one per hardware thread
  PackOptions pack;
  bool verbose = false;                         // log every rendered item
  std::function<void(const std::string&)> log;  // progress lines; none when empty
};

struct BuildReport {
  int rendered = 0;                           // items drawn or synthesised in this run
  int cached = 0;                             // items taken from the cache
  int atlases_packed = 0;                     // atlases composed anew (from rendered or cached pictures)
  int files_written = 0;                      // files copied into the output folder because they were new or changed
  int files_removed = 0;                      // outputs whose source is gone
  std::vector<std::string> rendered_sources;  // paths under the source folder, sorted
  std::vector<std::string> errors;            // each starts with the file at fault
  double seconds = 0;

  bool ok() const { return errors.empty(); }
  std::string summary() const;  // "content: 0 rendered, 12 cached, ..."
};

// Never throws for bad content: every problem lands in errors, and outputs of items that
// failed are left as they were. Throws ContentError only when the folders themselves are unusable.
BuildReport run_build(const BuildOptions& options);

// Changes whenever a change to this tool would change any output; part of every cache key.
constexpr const char* kToolVersion = "houndfall content_build 1";
// Changes with the files an atlas is written as (2: raw pages beside the PNG ones); part of the
// atlases' keys only, so pictures and sounds stay cached.
constexpr int kAtlasFilesVersion = 2;

}  // namespace content
