// Terrain: segments become static colliders on child objects, and the theme's tiles are laid over
// them column by column, following the top edge (ramps included), for the visible part only.
#include "engine/content/terrain.h"

#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/core/yaml.h"
#include "engine/physics/collider2d.h"
#include "engine/render/picture.h"
#include "engine/render/renderer.h"

#include <fmt/core.h>
#include <glm/common.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace eng {

// ---------------------------------------------------------------------------------------------
// Theme files, as described records: loading them strictly comes from the same lists as scenes.

/// One role of a theme (floorTop, floorFill, wall, platform): a picture repeated over segments.
struct TerrainThemeRole {
  static void Describe(Type<TerrainThemeRole>& type) {
    type.Name("TerrainThemeRole")
        .Field("picture", &TerrainThemeRole::picture)
        .Field("band", &TerrainThemeRole::band)
        .Field("surface", &TerrainThemeRole::surface)
        .Enum("sortingLayer", &TerrainThemeRole::sortingLayer, HOUNDFALL_SORTING_LAYER_NAMES)
        .Field("sortingOrder", &TerrainThemeRole::sortingOrder)
        .Enum("material", &TerrainThemeRole::material, HOUNDFALL_MATERIAL_NAMES);
  }
  PicturePath picture;
  Vec2 band{0, 0};   ///< Units from the picture's top: the rows drawn. [0, 0]: all of them.
  float surface = 0;  ///< Units from the picture's top to the line laid on a segment's top edge.
  SortingLayer sortingLayer = SortingLayer::Default;
  int sortingOrder = 0;
  Material material = Material::Lit;
};

/// The far layer: one picture repeated sideways behind everything, moving with the camera.
struct TerrainThemeBackdrop {
  static void Describe(Type<TerrainThemeBackdrop>& type) {
    type.Name("TerrainThemeBackdrop")
        .Field("picture", &TerrainThemeBackdrop::picture)
        .Field("parallax", &TerrainThemeBackdrop::parallax)
        .Enum("sortingLayer", &TerrainThemeBackdrop::sortingLayer, HOUNDFALL_SORTING_LAYER_NAMES)
        .Field("sortingOrder", &TerrainThemeBackdrop::sortingOrder)
        .Enum("material", &TerrainThemeBackdrop::material, HOUNDFALL_MATERIAL_NAMES);
  }
  PicturePath picture;
  float parallax = 0.5f;  ///< 0: fixed in the world like the floors; 1: travels with the camera.
  SortingLayer sortingLayer = SortingLayer::Background;
  int sortingOrder = 0;
  Material material = Material::Lit;
};

struct TerrainThemeFile {
  static void Describe(Type<TerrainThemeFile>& type) {
    type.Name("TerrainTheme")
        .Field("floorTop", &TerrainThemeFile::floorTop)
        .Field("floorFill", &TerrainThemeFile::floorFill)
        .Field("wall", &TerrainThemeFile::wall)
        .Field("platform", &TerrainThemeFile::platform)
        .Field("background", &TerrainThemeFile::background);
  }
  TerrainThemeRole floorTop, floorFill, wall, platform;
  TerrainThemeBackdrop background;
};

/// A role ready to draw: the picture's texture rectangle and the band of it that is repeated.
struct TerrainTile {
  std::shared_ptr<const Picture> picture;
  float width = 0;                          ///< Units.
  float bandTop = 0, bandBottom = 0;        ///< Units from the picture's top.
  float surface = 0;                        ///< Units from the picture's top.
  float u0 = 0, u1 = 0, vTop = 0, vBottom = 0;  ///< Texture coordinates of the band.
  SortingLayer layer = SortingLayer::Default;
  int order = 0;
  Material material = Material::Lit;

  float bandHeight() const { return bandBottom - bandTop; }
  /// Units of the band above and below its surface line.
  float above() const { return surface - bandTop; }
  float below() const { return bandBottom - surface; }
};

struct TerrainTheme {
  TerrainTile floorTop, floorFill, wall, platform;
  std::optional<TerrainTile> background;
  float parallax = 0;
};

