// Opening the UI font with SDL_ttf and packing glyphs into an atlas.
#include "engine/ui/font_library.h"

#include "engine/core/log.h"
#include "engine/render/picture.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <mutex>

namespace eng::ui {
namespace {

// Renders glyphs on demand with SDL_ttf, packs them in rows into one atlas texture, and measures
// text with the same opened fonts. Glyph answers from its cache or renders, places and copies the
// pixels; Metrics never touches the atlas. When the atlas grows or is cleared, generation_ rises,
// which tells holders of texture coordinates that these are stale. Without a usable font, metrics
// fall back to estimates and Glyph returns null.
constexpr int kGlyphPadding = 1;  // pixels between glyphs, so linear filtering never bleeds
constexpr int kChannels = 4;
constexpr long kFontFaceIndex = 0;  // the collection's first face (Micro Hei)
constexpr float kFallbackLatinWidth = 0.5f;  // of the pixel size, when the font is missing
constexpr float kFallbackLineHeight = 1.2f;

std::filesystem::path& FontPathSetting() {
  static std::filesystem::path path;
  return path;
}

struct FontDeleter {
  void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};
using FontPtr = std::unique_ptr<TTF_Font, FontDeleter>;

// The character fills the low 32 bits, the size starts at bit 32 and bold is bit 48, so a size
// must stay below 65536 to keep the fields apart.
uint64_t GlyphKey(char32_t c, int size, bool bold) {
  constexpr int kSizeShift = 32, kBoldShift = 48;
  return static_cast<uint64_t>(c) | (static_cast<uint64_t>(size) << kSizeShift) |
         (static_cast<uint64_t>(bold) << kBoldShift);
}

}  // namespace

// Rounds to the nearest whole pixel before clamping, so 15.6 becomes 16 if the limits allow it.
int ClampPixelSize(float pixels) {
  return std::clamp(static_cast<int>(std::lround(pixels)), FontLibrary::kMinPixelSize, FontLibrary::kMaxPixelSize);
}

class SizedMetrics final : public GlyphMetrics {
 public:
  SizedMetrics(FontLibrary::Impl& lib, int size) : lib_(lib), size_(size) {}
  float Advance(char32_t c, bool bold) const override;
  float LineHeight() const override;

 private:
  // A reference to the Impl that owns this object through its metrics map, so it stays valid for
  // the object's whole life.
  FontLibrary::Impl& lib_;
  int size_;
  mutable std::unordered_map<uint64_t, float> advances_;
};

struct FontLibrary::Impl {
  std::filesystem::path path;
  bool ttfStarted = false;
  std::map<std::pair<int, bool>, FontPtr> fonts;
  std::map<int, std::unique_ptr<SizedMetrics>> metrics;
  std::unordered_map<uint64_t, AtlasGlyph> glyphs;
  int shelfX = 0, shelfY = 0, shelfHeight = 0;
  /// The atlas: glyphs are written straight into its pixels (no second copy to upload from).
  std::shared_ptr<Texture> texture = Texture::FromPixels(
      kAtlasSize, kAtlasFirstHeight, std::vector<uint8_t>(static_cast<size_t>(kAtlasSize) * kAtlasFirstHeight * kChannels, 0));

  TTF_Font* Font(int size, bool bold) {
    auto key = std::make_pair(size, bold);
    auto it = fonts.find(key);
    if (it != fonts.end()) return it->second.get();
    if (!ttfStarted) return nullptr;
    FontPtr f(TTF_OpenFontIndex(path.string().c_str(), size, kFontFaceIndex));
    if (f && bold) TTF_SetFontStyle(f.get(), TTF_STYLE_BOLD);
    TTF_Font* raw = f.get();
    // A font that failed to open is stored as null, so the file is not tried again for the same
    // size and style.
    fonts.emplace(key, std::move(f));
    return raw;
  }

