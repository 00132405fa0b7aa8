// Upright pictures resampled to their drawn size and copied 1:1 into a software-drawn frame. Built
// with vectorising optimisation (CMakeLists); the blend runs four pixels at a time in SSE2.
#include "engine/render/soft_blit.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <tuple>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace eng::soft {

namespace {

constexpr float kTexelTolerance = 1.0f / 64;
constexpr std::array<uint8_t, 4> kWhite{255, 255, 255, 255};  ///< A tint that leaves pixels as they are.  ///< Texels: a picture's edge divided and multiplied back.

bool Near(float a, float b, float scale) { return std::abs(a - b) <= kTexelTolerance * std::max(1.0f, scale); }

/// x / 255 truncated, exact for x up to 255 x 255.
inline uint32_t Div255(uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }

/// Premultiplied tint factors in B, G, R, A order: the colour's bytes times its alpha.
std::array<uint32_t, 4> TintFactors(const std::array<uint8_t, 4>& tint) {
  const uint32_t a = tint[3];
  return {Div255(tint[2] * a + 127), Div255(tint[1] * a + 127), Div255(tint[0] * a + 127), a};
}

/// A texel coordinate of a kept picture's key, in 1/4096 texel, to the nearest (without
/// std::lround's call: a turned picture's key takes eight).
int32_t KeyTexel(float v) {
  const float s = v * 4096;
  return static_cast<int32_t>(s < 0 ? s - 0.5f : s + 0.5f);
}

/// One step of the kept pictures' key hashes.
void MixHash(uint64_t& h, uint64_t v) { h = (h ^ v) * 0x100000001b3ull + (h >> 29); }

bool Untinted(const std::array<uint8_t, 4>& t) { return t[0] == 255 && t[1] == 255 && t[2] == 255 && t[3] == 255; }

/// An alpha copy of an opaque picture is a plain copy, but only under an opaque tint: a disabled
/// button's half-alpha tint still shows what lies behind it.
CopyBlend Covering(CopyBlend blend, bool opaque, const std::array<uint8_t, 4>& tint) {
  return blend == CopyBlend::Alpha && opaque && tint[3] == 255 ? CopyBlend::None : blend;
}

[[maybe_unused]] void BlendRowScalar(uint32_t* dst, const uint32_t* src, int n, CopyBlend blend,
                                     const std::array<uint8_t, 4>& tint) {
  const std::array<uint32_t, 4> f = TintFactors(tint);
  const bool tinted = !Untinted(tint);
  for (int i = 0; i < n; ++i) {
    uint32_t s[4], d[4];
    for (int k = 0; k < 4; ++k) {
      s[k] = (src[i] >> (8 * k)) & 0xff;
      d[k] = (dst[i] >> (8 * k)) & 0xff;
      if (tinted) s[k] = Div255(s[k] * f[k]);
    }
    uint32_t o[4];
    for (int k = 0; k < 4; ++k) {
      switch (blend) {
        case CopyBlend::None: o[k] = s[k]; break;
        case CopyBlend::Alpha: o[k] = s[k] + Div255(d[k] * (255 - s[3])); break;
        case CopyBlend::Add: o[k] = k == 3 ? d[k] : std::min<uint32_t>(255, s[k] + d[k]); break;
      }
    }
    dst[i] = o[0] | o[1] << 8 | o[2] << 16 | o[3] << 24;
  }
}

#if defined(__SSE2__)
inline __m128i Div255x8(__m128i x) {
  const __m128i one = _mm_set1_epi16(1);
  return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
}

/// Each pixel's alpha in all four of its 16-bit lanes (two pixels a register).
inline __m128i AlphaLanes(__m128i x) { return _mm_shufflehi_epi16(_mm_shufflelo_epi16(x, 0xff), 0xff); }

template <CopyBlend kBlend, bool kTinted>
void BlendRowSse(uint32_t* dst, const uint32_t* src, int n, __m128i factors) {
  const __m128i zero = _mm_setzero_si128(), c255 = _mm_set1_epi16(255);
  const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xff000000u));
  auto four = [&](__m128i s, __m128i d) -> __m128i {
    const __m128i sa = _mm_and_si128(s, alpha);
    // All four nothing (a whole zero, not only a zero alpha: a lit run's own layer holds what was
    // added to it with no alpha of its own, which must still add).
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(s, zero)) == 0xffff) {
      if constexpr (kBlend != CopyBlend::None) return d;
    }
    if constexpr (!kTinted) {
      if constexpr (kBlend == CopyBlend::Alpha)
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(sa, alpha)) == 0xffff) return s;  // all four opaque
      if constexpr (kBlend == CopyBlend::None) return s;
    }
    __m128i lo = _mm_unpacklo_epi8(s, zero), hi = _mm_unpackhi_epi8(s, zero);
    if constexpr (kTinted) {
      lo = Div255x8(_mm_mullo_epi16(lo, factors));
      hi = Div255x8(_mm_mullo_epi16(hi, factors));
    }
    if constexpr (kBlend == CopyBlend::None) return _mm_packus_epi16(lo, hi);
    if constexpr (kBlend == CopyBlend::Add) {
      const __m128i add = _mm_andnot_si128(alpha, _mm_packus_epi16(lo, hi));
      return _mm_adds_epu8(d, add);
    }
    const __m128i dlo = _mm_unpacklo_epi8(d, zero), dhi = _mm_unpackhi_epi8(d, zero);
    const __m128i rlo = _mm_add_epi16(lo, Div255x8(_mm_mullo_epi16(dlo, _mm_sub_epi16(c255, AlphaLanes(lo)))));
    const __m128i rhi = _mm_add_epi16(hi, Div255x8(_mm_mullo_epi16(dhi, _mm_sub_epi16(c255, AlphaLanes(hi)))));
    return _mm_packus_epi16(rlo, rhi);
  };
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), four(s, d));
  }
  // The last one to three in a register's low lanes, the others zero (no library call: a span of
  // a turned part is a few pixels, and its tail a large share of it).
  auto load = [](const uint32_t* from, int count) -> __m128i {
    const __m128i first = count >= 2 ? _mm_loadl_epi64(reinterpret_cast<const __m128i*>(from))
                                     : _mm_cvtsi32_si128(static_cast<int>(from[0]));
    return count == 3 ? _mm_unpacklo_epi64(first, _mm_cvtsi32_si128(static_cast<int>(from[2]))) : first;
  };
  if (const int rest = n - i; rest > 0) {
    const __m128i r = four(load(src + i, rest), load(dst + i, rest));
    if (rest >= 2) {
      _mm_storel_epi64(reinterpret_cast<__m128i*>(dst + i), r);
      if (rest == 3) dst[i + 2] = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_srli_si128(r, 8)));
    } else {
      dst[i] = static_cast<uint32_t>(_mm_cvtsi128_si32(r));
    }
  }
}

