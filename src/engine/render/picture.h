// Pictures the game draws: textures made from pixels (atlas pages, PNG files, text the UI
// rasterises) and named pictures cut from them ("Images/Prop/101"), found by resource path.
#pragma once

#include "engine/core/math.h"
#include "engine/core/resources.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace eng {

/// RGBA pixels, 8 bits a channel in memory order R, G, B, A, rows from the top, straight alpha.
/// Lives on the CPU; each display uploads it when first drawn and again after Update.
class Texture : public std::enable_shared_from_this<Texture> {
 public:
  static std::shared_ptr<Texture> FromPixels(int width, int height, std::vector<uint8_t> rgba);
  /// Replaces the pixels (any size); the next draw uploads them.
  void Update(int width, int height, std::vector<uint8_t> rgba);
  /// The pixels to change in place, at the same size (a glyph atlas growing glyph by glyph, with
  /// no second copy of it); the next draw uploads them.
  std::vector<uint8_t>& EditPixels();

  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<uint8_t>& pixels() const { return pixels_; }
  /// Alpha 0..1 at pixel (x, y) from the top left; 0 outside.
  float AlphaAt(int x, int y) const;
  /// Whether every pixel of the rectangle (from the top left, clamped to the texture) is fully
  /// opaque: drawn without blending it looks the same. Remembered per rectangle until Update.
  bool Opaque(int x, int y, int w, int h) const;
  /// Linear filtering (the default) or nearest, for pixel-exact art.
  bool linear = true;

  uint64_t id() const { return id_; }
  unsigned version() const { return version_; }

 private:
  Texture() = default;
  int width_ = 0, height_ = 0;
  std::vector<uint8_t> pixels_;
  uint64_t id_ = 0;
  unsigned version_ = 0;
  mutable std::unordered_map<uint64_t, bool> opaque_;  ///< By rectangle, 16 bits a coordinate.
};

/// A rectangle of a texture with a pivot, drawn at `ppu` pixels per world unit.
struct Picture {
  std::string name;
  std::shared_ptr<Texture> texture;
  int x = 0, y = 0, w = 0, h = 0;  ///< Pixels on the texture, from its top left.
  Vec2 pivot{0, 0};                ///< Pixels from the box's top left (y down).
  float ppu = 4;                   ///< Pixels per world unit.

  /// Size in world units at scale 1.
  Vec2 size() const { return {w / ppu, h / ppu}; }
  /// Local rectangle in world units around the pivot (y up): min and max corners.
  Vec2 localMin() const { return {-pivot.x / ppu, -(h - pivot.y) / ppu}; }
  Vec2 localMax() const { return {(w - pivot.x) / ppu, pivot.y / ppu}; }
};

/// The process's pictures: every atlas manifest under "atlases/" of the content roots, then plain
/// PNG files by their resource path. Names ignore letter case.
class Pictures {
 public:
  static constexpr float kDefaultPpu = 4;  ///< Pixels per unit of a plain PNG file.

  /// The picture, loading its page on first use; null (after logging an error once) when unknown.
  static std::shared_ptr<const Picture> Find(std::string_view name);
  /// Whether the picture exists, without loading any pixels.
  static bool Exists(std::string_view name);
  /// One line for every page file that an atlas manifest names and the content lacks.
  static std::vector<std::string> MissingPages();
  /// Adds or replaces a picture made at run time (tests, generated art).
  static void Add(std::shared_ptr<const Picture> picture);
  /// A whole texture as one picture; `pivot` as a fraction of the size, (0, 0) top left.
  static std::shared_ptr<const Picture> Whole(std::shared_ptr<Texture> texture, float ppu = kDefaultPpu,
                                              Vec2 pivot = {0.5f, 0.5f}, std::string name = {});
  /// Forgets the index and the loaded pages (after a content build or a change of roots).
  static void Refresh();
  /// Registers the resource kind "picture", so content loading checks picture fields.
  static void RegisterKind();
};

struct PictureTag {
  static constexpr const char* kKind = "picture";
};
/// A field naming a picture ("Images/Prop/101"); content loading checks that it exists.
using PicturePath = AssetPath<PictureTag>;

}  // namespace eng
