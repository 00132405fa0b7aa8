/*
 * Keeps an object's components and its place in the tree, and tells the world when a name, tag,
 * active flag or component list changes. The setters return early when nothing changes, and
 * otherwise update the field before calling the world. Lookups, paths and messages walk the
 * parent, child and component links directly.
 */
#include "engine/core/game_object.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace eng {

GameObject::GameObject(World* world, std::string name)
    : world_(world), transform_(this), name_(std::move(name)) {
  serial_ = world_->NextSerial();
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent) {
  World* w = World::Current();
  if (!w) throw std::logic_error("GameObject::Create needs a world");
  return w->CreateObject(std::move(name), parent);
}

void GameObject::SetName(std::string name) {
  if (name == name_) return;
  // Saved before the field is overwritten, because the world is given both the object with its new
  // name and the old name.
  std::string old = std::move(name_);
  name_ = std::move(name);
  world_->Rename(*this, old);
}

void GameObject::SetTag(std::string tag) {
  if (tag == tag_) return;
  std::string old = std::move(tag_);
  tag_ = std::move(tag);
  world_->Retag(*this, old);
}

void GameObject::SetActive(bool active) {
  if (active == activeSelf_) return;
  activeSelf_ = active;
  if (prototype_) return;
  // Under an inactive parent the flag is stored, but the object stays inactive in the hierarchy,
  // so there is no change to announce. The same goes for a world still constructing.
  const bool parentActive = !parent_ || parent_->activeInHierarchy_;
  if (parentActive && !world_->constructing()) world_->OnActivated(*this, active);
}

Component* GameObject::AddComponent(const TypeInfo& type) {
  if (!type.create) {
    log::Error("{}: cannot add {}: it is not a component that can be made", Path(), type.name);
    return nullptr;
  }
  std::unique_ptr<Component> c = type.create();
  // Owner and type must be in place before Register, since the component's own methods dereference
  // both without a check.
  c->owner_ = this;
  c->type_ = &type;
  c->serial_ = world_->NextSerial();
  Component* raw = c.get();
  components_.push_back(std::move(c));
  world_->Register(*raw);
  return raw;
}

Component* GameObject::GetComponent(const TypeInfo& type) const {
  for (auto& c : components_)
    if (!c->destroyed_ && c->type_->IsA(type)) return c.get();
  return nullptr;
}

bool GameObject::isDestroyPending() const {
  // The flag isn't looked for on this object alone: a pending ancestor makes everything below it
  // pending.
  for (const GameObject* o = this; o; o = o->parent_)
    if (o->destroyPending_) return true;
  return false;
}

// Follows a path relative to this object, one part per pass. From Key, "../Door/Lock" climbs to
// the parent, then finds its child Door and Door's child Lock. Empty parts and "." are skipped, so
// a leading slash doesn't mean the root and an empty path returns this object. Climbing above the
// root gives null, and among children of the same name the first is taken.
GameObject* GameObject::FindChild(std::string_view path) const {
  const GameObject* at = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      at = at->parent_;
      if (!at) return nullptr;
      continue;
    }
    const GameObject* next = nullptr;
    for (auto& child : at->children_)
      if (child->name_ == part) {
        next = child.get();
        break;
      }
    if (!next) return nullptr;
    at = next;
  }
  return const_cast<GameObject*>(at);
}

int GameObject::SendMessage(std::string_view message, const ActionArg& arg, Answer answer) {
  // A snapshot: an action may add or remove components.
  std::vector<Ref<Component>> targets;
  for (auto& c : components_)
    if (!c->destroyed_ && c->type_->FindAction(message)) targets.emplace_back(c.get());
  int answered = 0;
  for (auto& ref : targets)
    if (Component* c = ref.get()) answered += c->Call(message, arg) ? 1 : 0;
  if (answered == 0 && answer == Answer::Required) log::Error("{}: nothing answers the message '{}'", Path(), message);
  return answered;
}

void GameObject::BroadcastMessage(std::string_view message, const ActionArg& arg) {
  // SendMessage has no such check, so an inactive object can still be messaged directly. Here it
  // stops the message for its whole subtree.
  if (!activeInHierarchy_) return;
  SendMessage(message, arg);
  // Collected after this object has handled the message, so children its actions added are
  // included. Handles let the loop skip any child destroyed along the way.
  std::vector<Ref<GameObject>> kids;
  for (auto& child : children_) kids.emplace_back(child.get());
  for (auto& k : kids)
    if (GameObject* o = k.get()) o->BroadcastMessage(message, arg);
}

std::string GameObject::Path() const {
  std::string path = name_;
  // Each ancestor goes in front: Lock under Door under Room gives "Room/Door/Lock".
  for (const GameObject* p = parent_; p; p = p->parent_) path = p->name_ + "/" + path;
  return path;
}

void ThrowEmptyHandle(const Anchor* anchor) {
  // The path is known only if the handle has an anchor that recorded one; otherwise the general
  // message is thrown.
  if (anchor && !anchor->lastPath.empty())
    throw EmptyHandleError("used a handle to '" + anchor->lastPath + "', which was destroyed");
  throw EmptyHandleError("used an empty handle");
}

}  // namespace eng