#endif

}  // namespace

#if defined(__SSE2__)
/// BlendRowSse as a type, so that RowBlend can name one instance as a plain function.
template <CopyBlend kBlend, bool kTinted>
struct RowBlend::Kernel {
  static void Run(uint32_t* dst, const uint32_t* src, int n, const RowBlend& b) {
    BlendRowSse<kBlend, kTinted>(dst, src, n, _mm_load_si128(reinterpret_cast<const __m128i*>(b.factors_)));
  }
};
#endif

bool UprightMap(const std::array<std::array<float, 2>, 4>& p, const std::array<std::array<float, 2>, 4>& t, PixelRect& dest,
                TexelMap& map) {
  const float x0 = std::min({p[0][0], p[1][0], p[2][0], p[3][0]}), x1 = std::max({p[0][0], p[1][0], p[2][0], p[3][0]});
  const float y0 = std::min({p[0][1], p[1][1], p[2][1], p[3][1]}), y1 = std::max({p[0][1], p[1][1], p[2][1], p[3][1]});
  if (!(x1 > x0 && y1 > y0)) return false;
  int corner[4] = {-1, -1, -1, -1};  // top left, top right, bottom left, bottom right
  for (int i = 0; i < 4; ++i) {
    const bool left = p[i][0] == x0, right = p[i][0] == x1, top = p[i][1] == y0, bottom = p[i][1] == y1;
    if (!(left || right) || !(top || bottom)) return false;
    int& c = corner[(bottom ? 2 : 0) + (right ? 1 : 0)];
    if (c >= 0) return false;
    c = i;
  }
  const auto& tl = t[corner[0]];
  const auto& tr = t[corner[1]];
  const auto& bl = t[corner[2]];
  const auto& br = t[corner[3]];
  const float span = std::max({std::abs(tr[0] - tl[0]), std::abs(tr[1] - tl[1]), std::abs(bl[0] - tl[0]), std::abs(bl[1] - tl[1])});
  // A parallelogram of texels, along the axes (turned by quarters at most).
  if (!Near(tl[0] + br[0], tr[0] + bl[0], span) || !Near(tl[1] + br[1], tr[1] + bl[1], span)) return false;
  const bool upright = Near(tr[1], tl[1], span) && Near(bl[0], tl[0], span);
  const bool across = Near(tr[0], tl[0], span) && Near(bl[1], tl[1], span);
  if (!upright && !across) return false;
  const float lu = std::min({tl[0], tr[0], bl[0], br[0]}), hu = std::max({tl[0], tr[0], bl[0], br[0]});
  const float lv = std::min({tl[1], tr[1], bl[1], br[1]}), hv = std::max({tl[1], tr[1], bl[1], br[1]});
  // Ends on whole texels (a picture's box): others are left to the span filler, which reads
  // texels as SDL's triangles do.
  for (float e : {lu, hu, lv, hv})
    if (std::abs(e - std::round(e)) > kTexelTolerance) return false;
  map.lu = static_cast<int>(std::floor(lu + kTexelTolerance));
  map.hu = static_cast<int>(std::ceil(hu - kTexelTolerance));
  map.lv = static_cast<int>(std::floor(lv + kTexelTolerance));
  map.hv = static_cast<int>(std::ceil(hv - kTexelTolerance));
  if (map.hu <= map.lu || map.hv <= map.lv) return false;
  dest = {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0), static_cast<int>(y1 - y0)};
  const float w = x1 - x0, h = y1 - y0;
  map.u0 = tl[0];
  map.v0 = tl[1];
  map.dudx = upright ? (tr[0] - tl[0]) / w : 0;
  map.dvdx = upright ? 0 : (tr[1] - tl[1]) / w;
  map.dudy = upright ? 0 : (bl[0] - tl[0]) / h;
  map.dvdy = upright ? (bl[1] - tl[1]) / h : 0;
  return true;
}