namespace {

constexpr const char* kThemeExtension = ".yaml";
constexpr float kSizeTolerance = 1e-3f;  ///< Units; a band may end this far past its picture.
constexpr int kMaxRowsPerColumn = 4096;  ///< A guard against absurd views (maps of huge levels).
constexpr int kMaxBackdropCopies = 256;   ///< Of the far layer side by side in one view (a guard, as above).

/// Picks the theme's file; nothing when there is none.
std::optional<std::filesystem::path> ThemeFile(const std::string& path) {
  return Resources::Find(path, {kThemeExtension});
}

const Value* Child(const Value& map, const char* key) { return map.IsMap() ? map.Find(key) : nullptr; }

/// The place of `key` inside `role`, else of the role, for messages.
SourceMark MarkOf(const Value* role, const char* key) {
  if (!role) return {};
  if (const Value* v = Child(*role, key)) return v->mark();
  return role->mark();
}

bool Resolve(const TerrainThemeRole& in, const Value* node, const char* roleName, TerrainTile& out,
             LoadContext& ctx) {
  if (in.picture.empty()) {
    ctx.Error(MarkOf(node, "picture"), std::string(roleName) + " has no picture");
    return false;
  }
  auto picture = Pictures::Find(in.picture.path);
  if (!picture || !picture->texture || picture->w <= 0 || picture->h <= 0) {
    ctx.Error(MarkOf(node, "picture"), "unknown picture '" + in.picture.path + "'");
    return false;
  }
  const Vec2 size = picture->size();
  Vec2 band = in.band;
  if (band == Vec2(0, 0)) band = {0, size.y};
  if (!(band.x >= 0 && band.x < band.y && band.y <= size.y + kSizeTolerance)) {
    ctx.Error(MarkOf(node, "band"), fmt::format("{}'s band [{}, {}] must be rows of its picture, from 0 to {}",
                                                roleName, band.x, band.y, size.y));
    return false;
  }
  band.y = std::min(band.y, size.y);
  if (!(in.surface >= band.x && in.surface < band.y)) {
    ctx.Error(MarkOf(node, "surface"), fmt::format("{}'s surface {} must lie within its band [{}, {}]", roleName,
                                                   in.surface, band.x, band.y));
    return false;
  }
  const float tw = static_cast<float>(picture->texture->width());
  const float th = static_cast<float>(picture->texture->height());
  out.width = size.x;
  out.bandTop = band.x;
  out.bandBottom = band.y;
  out.surface = in.surface;
  out.u0 = picture->x / tw;
  out.u1 = (picture->x + picture->w) / tw;
  out.vTop = (picture->y + band.x * picture->ppu) / th;
  out.vBottom = (picture->y + band.y * picture->ppu) / th;
  out.layer = in.sortingLayer;
  out.order = in.sortingOrder;
  out.material = in.material;
  out.picture = std::move(picture);
  return true;
}

/// Reads a theme; `found` tells a missing file from a broken one.
std::shared_ptr<const TerrainTheme> ReadTheme(const std::string& path, std::vector<std::string>& errors,
                                              bool& found) {
  auto file = ThemeFile(path);
  found = file.has_value();
  if (!file) return nullptr;
  LoadContext ctx;
  // Pictures are checked here rather than by whoever loads the scene, so a theme set from code
  // is held to the same rules.
  ctx.checkResource = [](std::string_view kind, const std::string& p, const SourceMark& mark, LoadContext& c) {
    const bool exists = kind == PictureTag::kKind ? Pictures::Exists(p) : Resources::Exists(kind, p);
    if (!exists) c.Error(mark, "unknown " + std::string(kind) + " '" + p + "'");
  };
  std::shared_ptr<const Value> doc;
  try {
    doc = LoadYamlFile(*file, file->generic_string());
  } catch (const LoadError& e) {
    errors.push_back(e.what());
    return nullptr;
  }
  if (!doc->IsMap()) {
    ctx.Error(doc->mark(), "a terrain theme is a map of roles (floorTop, floorFill, wall, platform, background)");
    errors.insert(errors.end(), ctx.errors.begin(), ctx.errors.end());
    return nullptr;
  }
  TerrainThemeFile record;
  TypeOf<TerrainThemeFile>().LoadFields(&record, *doc, ctx);
  for (const char* role : {"floorTop", "floorFill", "wall", "platform"})
    if (!doc->Find(role)) ctx.Error(doc->mark(), std::string("the theme has no '") + role + "'");
  if (ctx.HasErrors()) {
    errors.insert(errors.end(), ctx.errors.begin(), ctx.errors.end());
    return nullptr;
  }
  auto theme = std::make_shared<TerrainTheme>();
  bool sound = Resolve(record.floorTop, Child(*doc, "floorTop"), "floorTop", theme->floorTop, ctx);
  sound = Resolve(record.floorFill, Child(*doc, "floorFill"), "floorFill", theme->floorFill, ctx) && sound;
  sound = Resolve(record.wall, Child(*doc, "wall"), "wall", theme->wall, ctx) && sound;
  sound = Resolve(record.platform, Child(*doc, "platform"), "platform", theme->platform, ctx) && sound;
  if (const Value* node = Child(*doc, "background")) {
    const TerrainThemeBackdrop& b = record.background;
    if (!(b.parallax >= 0 && b.parallax <= 1)) {
      ctx.Error(MarkOf(node, "parallax"), fmt::format("parallax {} must lie between 0 and 1", b.parallax));
      sound = false;
    }
    TerrainThemeRole asRole;
    asRole.picture = b.picture;
    asRole.sortingLayer = b.sortingLayer;
    asRole.sortingOrder = b.sortingOrder;
    asRole.material = b.material;
    TerrainTile tile;
    if (Resolve(asRole, node, "background", tile, ctx)) {
      theme->background = std::move(tile);
      theme->parallax = b.parallax;
    } else {
      sound = false;
    }
  }
  if (!sound) {
    errors.insert(errors.end(), ctx.errors.begin(), ctx.errors.end());
    return nullptr;
  }
  return theme;
}

// ---------------------------------------------------------------------------------------------
// Geometry of the dressing, in the terrain's local units.

/// A corner of a drawn polygon: where it is and where it reads the texture.
struct Corner {
  Vec2 at;
  Vec2 uv;
};
/// A tile cut down to what lies inside its segment: a quad cut by at most two lines.
using Polygon = std::vector<Corner>;

/// Keeps the part of a convex polygon where `side` (linear in the position) is not negative
/// (Sutherland-Hodgman against one line); texture coordinates are interpolated with the corners,
/// so the picture is cut, not squeezed.
template <class Side>
void Clip(Polygon& poly, Side side) {
  Polygon out;
  out.reserve(poly.size() + 1);
  for (size_t i = 0; i < poly.size(); ++i) {
    const Corner& a = poly[i];
    const Corner& b = poly[(i + 1) % poly.size()];
    const float sa = side(a.at), sb = side(b.at);
    if (sa >= 0) out.push_back(a);
    if ((sa >= 0) != (sb >= 0)) {
      const float t = sa / (sa - sb);
      out.push_back({a.at + (b.at - a.at) * t, a.uv + (b.uv - a.uv) * t});
    }
  }
  poly = std::move(out);
}

/// Height of a segment's top edge at local x (ramps rise from its bottom at their ends).
float SurfaceAt(const TerrainSegment& s, Vec2 lo, Vec2 hi, float x) {
  if (s.slopeLeft > 0 && x < lo.x + s.slopeLeft) return lo.y + (hi.y - lo.y) * (x - lo.x) / s.slopeLeft;
  if (s.slopeRight > 0 && x > hi.x - s.slopeRight) return lo.y + (hi.y - lo.y) * (hi.x - x) / s.slopeRight;
  return hi.y;
}

/// What is laid over one segment: rows of one tile below a line that follows the top edge.
struct Layer {
  const TerrainTile* tile = nullptr;
  float offset = 0;        ///< Units from the top edge up to the first row's top.
  int rows = 1;            ///< Rows below one another; the rest of the segment stays bare.
  bool cropBottom = true;  ///< Cut at the segment's bottom (platform slabs hang below theirs).
  /// The rows lean with a ramp (a floor's top row); otherwise they stay upright, anchored to the
  /// flat top, and are cut under the sloping line, so rock runs on unbroken past a ramp's end.
  bool follow = true;
};

class Painter {
 public:
  Painter(DrawList& list, const Affine& world, float z, Vec2 viewLo, Vec2 viewHi)
      : list_(list), world_(world), z_(z), viewLo_(viewLo), viewHi_(viewHi) {}

