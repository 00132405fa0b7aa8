// Pictures copied straight into a software-drawn frame, without SDL's blitters: an upright picture
// (mirrored or turned by quarters) is resampled once to the pixel size it is drawn at, kept while
// it is drawn at that size, and copied 1:1 each frame, already clipped to the target (SDL's
// scaled copy costs 1 to 1.5 ns a pixel and stretches through a temporary surface of the whole
// picture whenever it crosses the target's edge; a 1:1 blend costs a fraction of that).
//
// Pixels are 32 bits with the alpha (or an unused byte) on top: bytes B, G, R, A in memory, the
// layout of SDL's ARGB8888 and RGB888 surfaces. Cached pictures are premultiplied.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace eng::soft {

/// Whole pixels from the top left; [x, x + w) x [y, y + h).
struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
};

/// A frame's pixels (see the top of the file for their layout).
struct Frame32 {
  uint8_t* pixels = nullptr;
  int pitch = 0;  ///< Bytes a row.
  int w = 0, h = 0;
};

enum class CopyBlend { None, Alpha, Add };  ///< As SDL's none, blend and add.

/// Where a picture's texels land on screen: the texel (fractional, texels from the texture's top
/// left) at the destination's top-left corner, and its steps per pixel right and down. Texels
/// are read within [lu, hu) x [lv, hv), the picture's own box.
struct TexelMap {
  float u0 = 0, v0 = 0, dudx = 0, dvdx = 0, dudy = 0, dvdy = 0;
  int lu = 0, lv = 0, hu = 0, hv = 0;
};

/// The upright screen rectangle and texel map of a quad whose whole-pixel corners `p` (x, y
/// pairs, any order round the rectangle) carry the texels `t` (texels of the same corners): false
/// unless the corners make an upright rectangle of at least a pixel and the texels a
/// parallelogram running along the screen's axes (upright, mirrored or turned by quarters).
bool UprightMap(const std::array<std::array<float, 2>, 4>& p, const std::array<std::array<float, 2>, 4>& t, PixelRect& dest,
                TexelMap& map);

/// Whether PictureCache::DrawTurned can draw the quad of whole-pixel corners `p` with texels `t`:
/// convex, in order round it, at least a pixel across, over a box of at least a texel.
bool TurnedFits(const std::array<std::array<float, 2>, 4>& p, const std::array<std::array<float, 2>, 4>& t);

/// `w` x `h` pixels of `rgba` (straight alpha, R, G, B, A bytes, rows of `texW` texels) read
/// through `map` at each pixel's centre, premultiplied, into `out` (B, G, R, A). Returns whether
/// every pixel is opaque.
bool Resample(const uint8_t* rgba, int texW, const TexelMap& map, int w, int h, uint32_t* out);

/// Copies `src` (`w` x `h`, premultiplied) with its top left at (x, y) into `dst`, within `clip`
/// (and the frame), by `blend`, its colour times `tint` (R, G, B, A bytes; 255s leave it as it
/// is). Returns the pixels written.
int64_t Blit(const Frame32& dst, const PixelRect& clip, int x, int y, const uint32_t* src, int w, int h, CopyBlend blend,
             const std::array<uint8_t, 4>& tint);

/// Rows of premultiplied pixels onto frame rows by one blend and tint, set up once (the tint's
/// factors and the loop that serves them): a turned part's rows are a few pixels each, so what a
/// row's call sets up counts beside its pixels.
class RowBlend {
 public:
  RowBlend(CopyBlend blend, const std::array<uint8_t, 4>& tint);
  /// `n` pixels of `src` onto `dst`.
  void operator()(uint32_t* dst, const uint32_t* src, int n) const {
    if (n > 0) row_(dst, src, n, *this);
  }

 private:
  using Row = void (*)(uint32_t*, const uint32_t*, int, const RowBlend&);
  template <CopyBlend kBlend, bool kTinted>
  struct Kernel;
  Row row_ = nullptr;
  CopyBlend blend_;
  std::array<uint8_t, 4> tint_;
  alignas(16) int16_t factors_[8] = {};  ///< The tint's premultiplied factors, B, G, R, A twice.
};

/// One row of `n` premultiplied pixels onto a frame row, as Blit: the inner loop (SSE2 on x86).
void BlendRow(uint32_t* dst, const uint32_t* src, int n, CopyBlend blend, const std::array<uint8_t, 4>& tint);

/// A row of `n` texels of a turned picture (`from`, `tw` x `th`, premultiplied) into `to`: pixel i
/// reads the texel at (u0 + i dudx, v0 + i dvdx), clamped to the picture and truncated (SSE2 on
/// x86, four at a time, the same texels as the plain loop).
void FetchTurnedRow(const uint32_t* from, int tw, int th, float u0, float v0, float dudx, float dvdx, int n,
                    uint32_t* to);