bool Resample(const uint8_t* rgba, int texW, const TexelMap& m, int w, int h, uint32_t* out) {
  // Upright maps read one texel row per pixel row and a column per pixel column (turned ones the
  // other way round): the columns once, as offsets.
  static thread_local std::vector<int> across;
  across.resize(static_cast<size_t>(w));
  const bool upright = m.dvdx == 0 && m.dudy == 0;
  for (int i = 0; i < w; ++i) {
    const float f = static_cast<float>(i) + 0.5f;
    if (upright) {
      across[static_cast<size_t>(i)] = std::clamp(static_cast<int>(std::floor(m.u0 + m.dudx * f)), m.lu, m.hu - 1) * 4;
    } else {
      across[static_cast<size_t>(i)] = std::clamp(static_cast<int>(std::floor(m.v0 + m.dvdx * f)), m.lv, m.hv - 1) * texW * 4;
    }
  }
  uint32_t opaque = 0xff;
  for (int j = 0; j < h; ++j) {
    const float f = static_cast<float>(j) + 0.5f;
    const size_t down = upright
                            ? static_cast<size_t>(std::clamp(static_cast<int>(std::floor(m.v0 + m.dvdy * f)), m.lv, m.hv - 1)) * texW * 4
                            : static_cast<size_t>(std::clamp(static_cast<int>(std::floor(m.u0 + m.dudy * f)), m.lu, m.hu - 1)) * 4;
    const uint8_t* row = rgba + down;
    uint32_t* o = out + static_cast<size_t>(j) * w;
    for (int i = 0; i < w; ++i) {
      const uint8_t* s = row + across[static_cast<size_t>(i)];
      const uint32_t a = s[3];
      opaque &= a;
      o[i] = Div255(s[2] * a) | Div255(s[1] * a) << 8 | Div255(s[0] * a) << 16 | a << 24;
    }
  }
  return opaque == 0xff;
}

RowBlend::RowBlend(CopyBlend blend, const std::array<uint8_t, 4>& tint) : blend_(blend), tint_(tint) {
  const bool tinted = !Untinted(tint);
  if (blend == CopyBlend::None && !tinted) {
    row_ = [](uint32_t* dst, const uint32_t* src, int n, const RowBlend&) { std::memcpy(dst, src, static_cast<size_t>(n) * 4); };
    return;
  }
#if defined(__SSE2__)
  const std::array<uint32_t, 4> f = TintFactors(tint);
  for (int k = 0; k < 8; ++k) factors_[k] = static_cast<int16_t>(f[static_cast<size_t>(k % 4)]);
  switch (blend) {
    case CopyBlend::None: row_ = &Kernel<CopyBlend::None, true>::Run; return;
    case CopyBlend::Alpha: row_ = tinted ? &Kernel<CopyBlend::Alpha, true>::Run : &Kernel<CopyBlend::Alpha, false>::Run; return;
    case CopyBlend::Add: row_ = tinted ? &Kernel<CopyBlend::Add, true>::Run : &Kernel<CopyBlend::Add, false>::Run; return;
  }
#else
  row_ = [](uint32_t* dst, const uint32_t* src, int n, const RowBlend& b) { BlendRowScalar(dst, src, n, b.blend_, b.tint_); };
#endif
}

void BlendRow(uint32_t* dst, const uint32_t* src, int n, CopyBlend blend, const std::array<uint8_t, 4>& tint) {
  RowBlend(blend, tint)(dst, src, n);
}

int64_t Blit(const Frame32& dst, const PixelRect& clip, int x, int y, const uint32_t* src, int w, int h, CopyBlend blend,
             const std::array<uint8_t, 4>& tint) {
  const int cx0 = std::max({clip.x, 0, x}), cy0 = std::max({clip.y, 0, y});
  const int cx1 = std::min({clip.x + clip.w, dst.w, x + w}), cy1 = std::min({clip.y + clip.h, dst.h, y + h});
  if (cx0 >= cx1 || cy0 >= cy1) return 0;
  const RowBlend rows(blend, tint);
  for (int row = cy0; row < cy1; ++row) {
    auto* d = reinterpret_cast<uint32_t*>(dst.pixels + static_cast<ptrdiff_t>(row) * dst.pitch) + cx0;
    rows(d, src + static_cast<size_t>(row - y) * w + (cx0 - x), cx1 - cx0);
  }
  return static_cast<int64_t>(cx1 - cx0) * (cy1 - cy0);
}

size_t PictureCache::KeyHash::operator()(const Key& k) const {
  uint64_t h = k.texture * 0x9e3779b97f4a7c15ull ^ k.version;
  MixHash(h, static_cast<uint32_t>(k.w) | static_cast<uint64_t>(static_cast<uint32_t>(k.h)) << 32);
  for (int32_t t : k.texels) MixHash(h, static_cast<uint32_t>(t));
  return static_cast<size_t>(h);
}

