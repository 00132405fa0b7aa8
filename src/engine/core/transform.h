// Where an object is: position (x, y, z), scale (negative and zero allowed) and a rotation about z
// in degrees, relative to its parent. Facing left is a negative x scale.
#pragma once

#include "engine/core/math.h"

#include <string_view>

namespace eng {

class GameObject;

/// A 2D affine map with a separate depth: (x, y) -> (a x + c y + tx, b x + d y + ty).
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  float Determinant() const { return a * d - b * c; }
  Affine operator*(const Affine& o) const;
  /// The inverse, or false when the map is singular (zero scale).
  bool Invert(Affine& out) const;
};

class Transform {
 public:
  GameObject& gameObject() const { return *owner_; }

  // Hierarchy.
  Transform* parent() const;
  /// Moves under `parent` (nullptr: a root). With `keepWorld`, the world pose stays.
  void SetParent(Transform* parent, bool keepWorld = true);
  int childCount() const;
  Transform* GetChild(int index) const;
  /// Child path "a/b/c"; sees hidden children.
  Transform* Find(std::string_view path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  bool IsChildOf(const Transform& other) const;  ///< True for itself too.

  // Local pose.
  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p);
  void SetLocalPosition(Vec2 p) { SetLocalPosition(Vec3(p, localPosition_.z)); }
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s);
  void SetLocalScale(float s) { SetLocalScale(Vec3(s, s, s)); }
  /// Degrees in [0, 360).
  float localRotation() const { return localRotation_; }
  void SetLocalRotation(float degrees);

  // World pose.
  Vec3 position() const;
  void SetPosition(Vec3 p);
  void SetPosition(Vec2 p) { SetPosition(Vec3(p, position().z)); }
  /// The visible angle in [0, 360): under a mirrored parent, the local angle turns the other way.
  float rotation() const;
  void SetRotation(float degrees);
  Vec3 lossyScale() const;
  /// True when an odd number of axes are flipped on the way from the root.
  bool mirrored() const;
  /// Unit vectors of the world rotation; they ignore scale and mirroring.
  Vec2 right() const;
  Vec2 up() const;

  Vec2 TransformPoint(Vec2 local) const { return World().Apply(local); }
  Vec2 InverseTransformPoint(Vec2 world) const;
  Vec2 TransformVector(Vec2 local) const { return World().ApplyVector(local); }

  void Translate(Vec3 delta) { SetPosition(position() + delta); }
  void Rotate(float degrees) { SetLocalRotation(localRotation_ + degrees); }

  /// Local-to-world map.
  const Affine& World() const;
  /// Grows whenever this transform's world pose may have changed.
  unsigned version() const { return version_; }

 private:
  friend class GameObject;
  explicit Transform(GameObject* owner) : owner_(owner) {}
  /// `moved`: the local pose really changed, which the world's transform epoch counts.
  void MarkDirty(bool moved = true);
  void Recompute() const;

  GameObject* owner_;
  Vec3 localPosition_{0, 0, 0};
  Vec3 localScale_{1, 1, 1};
  float localRotation_ = 0;

  mutable bool dirty_ = true;
  mutable Affine world_;
  mutable float worldZ_ = 0;
  mutable float worldRotation_ = 0;
  mutable Vec3 worldScale_{1, 1, 1};
  mutable bool worldMirrored_ = false;
  unsigned version_ = 0;
};

}  // namespace eng