/// Fills the pixels whose centres lie in the convex quad of whole-pixel corners `p` (in order round
/// it) with the straight-alpha colour `color` (R, G, B, A bytes), within `clip` and the frame, by
/// `blend` (alpha and add premultiply it, truncated, as SDL's blended fills do); the same pixels
/// DrawTurned covers, and for an upright rectangle those of SDL's filled rectangle. `row` is
/// scratch. Returns the pixels written, or -1 (nothing drawn) when the corners make no such quad.
int64_t FillQuad(const Frame32& dst, const PixelRect& clip, const std::array<std::array<float, 2>, 4>& p, CopyBlend blend,
                 const std::array<uint8_t, 4>& color, std::vector<uint32_t>& row);

/// Pictures at the size they are drawn at, by texture, texel map and size. A picture is
/// resampled into the frame directly the first time it is asked for and kept from its second
/// frame on (sizes that change every frame, a zoom or a tween, never fill the cache); what has
/// not been drawn for a while is dropped, and so is all of it when a frame's size changes.
class PictureCache {
 public:
  static constexpr int kKeepFrames = 30;                   ///< Frames a picture is kept undrawn.
  static constexpr size_t kMaxBytes = size_t{48} << 20;     ///< Above this, no more are kept.

  struct Counts {
    int64_t pixels = 0;  ///< Written into the frame.
    int copies = 0;      ///< Pictures copied.
    int resampled = 0;   ///< Of those, resampled (or a turned one filled by its spans) this frame: new, or not kept.
  };

  /// Draws a picture of the texture `textureId` (at `version`, pixels `rgba` of `texW` texels a
  /// row) into `dst` at `dest` through `map`.
  void Draw(const Frame32& dst, const PixelRect& clip, uint64_t textureId, unsigned version, const uint8_t* rgba,
            int texW, const PixelRect& dest, const TexelMap& map, CopyBlend blend, const std::array<uint8_t, 4>& tint,
            Counts& counts);
  /// Draws a picture turned by any angle: the pixels whose centres lie in the convex quad of
  /// corners `p` (pixels, in order round it), its texels read through the affine map that carries
  /// corners 0, 1 and 3 to the texels `t` of the same corners, within the box of `t`. False
  /// (nothing drawn) when the corners are not a parallelogram within 2 pixels (whole-pixel
  /// corners of one), the texels not one, or the quad is thinner than a pixel.
  bool DrawTurned(const Frame32& dst, const PixelRect& clip, uint64_t textureId, unsigned version, const uint8_t* rgba,
                  int texW, const std::array<std::array<float, 2>, 4>& p, const std::array<std::array<float, 2>, 4>& t,
                  CopyBlend blend, const std::array<uint8_t, 4>& tint, Counts& counts);
  /// Once a frame: counts the frame and drops what is old.
  void EndFrame(int frameW, int frameH);
  size_t bytes() const { return bytes_; }
  size_t size() const { return entries_.size() + turned_.size(); }

 private:
  struct Key {
    uint64_t texture;
    unsigned version;
    int w, h;                       ///< -1, -1: a picture's texels as they are, premultiplied.
    std::array<int32_t, 6> texels;  ///< u0, v0 and the four steps, in 1/4096 texel (or its texel box).
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const;
  };
  struct Entry {
    std::vector<uint32_t> pixels;  ///< Empty until its second frame.
    bool opaque = false;
    uint64_t lastFrame = 0;
  };
  std::unordered_map<Key, Entry, KeyHash> entries_;
  /// A turned picture on whole-pixel corners, by its tint, its corners from corner 0 and its
  /// texels (in 1/4096 texel): what the span filler wrote, row by row, tinted, so the same pose
  /// drawn again, here or elsewhere (a crowd of one rig's walkers in step), is copied instead of
  /// filled.
  struct TurnedKey {
    uint64_t texture;
    unsigned version;
    uint32_t tint;  ///< R, G, B, A from the low byte.
    std::array<int32_t, 6> corners;
    std::array<int32_t, 8> texels;
    bool operator==(const TurnedKey&) const = default;
  };
  struct TurnedKeyHash {
    size_t operator()(const TurnedKey& k) const;
  };
  struct TurnedEntry {
    bool built = false;
    bool opaque = false;
    bool gaps = false;             ///< A row holds nothing between two spans.
    int top = 0;                   ///< The first row, from corner 0's.
    std::vector<int32_t> spans;    ///< Each row's first pixel (from corner 0's) and count.
    std::vector<uint32_t> pixels;  ///< The rows' pixels one after the other, premultiplied, tinted.
    uint64_t lastFrame = 0;
    size_t Bytes() const { return pixels.size() * 4 + spans.size() * 4; }
  };
  std::unordered_map<TurnedKey, TurnedEntry, TurnedKeyHash> turned_;
  /// A picture's texel box premultiplied and tinted (R, G, B, A), kept as long as it is drawn.
  const Entry& Texels(uint64_t textureId, unsigned version, const uint8_t* rgba, int texW, int lu, int lv, int hu, int hv,
                      const std::array<uint8_t, 4>& tint);
  std::vector<uint32_t> scratch_;
  size_t bytes_ = 0;
  uint64_t frame_ = 1;
  int frameW_ = 0, frameH_ = 0;
};

}  // namespace eng::soft