  void Paint(const TerrainSegment& s, const Layer& layer) {
    const TerrainTile& tile = *layer.tile;
    const Vec2 lo = s.min(), hi = s.max();
    const float rowHeight = tile.bandHeight();
    if (tile.width <= 0 || rowHeight <= 0) return;
    const float top = hi.y + layer.offset;  // the first row's top where the edge is highest
    const float bottom = layer.cropBottom ? lo.y : top - rowHeight * static_cast<float>(layer.rows);
    if (hi.x < viewLo_.x || lo.x > viewHi_.x || top < viewLo_.y || bottom > viewHi_.y || top <= bottom) return;
    // Tiles start at the segment's left edge, so each segment begins with a whole tile.
    const float first = std::floor((std::max(lo.x, viewLo_.x) - lo.x) / tile.width);
    const float last = std::ceil((std::min(hi.x, viewHi_.x) - lo.x) / tile.width);
    // The top edge bends where a ramp ends: cut columns there, so each part is straight.
    const float bends[] = {lo.x + s.slopeLeft, hi.x - s.slopeRight};
    for (int column = static_cast<int>(first); column < static_cast<int>(last); ++column) {
      const float cx = lo.x + static_cast<float>(column) * tile.width;
      const float a = std::max(cx, lo.x), b = std::min(cx + tile.width, hi.x);
      float cuts[4] = {a, b, b, b};
      int n = 1;
      for (float bend : bends)
        if (bend > a && bend < b) cuts[n++] = bend;
      cuts[n] = b;
      std::sort(cuts, cuts + n + 1);
      for (int i = 0; i < n; ++i)
        if (cuts[i + 1] > cuts[i]) PaintStrip(s, layer, lo, hi, cx, cuts[i], cuts[i + 1], bottom);
    }
  }

