/*
 * Hands out copies of templates and keeps returned ones for reuse. made_ records, by anchor, which
 * template a copy came from and whether it is out, while idle_ holds returned copies by template
 * name. Spawn takes from idle_ before it instantiates, and Despawn puts the copy back. Delayed
 * returns wait in delayed_ until a FrameEnd callback finds them due.
 */
#include "engine/content/pool.h"

#include "engine/content/templates.h"
#include "engine/core/log.h"

namespace eng {

Pool::Pool(World& world) : world_(world) {
  world_.OnPhase(Phase::FrameEnd, [this] {
    if (delayed_.empty()) return;
    // Despawn runs OnDespawn, which may queue further delayed returns. Emptying the list first
    // keeps such additions from disturbing the loop; entries not yet due are put back.
    auto due = std::move(delayed_);
    delayed_.clear();
    for (auto& [ref, at] : due) {
      if (!ref) continue;
      if (at <= world_.time().time + 1e-9)
        Despawn(ref.get());
      else
        delayed_.emplace_back(ref, at);
    }
  }, -10);
}

void Pool::Forget() {
  // Objects destroyed with their scene leave nothing behind.
  std::erase_if(made_, [](auto& e) { return !e.second.anchor->object; });
}

GameObject* Pool::Spawn(std::string_view templateName, Vec3 position, float rotation, GameObject* parent) {
  if (AtLimit(templateName)) return nullptr;
  GameObject* o = nullptr;
  auto it = idle_.find(templateName);
  if (it != idle_.end()) {
    auto& list = it->second;
    // Takes the copy returned last. References to copies destroyed while idle are empty and get
    // dropped on the way.
    while (!list.empty() && !o) {
      o = list.back().get();
      list.pop_back();
    }
  }
  if (o) {
    o->transform().SetParent(parent ? &parent->transform() : nullptr, false);
    o->transform().SetPosition(position);
    o->transform().SetRotation(rotation);
    made_[o->anchor().get()].out = true;
    // Enabled last, so that whatever runs on enabling sees the new parent and position.
    o->SetActive(true);
  } else {
    // Sweeping goes over the whole table, so it waits until there are more than 256 entries.
    if (made_.size() > 256) Forget();
    o = world_.Service<Templates>().Instantiate(templateName, position, rotation, parent);
    if (!o) return nullptr;
    made_[o->anchor().get()] = {std::string(templateName), true, o->anchor()};
  }
  // OnSpawn may destroy the object; the reference then turns empty and the caller gets null.
  Ref<GameObject> ref(o);
  for (auto& c : o->components())
    if (ref) world_.Guard(c.get(), "OnSpawn", [&] { c->OnSpawn(); });
  return ref.get();
}

void Pool::Despawn(GameObject* object) {
  if (!object) return;
  auto it = made_.find(object->anchor().get());
  if (it == made_.end()) {
    world_.Destroy(object);  // not one of ours
    return;
  }
  if (!it->second.out) return;  // already back
  // Cleared before the hooks run, so a Despawn called from OnDespawn returns at the check above
  // instead of storing the copy twice.
  it->second.out = false;
  // Copied because a hook may spawn and so change made_, after which `it` may no longer be valid.
  const std::string name = it->second.name;
  Ref<GameObject> ref(object);
  for (auto& c : object->components())
    if (ref) world_.Guard(c.get(), "OnDespawn", [&] { c->OnDespawn(); });
  if (!ref) return;
  object->SetActive(false);
  object->transform().SetParent(nullptr, true);
  idle_[name].push_back(ref);
}

void Pool::Despawn(GameObject* object, double delay) {
  if (!object) return;
  if (delay <= 0) {
    Despawn(object);
    return;
  }
  delayed_.emplace_back(Ref<GameObject>(object), world_.time().time + delay);
}

bool Pool::IsSpawned(const GameObject* object) const {
  if (!object) return false;
  auto it = made_.find(object->anchor().get());
  return it != made_.end() && it->second.out;
}

int Pool::Idle(std::string_view templateName) const {
  auto it = idle_.find(templateName);
  if (it == idle_.end()) return 0;
  int n = 0;
  for (auto& r : it->second)
    if (r) ++n;
  return n;
}

int Pool::Out(std::string_view templateName) const {
  int n = 0;
  for (const auto& [anchor, entry] : made_)
    if (entry.out && entry.anchor->object && entry.name == templateName) ++n;
  return n;
}

// Zero and negative values both lift the limit. Lowering it takes nothing back: with 5 out and a
// limit of 3, Spawn gives null until just 2 are out.
void Pool::SetLimit(std::string_view templateName, int most) {
  if (most > 0)
    limits_[std::string(templateName)] = most;
  else if (auto it = limits_.find(templateName); it != limits_.end())
    limits_.erase(it);
}

bool Pool::AtLimit(std::string_view templateName) const {
  auto it = limits_.find(templateName);
  return it != limits_.end() && Out(templateName) >= it->second;
}

}  // namespace eng
