// Draws one picture at its object's world transform: tint with alpha, flips, sorting layer and
// order, lit or unlit. A missing picture is a content error at load and draws nothing.
// With `rig` on it is also the root of a cut-out rig: every sprite below it (head, arms, legs…)
// takes its tint, flips, layer and order (a part's own order only ranks it within the rig), and
// switching the root off hides the whole rig, so code treats a rigged character as one sprite.
#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/picture.h"

#include <memory>
#include <string>

namespace eng {

class SpriteRenderer : public Drawable {
 public:
  static void Describe(Type<SpriteRenderer>& type);

  PicturePath picture;
  Color color = Color::White();
  bool flipX = false, flipY = false;
  SortingLayer sortingLayer = SortingLayer::Default;
  int sortingOrder = 0;
  Material material = Material::Lit;
  bool rig = false;  ///< Rules the sprites below it as one cut-out rig.

  /// Shows another picture by name (empty: none).
  void SetPicture(std::string name);
  /// Shows a picture made at run time.
  void SetPicture(std::shared_ptr<const Picture> picture);
  /// The picture drawn; null when none or unknown.
  const Picture* resolved() const;
  /// The world box of the drawn picture; false when nothing is drawn.
  bool Bounds(Vec2& lo, Vec2& hi) const;

  void Draw(DrawList& list) override;

 protected:
  void OnEnable() override;

 private:
  mutable std::shared_ptr<const Picture> cached_;
  mutable std::string cachedName_;
  bool runtime_ = false;  ///< The picture was set directly, not by name.
  /// The nearest rig root above this sprite, or null.
  const SpriteRenderer* RigRoot() const;
};

}  // namespace eng
