/*
 * Turns each object's local pose into a world pose and back, and moves objects about the
 * hierarchy. Setters store a local value and mark the transform and its descendants dirty; the
 * world pose is computed when a world getter calls World(), which brings the ancestors up to date
 * first and caches the result. World setters work backwards through the parent's cached pose to a
 * local value. Parent and child links live in GameObject, so this code edits those lists directly.
 */
#include "engine/core/transform.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

#include <cmath>
#include <string>

namespace eng {
namespace {
constexpr float kSingular = 1e-12f;

// Scale comes first, then rotation, then translation. With s = (2, 1) and 90 degrees, the local
// direction (1, 0) maps to (0, 2).
Affine LocalAffine(Vec3 p, Vec3 s, float degrees) {
  const float r = degrees * kDegToRad;
  const float cs = std::cos(r), sn = std::sin(r);
  return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, p.x, p.y};
}
bool Flips(Vec3 s) { return (s.x < 0) != (s.y < 0); }
}  // namespace

// The result applies `o` first and then this map, so a world map is parent * local, in that order.
Affine Affine::operator*(const Affine& o) const {
  return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
          a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

bool Affine::Invert(Affine& out) const {
  const float det = Determinant();
  if (std::abs(det) < kSingular) return false;
  const float inv = 1.0f / det;
  out = {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
  return true;
}

Transform* Transform::parent() const { return owner_->parent_ ? &owner_->parent_->transform_ : nullptr; }

int Transform::childCount() const { return static_cast<int>(owner_->children_.size()); }

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return &owner_->children_[static_cast<size_t>(index)]->transform_;
}

Transform* Transform::Find(std::string_view path) const {
  GameObject* o = owner_->FindChild(path);
  return o ? &o->transform() : nullptr;
}

int Transform::GetSiblingIndex() const {
  const auto& list = owner_->parent_ ? owner_->parent_->children_ : owner_->world_->roots();
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == owner_) return static_cast<int>(i);
  return -1;
}

