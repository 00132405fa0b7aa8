// Displays over SDL_Renderer: a window's accelerated renderer, or the software renderer drawing
// into a surface in memory.
#include "engine/render/display.h"

#include "engine/core/log.h"
#include "engine/render/display_impl.h"
#include "engine/render/light_pixels.h"
#include "engine/render/picture.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace eng {

namespace {
// Draws frames with SDL's renderer, accelerated or in software, into a window or a surface in
// memory. Drawing goes either through SDL's queue or, in software, straight into the screen's
// pixels; `queued_` notes that SDL may still hold commands, which must be flushed before the
// pixels are touched. Textures are uploaded at first use and kept by id and version until
// Present's sweep finds their owner gone. For light, PrepareTargets comes first, then
// BeginLightMap and the glows, then a multiply over the screen, a layer or the lit target, done on
// the CPU or with the light texture.
constexpr int kPurgeEvery = 120;  ///< Frames between sweeps of uploads whose texture died.

// Clamps, then rounds: 0.5 gives 128 and 1.2 gives 255.
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

// SDL reads these when it creates a renderer or a texture, so they must be set before. Upload sets
// its own scale mode per texture; the light and lit targets keep "linear", which smooths the small
// light map when it is stretched.
void SetHints() {
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
}

/// Keeps SDL from showing a software renderer's frames through a texture of an accelerated one
/// (on X11 about 11 ms and 90 MB a frame more than writing the window's pixels). Read once, when
/// the first window surface is made: call before making a software renderer for a window. A
/// player's own SDL_FRAMEBUFFER_ACCELERATION still wins.
void SoftwareWindowHints() { SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0"); }

// SDL_GetHint also sees the environment variable of the hint's name, so a player's choice there
// counts too.
bool SoftwareAsked() {
  const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  return driver && SDL_strcasecmp(driver, "software") == 0;
}

/// Whether an OpenGL renderer's driver rasterises on the CPU (Mesa's llvmpipe and softpipe, a
/// virtual machine's or a remote desktop's GL): SDL's software renderer then draws our frames
/// with far less work, through the rectangle copies and the light multiply made for it.
bool GlRasterisesOnCpu(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  // The prefix takes in the OpenGL ES drivers; any other kind of renderer has no GL string to ask
  // for.
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || SDL_strncasecmp(info.name, "opengl", 6) != 0)
    return false;
  using GetString = const unsigned char* (*)(unsigned);
  constexpr unsigned kGlRenderer = 0x1F01;
  // Looked up at run time, so nothing links against GL. It needs a current context, which the
  // renderer just created provides.
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const auto* name = getString ? reinterpret_cast<const char*>(getString(kGlRenderer)) : nullptr;
  if (!name) return false;
  for (const char* cpu : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"})
    if (SDL_strstr(name, cpu)) {
      log::Info("the graphics driver ({}) draws on the CPU: drawing with SDL's software renderer", name);
      return true;
    }
  return false;
}

/// Whether the machine shows a graphics device (Linux: a DRM node or NVIDIA's); without one every
/// OpenGL driver rasterises on the CPU, and trying it first costs about a second and 60 MB of
/// its libraries before GlRasterisesOnCpu turns it down.
bool MachineHasGraphicsDevice() {
#ifdef __linux__
  std::error_code ec;
  // An empty directory counts as no device. The error_code overloads keep a missing path from
  // throwing.
  if (std::filesystem::is_directory("/dev/dri", ec) && !std::filesystem::is_empty("/dev/dri", ec)) return true;
  return std::filesystem::exists("/dev/nvidiactl", ec);
#else
  return true;
#endif
}

/// The pixel format a software renderer draws into.
Uint32 TargetFormat(SDL_Window* window, SDL_Surface* surface) {
  if (surface) return surface->format->format;
  return window ? SDL_GetWindowPixelFormat(window) : static_cast<Uint32>(SDL_PIXELFORMAT_UNKNOWN);
}

/// The texture format the renderer copies fastest: a software renderer's own target layout with
/// alpha (its blitters then copy without swapping channels), else the first 32-bit format with
/// alpha that the renderer lists.
Uint32 NativeTextureFormat(Uint32 target, const SDL_RendererInfo& info) {
  // The formats with a padding byte map to the one with alpha in the same place, so the channel
  // order still matches.
  switch (target) {
    case SDL_PIXELFORMAT_ARGB8888: case SDL_PIXELFORMAT_RGB888: return SDL_PIXELFORMAT_ARGB8888;
    case SDL_PIXELFORMAT_ABGR8888: case SDL_PIXELFORMAT_BGR888: return SDL_PIXELFORMAT_ABGR8888;
    case SDL_PIXELFORMAT_RGBA8888: case SDL_PIXELFORMAT_RGBX8888: return SDL_PIXELFORMAT_RGBA8888;
    case SDL_PIXELFORMAT_BGRA8888: case SDL_PIXELFORMAT_BGRX8888: return SDL_PIXELFORMAT_BGRA8888;
    default: break;
  }
  for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
    const Uint32 f = info.texture_formats[i];
    // Upload works with four bytes a pixel, so other depths and the video (FOURCC) formats are
    // passed over.
    if (!SDL_ISPIXELFORMAT_FOURCC(f) && SDL_ISPIXELFORMAT_ALPHA(f) && SDL_BITSPERPIXEL(f) == 32) return f;
  }
  return SDL_PIXELFORMAT_ARGB8888;
}
}  // namespace

