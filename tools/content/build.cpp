// The build: scan, look up keys, render in parallel, pack atlases, install, forget stale outputs.
#include "content/build.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>

#include "content/atlas.h"
#include "content/cache.h"
#include "content/error.h"
#include "content/hash.h"
#include "content/picture.h"
#include "content/pool.h"
#include "content/sfx.h"
#include "content/text.h"

namespace content {

namespace {

// Turns a source folder into installed game content in phases, each relying on the one before.
// scan sorts files into pictures, sounds and texts; read_pictures and plan_atlases settle the
// keys; render_jobs lists the work that threads then run; compose_atlas packs atlases the cache
// lacked; install copies the results out. Workers add to the report, the results and the failed
// owners under one mutex. A failure is tied to an owner such as "atlas:Prop", so other items go on
// and install can keep that owner's earlier files.
constexpr const char* kStateFile = ".content-state.json";
constexpr const char* kLockFile = ".content-build.lock";

// What one owner (an atlas, a sound, a text) put into the output folder.
struct Installed {
  // Kind and name joined by a colon, such as "sound:door". It must equal the string given to
  // fail(), because install matches the two to decide which old files to keep.
  std::string owner;
  std::string key;
};
using State = std::map<std::string, Installed>;  // output path (relative, '/') -> who wrote it

struct Result {
  std::string owner;
  std::string key;
  fs::path entry;                                          // cache folder holding the files
  std::vector<std::pair<std::string, std::string>> files;  // output path, file name in entry
};

struct Picture {
  std::string rel;   // "Images/Prop/101.svg"
  std::string name;  // "Images/Prop/101"
  std::string atlas;
  double ppu = kDefaultPpu;
  Pivot pivot = kDefaultPivot;
  std::string key;
  bool failed = false;
  // Filled by render_picture and read by compose_atlas. Stays empty when drawing failed or when
  // the whole atlas came from the cache.
  std::optional<Raster> raster;
};

struct Atlas {
  std::string name;
  // Points into Build::pictures_, which must outlive the atlas and keep its elements.
  std::vector<Picture*> members;  // sorted by name
  // Empty for a failed atlas, and emptied by render_jobs for one found in the cache; run composes
  // only atlases that still have a key.
  std::string key;
  bool failed = false;
};

struct Sound {
  enum class Kind { effect, music } kind;
  std::string rel;
  std::string clip;  // file stem: the name the game plays it by
};

std::string generic(const fs::path& p) { return p.generic_string(); }

// A ContentError already names its file; anything else (a filesystem or library error) gets it here.
std::string describe(const std::exception& e, const fs::path& file) {
  if (dynamic_cast<const ContentError*>(&e)) return e.what();
  return file.string() + ": " + e.what();
}

// Holds an exclusive lock on the output folder, so that two builds into it cannot interleave.
class OutputLock {
 public:
  explicit OutputLock(const fs::path& out) {
    // O_CLOEXEC keeps the descriptor out of programs started during the build; a child that
    // inherited it could hold the lock after this process has closed its own copy.
    fd_ = ::open((out / kLockFile).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) throw error_in(out, std::string("cannot lock the output folder: ") + std::strerror(errno));
    // Blocks until the other build is done. A signal can interrupt the wait, in which case it
    // starts again.
    while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
    }
  }
  // Closing the descriptor gives up the lock. The lock file itself stays in the folder for the
  // next build.
  ~OutputLock() { ::close(fd_); }
  OutputLock(const OutputLock&) = delete;
  OutputLock& operator=(const OutputLock&) = delete;

 private:
  int fd_ = -1;
};

class Build {
 public:
  explicit Build(const BuildOptions& options) : opt_(options), cache_(options.cache) {}

  BuildReport run();

 private:
  void log(const std::string& line) {
    if (opt_.log) opt_.log(line);
  }
  // Records the message and marks the owner as failed. Called from worker threads, so it takes the
  // mutex; that mutex is not recursive, so a caller must not already hold it.
  void fail(const std::string& owner, const std::string& message) {
    std::lock_guard lock(mutex_);
    report_.errors.push_back(message);
    failed_owners_.insert(owner);
  }
  void note_rendered(const std::string& rel) {
    std::lock_guard lock(mutex_);
    ++report_.rendered;
    report_.rendered_sources.push_back(rel);
    // Logged while the lock is held, so lines from different workers reach the callback one at a
    // time.
    if (opt_.verbose) log("  rendered " + rel);
  }
  void note_cached(int n = 1) {
    std::lock_guard lock(mutex_);
    report_.cached += n;
  }
  void add_result(Result r) {
    std::lock_guard lock(mutex_);
    results_.push_back(std::move(r));
  }
  fs::path src(const std::string& rel) const { return opt_.source / rel; }