 private:
  /// One straight stretch [a, b] of a column starting at cx: its rows, those in view only.
  void PaintStrip(const TerrainSegment& s, const Layer& layer, Vec2 lo, Vec2 hi, float cx, float a, float b,
                  float bottom) {
    const TerrainTile& tile = *layer.tile;
    const float h = tile.bandHeight();
    // The line the rows hang from, over this stretch.
    const float ya = SurfaceAt(s, lo, hi, a) + layer.offset, yb = SurfaceAt(s, lo, hi, b) + layer.offset;
    const float highest = std::max(ya, yb), lowest = std::min(ya, yb);
    const float flatTop = hi.y + layer.offset;
    // Row k's top: on the line (leaning rows) or k rows below the flat top (upright ones).
    // Keep the rows that reach into the view, below the line and above the bottom.
    const float upper = std::min(viewHi_.y, highest), lower = std::max(viewLo_.y, bottom);
    if (upper <= lower) return;
    int k0 = 0, k1 = 0;
    if (layer.follow) {
      k0 = static_cast<int>(std::floor((lowest - upper) / h));
      k1 = static_cast<int>(std::ceil((highest - lower) / h));
    } else {
      k0 = static_cast<int>(std::floor((flatTop - upper) / h));
      k1 = static_cast<int>(std::ceil((flatTop - lower) / h));
    }
    k0 = std::max(k0, 0);
    k1 = std::min({k1, layer.rows, k0 + kMaxRowsPerColumn});
    const float ua = tile.u0 + (tile.u1 - tile.u0) * (a - cx) / tile.width;
    const float ub = tile.u0 + (tile.u1 - tile.u0) * (b - cx) / tile.width;
    const bool sloped = ya != yb || highest != flatTop;
    for (int k = k0; k < k1; ++k) {
      const float down = h * static_cast<float>(k);
      const float ta = layer.follow ? ya - down : flatTop - down;
      const float tb = layer.follow ? yb - down : flatTop - down;
      Polygon poly{{{a, ta - h}, {ua, tile.vBottom}},
                 {{b, tb - h}, {ub, tile.vBottom}},
                 {{b, tb}, {ub, tile.vTop}},
                 {{a, ta}, {ua, tile.vTop}}};
      if (!layer.follow && sloped)
        Clip(poly, [&](Vec2 p) { return ya + (yb - ya) * (p.x - a) / (b - a) - p.y; });
      if (layer.cropBottom) Clip(poly, [&](Vec2 p) { return p.y - bottom; });
      Emit(poly, tile);
    }
  }

