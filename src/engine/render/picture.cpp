// Textures from pixels, and the index of named pictures from atlas manifests and PNG files.
#include "engine/render/picture.h"

#include "engine/core/log.h"
#include "engine/core/run_context.h"
#include "engine/render/image_file.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <map>
#include <mutex>
#include <unordered_map>
#include <unordered_set>

namespace eng {

namespace {
std::atomic<uint64_t> nextTextureId{1};
constexpr int kManifestFormat = 1;
}  // namespace

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, std::vector<uint8_t> rgba) {
  std::shared_ptr<Texture> t(new Texture());
  t->id_ = nextTextureId++;
  t->Update(width, height, std::move(rgba));
  return t;
}

void Texture::Update(int width, int height, std::vector<uint8_t> rgba) {
  const size_t want = static_cast<size_t>(std::max(width, 0)) * static_cast<size_t>(std::max(height, 0)) * 4;
  if (rgba.size() != want) {
    log::Error("texture pixels: {} bytes for {} x {}", rgba.size(), width, height);
    rgba.assign(want, 0);
  }
  width_ = width;
  height_ = height;
  pixels_ = std::move(rgba);
  opaque_.clear();
  ++version_;
}

std::vector<uint8_t>& Texture::EditPixels() {
  opaque_.clear();
  ++version_;
  return pixels_;
}

bool Texture::Opaque(int x, int y, int w, int h) const {
  const int x0 = std::clamp(x, 0, width_), y0 = std::clamp(y, 0, height_);
  const int x1 = std::clamp(x + w, 0, width_), y1 = std::clamp(y + h, 0, height_);
  const uint64_t key = static_cast<uint64_t>(x0 & 0xffff) | static_cast<uint64_t>(y0 & 0xffff) << 16 |
                       static_cast<uint64_t>(x1 & 0xffff) << 32 | static_cast<uint64_t>(y1 & 0xffff) << 48;
  if (auto it = opaque_.find(key); it != opaque_.end()) return it->second;
  bool all = x0 < x1 && y0 < y1;
  for (int py = y0; py < y1 && all; ++py) {
    const uint8_t* p = pixels_.data() + (static_cast<size_t>(py) * width_ + x0) * 4 + 3;
    for (int px = x0; px < x1; ++px, p += 4)
      if (*p != 255) {
        all = false;
        break;
      }
  }
  opaque_[key] = all;
  return all;
}

float Texture::AlphaAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return pixels_[(static_cast<size_t>(y) * width_ + x) * 4 + 3] / 255.0f;
}

