// A level's ground as a short list of floors, walls and platforms: each segment becomes one static
// collider on a child object, and a theme dresses them all with repeated tiles (and a far layer
// behind), drawn as quads for the visible tiles only.
//
//   - name: Ground
//     Terrain:
//       theme: themes/tunnel
//       segments:
//         - {kind: floor, from: [-400, -60], to: [800, -40]}
//         - {kind: platform, from: [100, 20], to: [180, 28]}
//         - {kind: floor, from: [300, -40], to: [420, 0], slopeLeft: 40}
#pragma once

#include "engine/core/reflection.h"
#include "engine/render/draw_list.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace eng {

enum class TerrainKind {
  Floor,     ///< Solid; its top is walkable, dressed with a top row and fill below.
  Wall,      ///< Solid; dressed with wall tiles all over.
  Platform,  ///< A thin floor; one row of platform tiles along its top.
};

/// One floor, wall or platform: a rectangle between two corners (in any order), in the terrain
/// object's local units. A floor may slope up from its bottom over `slopeLeft` units at its left
/// end and down over `slopeRight` units at its right end.
struct TerrainSegment {
  static void Describe(Type<TerrainSegment>& type);

  TerrainKind kind = TerrainKind::Floor;
  Vec2 from{0, 0};
  Vec2 to{0, 0};
  float slopeLeft = 0;   ///< Units of run at the left end over which the top rises from the bottom.
  float slopeRight = 0;  ///< Units of run at the right end over which the top falls to the bottom.
  std::string layer = "ground";
  std::string tag = "ground";
  /// Of its child object; empty: the kind and the index ("floor 0"). Code that tells floors apart
  /// by name (where a thrown bug lands) needs its own; several segments may share one.
  std::string name;

  Vec2 min() const;
  Vec2 max() const;
  /// What is wrong with this segment, or nothing.
  std::optional<std::string> Problem() const;
};

/// Content name of a kind ("floor", "wall", "platform").
const char* TerrainKindName(TerrainKind kind);

/// A theme's pictures and drawing order, resolved from content/themes/NAME.yaml.
struct TerrainTheme;

/// The `theme:` field: a theme by resource path ("themes/tunnel"), read and checked when loaded.
struct TerrainThemePath {
  std::string path;
  std::shared_ptr<const TerrainTheme> theme;  ///< Filled by loading; null until then.
};

/// Reads and checks a theme; null with the problems (file:line) appended to `errors`.
std::shared_ptr<const TerrainTheme> LoadTerrainTheme(const std::string& path, std::vector<std::string>& errors);

template <>
struct FieldCodec<TerrainSegment> {
  /// The fields, then the checks of Problem(), reported at the segment's place in the file.
  static void Load(TerrainSegment& f, const Value& v, LoadContext& ctx);
  static void Copy(TerrainSegment& d, const TerrainSegment& s, CloneContext& c);
  static constexpr const char* kName = "terrain segment";
};

template <>
struct FieldCodec<TerrainThemePath> {
  static void Load(TerrainThemePath& f, const Value& v, LoadContext& ctx);
  static void Copy(TerrainThemePath& d, const TerrainThemePath& s, CloneContext&) { d = s; }
  static constexpr const char* kName = "terrain theme";
};

class Terrain final : public Drawable {
 public:
  static void Describe(Type<Terrain>& type);

  TerrainThemePath theme;
  std::vector<TerrainSegment> segments;
  /// Draws the theme's far layer; turn it off on a second terrain of the same level.
  bool background = true;

  /// Uses another theme from now on; problems are logged with this object's path.
  void SetTheme(std::string path);
  /// World-space box around every sound segment (min and max corners): camera bounds, maps.
  /// Both zero when there is none.
  std::pair<Vec2, Vec2> Bounds() const;
  /// The child object that carries segment `index`'s collider, or null for a broken segment.
  GameObject* SegmentObject(size_t index) const;

  void Draw(DrawList& list) override;

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  void BuildColliders();
  void DrawBackground(DrawList& list, float z) const;

  std::vector<Ref<GameObject>> built_;  ///< By segment index; empty for broken segments.
};

}  // namespace eng
