// An object of the scene: a name (UTF-8), a tag, a layer, a transform, ordered children and
// components. Objects are owned by the world (roots) or by their parent.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/reflection.h"
#include "engine/core/transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class World;

class GameObject final : public Object {
 public:
  /// A new active object in the current world (a root when `parent` is null).
  static GameObject* Create(std::string name, GameObject* parent = nullptr);
  ~GameObject() override;

  World& world() const { return *world_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  const std::string& name() const { return name_; }
  void SetName(std::string name);
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag);
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  /// Template and pooled originals live outside the scene and never run hooks.
  bool isPrototype() const { return prototype_; }
  /// Destroy was asked for this object or an ancestor; it goes at the end of the frame.
  bool isDestroyPending() const;

  // Components.
  template <class T>
  T* AddComponent() {
    return static_cast<T*>(AddComponent(TypeOf<T>()));
  }
  Component* AddComponent(const TypeInfo& type);
  /// First component that is a T (subclasses and interfaces included).
  template <class T>
  T* GetComponent() const {
    detail::NoteSearch<T>();
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    detail::NoteSearch<T>();
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
    return out;
  }
  Component* GetComponent(const TypeInfo& type) const;
  /// Depth first, this object included; hidden objects only with `includeHidden`.
  template <class T>
  T* GetComponentInChildren(bool includeHidden = false) {
    if (!includeHidden && !activeInHierarchy_ && !prototype_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (auto& child : children_)
      if (T* t = child->GetComponentInChildren<T>(includeHidden)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeHidden = false) {
    detail::NoteSearch<T>();
    std::vector<T*> out;
    CollectInChildren<T>(out, includeHidden);
    return out;
  }
  template <class T>
  T* GetComponentInParent() {
    for (GameObject* o = this; o; o = o->parent_)
      if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  GameObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  /// Child path "a/b"; sees hidden children.
  GameObject* FindChild(std::string_view path) const;

  /// Whether a message sent by name must be answered: with `Required`, none answering is logged
  /// as an error (the sender counts on it), with `Optional` it is quietly nobody's business.
  enum class Answer { Optional, Required };
  /// Calls the described action `message` on every component of this object that has one;
  /// returns how many answered.
  int SendMessage(std::string_view message, const ActionArg& arg = {}, Answer answer = Answer::Optional);
  /// The same for this object and every active descendant.
  void BroadcastMessage(std::string_view message, const ActionArg& arg = {});

  std::string Path() const override;
  unsigned long long serial() const { return serial_; }
  /// Grows whenever something in this object's subtree comes, goes, is shown, hidden, switched,
  /// re-parented or moved among its siblings (the UI lays a canvas out again only then).
  unsigned long long subtreeEpoch() const { return subtreeEpoch_; }
  /// Counts a change of that kind here, for this object and every ancestor.
  void NoteSubtreeChange() {
    for (GameObject* o = this; o; o = o->parent_) ++o->subtreeEpoch_;
  }

 private:
  friend class World;
  friend class Transform;
  friend class Component;
  GameObject(World* world, std::string name);

  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeHidden) {
    if (!includeHidden && !activeInHierarchy_ && !prototype_) return;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
    for (auto& child : children_) child->CollectInChildren<T>(out, includeHidden);
  }

  World* world_;
  Transform transform_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool prototype_ = false;
  bool keepOnLoad_ = false;
  bool destroyPending_ = false;
  bool indexed_ = false;
  unsigned long long serial_ = 0;
  unsigned long long subtreeEpoch_ = 0;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

// Reference fields, now that objects are complete.
void QueueRef(LoadContext& ctx, const Value& v, std::string wanted, std::function<bool(GameObject*)> bind);

template <class T>
void FieldCodec<Ref<T>>::Load(Ref<T>& f, const Value& v, LoadContext& ctx) {
  if (v.IsNull()) {
    f.Reset();
    return;
  }
  Ref<T>* field = &f;
  QueueRef(ctx, v, ShortTypeName(typeid(T)), [field](GameObject* found) {
    if constexpr (std::is_same_v<T, GameObject>) {
      field->Reset(found);
      return true;
    } else {
      T* c = found->GetComponent<T>();
      field->Reset(c);
      return c != nullptr;
    }
  });
}

template <class T>
void FieldCodec<Ref<T>>::Copy(Ref<T>& d, const Ref<T>& s, CloneContext& c) {
  T* original = s.get();
  if (!original) {
    d = s;
    return;
  }
  Object* mapped;
  if constexpr (std::is_base_of_v<Object, T>) {
    mapped = c.Remap(static_cast<Object*>(original));
  } else {
    mapped = c.Remap(dynamic_cast<Object*>(original));
  }
  if constexpr (std::is_base_of_v<Object, T>) {
    d.Reset(static_cast<T*>(mapped));
  } else {
    d.Reset(dynamic_cast<T*>(mapped));
  }
}

/// Shows or hides the object a field refers to (a component's own object); a field left empty,
/// as an optional part of a panel may be, is skipped.
template <class T>
void SetShown(const Ref<T>& field, bool shown) {
  if (!field) return;
  if constexpr (std::is_same_v<T, GameObject>) {
    field->SetActive(shown);
  } else {
    field->gameObject().SetActive(shown);
  }
}

}  // namespace eng