namespace {

/// Where a picture of an atlas lies, before its page is loaded.
struct AtlasEntry {
  Picture picture;  ///< Without texture until first use.
  std::filesystem::path pageFile;
  int padding = 0;  ///< Pixels of the picture's edges repeated around it on the page.
};

/// A page's raw file beside its PNG, checked once: when it is good, each picture of the page gets
/// a texture of its own pixels read from it, and the page itself is never decoded whole.
struct RawPageState {
  bool checked = false;
  bool good = false;
  RawPage file;
};

struct Library {
  std::mutex mutex;
  bool indexed = false;
  std::unordered_map<std::string, AtlasEntry> atlas;  ///< By lower-case name.
  std::unordered_map<std::string, std::shared_ptr<const Picture>> loaded;
  std::unordered_map<std::string, std::shared_ptr<Texture>> pages;  ///< By file path.
  std::unordered_map<std::string, RawPageState> raw;               ///< By the PNG page's path.
  std::unordered_set<std::string> reported;  ///< Unknown names already logged.
};

// The run context's: a fresh context indexes the atlases of its own roots again.
Library& L() { return RunContext::Current().Part<Library>(); }

void ReadManifest(Library& lib, const std::filesystem::path& file) {
  std::ifstream in(file);
  nlohmann::json j;
  try {
    in >> j;
  } catch (const std::exception& e) {
    log::Error("{}: not an atlas manifest: {}", file.generic_string(), e.what());
    return;
  }
  if (j.value("format", 0) != kManifestFormat) {
    log::Error("{}: atlas manifest format {} (expected {})", file.generic_string(), j.value("format", 0),
               kManifestFormat);
    return;
  }
  const int padding = std::max(j.value("padding", 0), 0);
  for (const auto& p : j.value("pictures", nlohmann::json::array())) {
    AtlasEntry e;
    e.padding = padding;
    e.picture.name = p.value("name", "");
    e.picture.x = p.value("x", 0);
    e.picture.y = p.value("y", 0);
    e.picture.w = p.value("w", 0);
    e.picture.h = p.value("h", 0);
    e.picture.ppu = p.value("ppu", Pictures::kDefaultPpu);
    if (e.picture.ppu <= 0) e.picture.ppu = Pictures::kDefaultPpu;
    const auto pivot = p.value("pivot", std::vector<float>{0.5f, 0.5f});
    if (pivot.size() == 2) e.picture.pivot = {pivot[0] * e.picture.w, pivot[1] * e.picture.h};
    e.pageFile = file.parent_path() / p.value("page", "");
    std::string key = ToLower(e.picture.name);
    // The first root wins, as for every resource.
    if (!key.empty()) lib.atlas.emplace(std::move(key), std::move(e));
  }
}

void Index(Library& lib) {
  if (lib.indexed) return;
  lib.indexed = true;
  for (const std::string& path : Resources::List("atlases", ".json"))
    if (auto file = Resources::Find(path, {".json"})) ReadManifest(lib, *file);
}

std::shared_ptr<Texture> Page(Library& lib, const std::filesystem::path& file) {
  const std::string key = file.generic_string();
  if (auto it = lib.pages.find(key); it != lib.pages.end()) return it->second;
  ImagePixels img;
  std::string error;
  if (!LoadPng(file, img, &error)) {
    log::Error("picture page {}: {}", key, error);
    lib.pages[key] = nullptr;  // Told once: every sprite on the page asks again each frame.
    return nullptr;
  }
  auto tex = Texture::FromPixels(img.width, img.height, std::move(img.rgba));
  lib.pages[key] = tex;
  return tex;
}

/// The picture's own pixels from its page's raw file, as a picture at (0, 0) of its own texture;
/// null when the page has no good raw file (then the PNG page serves).
std::shared_ptr<Picture> FromRawPage(Library& lib, const AtlasEntry& entry) {
  RawPageState& state = lib.raw[entry.pageFile.generic_string()];
  std::filesystem::path rawFile = entry.pageFile;
  rawFile.replace_extension(".rgba");
  if (!state.checked) {
    state.checked = true;
    std::error_code ec;
    if (!std::filesystem::exists(rawFile, ec)) return nullptr;  // an older content build: PNG only
    std::string error;
    state.good = state.file.Open(rawFile, &error);
    if (!state.good) log::Warn("picture page {}: {}; its PNG is read instead", rawFile.generic_string(), error);
  }
  if (!state.good) return nullptr;
  // With the ring of repeated edge pixels around it, so whatever reads a texel past the edge (a
  // linear filter, a triangle's rounding) reads what it read on the page.
  const Picture& p = entry.picture;
  const int x0 = std::max(p.x - entry.padding, 0), y0 = std::max(p.y - entry.padding, 0);
  const int x1 = std::min(p.x + p.w + entry.padding, state.file.width());
  const int y1 = std::min(p.y + p.h + entry.padding, state.file.height());
  ImagePixels img;
  std::string error;
  if (x1 <= x0 || y1 <= y0 || !state.file.Read(x0, y0, x1 - x0, y1 - y0, img, &error)) {
    if (error.empty()) error = "the picture lies outside the page";
    log::Warn("picture '{}' in {}: {}; its PNG page is read instead", p.name, rawFile.generic_string(), error);
    state.good = false;
    return nullptr;
  }
  auto pic = std::make_shared<Picture>(p);
  pic->x = p.x - x0;
  pic->y = p.y - y0;
  pic->texture = Texture::FromPixels(img.width, img.height, std::move(img.rgba));
  return pic;
}

std::shared_ptr<const Picture> FindLocked(Library& lib, std::string_view name, bool load) {
  Index(lib);
  const std::string key = ToLower(name);
  if (auto it = lib.loaded.find(key); it != lib.loaded.end()) return it->second;
  if (auto it = lib.atlas.find(key); it != lib.atlas.end()) {
    if (!load) return std::make_shared<Picture>(it->second.picture);
    if (auto pic = FromRawPage(lib, it->second)) {
      lib.loaded[key] = pic;
      return pic;
    }
    auto page = Page(lib, it->second.pageFile);
    if (!page) return nullptr;
    auto pic = std::make_shared<Picture>(it->second.picture);
    pic->texture = std::move(page);
    lib.loaded[key] = pic;
    return pic;
  }
  auto file = Resources::Find(name, {".png"});
  if (!file || ToLower(file->extension().string()) != ".png") return nullptr;
  if (!load) return std::make_shared<Picture>();
  auto tex = Page(lib, *file);
  if (!tex) return nullptr;
  auto pic = Pictures::Whole(tex, Pictures::kDefaultPpu, {0.5f, 0.5f}, std::string(name));
  lib.loaded[key] = pic;
  return pic;
}

}  // namespace