DisplayImpl::DisplayImpl(SDL_Window* window, SDL_Surface* surface, SDL_Renderer* renderer)
    : window_(window), surface_(surface), renderer_(renderer) {
  SDL_RendererInfo info{};
  // A renderer that cannot be queried is treated as software.
  software_ = SDL_GetRendererInfo(renderer_, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  // The unknown format makes NativeTextureFormat skip its switch and pick from the list of an
  // accelerated renderer.
  textureFormat_ = NativeTextureFormat(software_ ? TargetFormat(window_, surface_) : static_cast<Uint32>(SDL_PIXELFORMAT_UNKNOWN), info);
  // Source + destination * (1 - source alpha), for colours already multiplied by their alpha, as
  // those in `lit_` are after drawing onto it. Not every renderer accepts it; PrepareTargets finds
  // out.
  premultiplied_ = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                              SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                              SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// The order matters: textures go before the renderer they belong to, the cursor is replaced before
// it is freed, and the surface outlives the software renderer that draws into it.
DisplayImpl::~DisplayImpl() {
  for (auto& [id, u] : uploads_) SDL_DestroyTexture(u.texture);
  if (lit_) SDL_DestroyTexture(lit_);
  if (light_) SDL_DestroyTexture(light_);
  if (cursor_) {
    SDL_SetCursor(SDL_GetDefaultCursor());
    SDL_FreeCursor(cursor_);
  }
  SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

int DisplayImpl::width() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return w;
}

int DisplayImpl::height() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return h;
}

bool DisplayImpl::PrepareTargets() {
  const int w = width(), h = height();
  // The targets are kept from frame to frame and made again when the output changes size.
  if (lit_ && w == targetW_ && h == targetH_) return true;
  if (lit_) SDL_DestroyTexture(lit_);
  if (light_) SDL_DestroyTexture(light_);
  lit_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  light_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                             std::max(1, w / kLightMapDivisor), std::max(1, h / kLightMapDivisor));
  targetW_ = w;
  targetH_ = h;
  if (!lit_ || !light_) {
    log::Error("cannot make the light targets: {}", SDL_GetError());
    return false;
  }
  // Multiply mode: copying the light map onto a target scales the colours there and leaves their
  // alpha alone.
  SDL_SetTextureBlendMode(light_, SDL_BLENDMODE_MOD);
  // The answer is kept because LayOverLit has to treat its layer differently when the plain blend
  // stands in.
  premultipliedWorks_ = SDL_SetTextureBlendMode(lit_, premultiplied_) == 0;
  if (!premultipliedWorks_) SDL_SetTextureBlendMode(lit_, SDL_BLENDMODE_BLEND);
  return true;
}

void DisplayImpl::SetTarget(Target t) {
  // Remembered because ScreenPixels hands out pixels only while the screen is the target.
  target_ = t;
  SDL_SetRenderTarget(renderer_, t == Target::Screen ? nullptr : t == Target::Lit ? lit_ : light_);
}