  /// A convex polygon of up to six corners as quads (a triangle repeats a corner).
  void Emit(const Polygon& poly, const TerrainTile& tile) {
    auto quad = [&](const Corner& p, const Corner& q, const Corner& r, const Corner& t) {
      Quad out;
      out.texture = tile.picture->texture.get();
      out.corners = {world_.Apply(p.at), world_.Apply(q.at), world_.Apply(r.at), world_.Apply(t.at)};
      out.uv = {p.uv, q.uv, r.uv, t.uv};
      out.key = {tile.layer, tile.order, z_};
      out.material = tile.material;
      list_.Add(out);
    };
    // A fan from the first corner, two triangles at a time.
    for (size_t i = 1; i + 1 < poly.size(); i += 2) {
      const Corner& last = i + 2 < poly.size() ? poly[i + 2] : poly[i + 1];
      quad(poly[0], poly[i], poly[i + 1], last);
    }
  }

  DrawList& list_;
  const Affine& world_;
  float z_;
  Vec2 viewLo_, viewHi_;
};

/// The dressing of a segment: (band, fill) layers by kind.
std::array<Layer, 2> LayersOf(const TerrainSegment& s, const TerrainTheme& theme) {
  constexpr int kUnlimited = 1 << 30;
  switch (s.kind) {
    case TerrainKind::Floor:
      return {Layer{&theme.floorTop, theme.floorTop.above(), 1, true, true},
              Layer{&theme.floorFill, -theme.floorTop.below(), kUnlimited, true, false}};
    case TerrainKind::Wall:
      return {Layer{&theme.wall, 0, kUnlimited, true, false}, Layer{}};
    case TerrainKind::Platform:
      return {Layer{&theme.platform, theme.platform.above(), 1, false, true}, Layer{}};
  }
  return {};
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Segments.

const char* TerrainKindName(TerrainKind kind) {
  switch (kind) {
    case TerrainKind::Floor: return "floor";
    case TerrainKind::Wall: return "wall";
    case TerrainKind::Platform: return "platform";
  }
  return "?";
}

void TerrainSegment::Describe(Type<TerrainSegment>& type) {
  type.Name("TerrainSegment")
      .Enum("kind", &TerrainSegment::kind,
            {{"floor", TerrainKind::Floor}, {"wall", TerrainKind::Wall}, {"platform", TerrainKind::Platform}})
      .Field("from", &TerrainSegment::from)
      .Field("to", &TerrainSegment::to)
      .Field("slopeLeft", &TerrainSegment::slopeLeft)
      .Field("slopeRight", &TerrainSegment::slopeRight)
      .Field("layer", &TerrainSegment::layer)
      .Field("tag", &TerrainSegment::tag)
      .Field("name", &TerrainSegment::name);
}

Vec2 TerrainSegment::min() const { return glm::min(from, to); }
Vec2 TerrainSegment::max() const { return glm::max(from, to); }

std::optional<std::string> TerrainSegment::Problem() const {
  if (!std::isfinite(from.x) || !std::isfinite(from.y) || !std::isfinite(to.x) || !std::isfinite(to.y))
    return "its corners must be finite numbers";
  const Vec2 size = max() - min();
  if (size.x <= 0) return fmt::format("zero width: from and to share x = {}", from.x);
  if (size.y <= 0) return fmt::format("zero height: from and to share y = {}", from.y);
  if (slopeLeft < 0 || slopeRight < 0) return "a slope is a run in units and cannot be negative";
  if ((slopeLeft > 0 || slopeRight > 0) && kind != TerrainKind::Floor)
    return fmt::format("only a floor can slope, not a {}", TerrainKindName(kind));
  if (slopeLeft + slopeRight > size.x + kSizeTolerance)
    return fmt::format("its slopes ({} + {}) are longer than it is wide ({})", slopeLeft, slopeRight, size.x);
  if (Layers::Index(layer) < 0) {
    std::string known;
    for (auto& n : Layers::names()) known += (known.empty() ? "" : ", ") + n;
    return "unknown layer '" + layer + "' (layers: " + known + ")";
  }
  return std::nullopt;
}

void FieldCodec<TerrainSegment>::Load(TerrainSegment& f, const Value& v, LoadContext& ctx) {
  if (!v.IsMap()) {
    ctx.Error(v.mark(), "a terrain segment is a map such as {kind: floor, from: [0, -20], to: [200, 0]}, found " +
                            v.KindName());
    return;
  }
  const size_t before = ctx.errors.size();
  TypeOf<TerrainSegment>().LoadFields(&f, v, ctx);
  if (ctx.errors.size() != before) return;
  for (const char* corner : {"from", "to"})
    if (!v.Find(corner)) {
      ctx.Error(v.mark(), std::string("a terrain segment needs both corners: '") + corner + "' is missing");
      return;
    }
  if (auto problem = f.Problem()) ctx.Error(v.mark(), std::string(TerrainKindName(f.kind)) + ": " + *problem);
}

void FieldCodec<TerrainSegment>::Copy(TerrainSegment& d, const TerrainSegment& s, CloneContext& c) {
  TypeOf<TerrainSegment>().CopyFields(&d, &s, c);
}

// ---------------------------------------------------------------------------------------------
// Themes.

std::shared_ptr<const TerrainTheme> LoadTerrainTheme(const std::string& path, std::vector<std::string>& errors) {
  bool found = false;
  auto theme = ReadTheme(path, errors, found);
  if (!found) errors.push_back("unknown terrain theme '" + path + "'");
  return theme;
}

void FieldCodec<TerrainThemePath>::Load(TerrainThemePath& f, const Value& v, LoadContext& ctx) {
  f.path = v.IsNull() ? "" : v.AsString();
  f.theme.reset();
  if (f.path.empty()) return;
  std::vector<std::string> problems;
  bool found = false;
  f.theme = ReadTheme(f.path, problems, found);
  if (!found) {
    ctx.Error(v.mark(), "unknown terrain theme '" + f.path + "' (no file " + f.path + kThemeExtension + ")");
    return;
  }
  for (auto& p : problems) ctx.errors.push_back(p + " (the theme named at " + v.mark().Where() + ")");
}

// ---------------------------------------------------------------------------------------------
// The component.

void Terrain::Describe(Type<Terrain>& type) {
  type.Field("theme", &Terrain::theme).Field("segments", &Terrain::segments).Field("background", &Terrain::background);
}

void Terrain::SetTheme(std::string path) {
  theme.path = std::move(path);
  theme.theme.reset();
  if (theme.path.empty()) return;
  std::vector<std::string> problems;
  theme.theme = LoadTerrainTheme(theme.path, problems);
  for (auto& p : problems) log::Error("{}: {}", Path(), p);
}

void Terrain::OnCreate() {
  if (!theme.theme && !theme.path.empty()) SetTheme(theme.path);
  BuildColliders();
}

void Terrain::OnEnable() { world().Service<Renderer>(); }

void Terrain::BuildColliders() {
  built_.assign(segments.size(), Ref<GameObject>());
  for (size_t i = 0; i < segments.size(); ++i) {
    const TerrainSegment& s = segments[i];
    if (auto problem = s.Problem()) {
      log::Error("{}: segment {} ({}): {}", Path(), i, TerrainKindName(s.kind), *problem);
      continue;
    }
    const std::string name = s.name.empty() ? fmt::format("{} {}", TerrainKindName(s.kind), i) : s.name;
    // A copy of a terrain that was already built brings its segment objects along; segments of
    // one name take its objects in order.
    GameObject* child = nullptr;
    for (int c = 0; c < transform().childCount() && !child; ++c) {
      GameObject& candidate = transform().GetChild(c)->gameObject();
      if (candidate.name() != name) continue;
      if (std::none_of(built_.begin(), built_.begin() + i, [&](const Ref<GameObject>& b) { return b.get() == &candidate; }))
        child = &candidate;
    }
    if (!child) child = world().CreateObject(name, &gameObject());
    child->SetActive(false);  // shown again below, once the collider has its real shape
    child->SetLayer(Layers::Index(s.layer));
    child->SetTag(s.tag);
    const Vec2 lo = s.min(), hi = s.max(), centre = (lo + hi) * 0.5f;
    child->transform().SetLocalPosition(Vec3(centre, 0));
    child->transform().SetLocalRotation(0);
    child->transform().SetLocalScale(Vec3(1, 1, 1));
    if (s.slopeLeft > 0 || s.slopeRight > 0) {
      auto* polygon = child->GetComponent<PolygonCollider2D>();
      if (!polygon) polygon = child->AddComponent<PolygonCollider2D>();
      std::vector<Vec2> points{{lo.x, lo.y}, {hi.x, lo.y}};
      if (s.slopeRight > 0) {
        if (s.slopeLeft + s.slopeRight < hi.x - lo.x) points.push_back({hi.x - s.slopeRight, hi.y});
      } else {
        points.push_back({hi.x, hi.y});
      }
      points.push_back(s.slopeLeft > 0 ? Vec2(lo.x + s.slopeLeft, hi.y) : Vec2(lo.x, hi.y));
      for (Vec2& p : points) p -= centre;
      polygon->points = std::move(points);
    } else {
      auto* box = child->GetComponent<BoxCollider2D>();
      if (!box) box = child->AddComponent<BoxCollider2D>();
      box->size = hi - lo;
      box->offset = {0, 0};
    }
    child->SetActive(true);
    built_[i] = Ref<GameObject>(child);
  }
}

GameObject* Terrain::SegmentObject(size_t index) const {
  return index < built_.size() ? built_[index].get() : nullptr;
}

std::pair<Vec2, Vec2> Terrain::Bounds() const {
  Vec2 lo(0), hi(0);
  bool any = false;
  const Affine& m = transform().World();
  for (const TerrainSegment& s : segments) {
    if (s.Problem()) continue;
    const Vec2 a = s.min(), b = s.max();
    for (Vec2 corner : {a, b, Vec2(a.x, b.y), Vec2(b.x, a.y)}) {
      const Vec2 w = m.Apply(corner);
      lo = any ? glm::min(lo, w) : w;
      hi = any ? glm::max(hi, w) : w;
      any = true;
    }
  }
  return {lo, hi};
}

void Terrain::Draw(DrawList& list) {
  if (!theme.theme) return;
  const TerrainTheme& t = *theme.theme;
  const float z = transform().position().z;
  if (background) DrawBackground(list, z);
  // The view as a box in the terrain's own units.
  const Affine& world = transform().World();
  Affine toLocal;
  if (!world.Invert(toLocal)) return;  // scaled to nothing
  const View& view = list.view();
  const Vec2 vlo = view.min(), vhi = view.max();
  Vec2 lo(0), hi(0);
  bool first = true;
  for (Vec2 corner : {vlo, vhi, Vec2(vlo.x, vhi.y), Vec2(vhi.x, vlo.y)}) {
    const Vec2 p = toLocal.Apply(corner);
    lo = first ? p : glm::min(lo, p);
    hi = first ? p : glm::max(hi, p);
    first = false;
  }
  Painter painter(list, world, z, lo, hi);
  for (size_t i = 0; i < segments.size(); ++i) {
    if (!SegmentObject(i)) continue;  // broken: reported when built
    for (const Layer& layer : LayersOf(segments[i], t))
      if (layer.tile) painter.Paint(segments[i], layer);
  }
}

void Terrain::DrawBackground(DrawList& list, float z) const {
  const TerrainTheme& t = *theme.theme;
  if (!t.background) return;
  const TerrainTile& tile = *t.background;
  const View& view = list.view();
  const float pictureHeight = tile.bandHeight();
  // One view high by design; a taller view (a map) stretches it rather than leaving bare rows.
  const float scale = std::max(1.0f, 2 * view.halfHeight / pictureHeight);
  const float period = tile.width * scale, height = pictureHeight * scale;
  if (period <= 0) return;
  const float anchor = view.center.x * t.parallax;
  const int n0 = static_cast<int>(std::floor((view.min().x - anchor) / period + 0.5f));
  const int n1 = std::min(static_cast<int>(std::floor((view.max().x - anchor) / period + 0.5f)),
                          n0 + kMaxBackdropCopies);
  const float y0 = view.center.y - height / 2, y1 = view.center.y + height / 2;
  for (int n = n0; n <= n1; ++n) {
    // Both edges from one expression, so neighbouring copies share theirs exactly.
    const float left = anchor + (static_cast<float>(n) - 0.5f) * period;
    const float right = anchor + (static_cast<float>(n) + 0.5f) * period;
    Quad q;
    q.texture = tile.picture->texture.get();
    q.corners = {Vec2(left, y0), Vec2(right, y0), Vec2(right, y1), Vec2(left, y1)};
    q.uv = {Vec2(tile.u0, tile.vBottom), Vec2(tile.u1, tile.vBottom), Vec2(tile.u1, tile.vTop),
            Vec2(tile.u0, tile.vTop)};
    q.key = {tile.layer, tile.order, z};
    q.material = tile.material;
    list.Add(q);
  }
}

}  // namespace eng