  void scan();
  void read_pictures();
  void plan_atlases();
  std::vector<std::function<void()>> render_jobs();
  void render_picture(Picture& p);
  void render_sound(const Sound& s);
  void render_text(const std::string& rel, const std::string& out_rel);
  void compose_atlas(Atlas& a);
  // Renders into a fresh entry unless the cache has `key`; returns the entry folder.
  template <class Render>
  std::optional<fs::path> produce(const std::string& key, const std::string& rel, const std::string& owner,
                                  Render&& render);
  void install();
  const std::string& soundfont_hash();

  // A reference, not a copy: the options must outlive the Build.
  const BuildOptions& opt_;
  Cache cache_;
  BuildReport report_;
  std::mutex mutex_;
  std::vector<Result> results_;
  // Owners whose earlier outputs install must leave in place.
  std::set<std::string> failed_owners_;

  // Each picture has its own allocation, so the pointers held by atlases stay valid while this
  // vector grows.
  std::vector<std::unique_ptr<Picture>> pictures_;
  std::map<std::string, AtlasSettings> settings_;  // folder ("Images/Prop") -> its atlas.yaml
  std::set<std::string> bad_settings_;             // folders whose atlas.yaml is broken
  std::map<std::string, Atlas> atlases_;
  std::vector<Sound> sounds_;
  std::vector<std::pair<std::string, std::string>> texts_;  // source, derived output
  std::once_flag soundfont_once_;
  std::string soundfont_hash_;
};

void Build::scan() {
  const std::vector<fs::path> files = list_files(opt_.source);
  std::set<std::string> all;
  for (const auto& f : files) all.insert(generic(f));

  std::map<std::string, std::string> clip_owner;  // clip name -> first source using it
  for (const auto& f : files) {
    const std::string rel = generic(f);
    const std::string ext = f.extension().string();
    auto first = f.begin();
    const std::string top = first == f.end() ? "" : first->string();

    if (top == "Images" && f.filename() == "atlas.yaml") {
      try {
        // For Images/Prop/atlas.yaml the map key is "Images/Prop", the same form read_pictures
        // builds while walking down a picture's path.
        settings_[generic(f.parent_path())] = parse_atlas_settings(read_file(src(rel)), src(rel));
      } catch (const std::exception& e) {
        // The pictures below it cannot be laid out without it; their atlas fails in plan_atlases.
        fail("settings:" + generic(f.parent_path()), describe(e, src(rel)));
        // The empty entry is needed: read_pictures looks in bad_settings_ only for folders it
        // finds in settings_.
        settings_[generic(f.parent_path())] = {};
        bad_settings_.insert(generic(f.parent_path()));
      }
    } else if (top == "Images" && ext == ".svg") {
      auto p = std::make_unique<Picture>();
      p->rel = rel;
      p->name = generic(fs::path(rel).replace_extension());
      // Counts path parts: Images/101.svg has two and is refused, Images/Prop/101.svg has three
      // and passes.
      if (std::distance(f.begin(), f.end()) < 3) {
        fail("picture:" + rel,
             src(rel).string() + ": pictures go in a folder under Images/ (the folder names the atlas)");
        continue;
      }
      // The second path part names the atlas, so Images/UI/Icons/x.svg goes into "UI" along with
      // everything else below Images/UI.
      p->atlas = std::next(f.begin())->string();
      pictures_.push_back(std::move(p));
    } else if (top == "_sound" && (ext == ".sfx" || (ext == ".abc" && rel.rfind("_sound/music/", 0) == 0))) {
      Sound s{ext == ".sfx" ? Sound::Kind::effect : Sound::Kind::music, rel, f.stem().string()};
      // Folders and extensions do not make clips distinct: _sound/a/door.sfx and
      // _sound/music/door.abc would both be installed as _sound/door.ogg.
      auto [it, fresh] = clip_owner.emplace(s.clip, rel);
      if (!fresh) {
        const std::string message = src(rel).string() + ": the clip name '" + s.clip + "' is taken by " +
                                    src(it->second).string() + " (clip names are file names and must be unique)";
        // The owner is the clip, not the source file, so it also covers the source that came
        // first. That one is already in sounds_ and is taken out after the loop.
        fail("sound:" + s.clip, message);
        continue;
      }
      sounds_.push_back(s);
    } else if (ext == ".txt") {
      // A variant already present in the source folder wins, and nothing is derived over it. The
      // check needs the full set of names, which is why that set is filled before this loop.
      if (auto tw = traditional_variant(f); tw && !all.count(generic(*tw))) texts_.emplace_back(rel, generic(*tw));
    }
  }
  // A clip whose name clashed is left out altogether: which of the two was meant is unknown.
  std::erase_if(sounds_, [&](const Sound& s) { return failed_owners_.count("sound:" + s.clip) > 0; });
}

// Settles ppu, pivot and key for each picture. The settings are applied first on one thread; the
// parallel part then touches only its own picture, apart from fail(), which locks.
void Build::read_pictures() {
  // Settings apply from the outermost folder inwards: Images/, Images/UI/, Images/UI/Icons/...
  for (auto& p : pictures_) {
    fs::path folder;
    for (const auto& part : fs::path(p->rel).parent_path()) {
      folder /= part;
      auto it = settings_.find(generic(folder));
      if (it == settings_.end()) continue;
      // No message here, since scan has reported the broken file; the flag is what makes
      // plan_atlases fail the atlas.
      if (bad_settings_.count(it->first)) p->failed = true;
      // Set values replace those from outer folders and unset ones leave them alone. If Images/
      // sets ppu and pivot and Images/UI/ only ppu, a picture in UI gets the inner ppu and the
      // outer pivot.
      if (it->second.ppu) p->ppu = *it->second.ppu;
      if (it->second.pivot) p->pivot = *it->second.pivot;
    }
  }
  parallel_for(pictures_.size(), opt_.threads, [&](std::size_t i) {
    Picture& p = *pictures_[i];
    try {
      const std::string svg = read_file(src(p.rel));
      // A pivot in the SVG itself beats every atlas.yaml, so this has to come after the settings
      // loop.
      if (auto pivot = svg_pivot(svg, src(p.rel))) p.pivot = *pivot;
      // Name and pivot are left out: neither changes the pixels, so equal drawings share an entry
      // and a new pivot in atlas.yaml repacks the atlas without drawing again. Anything new that
      // affects the pixels must be added here.
      p.key = KeyBuilder().add("picture").add(kToolVersion).add(rasteriser_version()).add(p.ppu).add(svg).hex();
    } catch (const std::exception& e) {
      p.failed = true;
      fail("atlas:" + p.atlas, describe(e, src(p.rel)));
    }
  });
}

// Groups pictures by atlas and gives each sound atlas its key. One failed picture fails the whole
// atlas, so an atlas is never packed with a picture missing.
void Build::plan_atlases() {
  for (auto& p : pictures_) {
    Atlas& a = atlases_[p->atlas];
    a.name = p->atlas;
    a.members.push_back(p.get());
    if (p->failed) a.failed = true;
  }
  for (auto& [name, a] : atlases_) {
    if (a.failed) {
      // Needed for broken settings, which were reported under a "settings:" owner: without the
      // atlas owner here, install would delete the old atlas files as stale. No lock, as no worker
      // runs in this phase.
      failed_owners_.insert("atlas:" + name);
      continue;
    }
    // The key depends on member order, so the order is fixed by name before hashing.
    std::sort(a.members.begin(), a.members.end(), [](const Picture* x, const Picture* y) { return x->name < y->name; });
    KeyBuilder key;
    key.add("atlas")
        .add(kToolVersion)
        .add(std::int64_t{kAtlasFilesVersion})
        .add(name)
        .add(std::int64_t{opt_.pack.max_page})
        .add(std::int64_t{opt_.pack.padding});
    // The picture's key stands in for its pixels. Name, pivot and ppu are added because
    // compose_atlas passes them to build_atlas, so a change in one of them must give a new atlas.
    for (const Picture* m : a.members) key.add(m->name).add(m->key).add(m->pivot[0]).add(m->pivot[1]).add(m->ppu);
    a.key = key.hex();
  }
}

template <class Render>
std::optional<fs::path> Build::produce(const std::string& key, const std::string& rel, const std::string& owner,
                                       Render&& render) {
  // A hit skips the render callback altogether, so checks that must happen on every run belong
  // before the call to produce.
  if (auto entry = cache_.find(key)) {
    note_cached();
    return entry;
  }
  try {
    // Two folders, so that intermediate files in the first never end up in the stored entry. Both
    // are removed on leaving the block, also after an exception, except an entry that store has
    // moved into place.
    TempDir work = cache_.scratch();
    TempDir entry = cache_.scratch();
    render(work.path(), entry.path());
    fs::path stored = cache_.store(key, entry);
    note_rendered(rel);
    return stored;
  } catch (const std::exception& e) {
    fail(owner, describe(e, src(rel)));
  }
  return std::nullopt;
}

// Leaves the picture's raster in memory, from the cache or freshly drawn, or marks the picture as
// failed. Runs on a worker and changes only its own picture; the atlas is looked at once all jobs
// have ended.
void Build::render_picture(Picture& p) {
  const std::string owner = "atlas:" + p.atlas;
  const fs::path file = src(p.rel);
  try {
    if (auto entry = cache_.find(p.key)) {
      try {
        p.raster = decode_raster(read_file(*entry / "raster.bin"), *entry / "raster.bin");
        note_cached();
      } catch (const ContentError&) {
        // A damaged entry (disk trouble, a killed copy) is dropped and drawn again.
        std::error_code ignored;
        // The damaged folder must go before the redraw: store cannot rename onto a folder with
        // files in it and would take the old entry for a valid one.
        fs::remove_all(*entry, ignored);
      }
    }
    if (!p.raster) {
      const std::string svg = read_file(file);
      Raster r = rasterise_svg(svg, p.ppu, file);
      TempDir entry_dir = cache_.scratch();
      write_file_atomic(entry_dir / "raster.bin", encode_raster(r));
      cache_.store(p.key, entry_dir);
      p.raster = std::move(r);
      note_rendered(p.rel);
    }
    // Padding is taken off on both sides: with max_page 2048 and padding 2, a picture may be at
    // most 2044 px wide or high. Checked for cached rasters too, because the page limits are not
    // part of the picture's key.
    const int largest = opt_.pack.max_page - 2 * opt_.pack.padding;
    if (p.raster->w > largest || p.raster->h > largest) {
      throw error_in(file, "is " + std::to_string(p.raster->w) + "x" + std::to_string(p.raster->h) + " px at " +
                               std::to_string(p.ppu) + " px per unit; at most " + std::to_string(largest) + "x" +
                               std::to_string(largest) + " px fits an atlas page");
    }
  } catch (const std::exception& e) {
    p.failed = true;
    p.raster.reset();
    fail(owner, describe(e, file));
  }
}

// Hashes the soundfont at most once per run, and only when some tune asks. Other workers wait in
// call_once; if reading throws, the next caller tries again.
const std::string& Build::soundfont_hash() {
  std::call_once(soundfont_once_, [&] {
    std::error_code ec;
    // "missing" can never equal a hex digest, so tunes get new keys once a soundfont turns up.
    soundfont_hash_ = fs::is_regular_file(opt_.soundfont, ec) ? sha256_hex(read_file(opt_.soundfont)) : "missing";
  });
  return soundfont_hash_;
}

void Build::render_sound(const Sound& s) {
  const std::string owner = "sound:" + s.clip;
  const fs::path file = src(s.rel);
  std::string bytes;
  std::string key;
  std::optional<SfxRecipe> recipe;
  try {
    bytes = read_file(file);
    if (s.kind == Sound::Kind::effect) {
      recipe = parse_sfx(bytes, file);  // checked on every run: a bad recipe never hides behind the cache
      key = KeyBuilder().add("sfx").add(kToolVersion).add(bytes).hex();
    } else {
      key = KeyBuilder().add("music").add(kToolVersion).add(soundfont_hash()).add(bytes).hex();
    }
  } catch (const std::exception& e) {
    fail(owner, describe(e, file));
    return;
  }
  // The callback refers to this function's locals, which works because produce calls it before
  // returning.
  auto entry = produce(key, s.rel, owner, [&](const fs::path& work, const fs::path& entry_dir) {
    if (s.kind == Sound::Kind::effect) {
      render_sfx(*recipe, file, work, entry_dir / "sound.ogg");
    } else {
      render_music(bytes, file, MusicSettings{opt_.soundfont, 44100}, work, entry_dir / "sound.ogg");
    }
  });
  // Without an entry produce has already reported the failure, and no result means nothing new to
  // install.
  if (entry) add_result({owner, key, *entry, {{"_sound/" + s.clip + ".ogg", "sound.ogg"}}});
}

void Build::render_text(const std::string& rel, const std::string& out_rel) {
  const std::string owner = "text:" + rel;
  std::string bytes;
  try {
    bytes = read_file(src(rel));
  } catch (const std::exception& e) {
    fail(owner, describe(e, src(rel)));
    return;
  }
  // The converter's configuration is part of the key, so changing it derives all texts again.
  const std::string key = KeyBuilder().add("text").add(kToolVersion).add(kOpenccConfig).add(bytes).hex();
  auto entry = produce(key, rel, owner, [&](const fs::path& work, const fs::path& entry_dir) {
    derive_traditional(bytes, src(rel), work, entry_dir / "text.txt");
  });
  if (entry) add_result({owner, key, *entry, {{out_rel, "text.txt"}}});
}

// Builds the list without running it. Jobs hold references into sounds_, texts_ and atlases_, so
// these must not change until all jobs have run. Wholly cached atlases are turned into results
// right here.
std::vector<std::function<void()>> Build::render_jobs() {
  std::vector<std::function<void()>> jobs;
  // Slowest first, so the long tunes do not start last and stretch the run.
  for (const Sound& s : sounds_)
    if (s.kind == Sound::Kind::music) jobs.push_back([this, &s] { render_sound(s); });
  for (auto& [name, a] : atlases_) {
    if (a.failed) continue;
    if (auto entry = cache_.find(a.key)) {
      // The whole atlas is cached: its pictures need not even be read back.
      note_cached(static_cast<int>(a.members.size()));
      Result r{"atlas:" + name, a.key, *entry, {}};
      for (const auto& f : fs::directory_iterator(*entry))
        r.files.emplace_back("atlases/" + f.path().filename().string(), f.path().filename().string());
      // Directory order is unspecified; sorting gives install the same order each time.
      std::sort(r.files.begin(), r.files.end());
      add_result(std::move(r));
      // The result above holds its own copy of the key, so clearing this one only tells run to
      // skip the atlas.
      a.key.clear();  // nothing left to compose
      continue;
    }
    for (Picture* p : a.members) jobs.push_back([this, p] { render_picture(*p); });
  }
  for (const Sound& s : sounds_)
    if (s.kind == Sound::Kind::effect) jobs.push_back([this, &s] { render_sound(s); });
  for (const auto& [rel, out_rel] : texts_) jobs.push_back([this, &rel, &out_rel] { render_text(rel, out_rel); });
  return jobs;
}

void Build::compose_atlas(Atlas& a) {
  const std::string owner = "atlas:" + a.name;
  std::vector<AtlasMember> members;
  for (const Picture* p : a.members) {
    // One missing raster gives up the whole atlas; its owner is already marked as failed, so the
    // installed version stays.
    if (p->failed || !p->raster) return;  // already reported
    // Points at the raster inside the picture, which must stay put until build_atlas returns.
    members.push_back({p->name, &*p->raster, p->pivot, p->ppu});
  }
  try {
    const AtlasFiles files = build_atlas(a.name, members, opt_.pack);
    TempDir entry = cache_.scratch();
    Result r{owner, a.key, {}, {}};
    // Writes one file into the scratch entry and lists it for install, so the entry and the result
    // name the same files.
    auto put = [&](const std::string& name, const std::string& bytes) {
      write_file_atomic(entry / name, bytes);
      r.files.emplace_back("atlases/" + name, name);
    };
    put(a.name + ".json", files.manifest_json);
    for (std::size_t i = 0; i < files.page_png.size(); ++i) put(page_file_name(a.name, i), files.page_png[i]);
    for (std::size_t i = 0; i < files.page_raw.size(); ++i) put(page_raw_file_name(a.name, i), files.page_raw[i]);
    // Only now is the entry's final folder known; the scratch path is no longer valid after store.
    r.entry = cache_.store(a.key, entry);
    {
      std::lock_guard lock(mutex_);
      ++report_.atlases_packed;
    }
    add_result(std::move(r));
  } catch (const std::exception& e) {
    fail(owner, src("Images/" + a.name).string() + ": cannot build the atlas: " + e.what());
  }
}

// Brings the output folder in line with the results by comparing keys with those saved last time.
// Runs after all workers have ended, so it reads the shared members without the lock.
void Build::install() {
  const fs::path state_path = opt_.out / kStateFile;
  State old_state;
  if (fs::exists(state_path)) {
    try {
      const nlohmann::json saved = nlohmann::json::parse(read_file(state_path));
      for (const auto& [rel, v] : saved.at("files").items()) {
        old_state[rel] = {v.at("owner").get<std::string>(), v.at("key").get<std::string>()};
      }
    } catch (const std::exception&) {
      // Clearing also drops entries read before the error. With no old state nothing counts as
      // stale, so this run removes no files.
      old_state.clear();  // unreadable: everything is simply copied again
    }
  }

  State state;
  // Workers finish in any order; sorting makes the copying order repeatable.
  std::sort(results_.begin(), results_.end(), [](const Result& a, const Result& b) { return a.owner < b.owner; });
  for (const Result& r : results_) {
    for (const auto& [rel, name] : r.files) {
      const fs::path dest = opt_.out / rel;
      auto old = old_state.find(rel);
      // Compares keys, not file contents. A file is copied when it is new, when its key changed,
      // or when it has vanished from the output folder.
      const bool current = old != old_state.end() && old->second.key == r.key && fs::exists(dest);
      if (!current) {
        try {
          copy_file_atomic(r.entry / name, dest);
          ++report_.files_written;
        } catch (const std::exception& e) {
          fail(r.owner, describe(e, dest));
          // Skips the new state entry. The loop further down then restores the old one with its
          // old key, so the next build sees a difference and tries this file again.
          continue;
        }
      }
      state[rel] = {r.owner, r.key};
    }
  }
  // An item that failed keeps what it had installed before: a typo must not delete a sound.
  for (const auto& [rel, v] : old_state) {
    // Must run before the removal loop, which deletes every old path that is not in the new state.
    if (failed_owners_.count(v.owner) && !state.count(rel)) state[rel] = v;
  }
  for (const auto& [rel, v] : old_state) {
    if (state.count(rel)) continue;
    std::error_code ec;
    // remove returns false for a file that was already gone, so only real deletions are counted.
    if (fs::remove(opt_.out / rel, ec)) ++report_.files_removed;
  }

  nlohmann::json files = nlohmann::json::object();
  for (const auto& [rel, v] : state) files[rel] = {{"owner", v.owner}, {"key", v.key}};
  // Written last: if the build is killed during copying, the old keys remain and the next run
  // copies the changed files again.
  write_file_atomic(state_path, nlohmann::json{{"format", 1}, {"files", files}}.dump(1) + "\n");
}

// Runs the phases in their required order. Everything that writes to the output folder happens
// under the lock, which is held until the function returns.
BuildReport Build::run() {
  // Started before the lock is taken, so the reported time includes waiting for another build.
  const auto start = std::chrono::steady_clock::now();
  if (!fs::is_directory(opt_.source)) throw error_in(opt_.source, "no such content folder");
  fs::create_directories(opt_.out);
  OutputLock lock(opt_.out);
  cache_.sweep_scratch();

  scan();
  read_pictures();
  plan_atlases();
  const auto jobs = render_jobs();
  parallel_for(jobs.size(), opt_.threads, [&](std::size_t i) { jobs[i](); });

  std::vector<Atlas*> to_compose;
  for (auto& [name, a] : atlases_)
    if (!a.failed && !a.key.empty()) to_compose.push_back(&a);
  // A second round, since an atlas can be packed only when all its pictures have been drawn.
  parallel_for(to_compose.size(), opt_.threads, [&](std::size_t i) { compose_atlas(*to_compose[i]); });

  install();
  // Workers append in the order they finish; sorting makes reports of equal runs comparable.
  std::sort(report_.rendered_sources.begin(), report_.rendered_sources.end());
  std::sort(report_.errors.begin(), report_.errors.end());
  report_.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return report_;
}

}  // namespace

std::string BuildReport::summary() const {
  std::ostringstream s;
  s.precision(2);
  s << std::fixed << "content: " << rendered << " rendered, " << cached << " cached, " << atlases_packed
    << (atlases_packed == 1 ? " atlas" : " atlases") << " packed, " << files_written << " written, " << files_removed
    << " removed";
  if (!errors.empty()) s << ", " << errors.size() << (errors.size() == 1 ? " error" : " errors");
  s << " (" << seconds << " s)";
  return s.str();
}

BuildReport run_build(const BuildOptions& options) {
  BuildOptions resolved = options;
  if (resolved.cache.empty()) resolved.cache = default_cache_dir();
  // Absolute paths: every path handed to sox and friends then starts with '/', so none can be
  // mistaken for an option, whatever the folders are called.
  for (fs::path* p : {&resolved.source, &resolved.out, &resolved.cache, &resolved.soundfont}) *p = fs::absolute(*p);
  // Build keeps a reference to resolved, so both live in this function and resolved is declared
  // first.
  Build build(resolved);
  return build.run();
}

}  // namespace content
