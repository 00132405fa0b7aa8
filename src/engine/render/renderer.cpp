// The frame's drawing: collect quads, sort, draw the light map, then the quads in batches, lit
// stretches multiplied by the light map.
#include "engine/render/renderer.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/camera_follow.h"
#include "engine/render/display.h"
#include "engine/render/display_impl.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/render/rain.h"
#include "engine/render/soft_geometry.h"
#include "engine/render/trail.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>

namespace eng {

namespace {

constexpr int kDefaultWidth = 1136, kDefaultHeight = 640;  ///< Pixels of the default window.
constexpr int kLightSegments = 32;                          ///< Triangles of a lamp's full circle.

/// A colour channel's byte, the one std::lround gives for every float, without its
/// call: every quad's colour takes four.
Uint8 Byte(float v) {
  const float x = std::clamp(v, 0.0f, 1.0f) * 255;
  int r = static_cast<int>(x + 0.5f);
  if (static_cast<float>(r) - 0.5f > x) --r;  // the sum rounded up past x's half
  return static_cast<Uint8>(r);
}
SDL_Color ToSdl(const Color& c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

/// World units to pixels of a target (top-left origin), for one view. Offsets from the view's
/// centre are scaled, not whole coordinates: far from the origin and zoomed in, a product of the
/// coordinate and the scale would lose the fraction of a pixel.
struct PixelMap {
  Vec2 centre;
  float ax, bx, ay, by;
  PixelMap(const View& v, float divisor) : centre(v.center) {
    ax = v.viewportW / (2 * v.halfWidth) / divisor;
    bx = (v.viewportX + v.viewportW / 2) / divisor;
    ay = -v.viewportH / (2 * v.halfHeight) / divisor;
    by = (v.windowHeight - v.viewportY - v.viewportH / 2) / divisor;
  }
  SDL_FPoint operator()(Vec2 p) const { return {ax * (p.x - centre.x) + bx, ay * (p.y - centre.y) + by}; }
};

using Clock = std::chrono::steady_clock;

/// Adds the time of its life to a counter of milliseconds.
class Timed {
 public:
  explicit Timed(double& ms) : ms_(ms), start_(Clock::now()) {}
  ~Timed() { ms_ += std::chrono::duration<double, std::milli>(Clock::now() - start_).count(); }
  Timed(const Timed&) = delete;
  Timed& operator=(const Timed&) = delete;

 private:
  double& ms_;
  Clock::time_point start_;
};

SDL_BlendMode ToSdl(Blend b) { return b == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND; }

/// An opaque picture at full alpha, blended by alpha, shows the same copied without blending,
/// which costs far less per pixel in software. Only there: filtering on a GPU mixes in the
/// texels around a picture, whose alpha must then blend.
bool Opaque(const Quad& q) {
  if (!q.texture || q.blend != Blend::Alpha || q.color.a < 1) return false;
  float lu = q.uv[0].x, hu = lu, lv = q.uv[0].y, hv = lv;
  for (const Vec2& uv : q.uv) lu = std::min(lu, uv.x), hu = std::max(hu, uv.x), lv = std::min(lv, uv.y), hv = std::max(hv, uv.y);
  const float w = static_cast<float>(q.texture->width()), h = static_cast<float>(q.texture->height());
  // Out to whole texels; a hair inside first, so a picture's own edges do not take its neighbours'.
  constexpr float kIn = 1e-3f;
  const int x0 = static_cast<int>(std::floor(lu * w + kIn)), x1 = static_cast<int>(std::ceil(hu * w - kIn));
  const int y0 = static_cast<int>(std::floor(lv * h + kIn)), y1 = static_cast<int>(std::ceil(hv * h - kIn));
  return q.texture->Opaque(x0, y0, x1 - x0, y1 - y0);
}

/// The whole-pixel corners `p` and texels `t` of a picture's quad at pixels `px`, as the display's
/// own copies draw it (the triangles and SDL's copies take whole pixels so, and all agree on the
/// edges); false when it lies too far out for them.
bool OwnCorners(const Quad& q, const std::array<SDL_FPoint, 4>& px, std::array<std::array<float, 2>, 4>& p,
                std::array<std::array<float, 2>, 4>& t) {
  const float tw = static_cast<float>(q.texture->width()), th = static_cast<float>(q.texture->height());
  for (int i = 0; i < 4; ++i) {
    if (!(std::abs(px[i].x) < soft::kMaxCoordinate && std::abs(px[i].y) < soft::kMaxCoordinate)) return false;
    p[i] = {std::trunc(px[i].x), std::trunc(px[i].y)};
    t[i] = {q.uv[i].x * tw, q.uv[i].y * th};
  }
  return true;
}

SDL_Rect Intersection(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect r;
  return SDL_IntersectRect(&a, &b, &r) ? r : SDL_Rect{0, 0, 0, 0};
}
bool Contains(const SDL_Rect& outer, const SDL_Rect& r) {
  return r.x >= outer.x && r.y >= outer.y && r.x + r.w <= outer.x + outer.w && r.y + r.h <= outer.y + outer.h;
}

/// The part of a quad's pixels `r` that the rectangles `over` (drawn after it, wholly
/// overwriting theirs) leave to be seen, as a rectangle: cut down from any side that one of them
/// covers across its whole width or height; empty when one covers it all.
SDL_Rect Uncovered(SDL_Rect r, const std::vector<SDL_Rect>& over) {
  for (bool changed = true; changed && r.w > 0 && r.h > 0;) {
    changed = false;
    for (const SDL_Rect& o : over) {
      if (r.w <= 0 || r.h <= 0) break;
      const int ox1 = o.x + o.w, oy1 = o.y + o.h, rx1 = r.x + r.w, ry1 = r.y + r.h;
      if (o.x <= r.x && ox1 >= rx1 && o.y < ry1 && oy1 > r.y) {  // across its whole width
        if (o.y <= r.y) {
          r.h = std::max(0, ry1 - oy1), r.y = std::min(oy1, ry1), changed = true;
        } else if (oy1 >= ry1) {
          r.h = o.y - r.y, changed = true;
        }
      } else if (o.y <= r.y && oy1 >= ry1 && o.x < rx1 && ox1 > r.x) {  // its whole height
        if (o.x <= r.x) {
          r.w = std::max(0, rx1 - ox1), r.x = std::min(ox1, rx1), changed = true;
        } else if (ox1 >= rx1) {
          r.w = o.x - r.x, changed = true;
        }
      }
    }
  }
  return r.w > 0 && r.h > 0 ? r : SDL_Rect{0, 0, 0, 0};
}

/// Adds `r` to rectangles that opaque pictures overwrite, joined with those it continues into one
/// rectangle (a row of floor tiles covers a band as one, which can cut down a picture behind it).
void AddCover(std::vector<SDL_Rect>& covers, SDL_Rect r) {
  for (bool joined = true; joined;) {
    joined = false;
    for (size_t i = 0; i < covers.size(); ++i) {
      const SDL_Rect& o = covers[i];
      const bool row = o.y == r.y && o.h == r.h && o.x <= r.x + r.w && r.x <= o.x + o.w;
      const bool column = o.x == r.x && o.w == r.w && o.y <= r.y + r.h && r.y <= o.y + o.h;
      if (!row && !column) continue;
      const int x0 = std::min(o.x, r.x), y0 = std::min(o.y, r.y);
      r = {x0, y0, std::max(o.x + o.w, r.x + r.w) - x0, std::max(o.y + o.h, r.y + r.h) - y0};
      covers.erase(covers.begin() + static_cast<std::ptrdiff_t>(i));
      joined = true;
      break;
    }
  }
  covers.push_back(r);
}

class Batcher {
 public:
  Batcher(DisplayImpl& d, Renderer::Stats& s, bool copies, bool ownCopies)
      : d_(d), stats_(s), software_(d.software()), copies_(copies), ownCopies_(copies && ownCopies), whole_{0, 0, d.width(), d.height()} {}
  /// `opaque`: Opaque(q), where software copies may use it.
  void Add(const Quad& q, const PixelMap& map, const SDL_Rect* clip, bool opaque) {
    const SDL_BlendMode blend = software_ && copies_ && opaque ? SDL_BLENDMODE_NONE : ToSdl(q.blend);
    if (!vertices_.empty() && (q.texture != texture_ || blend != blend_ || !SameClip(clip))) Flush();
    texture_ = q.texture;
    blend_ = blend;
    hasClip_ = clip != nullptr;
    if (clip) clip_ = *clip;
    const SDL_Color c = ToSdl(q.color);
    if (software_) {
      // SDL's software blitter needs its quads prepared (large ones cut, corners and texels snapped).
      const std::array<SDL_FPoint, 4> px{map(q.corners[0]), map(q.corners[1]), map(q.corners[2]), map(q.corners[3])};
      const SDL_Rect& bounds = clip ? *clip : base_ ? *base_ : whole_;
      if (q.texture && ownCopies_ && CopyOwn(q, px, bounds, blend, c)) return;
      if (!q.texture && ownCopies_ && FillOwn(px, bounds, blend, c)) return;
      const size_t before = indices_.size();
      soft::AddQuad(px, q.uv, c, q.texture ? q.texture->width() : 0, q.texture ? q.texture->height() : 0, bounds,
                    vertices_, indices_, copies_ && (q.texture || blend == SDL_BLENDMODE_BLEND));
      if (q.texture) stats_.triangles += static_cast<int>((indices_.size() - before) / 3);
      return;
    }
    const int base = static_cast<int>(vertices_.size());
    for (int i = 0; i < 4; ++i)
      vertices_.push_back({map(q.corners[i]), c, {q.uv[i].x, q.uv[i].y}});
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
  }
  void Flush() {
    if (vertices_.empty()) return;
    Timed t(stats_.backendMs);
    d_.SetClip(hasClip_ ? &clip_ : base_);
    d_.Geometry(texture_, vertices_, indices_, blend_);
    ++stats_.batches;
    vertices_.clear();
    indices_.clear();
  }
  void SetBaseClip(const SDL_Rect* r) { base_ = r; }

 private:
  /// A picture drawn by the display's own copies: upright ones (mirrored or turned by quarters)
  /// 1:1 at their drawn size, others by its span filler; false when the display cannot.
  bool CopyOwn(const Quad& q, const std::array<SDL_FPoint, 4>& px, const SDL_Rect& bounds, SDL_BlendMode blend,
                   SDL_Color c) {
    std::array<std::array<float, 2>, 4> p, t;
    if (!OwnCorners(q, px, p, t)) return false;
    const soft::CopyBlend how = blend == SDL_BLENDMODE_NONE  ? soft::CopyBlend::None
                                : blend == SDL_BLENDMODE_ADD ? soft::CopyBlend::Add
                                                             : soft::CopyBlend::Alpha;
    const soft::PixelRect clip{bounds.x, bounds.y, bounds.w, bounds.h};
    soft::PixelRect dest;
    soft::TexelMap texels;
    if (soft::UprightMap(p, t, dest, texels)) {
      Flush();  // what came before goes first
      return d_.DrawPicture(*q.texture, dest, texels, clip, how, {c.r, c.g, c.b, c.a});
    }
    // Turned by another angle: our own span filler, many times quicker than SDL's triangles, on
    // the same whole-pixel corners, so it covers the pixels they did.
    Flush();
    return d_.DrawTurnedPicture(*q.texture, p, t, clip, how, {c.r, c.g, c.b, c.a});
  }

  /// A solid quad filled by the display's own span filler, upright or turned (SDL blends a filled
  /// rectangle pixel by pixel and a turned one through a surface of its box, several times
  /// slower); on the whole-pixel corners SDL's would take, so it covers the pixels they did.
  bool FillOwn(const std::array<SDL_FPoint, 4>& px, const SDL_Rect& bounds, SDL_BlendMode blend, SDL_Color c) {
    if (blend != SDL_BLENDMODE_BLEND && blend != SDL_BLENDMODE_ADD) return false;
    std::array<std::array<float, 2>, 4> p;
    for (int i = 0; i < 4; ++i) {
      if (!(std::abs(px[i].x) < soft::kMaxCoordinate && std::abs(px[i].y) < soft::kMaxCoordinate)) return false;
      p[i] = {std::trunc(px[i].x), std::trunc(px[i].y)};
    }
    Flush();  // what came before goes first
    return d_.FillQuad(p, {bounds.x, bounds.y, bounds.w, bounds.h},
                       blend == SDL_BLENDMODE_ADD ? soft::CopyBlend::Add : soft::CopyBlend::Alpha, {c.r, c.g, c.b, c.a});
  }

  bool SameClip(const SDL_Rect* c) const {
    if (!c || !hasClip_) return !c && !hasClip_;
    return c->x == clip_.x && c->y == clip_.y && c->w == clip_.w && c->h == clip_.h;
  }
  DisplayImpl& d_;
  Renderer::Stats& stats_;
  bool software_;
  bool copies_;     ///< Whether software quads may become rectangle copies.
  bool ownCopies_;  ///< Whether pictures go by the display's own copies.
  SDL_Rect whole_;  ///< The target, when no clip is set.
  const Texture* texture_ = nullptr;
  SDL_BlendMode blend_ = SDL_BLENDMODE_BLEND;
  bool hasClip_ = false;
  SDL_Rect clip_{};
  const SDL_Rect* base_ = nullptr;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

template <class T, class F>
void ForEachEnabled(World& w, F&& f) {
  for (T* c : w.FindObjectsOfType<T>())
    if (c->enabled()) w.Guard(c, "frame", [&] { f(*c); });
}

/// Adds a lamp or a spot to the light map: full colour at the centre (and out to the inner
/// radius), fading to nothing at the radius.
void DrawLamp(DisplayImpl& d, const Light& light, const PixelMap& map, float pixelsPerUnit) {
  const Vec2 centre = light.transform().TransformPoint({0, 0});
  const SDL_FPoint c = map(centre);
  const float outer = light.radius * pixelsPerUnit;
  const float inner = std::clamp(light.innerRadius, 0.0f, light.radius) * pixelsPerUnit;
  const Color lit{light.color.r * light.intensity, light.color.g * light.intensity, light.color.b * light.intensity, 1};
  const SDL_Color full = ToSdl(lit), none{0, 0, 0, 255};
  const float fullSegment = 2 * kPi / kLightSegments;
  // Half a segment off the axes, so no edge of the fan runs along a pixel row and is added twice.
  float start = fullSegment / 2, sweep = 2 * kPi;
  if (light.kind == Light::Kind::Spot) {
    const Vec2 up = light.transform().up();
    sweep = std::clamp(light.spotAngle, 0.0f, 360.0f) * kDegToRad;
    start = std::atan2(up.y, up.x) - sweep / 2;
  }
  const int segments = std::max(3, static_cast<int>(std::ceil(kLightSegments * sweep / (2 * kPi))));
  std::vector<SDL_Vertex> v;
  std::vector<int> idx;
  v.push_back({c, full, {0, 0}});
  for (int i = 0; i <= segments; ++i) {
    const float a = start + sweep * static_cast<float>(i) / static_cast<float>(segments);
    // Screen y runs down, so the world angle turns the other way.
    const float dx = std::cos(a), dy = -std::sin(a);
    v.push_back({{c.x + dx * inner, c.y + dy * inner}, full, {0, 0}});
    v.push_back({{c.x + dx * outer, c.y + dy * outer}, none, {0, 0}});
  }
  for (int i = 0; i < segments; ++i) {
    const int a = 1 + 2 * i, b = a + 2;
    if (inner > 0) {
      for (int k : {0, a, b}) idx.push_back(k);
    } else {
      for (int k : {0, a + 1, b + 1}) idx.push_back(k);
    }
    if (inner > 0)
      for (int k : {a, a + 1, b + 1, a, b + 1, b}) idx.push_back(k);
  }
  d.Geometry(nullptr, v, idx, SDL_BLENDMODE_ADD);
}

constexpr int kGlowSide = 256;      ///< Texels of a lamp's glow picture.
constexpr int kGlowInnerSteps = 32;  ///< Inner radii (as a share of the radius) a glow is made for.

/// A lamp's glow: white at the centre and out to `inner` (a share of the radius), fading in a
/// straight line to black at the radius, as the triangle fan shades it.
std::shared_ptr<Texture> MakeGlow(float inner) {
  std::vector<uint8_t> px(static_cast<size_t>(kGlowSide) * kGlowSide * 4);
  const float half = kGlowSide / 2.0f;
  for (int y = 0; y < kGlowSide; ++y)
    for (int x = 0; x < kGlowSide; ++x) {
      const float r = std::hypot(static_cast<float>(x) + 0.5f - half, static_cast<float>(y) + 0.5f - half) / half;
      const float f = inner >= 1 ? (r <= 1 ? 1.0f : 0.0f) : std::clamp((1 - r) / (1 - inner), 0.0f, 1.0f);
      uint8_t* p = &px[(static_cast<size_t>(y) * kGlowSide + x) * 4];
      p[0] = p[1] = p[2] = Byte(f);
      p[3] = 255;
    }
  return Texture::FromPixels(kGlowSide, kGlowSide, std::move(px));
}

/// Adds a lamp to the light map as one picture of its glow, tinted by its light.
void DrawGlow(DisplayImpl& d, const Light& light, const Texture& glow, const PixelMap& map, float pixelsPerUnit) {
  const SDL_FPoint c = map(light.transform().TransformPoint({0, 0}));
  const float outer = light.radius * pixelsPerUnit;
  const Color lit{light.color.r * light.intensity, light.color.g * light.intensity, light.color.b * light.intensity, 1};
  d.Copy(glow, {c.x - outer, c.y - outer, 2 * outer, 2 * outer}, ToSdl(lit), SDL_BLENDMODE_ADD);
}

/// Pixel bounds of quads, grown quad by quad.
struct PixelBox {
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  void Add(const Quad& q, const PixelMap& map) {
    for (const Vec2& c : q.corners) {
      const SDL_FPoint p = map(c);
      x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
  }
  /// Whole pixels within `within`, out to even edges (the light map has a texel per 2 x 2 pixels).
  SDL_Rect Even(const SDL_Rect& within) const {
    const float lx = static_cast<float>(within.x), ly = static_cast<float>(within.y);
    const float hx = static_cast<float>(within.x + within.w), hy = static_cast<float>(within.y + within.h);
    const int ax = static_cast<int>(std::floor(std::clamp(x0, lx, hx))) & ~1;
    const int ay = static_cast<int>(std::floor(std::clamp(y0, ly, hy))) & ~1;
    const int bx = (static_cast<int>(std::ceil(std::clamp(x1, lx, hx))) + 1) & ~1;
    const int by = (static_cast<int>(std::ceil(std::clamp(y1, ly, hy))) + 1) & ~1;
    return {ax, ay, std::max(0, bx - ax), std::max(0, by - ay)};
  }
};

/// How much of a quad is drawn, by its place in the drawing order.
struct Seen {
  bool opaque = false;    ///< Opaque(q), where software copies use it.
  bool hidden = false;    ///< Pictures copied after it overwrite all its pixels.
  bool narrowed = false;  ///< They overwrite a side of it: only `rect` is drawn.
  SDL_Rect rect{};
};

constexpr size_t kMaxCovers = 64;         ///< Covering pictures looked at, the last drawn first.
constexpr int64_t kMinCoverPixels = 1024;  ///< Smaller pictures cover too little to look for.

/// Fills `seen` for the quads `entries` in the drawing order `sorted`, mapped to pixels by `map`;
/// `copies` when software copies may take opaque pictures for unblended ones, `own` when pictures
/// go by the display's own copies. Returns whether a picture covers the whole target.
template <class ClipOf>
bool FindCovered(DisplayImpl& d, bool copies, bool own, const std::vector<DrawList::Entry>& entries,
                 const std::vector<uint32_t>& sorted, const PixelMap& map, const SDL_Rect& viewport, bool lighting,
                 bool blackBackground, const ClipOf& clipOf, std::vector<Seen>& seen, std::vector<SDL_Rect>& covers) {
  seen.assign(sorted.size(), Seen{});
  if (!d.software() || !copies) return false;
  for (size_t k = 0; k < sorted.size(); ++k) seen[k].opaque = Opaque(entries[sorted[k]].quad);
  if (!own || !d.CopiesOnScreen()) return false;
  // What an opaque picture copied without blending overwrites need not be drawn before it (walls
  // over a far background, a floor over both). Only pictures copied straight
  // onto the screen cover: unlit ones, and those of a lit run drawn first over black (any other
  // lit run goes through a picture of its own).
  size_t direct = 0;
  if (lighting && blackBackground)
    while (direct < sorted.size() && entries[sorted[direct]].quad.material == Material::Lit) ++direct;
  const SDL_Rect whole{0, 0, d.width(), d.height()};
  covers.clear();
  bool coveredWhole = false;
  for (size_t k = sorted.size(); k-- > 0;) {
    const Quad& q = entries[sorted[k]].quad;
    const SDL_Rect* clip = clipOf(q);
    const SDL_Rect& bounds = clip ? *clip : viewport;
    const std::array<SDL_FPoint, 4> px{map(q.corners[0]), map(q.corners[1]), map(q.corners[2]), map(q.corners[3])};
    Seen& s = seen[k];
    if (!covers.empty()) {
      // Its pixels, a pixel wider all round than any way of drawing it takes them.
      float x0 = px[0].x, x1 = x0, y0 = px[0].y, y1 = y0;
      for (const SDL_FPoint& p : px) x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
      if (!(std::abs(x0) < soft::kMaxCoordinate && std::abs(x1) < soft::kMaxCoordinate &&
            std::abs(y0) < soft::kMaxCoordinate && std::abs(y1) < soft::kMaxCoordinate))
        continue;
      const int ix0 = static_cast<int>(std::floor(x0)) - 1, iy0 = static_cast<int>(std::floor(y0)) - 1;
      const SDL_Rect box = Intersection({ix0, iy0, static_cast<int>(std::ceil(x1)) + 1 - ix0, static_cast<int>(std::ceil(y1)) + 1 - iy0}, bounds);
      if (box.w <= 0 || box.h <= 0) continue;
      const SDL_Rect left = Uncovered(box, covers);
      if (left.w <= 0) {
        s.hidden = true;
      } else if (left.x != box.x || left.y != box.y || left.w != box.w || left.h != box.h) {
        s.narrowed = true;
        s.rect = left;
      }
    }
    const bool onScreen = !(lighting && q.material == Material::Lit) || k < direct;
    if (!onScreen || !s.opaque || covers.size() >= kMaxCovers) continue;
    std::array<std::array<float, 2>, 4> p, t;
    soft::PixelRect dest;
    soft::TexelMap texels;
    if (!OwnCorners(q, px, p, t) || !soft::UprightMap(p, t, dest, texels)) continue;
    const SDL_Rect cover = Intersection(Intersection({dest.x, dest.y, dest.w, dest.h}, bounds), whole);
    if (static_cast<int64_t>(cover.w) * cover.h < kMinCoverPixels) continue;
    AddCover(covers, cover);
    coveredWhole = coveredWhole || Contains(covers.back(), whole);
  }
  return coveredWhole;
}

/// Where the interface starts in the drawing order (`sorted.size()` when there is none): the last
/// quads, on the UI and overlay layers, each an upright picture blended by alpha or unblended and
/// drawn onto the screen. `hash` sums up what they draw (pictures, pixels, texels, tints, clips,
/// the frame's size) and `box` the pixels they may change.
template <class ClipOf>
size_t FindInterface(const std::vector<DrawList::Entry>& entries, const std::vector<uint32_t>& sorted,
                     const std::vector<Seen>& seen, const PixelMap& map, const SDL_Rect& viewport,
                     const SDL_Rect& whole, bool lighting, const ClipOf& clipOf, uint64_t& hash, SDL_Rect& box) {
  size_t start = sorted.size();
  hash = 0xcbf29ce484222325ull;
  auto mix = [&hash](uint64_t v) { hash = (hash ^ v) * 0x100000001b3ull; };
  auto q4096 = [](float v) { return static_cast<uint64_t>(static_cast<uint32_t>(static_cast<int32_t>(std::lround(v * 4096)))); };
  mix(static_cast<uint64_t>(static_cast<uint32_t>(whole.w)) << 32 | static_cast<uint32_t>(whole.h));
  int x0 = whole.w, y0 = whole.h, x1 = 0, y1 = 0;
  for (size_t k = sorted.size(); k-- > 0;) {
    const Quad& q = entries[sorted[k]].quad;
    if (q.key.layer < SortingLayer::UI || !q.texture || q.blend != Blend::Alpha || (lighting && q.material == Material::Lit))
      break;
    const std::array<SDL_FPoint, 4> px{map(q.corners[0]), map(q.corners[1]), map(q.corners[2]), map(q.corners[3])};
    std::array<std::array<float, 2>, 4> p, t;
    soft::PixelRect dest;
    soft::TexelMap texels;
    if (!OwnCorners(q, px, p, t) || !soft::UprightMap(p, t, dest, texels)) break;
    start = k;
    const SDL_Rect* clip = clipOf(q);
    const Seen& s = seen[k];
    const SDL_Rect bounds = s.narrowed ? s.rect : clip ? *clip : viewport;
    const SDL_Rect drawn = Intersection(Intersection({dest.x, dest.y, dest.w, dest.h}, bounds), whole);
    if (drawn.w > 0 && drawn.h > 0 && !s.hidden) {
      x0 = std::min(x0, drawn.x), y0 = std::min(y0, drawn.y);
      x1 = std::max(x1, drawn.x + drawn.w), y1 = std::max(y1, drawn.y + drawn.h);
    }
    mix(q.texture->id());
    mix(q.texture->version());
    mix(static_cast<uint64_t>(static_cast<uint32_t>(dest.x)) << 32 | static_cast<uint32_t>(dest.y));
    mix(static_cast<uint64_t>(static_cast<uint32_t>(dest.w)) << 32 | static_cast<uint32_t>(dest.h));
    for (float v : {texels.u0, texels.v0, texels.dudx, texels.dvdx, texels.dudy, texels.dvdy}) mix(q4096(v));
    mix(static_cast<uint64_t>(static_cast<uint32_t>(texels.lu)) << 32 | static_cast<uint32_t>(texels.lv));
    mix(static_cast<uint64_t>(static_cast<uint32_t>(texels.hu)) << 32 | static_cast<uint32_t>(texels.hv));
    const SDL_Color c = ToSdl(q.color);
    mix(static_cast<uint64_t>(c.r) | c.g << 8 | c.b << 16 | static_cast<uint64_t>(c.a) << 24 |
        static_cast<uint64_t>(s.opaque) << 32 | static_cast<uint64_t>(s.hidden) << 33);
    mix(static_cast<uint64_t>(static_cast<uint32_t>(bounds.x)) << 32 | static_cast<uint32_t>(bounds.y));
    mix(static_cast<uint64_t>(static_cast<uint32_t>(bounds.w)) << 32 | static_cast<uint32_t>(bounds.h));
  }
  box = x1 > x0 && y1 > y0 ? SDL_Rect{x0, y0, x1 - x0, y1 - y0} : SDL_Rect{0, 0, 0, 0};
  return start;
}

/// The pixels (even edges, within `target`) of the lit run that starts at `from` in the drawing
/// order, when the display's own copies can draw every quad of it into a layer (pictures only,
/// upright or turned as its span filler takes them); an empty rectangle when they cannot.
SDL_Rect OwnLitRun(const std::vector<DrawList::Entry>& entries, const std::vector<uint32_t>& sorted, size_t from,
                   const PixelMap& map, const SDL_Rect& target) {
  PixelBox box;
  for (size_t k = from; k < sorted.size(); ++k) {
    const Quad& q = entries[sorted[k]].quad;
    if (q.material != Material::Lit) break;
    if (!q.texture) return {};
    const std::array<SDL_FPoint, 4> px{map(q.corners[0]), map(q.corners[1]), map(q.corners[2]), map(q.corners[3])};
    std::array<std::array<float, 2>, 4> p, t;
    soft::PixelRect dest;
    soft::TexelMap texels;
    if (!OwnCorners(q, px, p, t) || !(soft::UprightMap(p, t, dest, texels) || soft::TurnedFits(p, t))) return {};
    box.Add(q, map);
  }
  return box.Even(target);
}

}  // namespace

Renderer::Renderer(World& world)
    : world_(world), width_(kDefaultWidth), height_(kDefaultHeight), list_(View::Make({0, 0}, View::kDefaultHalfHeight, kDefaultWidth, kDefaultHeight)) {
  phaseId_ = world_.OnPhase(Phase::Draw, [this] { Draw(); }, kDrawOrder);
  animationPhase_ = world_.OnPhase(Phase::Animation, [this] {
    const TimeState& t = world_.time();
    ForEachEnabled<ParticleSystem>(world_, [&](ParticleSystem& p) { p.Simulate(t); });
    ForEachEnabled<TrailRenderer>(world_, [&](TrailRenderer& p) { p.Simulate(t); });
  });
  cameraPhase_ = world_.OnPhase(Phase::Camera, [this] {
    ForEachEnabled<CameraFollow>(world_, [](CameraFollow& f) { f.StepCamera(); });
    const View v = view();
    ForEachEnabled<Rain>(world_, [&](Rain& r) { r.Simulate(world_.time(), v); });
  });
}

Renderer::~Renderer() {
  world_.RemovePhase(phaseId_);
  world_.RemovePhase(animationPhase_);
  world_.RemovePhase(cameraPhase_);
}

void Renderer::Attach(std::unique_ptr<Display> display) { display_ = std::move(display); }

void Renderer::OpenHeadless(int width, int height) { Attach(Display::Headless(width, height)); }

void Renderer::SetWindowSize(int width, int height) {
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
}

int Renderer::windowWidth() const { return display_ ? display_->width() : width_; }
int Renderer::windowHeight() const { return display_ ? display_->height() : height_; }

Camera* Renderer::mainCamera() const {
  Camera* first = nullptr;
  for (Camera* c : world_.FindObjectsOfType<Camera>()) {
    if (!c->enabled()) continue;
    if (c->gameObject().CompareTag("MainCamera")) return c;
    if (!first) first = c;
  }
  return first;
}

View Renderer::view() const {
  const int w = windowWidth(), h = windowHeight();
  if (Camera* c = mainCamera()) {
    const Vec3 p = c->transform().position();
    return View::Make(Vec2(p.x, p.y) + c->shakeOffset, c->orthographicSize, w, h);
  }
  return View::Make({0, 0}, View::kDefaultHalfHeight, w, h);
}

int Renderer::AddSource(std::function<void(DrawList&)> source) {
  sources_.push_back({++nextSourceId_, std::move(source)});
  return nextSourceId_;
}

void Renderer::RemoveSource(int id) {
  std::erase_if(sources_, [id](const Source& s) { return s.id == id; });
}

void Renderer::Draw() {
  stats_ = {};
  if (!display_) return;
  Timed whole(stats_.drawMs);
  DisplayImpl& d = display_->impl();
  d.BeginFrame();
  const View v = view();
  list_.SetView(v);
  list_.Clear();
  for (Drawable* drawable : world_.FindObjectsOfType<Drawable>())
    if (drawable->enabled()) world_.Guard(drawable, "Draw", [&] { drawable->Draw(list_); });
  for (auto& s : sources_) world_.Guard(nullptr, "draw source", [&] { s.f(list_); });

  auto& entries = list_.entries();
  stats_.quads = static_cast<int>(entries.size());
  stats_.culled = list_.culled();
  sorted_.resize(entries.size());
  for (uint32_t i = 0; i < sorted_.size(); ++i) sorted_[i] = i;
  std::sort(sorted_.begin(), sorted_.end(), [&](uint32_t a, uint32_t b) {
    const DrawKey& ka = entries[a].quad.key;
    const DrawKey& kb = entries[b].quad.key;
    if (ka.layer != kb.layer) return ka.layer < kb.layer;
    if (ka.order != kb.order) return ka.order < kb.order;
    if (ka.z != kb.z) return ka.z > kb.z;
    return entries[a].serial < entries[b].serial;
  });

  // The light map: ambient from the global lights, lamps and spots added on top.
  std::vector<Light*> lamps;
  Color ambient{0, 0, 0, 1};
  bool anyLight = false;
  for (Light* l : world_.FindObjectsOfType<Light>()) {
    if (!l->enabled()) continue;
    anyLight = true;
    if (l->kind == Light::Kind::Global) {
      ambient.r += l->color.r * l->intensity;
      ambient.g += l->color.g * l->intensity;
      ambient.b += l->color.b * l->intensity;
      continue;
    }
    const Vec2 p = l->transform().TransformPoint({0, 0});
    if (v.Overlaps(p - Vec2(l->radius), p + Vec2(l->radius))) lamps.push_back(l);
  }
  const bool lighting = anyLight && d.PrepareTargets();
  if (lighting) {
    Timed t(stats_.backendMs), l(stats_.lightMs);
    const PixelMap lightMap(v, DisplayImpl::kLightMapDivisor);
    const float ppu = v.viewportH / (2 * v.halfHeight) / DisplayImpl::kLightMapDivisor;
    // Point lamps only: each glow is computed into the map at its own resolution.
    stats_.lights = static_cast<int>(lamps.size());
    const bool pointsOnly = std::all_of(lamps.begin(), lamps.end(), [](const Light* l) { return l->kind == Light::Kind::Point; });
    if (d.BeginLightMap(ambient, !reference_ && ownCopies_ && pointsOnly)) {
      for (Light* l : lamps) {
        const SDL_FPoint c = lightMap(l->transform().TransformPoint({0, 0}));
        const Color lit{l->color.r * l->intensity, l->color.g * l->intensity, l->color.b * l->intensity, 1};
        d.AddGlow(c.x, c.y, std::max(l->radius, 0.0f) * ppu, std::clamp(l->innerRadius, 0.0f, std::max(l->radius, 0.0f)) * ppu, ToSdl(lit));
      }
      lamps.clear();
    }
    for (Light* l : lamps) {
      if (reference_ || l->kind != Light::Kind::Point || l->radius <= 0) {
        DrawLamp(d, *l, lightMap, ppu);
        continue;
      }
      const int inner = static_cast<int>(std::lround(std::clamp(l->innerRadius / l->radius, 0.0f, 1.0f) * kGlowInnerSteps));
      auto& glow = glows_[inner];
      if (!glow) glow = MakeGlow(static_cast<float>(inner) / kGlowInnerSteps);
      DrawGlow(d, *l, *glow, lightMap, ppu);
    }

  }

  const PixelMap map(v, 1);
  const SDL_Rect viewport{static_cast<int>(std::lround(v.viewportX)),
                          static_cast<int>(std::lround(v.windowHeight - v.viewportY - v.viewportH)),
                          static_cast<int>(std::lround(v.viewportW)), static_cast<int>(std::lround(v.viewportH))};
  const Camera* cam = mainCamera();
  std::vector<SDL_Rect> clips;
  for (const auto& c : list_.clips()) {
    const SDL_FPoint a = map(c[0]), b = map(c[1]);
    SDL_Rect r{static_cast<int>(std::floor(a.x)), static_cast<int>(std::floor(b.y)),
               static_cast<int>(std::ceil(b.x - a.x)), static_cast<int>(std::ceil(a.y - b.y))};
    SDL_Rect both;
    if (!SDL_IntersectRect(&r, &viewport, &both)) both = {0, 0, 0, 0};
    clips.push_back(both);
  }
  auto clipOf = [&](const Quad& q) -> const SDL_Rect* {
    return q.clip >= 0 && q.clip < static_cast<int>(clips.size()) ? &clips[q.clip] : nullptr;
  };
  // A lit run drawn first over a black background can go straight onto the screen and be
  // multiplied there (within its bounds): black times any light stays black, so it looks the same
  // as through a lit picture of its own, without clearing that picture and laying it over.
  const Color background = cam ? cam->background : Color::Black();
  const bool blackBackground = background.r <= 0 && background.g <= 0 && background.b <= 0;
  std::vector<Seen> seen;
  std::vector<SDL_Rect> covers;
  const bool coveredWhole = FindCovered(d, !reference_, ownCopies_ && hideCovered_, entries, sorted_, map, viewport, lighting,
                                        blackBackground, clipOf, seen, covers);

  if (!coveredWhole) {
    Timed t(stats_.backendMs);
    d.SetTarget(Target::Screen);
    d.SetClip(nullptr);
    d.Clear(Color::Black());
    // A black background is what the clear left (a rasterising driver would fill every pixel again).
    if (!blackBackground) d.Fill(viewport, background);
  } else {
    d.SetTarget(Target::Screen);
  }

  // The interface, when it can be kept in a layer of its own (software, the display's own copies).
  size_t interfaceStart = sorted_.size();
  uint64_t interfaceHash = 0;
  SDL_Rect interfaceBox{};
  const SDL_Rect target{0, 0, d.width(), d.height()};
  if (cacheInterface_ && !reference_ && ownCopies_ && d.software() && d.CopiesOnScreen())
    interfaceStart = FindInterface(entries, sorted_, seen, map, viewport, target, lighting, clipOf, interfaceHash, interfaceBox);
  stats_.interfaceQuads = static_cast<int>(sorted_.size() - interfaceStart);

  Batcher batch(d, stats_, !reference_, ownCopies_);
  batch.SetBaseClip(&viewport);
  // The interface from its layer: drawn into it once it stayed the same for a frame, laid over
  // while it stays so. False: draw it quad by quad.
  auto layInterface = [&] {
    InterfaceLayer& layer = interface_;
    const bool same = interfaceHash == layer.seen;
    layer.seen = interfaceHash;
    if (!same || interfaceBox.w <= 0) return false;
    soft::Frame32 frame{nullptr, target.w * 4, target.w, target.h};
    const soft::PixelRect box{interfaceBox.x, interfaceBox.y, interfaceBox.w, interfaceBox.h};
    if (layer.drawn != interfaceHash || layer.w != target.w || layer.h != target.h) {
      layer.pixels.resize(static_cast<size_t>(target.w) * static_cast<size_t>(target.h));
      layer.w = target.w;
      layer.h = target.h;
      for (int y = box.y; y < box.y + box.h; ++y)
        std::fill_n(layer.pixels.begin() + static_cast<std::ptrdiff_t>(y) * target.w + box.x, box.w, 0u);
      frame.pixels = reinterpret_cast<uint8_t*>(layer.pixels.data());
      d.SetPictureLayer(&frame);
      for (size_t k = interfaceStart; k < sorted_.size(); ++k) {
        const Seen& drawn = seen[k];
        if (drawn.hidden) continue;
        batch.Add(entries[sorted_[k]].quad, map, drawn.narrowed ? &drawn.rect : clipOf(entries[sorted_[k]].quad), drawn.opaque);
      }
      batch.Flush();
      d.SetPictureLayer(nullptr);
      layer.drawn = interfaceHash;
    } else {
      stats_.interfaceKept = true;
    }
    frame.pixels = reinterpret_cast<uint8_t*>(layer.pixels.data());
    if (!d.LayOver(frame, box)) {
      layer.drawn = 0;
      return false;
    }
    return true;
  };
  if (interfaceStart == sorted_.size()) interface_.seen = 0;
  bool inLit = false, direct = false, anyDrawn = false;
  // A lit run that is not first over black, drawn by the display's own copies into a layer of
  // its own, multiplied there and laid over (as SDL's lit target would be, at a fraction of its
  // cost); empty when it goes through SDL's.
  SDL_Rect litLayerBox{};
  soft::Frame32 litFrame{nullptr, target.w * 4, target.w, target.h};
  const bool ownLitLayers = !reference_ && ownCopies_ && d.software() && d.CopiesOnScreen();
  PixelBox litBox;
  auto endLit = [&] {
    batch.Flush();
    Timed t(stats_.backendMs), l(stats_.lightMs);
    d.SetClip(nullptr);
    if (direct) {
      const SDL_Rect area = litBox.Even(viewport);
      if (area.w > 0 && area.h > 0) d.MultiplyScreenByLight(area);
    } else if (litLayerBox.w > 0) {
      d.SetPictureLayer(nullptr);
      const soft::PixelRect box{litLayerBox.x, litLayerBox.y, litLayerBox.w, litLayerBox.h};
      if (!d.MultiplyLayerByLight(litFrame, litLayerBox) || !d.LayOverLit(litFrame, box))
        log::Error("a lit layer could not be laid over the screen");
      litLayerBox = {};
    } else {
      d.MultiplyLitByLight();
      d.CompositeLit();
    }
    inLit = false;
  };
  for (size_t k = 0; k < sorted_.size(); ++k) {
    const Quad& q = entries[sorted_[k]].quad;
    if (k == interfaceStart) {
      batch.Flush();
      if (inLit) endLit();
      if (layInterface()) break;
    }
    const bool lit = lighting && q.material == Material::Lit;
    if (lit != inLit) {
      if (inLit) {
        endLit();
      } else {
        batch.Flush();
        direct = !reference_ && !anyDrawn && blackBackground;
        litBox = {};
        litLayerBox = {};
        if (!direct && ownLitLayers) litLayerBox = OwnLitRun(entries, sorted_, k, map, target);
        if (litLayerBox.w > 0 && litLayerBox.h > 0) {
          litLayer_.resize(static_cast<size_t>(target.w) * static_cast<size_t>(target.h));
          for (int y = litLayerBox.y; y < litLayerBox.y + litLayerBox.h; ++y)
            std::fill_n(litLayer_.begin() + static_cast<std::ptrdiff_t>(y) * target.w + litLayerBox.x, litLayerBox.w, 0u);
          litFrame.pixels = reinterpret_cast<uint8_t*>(litLayer_.data());
          d.SetTarget(Target::Screen);
          d.SetPictureLayer(&litFrame);
          ++stats_.litLayers;
        } else if (!direct) {
          litLayerBox = {};
          Timed t(stats_.backendMs), l(stats_.lightMs);
          d.SetTarget(Target::Lit);
          d.SetClip(nullptr);
          d.Clear(Color::Clear());
        }
        inLit = true;
        ++stats_.litRuns;
      }
    }
    if (inLit && direct) litBox.Add(q, map);
    anyDrawn = true;
    const Seen& drawn = seen[k];
    if (drawn.hidden) {
      ++stats_.hidden;
      continue;
    }
    if (drawn.narrowed) ++stats_.narrowed;
    batch.Add(q, map, drawn.narrowed ? &drawn.rect : clipOf(q), drawn.opaque);
  }
  if (inLit) endLit();
  batch.Flush();
  d.SetClip(nullptr);
  const DisplayImpl::Counts& counts = d.counts();
  stats_.copies = counts.pictures.copies;
  stats_.resampled = counts.pictures.resampled;
  stats_.pixelsCopied = counts.pictures.pixels;
  stats_.bytesUploaded = counts.uploadedBytes;
}

void Renderer::Present() {
  if (display_) display_->Present();
}

bool Renderer::SavePng(const std::filesystem::path& file) const { return display_ && display_->SavePng(file); }

Color Renderer::ReadPixel(int x, int y) const { return display_ ? display_->ReadPixel(x, y) : Color::Black(); }

void Renderer::SetCursor(const PicturePath& picture, Vec2 hotSpot) {
  auto pic = Pictures::Find(picture.path);
  if (display_) display_->SetCursor(pic.get(), hotSpot);
}

void Renderer::ResetCursor() {
  if (display_) display_->SetCursor(nullptr, {0, 0});
}

}  // namespace eng