void Transform::SetSiblingIndex(int index) {
  if (owner_->prototype_ && !owner_->parent_) return;
  owner_->NoteSubtreeChange();
  if (owner_->parent_) {
    auto& list = owner_->parent_->children_;
    const int from = GetSiblingIndex();
    auto item = std::move(list[static_cast<size_t>(from)]);
    list.erase(list.begin() + from);
    // The object has already left the list, so the index counts among its siblings: with four
    // children, moving one to 9 clamps to 3, the end.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, std::move(item));
  } else {
    auto item = owner_->world_->TakeRoot(*owner_);
    owner_->world_->AddRoot(std::move(item), index);
  }
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

bool Transform::IsChildOf(const Transform& other) const {
  for (const GameObject* o = owner_; o; o = o->parent_)
    if (&o->transform_ == &other) return true;
  return false;
}

void Transform::SetParent(Transform* newParent, bool keepWorld) {
  GameObject* self = owner_;
  GameObject* target = newParent ? newParent->owner_ : nullptr;
  if (target == self->parent_) return;
  if (target && target->transform_.IsChildOf(*this)) {
    log::Error("{}: cannot become a child of its own descendant {}", self->Path(), target->Path());
    return;
  }
  // Read before anything moves: these getters go through the current parent, and once parent_
  // changes the old pose can no longer be derived.
  const Vec3 pos = position();
  const float rot = rotation();
  const Vec3 scale = lossyScale();

  std::unique_ptr<GameObject> owned;
  if (self->parent_) {
    auto& list = self->parent_->children_;
    for (auto it = list.begin(); it != list.end(); ++it)
      if (it->get() == self) {
        // Taking ownership before the erase keeps the object, and this transform inside it, alive
        // while it belongs to no list.
        owned = std::move(*it);
        list.erase(it);
        break;
      }
  } else {
    owned = self->world_->TakeRoot(*self);
  }
  if (!owned) return;
  self->NoteSubtreeChange();  // the old parent's side
  const bool wasActive = self->activeInHierarchy_;
  self->parent_ = target;
  if (target) {
    target->children_.push_back(std::move(owned));
  } else {
    self->world_->AddRoot(std::move(owned));
  }
  if (keepWorld) {
    const Vec3 ps = target ? target->transform_.lossyScale() : Vec3(1, 1, 1);
    // A parent axis of zero scale cannot be divided out, so the world scale is kept as the local
    // one. Otherwise world scale 6 under a parent of 2 gives local 3.
    auto safeDiv = [](float a, float b) { return std::abs(b) < kSingular ? a : a / b; };
    localScale_ = {safeDiv(scale.x, ps.x), safeDiv(scale.y, ps.y), safeDiv(scale.z, ps.z)};
    MarkDirty();
    SetRotation(rot);
    SetPosition(pos);
  } else {
    MarkDirty();
  }
  self->NoteSubtreeChange();  // and the new one's
  const bool nowActive = self->activeSelf_ && (!target || target->activeInHierarchy_) && !self->prototype_;
  // Called last, when links and pose are final, so whatever runs on activation finds the object in
  // its new place.
  if (wasActive != nowActive) self->world_->OnActivated(*self, nowActive);
}

// A value set again as it was (a clip keying a still part, a facing set every frame) still counts
// as a possible move of this transform, but not of the world: queries that sync bodies only when
// the world moved then stay cheap.
void Transform::SetLocalPosition(Vec3 p) {
  const bool moved = p != localPosition_;
  localPosition_ = p;
  MarkDirty(moved);
}
void Transform::SetLocalScale(Vec3 s) {
  const bool moved = s != localScale_;
  localScale_ = s;
  MarkDirty(moved);
}
void Transform::SetLocalRotation(float degrees) {
  const float wrapped = WrapDegrees(degrees);
  // Compared after wrapping, so setting 370 over 10 is no move.
  const bool moved = wrapped != localRotation_;
  localRotation_ = wrapped;
  MarkDirty(moved);
}

// Keeps the rule that everything below a dirty transform is dirty, which lets the walk stop early
// at one. Recompute keeps it too, since it cleans the parent before the child.
void Transform::MarkDirty(bool moved) {
  ++version_;
  if (moved) owner_->world_->NoteTransformChange();
  if (dirty_) return;  // its children are dirty already
  dirty_ = true;
  for (auto& child : owner_->children_) child->transform_.MarkDirty(false);  // the world has heard of it above
}

void Transform::Recompute() const {
  const Affine local = LocalAffine(localPosition_, localScale_, localRotation_);
  if (const Transform* p = parent()) {
    const Affine& pw = p->World();
    world_ = pw * local;
    worldZ_ = p->worldZ_ + localPosition_.z;
    // A mirrored parent reverses the turn: parent at 30 and local 10 give 20, not 40.
    const float turn = p->worldMirrored_ ? -localRotation_ : localRotation_;
    worldRotation_ = WrapDegrees(p->worldRotation_ + turn);
    worldScale_ = p->worldScale_ * localScale_;
    worldMirrored_ = p->worldMirrored_ != Flips(localScale_);
  } else {
    world_ = local;
    worldZ_ = localPosition_.z;
    worldRotation_ = localRotation_;
    worldScale_ = localScale_;
    worldMirrored_ = Flips(localScale_);
  }
  dirty_ = false;
}

const Affine& Transform::World() const {
  if (dirty_) Recompute();
  return world_;
}

Vec3 Transform::position() const {
  const Affine& w = World();
  return {w.tx, w.ty, worldZ_};
}

void Transform::SetPosition(Vec3 p) {
  const Transform* par = parent();
  if (!par) {
    SetLocalPosition(p);
    return;
  }
  Affine inv;
  const Vec3 pp = par->position();
  if (par->World().Invert(inv)) {
    // Depth is a plain offset, untouched by scale or rotation: world z 7 under a parent at 5 is
    // local 2.
    const Vec2 local = inv.Apply({p.x, p.y});
    SetLocalPosition(Vec3(local, p.z - pp.z));
  } else {
    // Under a zero-scale parent every local point lands on the parent: keep the offset unscaled.
    SetLocalPosition(Vec3(p.x - pp.x, p.y - pp.y, p.z - pp.z));
  }
}

float Transform::rotation() const {
  World();
  return worldRotation_;
}

void Transform::SetRotation(float degrees) {
  const Transform* par = parent();
  if (!par) {
    SetLocalRotation(degrees);
    return;
  }
  // Called for its side effect: it refreshes worldRotation_ and worldMirrored_, which are read
  // directly below.
  par->World();
  const float delta = degrees - par->worldRotation_;
  // Undoes the rule in Recompute: for a world angle of 20 under a mirrored parent at 30, delta is
  // -10 and the local angle 10.
  SetLocalRotation(par->worldMirrored_ ? -delta : delta);
}

Vec3 Transform::lossyScale() const {
  World();
  return worldScale_;
}

bool Transform::mirrored() const {
  World();
  return worldMirrored_;
}

Vec2 Transform::right() const {
  const float r = rotation() * kDegToRad;
  return {std::cos(r), std::sin(r)};
}

Vec2 Transform::up() const {
  const float r = rotation() * kDegToRad;
  return {-std::sin(r), std::cos(r)};
}

Vec2 Transform::InverseTransformPoint(Vec2 world) const {
  Affine inv;
  if (!World().Invert(inv)) return {0, 0};
  return inv.Apply(world);
}

}  // namespace eng
