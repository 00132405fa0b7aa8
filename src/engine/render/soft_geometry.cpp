// Quads cut and adjusted for the integer arithmetic of SDL 2's software triangle blitter; see the
// header for what it gets wrong and why each step here is needed.
#include "engine/render/soft_geometry.h"

#include <algorithm>
#include <cmath>

namespace eng::soft {

namespace {

/// Pixels kept past the bounds, so what is cut away never shows.
constexpr float kMargin = 2;
/// Above this many pixels a texel, cells are cut where the view ends rather than on whole texels
/// (one texel would otherwise make a cell too large).
constexpr float kMaxPixelsPerTexelForWholeCuts = 256;
constexpr int kMaxCellsPerSide = 64;
constexpr int kMaxSplitDepth = 10;  ///< Halvings of a triangle that is neither upright nor small.
constexpr float kTexelTolerance = 1e-3f;

/// A corner: window pixels and texels.
struct Corner {
  float x, y, u, v;
};

float Cross(const Corner& a, const Corner& b, const Corner& c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Whether the blitter computes the triangle without overflow.
bool Fits(const Corner& a, const Corner& b, const Corner& c, bool textured) {
  for (const Corner* p : {&a, &b, &c})
    if (!(std::abs(p->x) <= kMaxCoordinate && std::abs(p->y) <= kMaxCoordinate)) return false;
  float texel = 1;
  if (textured)
    for (const Corner* p : {&a, &b, &c}) texel = std::max({texel, std::abs(p->u) + 2, std::abs(p->v) + 2});
  return 4.0 * std::abs(static_cast<double>(Cross(a, b, c))) * texel < kAreaTexelBudget;
}

struct Out {
  SDL_Color color;
  int tw, th;
  std::vector<SDL_Vertex>& vertices;
  std::vector<int>& indices;
  bool mayCopy;
  float invW = tw > 0 ? 1.0f / static_cast<float>(tw) : 0, invH = th > 0 ? 1.0f / static_cast<float>(th) : 0;

  /// A cell as two triangles (AddFour, from texels).
  void Four(const std::array<Corner, 4>& c) {
    std::array<SDL_FPoint, 4> px;
    std::array<Vec2, 4> uv;
    for (int i = 0; i < 4; ++i) px[i] = {c[i].x, c[i].y}, uv[i] = {c[i].u * invW, c[i].v * invH};
    AddFour(px, uv, color, tw, th, vertices, indices, mayCopy);
  }

  /// Any triangle (texture coordinates as given), halved `levels` times: every triangle of a quad
  /// is halved alike, so the corners added on a shared edge are the same on both sides (no cracks).
  void Triangle(const Corner& a, const Corner& b, const Corner& c, int levels) {
    if (levels > 0) {
      const Corner ab = Mid(a, b), bc = Mid(b, c), ca = Mid(c, a);
      Triangle(a, ab, ca, levels - 1);
      Triangle(ab, b, bc, levels - 1);
      Triangle(ca, bc, c, levels - 1);
      Triangle(ab, bc, ca, levels - 1);
      return;
    }
    const int base = static_cast<int>(vertices.size());
    for (const Corner* p : {&a, &b, &c}) {
      const Vec2 uv = tw > 0 ? Vec2(std::clamp(p->u * invW, 0.0f, 1.0f), std::clamp(p->v * invH, 0.0f, 1.0f)) : Vec2(0, 0);
      vertices.push_back({{p->x, p->y}, color, {uv.x, uv.y}});
    }
    for (int i = 0; i < 3; ++i) indices.push_back(base + i);
  }

  /// The middle of an edge, the same whichever way round the edge is given.
  static Corner Mid(const Corner& p, const Corner& q) {
    return {(p.x + q.x) * 0.5f, (p.y + q.y) * 0.5f, (p.u + q.u) * 0.5f, (p.v + q.v) * 0.5f};
  }
};

/// Halvings (each quarters the area) until the blitter can take the triangle.
int Levels(const Corner& a, const Corner& b, const Corner& c, bool textured) {
  float texel = 1;
  if (textured)
    for (const Corner* p : {&a, &b, &c}) texel = std::max({texel, std::abs(p->u) + 2, std::abs(p->v) + 2});
  double load = 4.0 * std::abs(static_cast<double>(Cross(a, b, c))) * texel;
  int levels = 0;
  while (load >= kAreaTexelBudget && levels < kMaxSplitDepth) load /= 4, ++levels;
  return levels;
}

/// `poly` cut to the rectangle [lo, hi] (a convex polygon stays convex).
std::vector<Corner> ClipTo(std::vector<Corner> poly, Vec2 lo, Vec2 hi) {
  auto cut = [&](auto inside, auto at) {
    std::vector<Corner> out;
    for (size_t i = 0; i < poly.size(); ++i) {
      const Corner& p = poly[i];
      const Corner& q = poly[(i + 1) % poly.size()];
      const bool pin = inside(p), qin = inside(q);
      if (pin) out.push_back(p);
      if (pin != qin) out.push_back(at(p, q));
    }
    poly = std::move(out);
  };
  // Where an edge crosses x = k (or y = k), computed from the same end whichever way round the
  // edge is given, so two triangles sharing the edge get the same corner there.
  auto crossX = [](const Corner& p0, const Corner& q0, float k) {
    const bool swap = p0.x > q0.x || (p0.x == q0.x && p0.y > q0.y);
    const Corner& p = swap ? q0 : p0;
    const Corner& q = swap ? p0 : q0;
    const float f = (k - p.x) / (q.x - p.x);
    return Corner{k, p.y + (q.y - p.y) * f, p.u + (q.u - p.u) * f, p.v + (q.v - p.v) * f};
  };
  auto crossY = [](const Corner& p0, const Corner& q0, float k) {
    const bool swap = p0.y > q0.y || (p0.y == q0.y && p0.x > q0.x);
    const Corner& p = swap ? q0 : p0;
    const Corner& q = swap ? p0 : q0;
    const float f = (k - p.y) / (q.y - p.y);
    return Corner{p.x + (q.x - p.x) * f, k, p.u + (q.u - p.u) * f, p.v + (q.v - p.v) * f};
  };
  cut([&](const Corner& p) { return p.x >= lo.x; }, [&](const Corner& p, const Corner& q) { return crossX(p, q, lo.x); });
  cut([&](const Corner& p) { return p.x <= hi.x; }, [&](const Corner& p, const Corner& q) { return crossX(p, q, hi.x); });
  cut([&](const Corner& p) { return p.y >= lo.y; }, [&](const Corner& p, const Corner& q) { return crossY(p, q, lo.y); });
  cut([&](const Corner& p) { return p.y <= hi.y; }, [&](const Corner& p, const Corner& q) { return crossY(p, q, hi.y); });
  return poly;
}

/// Cut positions along one side of a parallelogram, from `lo` to `hi` (0..1 along the side) in
/// `n` steps; where the texel along that side is `base + step * s` and a texel is small enough,
/// on whole texels, the ends moved out to the next whole texel.
std::vector<float> Cuts(float lo, float hi, int n, float base, float step, bool whole) {
  std::vector<float> s;
  auto onTexel = [&](float k) { return (k - base) / step; };
  if (whole) {
    const float a = base + step * lo, b = base + step * hi;
    lo = std::max(0.0f, onTexel(step > 0 ? std::floor(a) : std::ceil(a)));
    hi = std::min(1.0f, onTexel(step > 0 ? std::ceil(b) : std::floor(b)));
  }
  s.push_back(lo);
  for (int i = 1; i < n; ++i) {
    float c = lo + (hi - lo) * static_cast<float>(i) / static_cast<float>(n);
    if (whole) c = onTexel(std::round(base + step * c));
    if (c > s.back() && c < hi) s.push_back(c);
  }
  s.push_back(hi);
  return s;
}

}  // namespace

void AddLargeQuad(const std::array<SDL_FPoint, 4>& px, const std::array<Vec2, 4>& uv, SDL_Color color, int textureW,
                  int textureH, const SDL_Rect& bounds, std::vector<SDL_Vertex>& vertices, std::vector<int>& indices,
                  bool mayCopy) {
  const bool textured = textureW > 0 && textureH > 0;
  std::array<Corner, 4> c;
  for (int i = 0; i < 4; ++i)
    c[i] = {px[i].x, px[i].y, textured ? uv[i].x * static_cast<float>(textureW) : 0,
            textured ? uv[i].y * static_cast<float>(textureH) : 0};
  Out out{color, textured ? textureW : 0, textured ? textureH : 0, vertices, indices, mayCopy};
  if (Fits(c[0], c[1], c[2], textured) && Fits(c[0], c[2], c[3], textured)) {  // the quick bound was too coarse
    out.Four(c);
    return;
  }
  // Texels an upright rectangle: each side runs along one texture axis.
  const float du1 = c[1].u - c[0].u, dv1 = c[1].v - c[0].v, du3 = c[3].u - c[0].u, dv3 = c[3].v - c[0].v;
  const bool parallelTexels = std::abs(c[0].u + c[2].u - c[1].u - c[3].u) < kTexelTolerance &&
                              std::abs(c[0].v + c[2].v - c[1].v - c[3].v) < kTexelTolerance;
  const bool upright = !textured || (parallelTexels && ((std::abs(dv1) < kTexelTolerance && std::abs(du3) < kTexelTolerance) ||
                                                        (std::abs(du1) < kTexelTolerance && std::abs(dv3) < kTexelTolerance)));

  // Too large: keep what lies in view.
  const Vec2 lo(static_cast<float>(bounds.x) - kMargin, static_cast<float>(bounds.y) - kMargin);
  const Vec2 hi(static_cast<float>(bounds.x + bounds.w) + kMargin, static_cast<float>(bounds.y + bounds.h) + kMargin);
  const Vec2 e1(c[1].x - c[0].x, c[1].y - c[0].y), e3(c[3].x - c[0].x, c[3].y - c[0].y);
  const float size = std::max({std::abs(e1.x), std::abs(e1.y), std::abs(e3.x), std::abs(e3.y), 1.0f});
  const bool parallelogram = std::abs(c[0].x + c[2].x - c[1].x - c[3].x) <= 1e-4f * size &&
                             std::abs(c[0].y + c[2].y - c[1].y - c[3].y) <= 1e-4f * size;
  const float det = e1.x * e3.y - e1.y * e3.x;
  if (!upright || !parallelogram || std::abs(det) < 1e-6f) {
    // Seldom: a large quad that is not a parallelogram of upright texels (a cut polygon, a trail).
    std::vector<std::array<Corner, 3>> triangles;
    for (const auto& tri : {std::array<int, 3>{0, 1, 2}, std::array<int, 3>{0, 2, 3}}) {
      const std::vector<Corner> poly = ClipTo({c[tri[0]], c[tri[1]], c[tri[2]]}, lo, hi);
      for (size_t i = 2; i < poly.size(); ++i) triangles.push_back({poly[0], poly[i - 1], poly[i]});
    }
    int levels = 0;
    for (const auto& t : triangles) levels = std::max(levels, Levels(t[0], t[1], t[2], textured));
    for (const auto& t : triangles) out.Triangle(t[0], t[1], t[2], levels);
    return;
  }

  // A parallelogram c0 + s e1 + t e3: the (s, t) box of the view's corners, cut into cells small
  // enough for the blitter, on whole texels.
  float s0 = 1, s1 = 0, t0 = 1, t1 = 0;
  for (Vec2 p : {lo, hi, Vec2(lo.x, hi.y), Vec2(hi.x, lo.y)}) {
    const Vec2 d(p.x - c[0].x, p.y - c[0].y);
    const float s = (d.x * e3.y - d.y * e3.x) / det, t = (e1.x * d.y - e1.y * d.x) / det;
    s0 = std::min(s0, s), s1 = std::max(s1, s), t0 = std::min(t0, t), t1 = std::max(t1, t);
  }
  s0 = std::max(s0, 0.0f), s1 = std::min(s1, 1.0f), t0 = std::max(t0, 0.0f), t1 = std::min(t1, 1.0f);
  if (!(s0 < s1 && t0 < t1)) return;  // wholly outside
  float texel = 1;
  for (const Corner& p : c) texel = std::max({texel, std::abs(p.u) + 2, std::abs(p.v) + 2});
  const double area = std::abs(static_cast<double>(det)) * (s1 - s0) * (t1 - t0);
  // Each triangle of a cell spans the cell's area; twice as many cells as needed leave room for
  // cuts moved onto whole texels.
  const double cells = std::ceil(2 * 4.0 * area * texel / kAreaTexelBudget);
  const float ls = std::hypot(e1.x, e1.y) * (s1 - s0), lt = std::hypot(e3.x, e3.y) * (t1 - t0);
  // Also short enough that every corner stays within the blitter's reach.
  const double across = std::max(ls, lt) / (kMaxCoordinate / 2);
  const int ns = std::clamp(static_cast<int>(std::ceil(std::max(std::sqrt(cells * ls / std::max(lt, 1.0f)), across))), 1,
                            kMaxCellsPerSide);
  const int nt = std::clamp(static_cast<int>(std::ceil(std::max(cells / ns, across))), 1, kMaxCellsPerSide);
  // The texel along each side: u or v, whichever changes along it.
  const bool sAlongU = std::abs(du1) >= std::abs(dv1);
  const float baseS = sAlongU ? c[0].u : c[0].v, stepS = sAlongU ? du1 : dv1;
  const float baseT = sAlongU ? c[0].v : c[0].u, stepT = sAlongU ? dv3 : du3;
  auto whole = [&](float step, const Vec2& e) {
    return textured && std::abs(step) >= kTexelTolerance &&
           std::hypot(e.x, e.y) / std::abs(step) <= kMaxPixelsPerTexelForWholeCuts;
  };
  const std::vector<float> ss = Cuts(s0, s1, ns, baseS, stepS, whole(stepS, e1));
  const std::vector<float> ts = Cuts(t0, t1, nt, baseT, stepT, whole(stepT, e3));
  // Grid points once, so neighbouring cells share their corners exactly.
  const size_t w = ss.size();
  std::vector<Corner> grid(w * ts.size());
  for (size_t j = 0; j < ts.size(); ++j)
    for (size_t i = 0; i < w; ++i) {
      const float s = ss[i], t = ts[j];
      grid[j * w + i] = {c[0].x + s * e1.x + t * e3.x, c[0].y + s * e1.y + t * e3.y, c[0].u + s * du1 + t * du3,
                         c[0].v + s * dv1 + t * dv3};
    }
  for (size_t j = 0; j + 1 < ts.size(); ++j)
    for (size_t i = 0; i + 1 < w; ++i) {
      const std::array<Corner, 4> cell{grid[j * w + i], grid[j * w + i + 1], grid[(j + 1) * w + i + 1],
                                       grid[(j + 1) * w + i]};
      float xl = cell[0].x, xh = xl, yl = cell[0].y, yh = yl;
      for (const Corner& p : cell) xl = std::min(xl, p.x), xh = std::max(xh, p.x), yl = std::min(yl, p.y), yh = std::max(yh, p.y);
      if (xh < lo.x || xl > hi.x || yh < lo.y || yl > hi.y) continue;  // a turned quad's box reaches past it
      if (Fits(cell[0], cell[1], cell[2], textured) && Fits(cell[0], cell[2], cell[3], textured)) {
        out.Four(cell);
      } else {  // texels too large to cut on (absurd zoom): halve as any triangle
        const int levels = std::max(Levels(cell[0], cell[1], cell[2], textured), Levels(cell[0], cell[2], cell[3], textured));
        out.Triangle(cell[0], cell[1], cell[2], levels);
        out.Triangle(cell[0], cell[2], cell[3], levels);
      }
    }
}

}  // namespace eng::soft