void PictureCache::Draw(const Frame32& dst, const PixelRect& clip, uint64_t textureId, unsigned version, const uint8_t* rgba,
                        int texW, const PixelRect& dest, const TexelMap& map, CopyBlend blend,
                        const std::array<uint8_t, 4>& tint, Counts& counts) {
  const int cx0 = std::max({clip.x, 0, dest.x}), cy0 = std::max({clip.y, 0, dest.y});
  const int cx1 = std::min({clip.x + clip.w, dst.w, dest.x + dest.w}), cy1 = std::min({clip.y + clip.h, dst.h, dest.y + dest.h});
  if (cx0 >= cx1 || cy0 >= cy1) return;
  const Key key{textureId, version, dest.w, dest.h,
                {KeyTexel(map.u0), KeyTexel(map.v0), KeyTexel(map.dudx), KeyTexel(map.dvdx), KeyTexel(map.dudy),
                 KeyTexel(map.dvdy)}};
  auto [it, added] = entries_.try_emplace(key);
  Entry& e = it->second;
  const size_t need = static_cast<size_t>(dest.w) * static_cast<size_t>(dest.h) * 4;
  if (e.pixels.empty() && !added && e.lastFrame < frame_ && bytes_ + need <= kMaxBytes) {
    e.pixels.resize(static_cast<size_t>(dest.w) * static_cast<size_t>(dest.h));
    e.opaque = Resample(rgba, texW, map, dest.w, dest.h, e.pixels.data());
    bytes_ += need;
    ++counts.resampled;
  }
  e.lastFrame = frame_;
  ++counts.copies;
  if (!e.pixels.empty()) {
    const CopyBlend b = Covering(blend, e.opaque, tint);
    counts.pixels += Blit(dst, clip, dest.x, dest.y, e.pixels.data(), dest.w, dest.h, b, tint);
    return;
  }
  // Not kept (yet): only what shows, resampled straight for this frame.
  TexelMap part = map;
  const float ox = static_cast<float>(cx0 - dest.x), oy = static_cast<float>(cy0 - dest.y);
  part.u0 += map.dudx * ox + map.dudy * oy;
  part.v0 += map.dvdx * ox + map.dvdy * oy;
  const int w = cx1 - cx0, h = cy1 - cy0;
  scratch_.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
  const bool opaque = Resample(rgba, texW, part, w, h, scratch_.data());
  ++counts.resampled;
  const CopyBlend b = Covering(blend, opaque, tint);
  counts.pixels += Blit(dst, clip, cx0, cy0, scratch_.data(), w, h, b, tint);
}

const PictureCache::Entry& PictureCache::Texels(uint64_t textureId, unsigned version, const uint8_t* rgba, int texW, int lu,
                                                int lv, int hu, int hv, const std::array<uint8_t, 4>& tint) {
  const int32_t rgbaTint = static_cast<int32_t>(tint[0] | tint[1] << 8 | tint[2] << 16 | static_cast<uint32_t>(tint[3]) << 24);
  const Key key{textureId, version, -1, -1, {lu, lv, hu, hv, rgbaTint, 0}};
  Entry& e = entries_[key];
  if (e.pixels.empty()) {
    const int w = hu - lu, h = hv - lv;
    e.pixels.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
    TexelMap m;
    m.u0 = static_cast<float>(lu), m.v0 = static_cast<float>(lv), m.dudx = 1, m.dvdy = 1;
    m.lu = lu, m.lv = lv, m.hu = hu, m.hv = hv;
    e.opaque = Resample(rgba, texW, m, w, h, e.pixels.data());
    // Tinted once here, not in every row's blend: the same bytes (the tinted blend multiplies
    // first too), and an untinted blend skips what is opaque.
    if (!Untinted(tint)) RowBlend(CopyBlend::None, tint)(e.pixels.data(), e.pixels.data(), static_cast<int>(e.pixels.size()));
    bytes_ += e.pixels.size() * 4;
  }
  e.lastFrame = frame_;
  return e;
}

namespace {
/// std::ceil for the span bounds (within +-1e9), without the call it is on SSE2.
int CeilToInt(float x) {
  const int i = static_cast<int>(x);
  return static_cast<float>(i) < x ? i + 1 : i;
}

/// A triangle of a turned picture (or the whole of it, when one map serves both): the bounds of
/// its edges along each row and the affine map of its corners' texels.
struct TurnedPiece {
  /// An edge from corner a to b; the side the corner `opposite` lies on is inside.
  struct Edge {
    int a, b, opposite;
  };
  /// One edge's bound along a row: inside where k x + c >= 0, c = dx (yc - a1) + rest at row yc.
  /// The diagonal is always taken from 0 to 2, so its bound is the same number in both triangles,
  /// and a pixel falls in exactly one.
  struct Bound {
    float k, dx, a1, rest;
    bool flip;  ///< The opposite corner lies on the negative side: both signs turn.
  };
  std::array<Bound, 4> bounds;
  int edges = 0;
  float dudx = 0, dudy = 0, dvdx = 0, dvdy = 0;
  float px = 0, py = 0, u = 0, v = 0;  ///< Corner i0 and its texel.
  float bu = 0, bv = 0;                 ///< The picture's box's top left, texels.
  int y0 = 0, y1 = 0;                   ///< The rows it may cover, within the clip's.