  // Destroys the glyph entries along with the pixels, so AtlasGlyph pointers handed out earlier
  // must not be used afterwards.
  void ClearAtlas() {
    glyphs.clear();
    std::vector<uint8_t>& pixels = texture->EditPixels();
    std::fill(pixels.begin(), pixels.end(), 0);
    shelfX = shelfY = shelfHeight = 0;
  }

  /// A free place of w x h pixels, growing the atlas when it must (`grew` is then set), or false
  /// when it is full at its largest.
  bool Place(int w, int h, int& x, int& y, bool& grew) {
    // Such a glyph would not fit even in an empty atlas.
    if (w + kGlyphPadding > kAtlasSize || h + kGlyphPadding > kAtlasSize) return false;
    // Glyphs fill a shelf from left to right; when the row is full, the next shelf starts below
    // the tallest glyph of this one.
    if (shelfX + w + kGlyphPadding > kAtlasSize) {
      shelfY += shelfHeight;
      shelfX = 0;
      shelfHeight = 0;
    }
    if (shelfY + h + kGlyphPadding > kAtlasSize) return false;
    // Height doubles until the glyph fits: from 256 with 600 rows needed it goes to 512, then
    // 1024. It is capped at kAtlasSize below, which the check above has shown to be enough.
    int height = texture->height();
    while (shelfY + h + kGlyphPadding > height) height *= 2;
    if (height != texture->height()) {
      // Rows below the old ones: every glyph keeps its place.
      const auto& old = texture->pixels();
      std::vector<uint8_t> pixels(old.begin(), old.end());
      pixels.resize(static_cast<size_t>(kAtlasSize) * std::min(height, kAtlasSize) * kChannels, 0);
      texture->Update(kAtlasSize, std::min(height, kAtlasSize), std::move(pixels));
      grew = true;
    }
    x = shelfX;
    y = shelfY;
    shelfX += w + kGlyphPadding;
    shelfHeight = std::max(shelfHeight, h + kGlyphPadding);
    return true;
  }
};

float SizedMetrics::Advance(char32_t c, bool bold) const {
  // Size is left at 0 in the key because this object and its cache serve a single size.
  const uint64_t key = GlyphKey(c, 0, bold);
  auto it = advances_.find(key);
  if (it != advances_.end()) return it->second;
  // The estimate stands if the font or the glyph's metrics are unavailable: at size 20, a CJK
  // character takes 20 pixels and any other 10.
  float advance = (IsCjk(c) ? 1.0f : kFallbackLatinWidth) * size_;
  if (TTF_Font* f = lib_.Font(size_, bold)) {
    int minx, maxx, miny, maxy, adv;
    if (TTF_GlyphMetrics32(f, c, &minx, &maxx, &miny, &maxy, &adv) == 0) advance = static_cast<float>(adv);
  }
  advances_.emplace(key, advance);
  return advance;
}

float SizedMetrics::LineHeight() const {
  if (TTF_Font* f = lib_.Font(size_, false)) return static_cast<float>(TTF_FontLineSkip(f));
  return kFallbackLineHeight * size_;
}

// Affects libraries built afterwards, since the constructor reads the path once.
void FontLibrary::SetFontPath(std::filesystem::path path) { FontPathSetting() = std::move(path); }

std::filesystem::path FontLibrary::FontPath() {
  // A path set in code wins over the environment variable, which wins over the default. An empty
  // variable counts as unset.
  if (!FontPathSetting().empty()) return FontPathSetting();
  if (const char* env = std::getenv("HOUNDFALL_FONT"); env && *env) return env;
  return kDefaultFontPath;
}

FontLibrary::FontLibrary(World&) : impl_(std::make_unique<Impl>()) {
  impl_->path = FontPath();
  if (TTF_Init() != 0) {
    log::Error("ui: SDL_ttf did not start: {}", TTF_GetError());
    return;
  }
  impl_->ttfStarted = true;
  // Opening the smallest size tests the font file; the opened font stays cached and also serves
  // Has.
  loaded_ = impl_->Font(kMinPixelSize, false) != nullptr;
  if (!loaded_) log::Error("ui: cannot open the font {}: {}", impl_->path.string(), TTF_GetError());
}

FontLibrary::~FontLibrary() {
  if (!impl_) return;
  // Fonts have to be closed before TTF_Quit shuts the library down, and the members' own
  // destructors would run too late for that.
  impl_->fonts.clear();
  if (impl_->ttfStarted) TTF_Quit();
}

const GlyphMetrics& FontLibrary::Metrics(int pixelSize) {
  pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
  // Each size is held through a unique_ptr, so a returned reference stays valid while other sizes
  // are added.
  auto& m = impl_->metrics[pixelSize];
  if (!m) m = std::make_unique<SizedMetrics>(*impl_, pixelSize);
  return *m;
}

bool FontLibrary::Has(char32_t c) {
  TTF_Font* f = impl_->Font(kMinPixelSize, false);
  return f && TTF_GlyphIsProvided32(f, c) != 0;
}

const AtlasGlyph* FontLibrary::Glyph(char32_t c, int pixelSize, bool bold) {
  pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
  const uint64_t key = GlyphKey(c, pixelSize, bold);
  // An entry of zero width marks a blank or a failed render, so it yields null without rendering
  // again.
  if (auto it = impl_->glyphs.find(key); it != impl_->glyphs.end()) return it->second.w > 0 ? &it->second : nullptr;
  TTF_Font* f = impl_->Font(pixelSize, bold);
  if (!f || c == U' ' || c == U'\t' || c == U'\n') {
    impl_->glyphs.emplace(key, AtlasGlyph{});
    return nullptr;
  }
  const SDL_Color white{255, 255, 255, 255};
  SDL_Surface* rendered = TTF_RenderGlyph32_Blended(f, c, white);
  if (!rendered) {
    impl_->glyphs.emplace(key, AtlasGlyph{});
    return nullptr;
  }
  // Converts to four bytes a pixel in R, G, B, A order, so that rows can be copied into the atlas
  // unchanged.
  SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(rendered);
  // Nothing is cached here, so the next request for this glyph tries again.
  if (!surface) return nullptr;
  AtlasGlyph g{0, 0, surface->w, surface->h};
  bool grew = false;
  const bool placed = impl_->Place(g.w, g.h, g.x, g.y, grew);
  if (grew) ++generation_;  // texture coordinates are fractions of the atlas's size
  if (!placed) {
    // Full: start over; texts look their glyphs up again every frame.
    impl_->ClearAtlas();
    ++generation_;
    if (!impl_->Place(g.w, g.h, g.x, g.y, grew)) {
      SDL_FreeSurface(surface);
      return nullptr;
    }
  }
  SDL_LockSurface(surface);
  const auto* src = static_cast<const uint8_t*>(surface->pixels);
  // Fetched only after Place, which may have replaced the texture's pixels with a larger buffer.
  std::vector<uint8_t>& pixels = impl_->texture->EditPixels();
  for (int row = 0; row < g.h; ++row) {
    uint8_t* dst = &pixels[(static_cast<size_t>(g.y + row) * impl_->texture->width() + g.x) * kChannels];
    // Source rows are surface->pitch bytes apart, which can exceed width times four, so the glyph
    // is copied row by row and not as one block.
    std::copy_n(src + static_cast<size_t>(row) * surface->pitch, static_cast<size_t>(g.w) * kChannels, dst);
  }
  SDL_UnlockSurface(surface);
  SDL_FreeSurface(surface);
  auto [it, inserted] = impl_->glyphs.emplace(key, g);
  // Entries of an unordered_map keep their address when others are added, so the pointer holds
  // until the atlas is cleared.
  return &it->second;
}

const Texture& FontLibrary::AtlasTexture() {
  return *impl_->texture;
}

}  // namespace eng::ui