std::shared_ptr<const Picture> Pictures::Find(std::string_view name) {
  Library& lib = L();
  std::lock_guard lock(lib.mutex);
  auto pic = FindLocked(lib, name, true);
  if (!pic && !name.empty() && lib.reported.insert(ToLower(name)).second) log::Error("unknown picture '{}'", name);
  return pic;
}

std::vector<std::string> Pictures::MissingPages() {
  Library& lib = L();
  std::lock_guard lock(lib.mutex);
  Index(lib);
  std::map<std::string, std::string> pages;  // Page file -> the first picture on it, by name.
  for (const auto& [key, entry] : lib.atlas) {
    auto [it, added] = pages.emplace(entry.pageFile.generic_string(), entry.picture.name);
    if (!added && entry.picture.name < it->second) it->second = entry.picture.name;
  }
  std::vector<std::string> missing;
  std::error_code ec;
  for (const auto& [page, picture] : pages)
    if (!std::filesystem::is_regular_file(page, ec))
      missing.push_back("atlas page " + page + " is missing (it holds '" + picture + "' and the others of its page)");
  return missing;
}

bool Pictures::Exists(std::string_view name) {
  Library& lib = L();
  std::lock_guard lock(lib.mutex);
  return FindLocked(lib, name, false) != nullptr;
}

void Pictures::Add(std::shared_ptr<const Picture> picture) {
  Library& lib = L();
  std::lock_guard lock(lib.mutex);
  lib.loaded[ToLower(picture->name)] = std::move(picture);
}

std::shared_ptr<const Picture> Pictures::Whole(std::shared_ptr<Texture> texture, float ppu, Vec2 pivot,
                                               std::string name) {
  auto pic = std::make_shared<Picture>();
  pic->name = std::move(name);
  pic->w = texture->width();
  pic->h = texture->height();
  pic->ppu = ppu > 0 ? ppu : kDefaultPpu;
  pic->pivot = {pivot.x * pic->w, pivot.y * pic->h};
  pic->texture = std::move(texture);
  return pic;
}

void Pictures::Refresh() {
  Library& lib = L();
  std::lock_guard lock(lib.mutex);
  lib.indexed = false;
  lib.atlas.clear();
  lib.loaded.clear();
  lib.pages.clear();
  lib.raw.clear();
  lib.reported.clear();
}

void Pictures::RegisterKind() {
  Resources::RegisterKind(PictureTag::kKind, [](const std::string& path) { return Exists(path); });
}

}  // namespace eng