  /// False when the corners make no triangle.
  bool Set(const std::array<std::array<float, 2>, 4>& p, const std::array<std::array<float, 2>, 4>& t,
           const std::array<Edge, 4>& edgeList, int edgeCount, int i0, int i1, int i2, int rowLo, int rowHi, int bu0,
           int bv0) {
    const float e1x = p[i1][0] - p[i0][0], e1y = p[i1][1] - p[i0][1], e2x = p[i2][0] - p[i0][0], e2y = p[i2][1] - p[i0][1];
    const float det = e1x * e2y - e1y * e2x;
    if (det == 0) return false;
    const float f1u = t[i1][0] - t[i0][0], f1v = t[i1][1] - t[i0][1], f2u = t[i2][0] - t[i0][0], f2v = t[i2][1] - t[i0][1];
    const float dsdx = e2y / det, dsdy = -e2x / det, drdx = -e1y / det, drdy = e1x / det;
    dudx = f1u * dsdx + f2u * drdx, dudy = f1u * dsdy + f2u * drdy;
    dvdx = f1v * dsdx + f2v * drdx, dvdy = f1v * dsdy + f2v * drdy;
    px = p[i0][0], py = p[i0][1];
    u = t[i0][0], v = t[i0][1];
    bu = static_cast<float>(bu0), bv = static_cast<float>(bv0);
    float top = p[edgeList[0].a][1], bottom = top;
    edges = edgeCount;
    for (int j = 0; j < edges; ++j) {
      const Edge& e = edgeList[static_cast<size_t>(j)];
      for (int corner : {e.a, e.b}) top = std::min(top, p[corner][1]), bottom = std::max(bottom, p[corner][1]);
      const auto& a = p[e.a];
      const auto& b = p[e.b];
      const float k = -(b[1] - a[1]);
      const float side = k * p[e.opposite][0] + (b[0] - a[0]) * (p[e.opposite][1] - a[1]) + (b[1] - a[1]) * a[0];
      bounds[static_cast<size_t>(j)] = {side >= 0 ? k : -k, b[0] - a[0], a[1], (b[1] - a[1]) * a[0], side < 0};
    }
    y0 = std::max(rowLo, static_cast<int>(std::ceil(top - 0.5f)));
    y1 = std::min(rowHi, static_cast<int>(std::ceil(bottom - 0.5f)));
    return y0 < y1;
  }
  /// The pixels [xs, xe) of row y whose centres lie inside, within [xc0, xc1) (xs >= xe: none).
  void Span(int y, int xc0, int xc1, int& xs, int& xe) const {
    xs = xe = 0;
    if (y < y0 || y >= y1) return;
    const float yc = static_cast<float>(y) + 0.5f;
    float xa = -1e9f, xb = 1e9f;
    for (int j = 0; j < edges; ++j) {
      const Bound& e = bounds[static_cast<size_t>(j)];
      const float c = e.dx * (yc - e.a1) + e.rest;
      const float cc = e.flip ? -c : c;
      if (e.k == 0) {
        if (cc < 0) return;  // the row lies outside this edge
      } else if (e.k > 0) {
        xa = std::max(xa, -cc / e.k);
      } else {
        xb = std::min(xb, -cc / e.k);
      }
    }
    xs = std::max(xc0, CeilToInt(xa - 0.5f)), xe = std::min(xc1, CeilToInt(xb - 0.5f));
  }
  /// The texel (within the picture's box) at the centre of pixel (x, y); then dudx, dvdx a pixel
  /// along the row (each pixel's own product, not a running sum, so four at a time give the same
  /// texels as one by one).
  void Texel(int x, int y, float& u0, float& v0) const {
    const float fx = static_cast<float>(x) + 0.5f - px, fy = static_cast<float>(y) + 0.5f - py;
    u0 = u + dudx * fx + dudy * fy - bu;
    v0 = v + dvdx * fx + dvdy * fy - bv;
  }
};

/// A quad's pieces: one of four edges for a parallelogram, else its two triangles either side of
/// the 0-2 diagonal; `y0` to `y1` the rows any of them may cover. Returns how many were made.
int QuadPieces(TurnedPiece (&pieces)[2], const std::array<std::array<float, 2>, 4>& p,
               const std::array<std::array<float, 2>, 4>& t, bool parallelogram, int rowLo, int rowHi, int bu0, int bv0,
               int& y0, int& y1) {
  int count = 0;
  if (parallelogram) {
    count += pieces[count].Set(p, t, {{{0, 1, 2}, {1, 2, 3}, {2, 3, 0}, {3, 0, 1}}}, 4, 0, 1, 2, rowLo, rowHi, bu0, bv0);
  } else {
    count += pieces[count].Set(p, t, {{{0, 1, 2}, {1, 2, 0}, {0, 2, 1}}}, 3, 0, 1, 2, rowLo, rowHi, bu0, bv0);
    count += pieces[count].Set(p, t, {{{0, 2, 3}, {2, 3, 0}, {3, 0, 2}}}, 3, 0, 2, 3, rowLo, rowHi, bu0, bv0);
  }
  y0 = count > 0 ? pieces[0].y0 : 0, y1 = count > 0 ? pieces[0].y1 : 0;
  for (int i = 1; i < count; ++i) y0 = std::min(y0, pieces[i].y0), y1 = std::max(y1, pieces[i].y1);
  return count;
}
}  // namespace