void DisplayImpl::Clear(Color c) {
  SDL_SetRenderDrawColor(renderer_, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
  SDL_RenderClear(renderer_);
  queued_ = true;
}

void DisplayImpl::Fill(const SDL_Rect& rect, Color c) {
  // No blending: the fill replaces what is there, alpha included.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
  SDL_RenderFillRect(renderer_, &rect);
  queued_ = true;
}

void DisplayImpl::SetClip(const SDL_Rect* rect) { SDL_RenderSetClipRect(renderer_, rect); }

// Finds the upload by id; a changed version throws the old one away and makes a new one. Returns
// null for an empty texture or a failed creation, and the callers then draw nothing.
SDL_Texture* DisplayImpl::Upload(const Texture& texture) {
  auto it = uploads_.find(texture.id());
  if (it != uploads_.end() && it->second.version == texture.version()) return it->second.texture;
  if (it != uploads_.end()) {
    SDL_DestroyTexture(it->second.texture);
    uploads_.erase(it);
  }
  if (texture.width() <= 0 || texture.height() <= 0) return nullptr;
  SDL_Texture* t = SDL_CreateTexture(renderer_, textureFormat_, SDL_TEXTUREACCESS_STATIC, texture.width(),
                                     texture.height());
  if (!t) {
    log::Error("cannot upload a {} x {} texture: {}", texture.width(), texture.height(), SDL_GetError());
    return nullptr;
  }
  // Four bytes a pixel on both sides, so the converted copy has the same pitch as the source.
  const int pitch = texture.width() * 4;
  // Counts source bytes: a 2048 x 2048 page adds 16 MB.
  counts_.uploadedBytes += static_cast<int64_t>(texture.pixels().size());
  if (textureFormat_ == SDL_PIXELFORMAT_RGBA32) {
    SDL_UpdateTexture(t, nullptr, texture.pixels().data(), pitch);
  } else {
    // Only while uploading: an atlas page's worth (16 MB) kept for the next upload is memory lost.
    std::vector<uint8_t> converted(texture.pixels().size());
    SDL_ConvertPixels(texture.width(), texture.height(), SDL_PIXELFORMAT_RGBA32, texture.pixels().data(), pitch,
                      textureFormat_, converted.data(), pitch);
    SDL_UpdateTexture(t, nullptr, converted.data(), pitch);
  }
  // The software triangle blitter reads the nearest texel; its rectangle copies must read the same.
  SDL_SetTextureScaleMode(t, texture.linear && !software_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  // Holds a weak reference, so the cache does not keep a texture alive; Purge sees it expire.
  uploads_[texture.id()] = {texture.weak_from_this(), t, texture.version()};
  return t;
}

void DisplayImpl::Purge() {
  for (auto it = uploads_.begin(); it != uploads_.end();) {
    if (it->second.owner.expired()) {
      SDL_DestroyTexture(it->second.texture);
      // Erasing invalidates the iterator, so the loop goes on from the one erase returns.
      it = uploads_.erase(it);
    } else {
      ++it;
    }
  }
}

void DisplayImpl::Geometry(const Texture* texture, const std::vector<SDL_Vertex>& vertices,
                           const std::vector<int>& indices, SDL_BlendMode blend) {
  SDL_Texture* t = texture ? Upload(*texture) : nullptr;
  // A failed upload skips the shape; going on would draw it untextured, as plain colour.
  if (texture && !t) return;
  // SDL takes the blend mode from the texture when there is one, and from the renderer's draw
  // state otherwise.
  if (t) {
    SDL_SetTextureBlendMode(t, blend);
  } else {
    SDL_SetRenderDrawBlendMode(renderer_, blend);
  }
  SDL_RenderGeometry(renderer_, t, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                     static_cast<int>(indices.size()));
  queued_ = true;
}

void DisplayImpl::Copy(const Texture& texture, const SDL_FRect& rect, SDL_Color color, SDL_BlendMode blend) {
  SDL_Texture* t = Upload(texture);
  if (!t) return;
  SDL_SetTextureBlendMode(t, blend);
  // The upload is shared by later draws and keeps these values, so every copy sets them, white
  // included.
  SDL_SetTextureColorMod(t, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(t, color.a);
  SDL_RenderCopyF(renderer_, t, nullptr, &rect);
  queued_ = true;
}

namespace {
/// A surface the display's own copies write into: 32 bits, B, G, R and alpha or padding bytes.
bool OwnCopiesFit(const SDL_Surface* screen) {
  // The copies write through the pixel pointer without locking, so a surface that needs a lock is
  // refused.
  return screen && !SDL_MUSTLOCK(screen) &&
         (screen->format->format == SDL_PIXELFORMAT_ARGB8888 || screen->format->format == SDL_PIXELFORMAT_RGB888);
}
}  // namespace

bool DisplayImpl::CopiesOnScreen() const {
  return software_ && OwnCopiesFit(surface_ ? surface_ : SDL_GetWindowSurface(window_));
}

// Gives direct access to the screen for the CPU copies, or false when the renderer, target or
// pixel layout does not allow it. The window's surface is asked for every time, since SDL replaces
// it when the window changes size.
bool DisplayImpl::ScreenPixels(soft::Frame32& frame) {
  if (!software_ || target_ != Target::Screen) return false;
  SDL_Surface* screen = surface_ ? surface_ : SDL_GetWindowSurface(window_);
  if (!OwnCopiesFit(screen)) return false;
  // Without the flush, earlier SDL draws would land on top of pixels written afterwards. With
  // nothing queued it is skipped, so a run of direct copies pays for one flush at most.
  if (queued_) SDL_RenderFlush(renderer_);
  queued_ = false;
  frame = {static_cast<uint8_t*>(screen->pixels), screen->pitch, screen->w, screen->h};
  return true;
}

bool DisplayImpl::DrawPicture(const Texture& texture, const soft::PixelRect& dest, const soft::TexelMap& map,
                              const soft::PixelRect& clip, soft::CopyBlend blend, const std::array<uint8_t, 4>& tint) {
  soft::Frame32 frame;
  // While `layer_` is set, pictures go into that layer and the screen is not consulted. False
  // means nothing was drawn.
  if (texture.width() <= 0 || !(layer_ ? (frame = *layer_, true) : ScreenPixels(frame))) return false;
  pictures_.Draw(frame, clip, texture.id(), texture.version(), texture.pixels().data(), texture.width(), dest, map, blend,
                 tint, counts_.pictures);
  return true;
}

bool DisplayImpl::DrawTurnedPicture(const Texture& texture, const std::array<std::array<float, 2>, 4>& corners,
                                    const std::array<std::array<float, 2>, 4>& texels, const soft::PixelRect& clip,
                                    soft::CopyBlend blend, const std::array<uint8_t, 4>& tint) {
  soft::Frame32 frame;
  if (texture.width() <= 0 || !(layer_ ? (frame = *layer_, true) : ScreenPixels(frame))) return false;
  return pictures_.DrawTurned(frame, clip, texture.id(), texture.version(), texture.pixels().data(), texture.width(), corners,
                              texels, blend, tint, counts_.pictures);
}

bool DisplayImpl::FillQuad(const std::array<std::array<float, 2>, 4>& corners, const soft::PixelRect& clip,
                           soft::CopyBlend blend, const std::array<uint8_t, 4>& color) {
  soft::Frame32 frame;
  if (!(layer_ ? (frame = *layer_, true) : ScreenPixels(frame))) return false;
  const int64_t written = soft::FillQuad(frame, clip, corners, blend, color, fillRow_);
  // A negative count means the quad was not filled; it then stays out of the counts.
  if (written < 0) return false;
  counts_.pictures.pixels += written;
  ++counts_.pictures.copies;
  return true;
}

bool DisplayImpl::LayOver(const soft::Frame32& layer, const soft::PixelRect& box) {
  soft::Frame32 frame;
  // The layer is laid at (0, 0) pixel for pixel, so both must be the same size.
  if (!ScreenPixels(frame) || frame.w != layer.w || frame.h != layer.h) return false;
  counts_.pictures.pixels += soft::Blit(frame, box, 0, 0, reinterpret_cast<const uint32_t*>(layer.pixels), layer.w,
                                        layer.h, soft::CopyBlend::Alpha, {255, 255, 255, 255});
  ++counts_.pictures.copies;
  return true;
}

bool DisplayImpl::LayOverLit(const soft::Frame32& layer, const soft::PixelRect& box) {
  // With the plain blend, SDL multiplies the lit colours by their alpha once more, so the layer
  // gets the same treatment here. This changes the layer's own pixels.
  if (!premultipliedWorks_) {
    const int x0 = std::max(box.x, 0), x1 = std::min(box.x + box.w, layer.w);
    for (int y = std::max(box.y, 0); y < std::min(box.y + box.h, layer.h); ++y) {
      auto* row = reinterpret_cast<uint32_t*>(layer.pixels + static_cast<ptrdiff_t>(y) * layer.pitch);
      for (int x = x0; x < x1; ++x) {
        const uint32_t p = row[x], a = p >> 24;
        // Opaque texels and empty ones would come out the same.
        if (a == 255 || p == 0) continue;
        // Divides by 255 without a division: 255 * 255 = 65025 gives 255, where a bare shift by 8
        // would give 254; 200 * 128 gives 100.
        auto times = [a](uint32_t c) { const uint32_t m = c * a; return (m + 1 + (m >> 8)) >> 8; };
        row[x] = a << 24 | times((p >> 16) & 0xff) << 16 | times((p >> 8) & 0xff) << 8 | times(p & 0xff);
      }
    }
  }
  return LayOver(layer, box);
}

void DisplayImpl::BeginFrame() {
  counts_ = {};
  pictures_.EndFrame(width(), height());
}

// Multiplies the wanted part of the screen, or of `layer` when given, by the light map on the CPU.
// A false return comes before any pixel is multiplied, so MultiplyScreenByLight can still use the
// texture without darkening twice.
bool DisplayImpl::MultiplyPixelsByLight(const SDL_Rect& wanted, const soft::Frame32* layer) {
  SDL_RenderFlush(renderer_);  // what SDL still holds is drawn (into a surface it may fetch anew)
  queued_ = false;
  SDL_Surface* screen = surface_ ? surface_ : SDL_GetWindowSurface(window_);
  const int lw = targetW_ / kLightMapDivisor, lh = targetH_ / kLightMapDivisor;
  // One map texel must cover exactly 2 x 2 pixels. 1136 x 640 has a map of 568 x 320 and passes; a
  // width of 1137 also gives 568, which doubles to 1136, and is refused.
  if (!screen || screen->format->BytesPerPixel != 4 || screen->w != targetW_ || screen->h != targetH_ ||
      lw * kLightMapDivisor != targetW_ || lh * kLightMapDivisor != targetH_ || kLightMapDivisor != 2 ||
      (layer && (layer->w != targetW_ || layer->h != targetH_)))
    return false;
  const SDL_Rect whole{0, 0, targetW_, targetH_};
  SDL_Rect area;
  // Nothing of the area is on the screen: that is done, not failed.
  if (!SDL_IntersectRect(&wanted, &whole, &area)) return true;
  // Last frame's glows may still be in the map, so it has to be brought up to this frame before it
  // is read.
  SettleLightMap();
  if (!cpuLight_) {
    // The map, read back in the screen's own layout, so each byte multiplies its own channel (its
    // alpha, 255, leaves the screen's as it is).
    lightPixels_.resize(static_cast<size_t>(lw) * lh);
    // The read overwrites `lightPixels_`, so the next BeginLightMap may not take it for a held
    // map.
    lightHeld_ = false;
    // SDL reads from the current target, so the map is made the target for the read, and the
    // screen is put back before the result is tested.
    SetTarget(Target::LightMap);
    const bool read = SDL_RenderReadPixels(renderer_, nullptr, screen->format->format, lightPixels_.data(), lw * 4) == 0;
    SetTarget(Target::Screen);
    if (!read) return false;
  }
  if (layer) {
    MultiplyMap({layer->pixels, layer->pitch, area.x, area.y, area.w, area.h});
    return true;
  }
  if (SDL_MUSTLOCK(screen) && SDL_LockSurface(screen) != 0) return false;
  MultiplyMap({static_cast<uint8_t*>(screen->pixels), screen->pitch, area.x, area.y, area.w, area.h});
  if (SDL_MUSTLOCK(screen)) SDL_UnlockSurface(screen);
  return true;
}

void DisplayImpl::MultiplyMap(const LightedPixels& out) {
  const int lw = targetW_ / kLightMapDivisor, lh = targetH_ / kLightMapDivisor;
  const auto* light = reinterpret_cast<const uint8_t*>(lightPixels_.data());
  // A map made here is known to be plain ambient outside `glowBoxes_`, so both are passed along; a
  // map read back from SDL comes without that knowledge.
  if (cpuLight_)
    MultiplyByAmbientAndGlows(out, light, lw, lh, reinterpret_cast<const uint8_t*>(&ambientTexel_), glowBoxes_, column_,
                              rowLight_);
  else
    MultiplyByHalfSizeLight(out, light, lw, lh, column_, rowLight_);
}

bool DisplayImpl::MultiplyLayerByLight(const soft::Frame32& layer, const SDL_Rect& area) {
  return MultiplyPixelsByLight(area, &layer);
}

// Starts the frame's light map. True means it lives in `lightPixels_` and takes its glows through
// AddGlow; false means the light texture is now the target, cleared to the ambient, for SDL to
// draw the lamps into.
bool DisplayImpl::BeginLightMap(Color ambient, bool cpu) {
  const int lw = targetW_ / kLightMapDivisor, lh = targetH_ / kLightMapDivisor;
  soft::Frame32 screen;
  // ScreenPixels below refuses any other target.
  SetTarget(Target::Screen);
  cpuLight_ = cpu && lw * kLightMapDivisor == targetW_ && lh * kLightMapDivisor == targetH_ && ScreenPixels(screen) &&
              screen.w == targetW_ && screen.h == targetH_;
  // The light texture now lags behind the map in memory; SyncLightTarget uploads it if something
  // needs the texture.
  lightStale_ = cpuLight_;
  if (cpuLight_) {
    // B, G, R, A in memory, as the screen (ScreenPixels takes no other layout).
    const uint32_t fill = 0xff000000u | static_cast<uint32_t>(Byte(ambient.r)) << 16 |
                          static_cast<uint32_t>(Byte(ambient.g)) << 8 | Byte(ambient.b);
    const size_t texels = static_cast<size_t>(lw) * lh;
    // Last frame's map can stay if its size and ambient are the same; what remains to compare is
    // the glows, which AddGlow does one by one.
    if (lightHeld_ && lightPixels_.size() == texels && ambientTexel_ == fill) {
      // Only last frame's glows changed the map: they are cleared (their boxes clear it all)
      // only once this frame's lamps differ from them.
      glowsDeferred_ = true;
      glowsMatched_ = 0;
    } else {
      lightPixels_.resize(texels);
      FillTexels(lightPixels_.data(), lw, {0, 0, lw, lh}, fill);
      glowBoxes_.clear();
      heldGlows_.clear();
      glowsDeferred_ = false;
    }
    lightHeld_ = true;
    ambientTexel_ = fill;
    return true;
  }
  SetTarget(Target::LightMap);
  SetClip(nullptr);
  Clear(ambient);
  return false;
}

// While glows are deferred, each is compared with last frame's in the same position. If the last
// frame had A, B, C and this one asks for A, B, D, then A and B match without touching a texel; D
// clears the map, has A and B drawn again and is then added. Unchanged lamps thus cost no drawing
// at all.
void DisplayImpl::AddGlow(float cx, float cy, float outer, float inner, SDL_Color color) {
  if (!cpuLight_) return;
  const Glow glow{cx, cy, outer, inner, {color.b, color.g, color.r}};
  if (glowsDeferred_) {
    if (glowsMatched_ < heldGlows_.size() && heldGlows_[glowsMatched_] == glow) {
      ++glowsMatched_;
      return;
    }
    DrawHeldGlowsFrom(glowsMatched_);
  }
  // Kept even if it touches no texel, because the next frame compares by position in the list.
  heldGlows_.push_back(glow);
  // The qualifier picks the free function; the bare name would be this method.
  const TexelBox box = eng::AddGlow(reinterpret_cast<uint8_t*>(lightPixels_.data()), targetW_ / kLightMapDivisor,
                                    targetH_ / kLightMapDivisor, cx, cy, outer, inner, glow.bgr);
  if (!box.empty()) glowBoxes_.push_back(box);
}

void DisplayImpl::DrawHeldGlowsFrom(size_t kept) {
  // The map cleared to its ambient, and the first `kept` held glows, which this frame asked for
  // too, drawn again (glows add, so one cannot be taken out alone).
  const int lw = targetW_ / kLightMapDivisor, lh = targetH_ / kLightMapDivisor;
  glowsDeferred_ = false;
  // Uses the old boxes, so it must come before they are emptied and collected anew below.
  for (const TexelBox& b : glowBoxes_) FillTexels(lightPixels_.data(), lw, b, ambientTexel_);
  glowBoxes_.clear();
  heldGlows_.resize(kept);
  for (const Glow& g : heldGlows_) {
    const TexelBox box =
        eng::AddGlow(reinterpret_cast<uint8_t*>(lightPixels_.data()), lw, lh, g.cx, g.cy, g.outer, g.inner, g.bgr);
    if (!box.empty()) glowBoxes_.push_back(box);
  }
}

void DisplayImpl::SettleLightMap() {
  // This frame asked for fewer glows than are held: with A, B, C in the map and A, B matched, it
  // is redrawn with those two. If all matched, the map is already right.
  if (glowsDeferred_ && glowsMatched_ != heldGlows_.size()) DrawHeldGlowsFrom(glowsMatched_);
  glowsDeferred_ = false;
}

void DisplayImpl::SyncLightTarget() {
  SettleLightMap();
  // Also leaves alone a light map that SDL drew itself, which has no newer copy in memory.
  if (!lightStale_) return;
  lightStale_ = false;
  SDL_UpdateTexture(light_, nullptr, lightPixels_.data(), targetW_ / kLightMapDivisor * 4);
}

void DisplayImpl::MultiplyScreenByLight(const SDL_Rect& area) {
  // In software the CPU multiply is tried first; the texture copy below serves accelerated
  // renderers and the cases it refuses.
  if (software_ && MultiplyPixelsByLight(area)) return;
  SyncLightTarget();
  SetTarget(Target::Screen);
  // Null rectangles stretch the whole map over the whole screen, so an odd width or height leaves
  // no uncovered edge.
  if (area.x <= 0 && area.y <= 0 && area.x + area.w >= targetW_ && area.y + area.h >= targetH_) {
    SDL_RenderCopy(renderer_, light_, nullptr, nullptr);
    queued_ = true;
    return;
  }
  // The division rounds down, so areas on multiples of the divisor line up exactly: (100, 40)
  // sized 200 x 80 reads (50, 20) sized 100 x 40.
  const SDL_Rect from{area.x / kLightMapDivisor, area.y / kLightMapDivisor, area.w / kLightMapDivisor,
                      area.h / kLightMapDivisor};
  SDL_RenderCopy(renderer_, light_, &from, &area);
  queued_ = true;
}

void DisplayImpl::MultiplyLitByLight() {
  SyncLightTarget();
  SetTarget(Target::Lit);
  SDL_RenderCopy(renderer_, light_, nullptr, nullptr);
  queued_ = true;
}

void DisplayImpl::CompositeLit() {
  SetTarget(Target::Screen);
  // Uses the blend mode PrepareTargets gave `lit_`.
  SDL_RenderCopy(renderer_, lit_, nullptr, nullptr);
  queued_ = true;
}

void DisplayImpl::Present() {
  SDL_RenderPresent(renderer_);
  if (++framesSincePurge_ >= kPurgeEvery) {
    framesSincePurge_ = 0;
    Purge();
  }
}

bool DisplayImpl::SavePng(const std::string& file) const {
  if (surface_) {
    // Draws still waiting in SDL's queue would be missing from the surface.
    SDL_RenderFlush(renderer_);
    return IMG_SavePNG(surface_, file.c_str()) == 0;
  }
  const int w = width(), h = height();
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return false;
  SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch);
  const bool ok = IMG_SavePNG(s, file.c_str()) == 0;
  SDL_FreeSurface(s);
  return ok;
}

bool DisplayImpl::ReadRgba(int& w, int& h, std::vector<uint8_t>& rgba) const {
  w = width();
  h = height();
  rgba.assign(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0);
  SDL_RenderFlush(renderer_);
  // This format lies as R, G, B, A bytes in memory on a little-endian machine. The size is set
  // even when the read fails, with the pixels left at zero.
  return SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, rgba.data(), w * 4) == 0;
}

Color DisplayImpl::ReadPixel(int x, int y) const {
  const int w = width(), h = height();
  if (x < 0 || y < 0 || x >= w || y >= h) return Color::Clear();
  const int row = h - 1 - y;  // bottom-left origin to SDL's top-left
  Uint32 pixel = 0;
  if (surface_) {
    SDL_RenderFlush(renderer_);
    // The pitch is in bytes, hence the division by 4. Headless makes its surface ARGB8888, the
    // format the other branch asks for, so one unpacking serves both.
    pixel = static_cast<const Uint32*>(surface_->pixels)[static_cast<size_t>(row) * (surface_->pitch / 4) + x];
  } else {
    SDL_Rect r{x, row, 1, 1};
    SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
  }
  return {((pixel >> 16) & 0xff) / 255.0f, ((pixel >> 8) & 0xff) / 255.0f, (pixel & 0xff) / 255.0f,
          ((pixel >> 24) & 0xff) / 255.0f};
}

void DisplayImpl::SetCursor(const Picture* picture, float hotX, float hotY) {
  // Set before the headless return, so cursorName() answers without a window too.
  cursorName = picture ? picture->name : std::string();
  if (headless()) return;
  SDL_Cursor* next = nullptr;
  if (picture && picture->texture) {
    const Texture& t = *picture->texture;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, picture->w, picture->h, 32, SDL_PIXELFORMAT_RGBA32);
    if (s) {
      // The picture is a rectangle inside a larger texture, so it is copied row by row: the two
      // have different row lengths.
      for (int y = 0; y < picture->h; ++y)
        std::copy_n(t.pixels().data() + (static_cast<size_t>(picture->y + y) * t.width() + picture->x) * 4,
                    static_cast<size_t>(picture->w) * 4, static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch);
      next = SDL_CreateColorCursor(s, static_cast<int>(hotX), static_cast<int>(hotY));
      SDL_FreeSurface(s);
    }
  }
  // The new cursor is shown before the old one is freed. If none could be made, the system's
  // default takes over.
  SDL_SetCursor(next ? next : SDL_GetDefaultCursor());
  if (cursor_) SDL_FreeCursor(cursor_);
  cursor_ = next;
}