void FetchTurnedRow(const uint32_t* from, int tw, int th, float u0, float v0, float dudx, float dvdx, int n,
                    uint32_t* to) {
  // Clamped first, then truncated: the floor of what is in range (std::floor is a call on SSE2).
  const float mu = static_cast<float>(tw - 1), mv = static_cast<float>(th - 1);
  int i = 0;
#if defined(__SSE2__)
  // The texel's index in floats is exact below 2^24 texels.
  if (static_cast<int64_t>(tw) * th < (int64_t{1} << 24)) {
    const __m128 vu0 = _mm_set1_ps(u0), vv0 = _mm_set1_ps(v0), vdu = _mm_set1_ps(dudx), vdv = _mm_set1_ps(dvdx);
    const __m128 vmu = _mm_set1_ps(mu), vmv = _mm_set1_ps(mv), zero = _mm_setzero_ps();
    const __m128 width = _mm_set1_ps(static_cast<float>(tw)), four = _mm_set1_ps(4);
    __m128 steps = _mm_setr_ps(0, 1, 2, 3);
    alignas(16) int32_t at[4];
    for (; i + 4 <= n; i += 4, steps = _mm_add_ps(steps, four)) {
      // Clamped as the plain loop clamps (the two differ on a NaN only, which no map makes).
      const __m128 u = _mm_min_ps(_mm_max_ps(_mm_add_ps(vu0, _mm_mul_ps(steps, vdu)), zero), vmu);
      const __m128 v = _mm_min_ps(_mm_max_ps(_mm_add_ps(vv0, _mm_mul_ps(steps, vdv)), zero), vmv);
      const __m128 iu = _mm_cvtepi32_ps(_mm_cvttps_epi32(u)), iv = _mm_cvtepi32_ps(_mm_cvttps_epi32(v));
      _mm_store_si128(reinterpret_cast<__m128i*>(at), _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(iv, width), iu)));
      to[i] = from[at[0]];
      to[i + 1] = from[at[1]];
      to[i + 2] = from[at[2]];
      to[i + 3] = from[at[3]];
    }
  }
#endif
  for (; i < n; ++i) {
    const float fi = static_cast<float>(i);
    const int iu = static_cast<int>(std::min(std::max(u0 + fi * dudx, 0.0f), mu));
    const int iv = static_cast<int>(std::min(std::max(v0 + fi * dvdx, 0.0f), mv));
    to[i] = from[static_cast<size_t>(iv) * static_cast<size_t>(tw) + static_cast<size_t>(iu)];
  }
}

bool TurnedFits(const std::array<std::array<float, 2>, 4>& p, const std::array<std::array<float, 2>, 4>& t) {
  auto cross = [&](int a, int b, int c) {
    return (p[b][0] - p[a][0]) * (p[c][1] - p[a][1]) - (p[b][1] - p[a][1]) * (p[c][0] - p[a][0]);
  };
  const float area0 = cross(0, 1, 2), area1 = cross(0, 2, 3);
  // Convex, in order round it, and at least a pixel across.
  if (!(std::abs(area0) + std::abs(area1) >= 2) || area0 * area1 < 0 || cross(1, 2, 3) * area0 < 0 || cross(0, 1, 3) * area0 < 0)
    return false;
  const float lu = std::min({t[0][0], t[1][0], t[2][0], t[3][0]}), hu = std::max({t[0][0], t[1][0], t[2][0], t[3][0]});
  const float lv = std::min({t[0][1], t[1][1], t[2][1], t[3][1]}), hv = std::max({t[0][1], t[1][1], t[2][1], t[3][1]});
  return static_cast<int>(std::ceil(hu - kTexelTolerance)) > static_cast<int>(std::floor(lu + kTexelTolerance)) &&
         static_cast<int>(std::ceil(hv - kTexelTolerance)) > static_cast<int>(std::floor(lv + kTexelTolerance));
}

int64_t FillQuad(const Frame32& dst, const PixelRect& clip, const std::array<std::array<float, 2>, 4>& p, CopyBlend blend,
                 const std::array<uint8_t, 4>& color, std::vector<uint32_t>& row) {
  if (!TurnedFits(p, p)) return -1;
  const uint32_t a = color[3];
  if (a == 0 && blend != CopyBlend::None) return 0;  // blends to what is there
  // B, G, R, A; premultiplied (truncated) unless it replaces what is there.
  const bool pre = blend != CopyBlend::None;
  const uint32_t pixel = (pre ? Div255(color[2] * a) : color[2]) | (pre ? Div255(color[1] * a) : color[1]) << 8 |
                         (pre ? Div255(color[0] * a) : color[0]) << 16 | a << 24;
  const CopyBlend how = Covering(blend, true, color);
  const int xc0 = std::max(clip.x, 0), xc1 = std::min(clip.x + clip.w, dst.w);
  const int rowLo = std::max(clip.y, 0), rowHi = std::min(clip.y + clip.h, dst.h);
  if (xc0 >= xc1 || rowLo >= rowHi) return 0;
  TurnedPiece pieces[2];
  int y0, y1;
  const bool parallelogram = p[0][0] + p[2][0] == p[1][0] + p[3][0] && p[0][1] + p[2][1] == p[1][1] + p[3][1];
  const int count = QuadPieces(pieces, p, p, parallelogram, rowLo, rowHi, 0, 0, y0, y1);
  if (row.size() < static_cast<size_t>(xc1 - xc0) || (!row.empty() && row[0] != pixel)) row.assign(static_cast<size_t>(xc1 - xc0), pixel);
  const RowBlend rows(how, kWhite);
  int64_t written = 0;
  for (int y = y0; y < y1; ++y) {
    uint32_t* out = reinterpret_cast<uint32_t*>(dst.pixels + static_cast<ptrdiff_t>(y) * dst.pitch);
    // The two triangles of a row meet at the diagonal, or lie apart on a thin quad: each alone.
    int xs[2], xe[2];
    for (int i = 0; i < count; ++i) pieces[i].Span(y, xc0, xc1, xs[i], xe[i]);
    if (count == 2 && xs[0] < xe[0] && xs[1] < xe[1] && (xe[0] == xs[1] || xe[1] == xs[0])) {
      const int lo = std::min(xs[0], xs[1]), hi = std::max(xe[0], xe[1]);
      rows(out + lo, row.data(), hi - lo);
      written += hi - lo;
      continue;
    }
    for (int i = 0; i < count; ++i)
      if (xs[i] < xe[i]) rows(out + xs[i], row.data(), xe[i] - xs[i]), written += xe[i] - xs[i];
  }
  return written;
}

bool PictureCache::DrawTurned(const Frame32& dst, const PixelRect& clip, uint64_t textureId, unsigned version,
                              const uint8_t* rgba, int texW, const std::array<std::array<float, 2>, 4>& p,
                              const std::array<std::array<float, 2>, 4>& t, CopyBlend blend,
                              const std::array<uint8_t, 4>& tint, Counts& counts) {
  // As SDL's triangles: corners 0, 1, 2 and 0, 2, 3, each with the affine map its corners carry.
  if (!TurnedFits(p, t)) return false;
  const float lu = std::min({t[0][0], t[1][0], t[2][0], t[3][0]}), hu = std::max({t[0][0], t[1][0], t[2][0], t[3][0]});
  const float lv = std::min({t[0][1], t[1][1], t[2][1], t[3][1]}), hv = std::max({t[0][1], t[1][1], t[2][1], t[3][1]});
  const int bu0 = static_cast<int>(std::floor(lu + kTexelTolerance)), bu1 = static_cast<int>(std::ceil(hu - kTexelTolerance));
  const int bv0 = static_cast<int>(std::floor(lv + kTexelTolerance)), bv1 = static_cast<int>(std::ceil(hv - kTexelTolerance));
  const int xc0 = std::max(clip.x, 0), xc1 = std::min(clip.x + clip.w, dst.w);
  const int rowLo = std::max(clip.y, 0), rowHi = std::min(clip.y + clip.h, dst.h);
  ++counts.copies;
  // A pose drawn before (on whole-pixel corners within +-2^20) is copied from what its spans
  // wrote; one asked for again is kept from then on (as upright pictures are, from their second
  // frame), in the same frame too: walkers of one rig in step ask for one pose many times a frame.
  constexpr float kFar = 1 << 20;
  bool whole = true;
  for (const auto& c : p)
    for (float v : c) whole = whole && v == std::floor(v) && std::abs(v) < kFar;
  TurnedEntry* kept = nullptr;
  const int ox = whole ? static_cast<int>(p[0][0]) : 0, oy = whole ? static_cast<int>(p[0][1]) : 0;
  if (whole) {
    TurnedKey key{textureId, version, static_cast<uint32_t>(tint[0] | tint[1] << 8 | tint[2] << 16 | tint[3] << 24), {}, {}};
    for (int i = 0; i < 3; ++i) {
      key.corners[static_cast<size_t>(2 * i)] = static_cast<int32_t>(p[static_cast<size_t>(i + 1)][0]) - ox;
      key.corners[static_cast<size_t>(2 * i + 1)] = static_cast<int32_t>(p[static_cast<size_t>(i + 1)][1]) - oy;
    }
    for (size_t i = 0; i < 4; ++i) key.texels[2 * i] = KeyTexel(t[i][0]), key.texels[2 * i + 1] = KeyTexel(t[i][1]);
    auto [it, added] = turned_.try_emplace(key);
    TurnedEntry& e = it->second;
    if (e.built || (!added && bytes_ < kMaxBytes)) kept = &e;
    e.lastFrame = frame_;
  }
  auto copyKept = [&] {
    // Kept tinted: copied as it is, the same bytes as the tinted blend gives.
    const CopyBlend how = Covering(blend, kept->opaque, kWhite);
    const RowBlend rows(how == CopyBlend::None && kept->gaps ? CopyBlend::Alpha : how, kWhite);
    const uint32_t* src = kept->pixels.data();
    for (size_t r = 0; r * 2 < kept->spans.size(); ++r) {
      const int y = oy + kept->top + static_cast<int>(r), x = ox + kept->spans[2 * r], n = kept->spans[2 * r + 1];
      const int xs = std::max(x, xc0), xe = std::min(x + n, xc1);
      if (y >= rowLo && y < rowHi && xs < xe) {
        rows(reinterpret_cast<uint32_t*>(dst.pixels + static_cast<ptrdiff_t>(y) * dst.pitch) + xs, src + (xs - x), xe - xs);
        counts.pixels += xe - xs;
      }
      src += n;
    }
  };
  if (kept && kept->built) {
    copyKept();
    return true;
  }
  const Entry& texels = Texels(textureId, version, rgba, texW, bu0, bv0, bu1, bv1, tint);
  const int tw = bu1 - bu0, th = bv1 - bv0;
  const CopyBlend how = Covering(blend, texels.opaque, tint);
  // Corners and texels both of a parallelogram (texels within a thousandth): the two triangles'
  // maps are one, and the quad is one piece of four edges (a rig part's rows are a few pixels, so
  // what a row costs to set up counts as much as its pixels).
  auto near = [](float a, float b) { return std::abs(a - b) <= 1e-3f; };
  const bool parallelogram = p[0][0] + p[2][0] == p[1][0] + p[3][0] && p[0][1] + p[2][1] == p[1][1] + p[3][1] &&
                             near(t[0][0] + t[2][0], t[1][0] + t[3][0]) && near(t[0][1] + t[2][1], t[1][1] + t[3][1]);
  // Kept: every row of the quad, unclipped (the clip applies when it is copied).
  const bool keep = kept != nullptr;
  const int ylo = keep ? -(1 << 21) : rowLo, yhi = keep ? 1 << 21 : rowHi;
  const int xlo = keep ? -(1 << 21) : xc0, xhi = keep ? 1 << 21 : xc1;
  TurnedPiece pieces[2];
  int y0, y1;
  const int count = QuadPieces(pieces, p, t, parallelogram, ylo, yhi, bu0, bv0, y0, y1);
  const RowBlend rows(how, kWhite);  // the texels are tinted
  if (keep) {
    // At most the corners' box: one allocation for its rows, not one for every few.
    const float xl = std::min({p[0][0], p[1][0], p[2][0], p[3][0]}), xr = std::max({p[0][0], p[1][0], p[2][0], p[3][0]});
    kept->top = y0 - oy;
    kept->spans.reserve(static_cast<size_t>(std::max(0, y1 - y0)) * 2);
    kept->pixels.reserve(static_cast<size_t>(std::max(0, y1 - y0)) * static_cast<size_t>(xr - xl + 2));
  }
  // Row by row, both triangles at once: on a row of a convex quad they meet at the diagonal, so
  // their spans are fetched side by side and blended (or kept) as one.
  for (int y = y0; y < y1; ++y) {
    int xs[2], xe[2], lo = xhi, hi = xlo;
    for (int i = 0; i < count; ++i) {
      pieces[i].Span(y, xlo, xhi, xs[i], xe[i]);
      if (xs[i] < xe[i]) lo = std::min(lo, xs[i]), hi = std::max(hi, xe[i]);
    }
    if (lo >= hi) {
      if (keep) kept->spans.insert(kept->spans.end(), {0, 0});
      continue;
    }
    int n = 0;
    for (int i = 0; i < count; ++i) n += std::max(0, xe[i] - xs[i]);
    uint32_t* row = reinterpret_cast<uint32_t*>(dst.pixels + static_cast<ptrdiff_t>(y) * dst.pitch);
    if (scratch_.size() < static_cast<size_t>(hi - lo)) scratch_.resize(static_cast<size_t>(hi - lo));
    uint32_t* to = scratch_.data();
    if (keep) {
      // Spans apart (no pixel of a thin quad between them) keep the pixels between as nothing,
      // which only a blend leaves as they were.
      kept->gaps = kept->gaps || n != hi - lo;
      kept->spans.insert(kept->spans.end(), {lo - ox, hi - lo});
      kept->pixels.resize(kept->pixels.size() + static_cast<size_t>(hi - lo));
      to = kept->pixels.data() + (kept->pixels.size() - static_cast<size_t>(hi - lo));
    }
    for (int i = 0; i < count; ++i) {
      if (xs[i] >= xe[i]) continue;
      float u0, v0;
      pieces[i].Texel(xs[i], y, u0, v0);
      FetchTurnedRow(texels.pixels.data(), tw, th, u0, v0, pieces[i].dudx, pieces[i].dvdx, xe[i] - xs[i], to + (xs[i] - lo));
      if (!keep && n != hi - lo) rows(row + xs[i], to + (xs[i] - lo), xe[i] - xs[i]);  // apart: each alone
    }
    if (keep) continue;
    if (n == hi - lo) rows(row + lo, to, n);
    counts.pixels += n;
  }
  ++counts.resampled;  // filled by its spans this frame
  if (keep) {
    kept->built = true;
    kept->opaque = texels.opaque && tint[3] == 255;
    bytes_ += kept->Bytes();
    copyKept();
  }
  return true;
}