// ---------------------------------------------------------------------------------------------

Display::Display(std::unique_ptr<DisplayImpl> impl) : impl_(std::move(impl)) {}
// Defined here, where DisplayImpl is a complete type, as unique_ptr needs to delete it.
Display::~Display() = default;

std::unique_ptr<Display> Display::Headless(int width, int height) {
  SetHints();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32,
                                                        SDL_PIXELFORMAT_ARGB8888);
  if (!surface) {
    log::Error("cannot make a {} x {} picture: {}", width, height, SDL_GetError());
    return nullptr;
  }
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
  if (!r) {
    log::Error("cannot make the software renderer: {}", SDL_GetError());
    // The software renderer does not own its surface; until a DisplayImpl takes both, it has to be
    // freed here.
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return std::unique_ptr<Display>(new Display(std::make_unique<DisplayImpl>(nullptr, surface, r)));
}

// Tries an accelerated renderer if the player named a driver or the machine shows a device, and
// falls back to software if that fails or turns out to draw on the CPU. The window stays the
// caller's and must outlive the display.
std::unique_ptr<Display> Display::ForWindow(SDL_Window* window) {
  SetHints();
  if (SoftwareAsked()) SoftwareWindowHints();
  SDL_Renderer* r = nullptr;
  if (SDL_GetHint(SDL_HINT_RENDER_DRIVER) || MachineHasGraphicsDevice())
    r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  else
    log::Info("no graphics device: drawing with SDL's software renderer");
  // A renderer the player named (SDL_RENDER_DRIVER) is kept whatever it draws with.
  if (r && !SDL_GetHint(SDL_HINT_RENDER_DRIVER) && GlRasterisesOnCpu(r)) {
    // A window can have one renderer at a time, so this one must go before the software renderer
    // is made.
    SDL_DestroyRenderer(r);
    r = nullptr;
  }
  if (!r) {
    SoftwareWindowHints();
    r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!r) {
    log::Error("cannot make a renderer for the window: {}", SDL_GetError());
    return nullptr;
  }
  return std::unique_ptr<Display>(new Display(std::make_unique<DisplayImpl>(window, nullptr, r)));
}

int Display::width() const { return impl_->width(); }
int Display::height() const { return impl_->height(); }
bool Display::headless() const { return impl_->headless(); }
void Display::Present() { impl_->Present(); }
bool Display::SavePng(const std::filesystem::path& file) const { return impl_->SavePng(file.string()); }
Color Display::ReadPixel(int x, int y) const { return impl_->ReadPixel(x, y); }
bool Display::ReadRgba(int& width, int& height, std::vector<uint8_t>& rgba) const {
  return impl_->ReadRgba(width, height, rgba);
}
void Display::SetCursor(const Picture* picture, Vec2 hotSpot) { impl_->SetCursor(picture, hotSpot.x, hotSpot.y); }
const std::string& Display::cursorName() const { return impl_->cursorName; }

}  // namespace eng