size_t PictureCache::TurnedKeyHash::operator()(const TurnedKey& k) const {
  uint64_t h = k.texture * 0x9e3779b97f4a7c15ull ^ k.version ^ static_cast<uint64_t>(k.tint) << 32;
  for (int32_t c : k.corners) MixHash(h, static_cast<uint32_t>(c));
  for (int32_t t : k.texels) MixHash(h, static_cast<uint32_t>(t));
  return static_cast<size_t>(h);
}

void PictureCache::EndFrame(int frameW, int frameH) {
  if (frameW != frameW_ || frameH != frameH_) {
    // Another window size: every picture is drawn at another size now.
    entries_.clear();
    turned_.clear();
    bytes_ = 0;
    frameW_ = frameW;
    frameH_ = frameH;
  }
  ++frame_;
  if (frame_ % 8 != 0 && bytes_ < kMaxBytes) return;
  for (auto it = entries_.begin(); it != entries_.end();) {
    const uint64_t keep = it->second.pixels.empty() ? 2 : kKeepFrames;
    if (it->second.lastFrame + keep < frame_) {
      bytes_ -= it->second.pixels.size() * 4;
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = turned_.begin(); it != turned_.end();) {
    const uint64_t keep = it->second.built ? kKeepFrames : 2;
    if (it->second.lastFrame + keep < frame_) {
      bytes_ -= it->second.Bytes();
      it = turned_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace eng::soft
