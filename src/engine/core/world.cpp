#include "engine/core/world.h"

#include "engine/core/log.h"

#include <algorithm>

namespace eng {
namespace {
World* g_current = nullptr;
constexpr int kUpdateList = 0, kPhysicsList = 1, kLateList = 2;

void CollectActiveSubtree(GameObject& o, std::vector<GameObject*>& out) {
  out.push_back(&o);
  for (auto& child : o.children())
    if (child->activeSelf()) CollectActiveSubtree(*child, out);
}
void CollectSubtree(GameObject& o, std::vector<GameObject*>& out) {
  out.push_back(&o);
  for (auto& child : o.children()) CollectSubtree(*child, out);
}
}  // namespace

void LogHookError(const Object* where, const char* hook, const char* what) {
  log::Error("{}: {}: {}", where ? where->Path() : std::string("<engine>"), hook, what);
}

World::World(uint64_t seed) : random_(seed), clock_(MakeSystemClock()) {
  previous_ = g_current;
  g_current = this;
  scheduler_ = std::make_unique<Scheduler>(*this);
}

World::~World() {
  // Objects first (their destroy steps may still use services), then routines, then services.
  std::vector<Ref<GameObject>> roots;
  for (auto& r : roots_) roots.emplace_back(r.get());
  for (auto& r : roots)
    if (GameObject* o = r.get()) DestroyNow(*o);
  roots_.clear();
  prototypes_.clear();
  scheduler_.reset();
  while (!services_.empty()) services_.pop_back();
  g_current = previous_;
}

World* World::Current() { return g_current; }

// --- objects ---------------------------------------------------------------------------------

GameObject* World::CreateObject(std::string name, GameObject* parent) {
  std::unique_ptr<GameObject> owned(new GameObject(this, std::move(name)));
  GameObject* o = owned.get();
  if (parent) {
    o->parent_ = parent;
    o->prototype_ = parent->prototype_;
    parent->children_.push_back(std::move(owned));
  } else {
    roots_.push_back(std::move(owned));
  }
  o->NoteSubtreeChange();
  if (!constructing() && !o->prototype_ && (!parent || parent->activeInHierarchy_)) OnActivated(*o, true);
  return o;
}

GameObject* World::CreatePrototype(std::string name) {
  std::unique_ptr<GameObject> owned(new GameObject(this, std::move(name)));
  owned->prototype_ = true;
  GameObject* o = owned.get();
  prototypes_.push_back(std::move(owned));
  return o;
}

namespace {
GameObject* CloneTree(World& w, const GameObject& src, GameObject* parent, CloneContext& ctx,
                      std::vector<std::pair<Component*, const Component*>>& pairs);
}  // namespace

GameObject* World::Copy(const GameObject& original, GameObject* parent, bool asPrototype) {
  Construction building(*this);
  CloneContext ctx;
  std::vector<std::pair<Component*, const Component*>> pairs;
  GameObject* root = nullptr;
  if (asPrototype && !parent) {
    root = CreatePrototype(original.name());
    ctx.map[&original] = root;
    root->SetTag(original.tag());
    root->SetLayer(original.layer());
    root->activeSelf_ = original.activeSelf();
    root->transform().SetLocalPosition(original.transform().localPosition());
    root->transform().SetLocalScale(original.transform().localScale());
    root->transform().SetLocalRotation(original.transform().localRotation());
    for (auto& c : original.components()) {
      Component* copy = root->AddComponent(c->type());
      if (!copy) continue;
      copy->enabled_ = c->enabled();
      ctx.map[c.get()] = copy;
      pairs.emplace_back(copy, c.get());
    }
    for (auto& child : original.children()) CloneTree(*this, *child, root, ctx, pairs);
  } else {
    root = CloneTree(*this, original, parent, ctx, pairs);
  }
  for (auto& [dst, src] : pairs)
    dst->type().CopyFields(static_cast<Component*>(dst), static_cast<const Component*>(src), ctx);
  return root;
}

GameObject* World::Instantiate(const GameObject& original, GameObject* parent) {
  GameObject* copy = Copy(original, parent, false);
  copy->name_ = original.name_ + "(Clone)";
  if (copy->activeSelf_ && (!parent || parent->activeInHierarchy_)) ActivateConstructed({copy});
  return copy;
}

GameObject* World::Instantiate(const GameObject& original, Vec3 position, float rotation, GameObject* parent) {
  GameObject* copy = Copy(original, parent, false);
  copy->name_ = original.name_ + "(Clone)";
  // Placed before its create step runs, so that hook sees where it stands.
  copy->transform().SetPosition(position);
  copy->transform().SetRotation(rotation);
  if (copy->activeSelf_ && (!parent || parent->activeInHierarchy_)) ActivateConstructed({copy});
  return copy;
}

namespace {
GameObject* CloneTree(World& w, const GameObject& src, GameObject* parent, CloneContext& ctx,
                      std::vector<std::pair<Component*, const Component*>>& pairs) {
  GameObject* o = w.CreateObject(src.name(), parent);  // constructing: no hooks yet
  ctx.map[&src] = o;
  o->SetTag(src.tag());
  o->SetLayer(src.layer());
  o->SetActive(src.activeSelf());
  o->transform().SetLocalPosition(src.transform().localPosition());
  o->transform().SetLocalScale(src.transform().localScale());
  o->transform().SetLocalRotation(src.transform().localRotation());
  for (auto& c : src.components()) {
    Component* copy = o->AddComponent(c->type());
    if (!copy) continue;
    copy->SetEnabled(c->enabled());  // no hook: still under construction
    ctx.map[c.get()] = copy;
    pairs.emplace_back(copy, c.get());
  }
  for (auto& child : src.children()) CloneTree(w, *child, o, ctx, pairs);
  return o;
}
}  // namespace

void World::ActivateConstructed(const std::vector<GameObject*>& roots) {
  std::vector<GameObject*> objects;
  for (GameObject* r : roots) {
    if (!r->activeSelf_ || (r->parent_ && !r->parent_->activeInHierarchy_) || r->prototype_) continue;
    CollectActiveSubtree(*r, objects);
  }
  std::vector<Ref<Component>> comps;
  for (GameObject* o : objects) {
    o->activeInHierarchy_ = true;
    Index(*o);
    for (auto& c : o->components_) comps.emplace_back(c.get());
  }
  std::stable_sort(comps.begin(), comps.end(), [](const Ref<Component>& a, const Ref<Component>& b) {
    return a.get()->type().executionOrder < b.get()->type().executionOrder;
  });
  for (auto& ref : comps) {
    Component* c = ref.get();
    if (!c || c->destroyed_ || !c->owner_->activeInHierarchy_) continue;
    if (!c->created_) CallCreate(*c);
    if (ref.get() && c->enabled_ && !c->live_ && c->owner_->activeInHierarchy_) CallEnable(*c);
  }
}

GameObject* World::PromoteToScene(GameObject& root) {
  if (!root.prototype_ || root.parent_) return &root;
  std::unique_ptr<GameObject> owned = TakeRoot(root);
  std::vector<GameObject*> all;
  CollectSubtree(root, all);
  for (GameObject* g : all) g->prototype_ = false;
  roots_.push_back(std::move(owned));
  return &root;
}

void World::OnActivated(GameObject& o, bool active) {
  if (o.prototype_) return;
  o.NoteSubtreeChange();
  if (active) {
    if (o.activeInHierarchy_) return;
    std::vector<GameObject*> objects;
    CollectActiveSubtree(o, objects);
    std::vector<Ref<GameObject>> refs;
    for (GameObject* g : objects) {
      g->activeInHierarchy_ = true;
      Index(*g);
      refs.emplace_back(g);
    }
    for (auto& r : refs) {
      GameObject* g = r.get();
      if (!g) continue;
      std::vector<Ref<Component>> comps;
      for (auto& c : g->components_) comps.emplace_back(c.get());
      for (auto& cr : comps) {
        Component* c = cr.get();
        if (!c || c->destroyed_ || !g->activeInHierarchy_) continue;
        if (!c->created_) CallCreate(*c);
        if (cr.get() && c->enabled_ && !c->live_ && g->activeInHierarchy_) CallEnable(*c);
      }
    }
  } else {
    if (!o.activeInHierarchy_) return;
    std::vector<GameObject*> objects;
    // Everything under o that is active now goes hidden.
    std::vector<GameObject*> stack{&o};
    while (!stack.empty()) {
      GameObject* g = stack.back();
      stack.pop_back();
      if (!g->activeInHierarchy_) continue;
      objects.push_back(g);
      for (auto it = g->children_.rbegin(); it != g->children_.rend(); ++it) stack.push_back(it->get());
    }
    std::vector<Ref<Component>> comps;
    for (GameObject* g : objects) {
      g->activeInHierarchy_ = false;
      Unindex(*g);
      for (auto& c : g->components_) comps.emplace_back(c.get());
    }
    for (auto& cr : comps) {
      Component* c = cr.get();
      if (!c) continue;
      scheduler_->StopAll(*c);  // routines end when their object is hidden
      if (c->live_) CallDisable(*c);
    }
  }
}

void World::CallCreate(Component& c) {
  c.created_ = true;
  Guard(&c, "OnCreate", [&] { c.OnCreate(); });
}

void World::CallEnable(Component& c) {
  c.live_ = true;
  Guard(&c, "OnEnable", [&] { c.OnEnable(); });
  if (!c.started_) pendingStart_.emplace_back(&c);
}

void World::CallDisable(Component& c) {
  c.live_ = false;
  Guard(&c, "OnDisable", [&] { c.OnDisable(); });
}

void World::Register(Component& c) {
  GameObject& o = *c.owner_;
  o.NoteSubtreeChange();
  if (o.prototype_ || constructing() || !o.activeInHierarchy_) return;
  IndexComponent(c);
  CallCreate(c);
  if (c.enabled_ && !c.live_ && !c.destroyed_ && o.activeInHierarchy_) CallEnable(c);
}

void World::EnableChanged(Component& c) {
  c.owner_->NoteSubtreeChange();
  if (constructing() || !c.owner_->activeInHierarchy_ || c.destroyed_) return;
  if (c.enabled_) {
    if (!c.created_) CallCreate(c);
    if (!c.live_) CallEnable(c);
  } else if (c.live_) {
    CallDisable(c);
  }
}

void World::Destroy(GameObject* object, double delay) {
  if (!object) return;
  if (delay > 0) {
    delayedDestroys_.push_back({Ref<GameObject>(object), time_.time + delay});
    return;
  }
  if (object->destroyPending_) return;
  object->destroyPending_ = true;
  destroyQueue_.emplace_back(object);
}

void World::Destroy(Component* component) {
  if (!component || component->destroyPending_) return;
  component->destroyPending_ = true;
  componentDestroyQueue_.emplace_back(component);
}

void World::KeepOnLoad(GameObject* object) {
  if (!object) return;
  GameObject* root = object;
  while (root->parent_) root = root->parent_;
  root->keepOnLoad_ = true;
}

void World::ClearScene() {
  std::vector<Ref<GameObject>> doomed;
  for (auto& r : roots_)
    if (!r->keepOnLoad_) doomed.emplace_back(r.get());
  for (auto& r : doomed)
    if (GameObject* o = r.get()) DestroyNow(*o);
}

std::unique_ptr<GameObject> World::TakeRoot(GameObject& o) {
  auto& list = o.prototype_ ? prototypes_ : roots_;
  for (auto it = list.begin(); it != list.end(); ++it)
    if (it->get() == &o) {
      auto owned = std::move(*it);
      list.erase(it);
      return owned;
    }
  return nullptr;
}

void World::AddRoot(std::unique_ptr<GameObject> o, int index) {
  auto& list = o->prototype_ ? prototypes_ : roots_;
  if (index < 0 || index > static_cast<int>(list.size())) index = static_cast<int>(list.size());
  list.insert(list.begin() + index, std::move(o));
}

void World::DestroyNow(GameObject& o) {
  o.NoteSubtreeChange();
  Ref<GameObject> self(&o);
  if (o.activeInHierarchy_) OnActivated(o, false);
  if (!self) return;
  std::vector<GameObject*> objects;
  CollectSubtree(o, objects);
  {
    std::vector<Ref<Component>> comps;
    for (GameObject* g : objects)
      for (auto& c : g->components_) comps.emplace_back(c.get());
    for (auto& cr : comps)
      if (Component* c = cr.get(); c && c->created_ && !c->destroyed_) {
        c->destroyed_ = true;
        Guard(c, "OnDestroy", [&] { c->OnDestroy(); });
      }
  }
  if (!self) return;
  objects.clear();
  CollectSubtree(o, objects);  // destroy steps may have re-parented things
  for (GameObject* g : objects) {
    for (auto& c : g->components_) {
      c->destroyed_ = true;
      scheduler_->StopAll(*c);
      RemoveFromLists(*c);
      UnindexComponent(*c);
      c->ClearAnchor();
    }
    Unindex(*g);
    g->ClearAnchor();
  }
  std::unique_ptr<GameObject> owned;
  if (o.parent_) {
    auto& list = o.parent_->children_;
    for (auto it = list.begin(); it != list.end(); ++it)
      if (it->get() == &o) {
        owned = std::move(*it);
        list.erase(it);
        break;
      }
  } else {
    owned = TakeRoot(o);
  }
}

void World::DestroyComponentNow(Component& c) {
  c.owner_->NoteSubtreeChange();
  Ref<Component> self(&c);
  if (c.live_) CallDisable(c);
  if (!self) return;
  if (c.created_ && !c.destroyed_) {
    c.destroyed_ = true;
    Guard(&c, "OnDestroy", [&] { c.OnDestroy(); });
  }
  if (!self) return;
  c.destroyed_ = true;
  scheduler_->StopAll(c);
  RemoveFromLists(c);
  UnindexComponent(c);
  c.ClearAnchor();
  auto& list = c.owner_->components_;
  for (auto it = list.begin(); it != list.end(); ++it)
    if (it->get() == &c) {
      list.erase(it);
      break;
    }
}

void World::ProcessDestroys() {
  if (!delayedDestroys_.empty()) {
    std::vector<DelayedDestroy> later;
    for (auto& d : delayedDestroys_) {
      if (!d.object) continue;
      if (d.due <= time_.time + 1e-9)
        Destroy(d.object.get());
      else
        later.push_back(std::move(d));
    }
    delayedDestroys_ = std::move(later);
  }
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    auto comps = std::move(componentDestroyQueue_);
    componentDestroyQueue_.clear();
    for (auto& cr : comps)
      if (Component* c = cr.get()) DestroyComponentNow(*c);
    auto objects = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& r : objects)
      if (GameObject* o = r.get()) DestroyNow(*o);
  }
}

// --- indices ---------------------------------------------------------------------------------

void World::Index(GameObject& o) {
  if (o.indexed_) return;
  o.indexed_ = true;
  byName_[o.name_].push_back(&o);
  byTag_[o.tag_].push_back(&o);
  for (auto& c : o.components_)
    if (!c->destroyed_) IndexComponent(*c);
}

void World::Unindex(GameObject& o) {
  if (!o.indexed_) return;
  o.indexed_ = false;
  auto drop = [&](std::unordered_map<std::string, std::vector<GameObject*>>& map, const std::string& key) {
    auto it = map.find(key);
    if (it == map.end()) return;
    auto& v = it->second;
    auto pos = std::find(v.begin(), v.end(), &o);
    if (pos != v.end()) {
      *pos = v.back();
      v.pop_back();
    }
    if (v.empty()) map.erase(it);
  };
  drop(byName_, o.name_);
  drop(byTag_, o.tag_);
  for (auto& c : o.components_) UnindexComponent(*c);
}

void World::IndexComponent(Component& c) {
  if (c.typeIndexSlot_ >= 0) return;
  const size_t id = static_cast<size_t>(c.type_->id);
  if (byType_.size() <= id) byType_.resize(id + 1);
  c.typeIndexSlot_ = static_cast<int>(byType_[id].size());
  byType_[id].push_back(&c);
  ++indexEpoch_;
}

void World::UnindexComponent(Component& c) {
  if (c.typeIndexSlot_ < 0) return;
  auto& v = byType_[static_cast<size_t>(c.type_->id)];
  Component* last = v.back();
  v[static_cast<size_t>(c.typeIndexSlot_)] = last;
  last->typeIndexSlot_ = c.typeIndexSlot_;
  v.pop_back();
  c.typeIndexSlot_ = -1;
  ++indexEpoch_;
}

void World::Rename(GameObject& o, const std::string& oldName) {
  if (!o.indexed_) return;
  auto it = byName_.find(oldName);
  if (it != byName_.end()) {
    auto& v = it->second;
    v.erase(std::remove(v.begin(), v.end(), &o), v.end());
    if (v.empty()) byName_.erase(it);
  }
  byName_[o.name_].push_back(&o);
}

void World::Retag(GameObject& o, const std::string& oldTag) {
  if (!o.indexed_) return;
  auto it = byTag_.find(oldTag);
  if (it != byTag_.end()) {
    auto& v = it->second;
    v.erase(std::remove(v.begin(), v.end(), &o), v.end());
    if (v.empty()) byTag_.erase(it);
  }
  byTag_[o.tag_].push_back(&o);
}

std::vector<GameObject*> World::SortedBySerial(std::vector<GameObject*> v) {
  std::sort(v.begin(), v.end(), [](GameObject* a, GameObject* b) { return a->serial_ < b->serial_; });
  return v;
}

GameObject* World::Find(std::string_view nameOrPath) const {
  const bool rootOnly = !nameOrPath.empty() && nameOrPath.front() == '/';
  if (rootOnly) nameOrPath.remove_prefix(1);
  const size_t slash = nameOrPath.find('/');
  const std::string first(nameOrPath.substr(0, slash));
  auto it = byName_.find(first);
  if (it == byName_.end()) return nullptr;
  for (GameObject* o : SortedBySerial(it->second)) {
    if (rootOnly && o->parent_) continue;
    if (slash == std::string_view::npos) return o;
    GameObject* found = o->FindChild(nameOrPath.substr(slash + 1));
    if (found && found->activeInHierarchy_) return found;
  }
  return nullptr;
}

std::vector<GameObject*> World::FindAllByName(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  return it == byName_.end() ? std::vector<GameObject*>{} : SortedBySerial(it->second);
}

GameObject* World::FindWithTag(std::string_view tag) const {
  auto all = FindAllWithTag(tag);
  return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> World::FindAllWithTag(std::string_view tag) const {
  auto it = byTag_.find(std::string(tag));
  return it == byTag_.end() ? std::vector<GameObject*>{} : SortedBySerial(it->second);
}

void World::SortBySerial(std::vector<Component*>& v) {
  auto earlier = [](Component* a, Component* b) { return a->serial_ < b->serial_; };
  if (!std::is_sorted(v.begin(), v.end(), earlier)) std::sort(v.begin(), v.end(), earlier);
}

const std::vector<Component*>& World::OfType(const std::type_index& query,
                                             const std::function<bool(Component*)>& isA) const {
  TypeQuery& q = castCache_[query];
  if (q.epoch == indexEpoch_) return q.found;
  if (q.answers.size() < byType_.size()) q.answers.resize(byType_.size(), -1);
  std::vector<Component*>& out = q.found;
  out.clear();
  for (size_t id = 0; id < byType_.size(); ++id) {
    const auto& list = byType_[id];
    if (list.empty()) continue;
    if (q.answers[id] < 0) q.answers[id] = isA(list.front()) ? 1 : 0;
    if (q.answers[id]) out.insert(out.end(), list.begin(), list.end());
  }
  SortBySerial(out);
  q.epoch = indexEpoch_;
  return out;
}

std::vector<Component*> World::FindComponents(const TypeInfo& type) const {
  std::vector<Component*> out;
  for (size_t id = 0; id < byType_.size(); ++id) {
    const auto& list = byType_[id];
    if (!list.empty() && list.front()->type_->IsA(type)) out.insert(out.end(), list.begin(), list.end());
  }
  SortBySerial(out);
  return out;
}

void World::Broadcast(std::string_view message, const ActionArg& arg) {
  std::vector<Component*> targets;
  for (auto& list : byType_)
    if (!list.empty() && list.front()->type_->FindAction(message)) targets.insert(targets.end(), list.begin(), list.end());
  SortBySerial(targets);
  std::vector<Ref<Component>> refs(targets.begin(), targets.end());
  for (auto& r : refs)
    if (Component* c = r.get()) c->Call(message, arg);
}

// --- the frame -------------------------------------------------------------------------------

void World::SetTimeScale(float scale) { time_.timeScale = std::max(0.0f, scale); }

void World::SetTargetFrameRate(int fps) {
  if (fps <= 0) fps = 60;
  time_.targetFrameRate = fps;
  time_.frameLength = 1.0 / fps;
}

int World::OnPhase(Phase phase, std::function<void()> f, int order) {
  auto& list = phases_[static_cast<int>(phase)];
  const int id = ++nextPhaseId_;
  list.push_back({id, order, std::move(f)});
  std::stable_sort(list.begin(), list.end(), [](const PhaseEntry& a, const PhaseEntry& b) { return a.order < b.order; });
  return id;
}

void World::RemovePhase(int id) {
  for (auto& list : phases_)
    std::erase_if(list, [id](const PhaseEntry& e) { return e.id == id; });
}

void World::RunPhase(Phase p) {
  auto& list = phases_[static_cast<int>(p)];
  for (size_t i = 0; i < list.size(); ++i) {
    auto f = list[i].f;  // a system may remove itself
    Guard(nullptr, "frame", f);
  }
}

void World::RunStarts() {
  for (size_t i = 0; i < pendingStart_.size(); ++i) {
    Component* c = pendingStart_[i].get();
    if (!c || c->started_ || c->destroyed_ || c->destroyPending_ || c->owner_->isDestroyPending()) continue;
    if (!c->live_ || !c->owner_->activeInHierarchy_) continue;  // queued again when enabled
    c->started_ = true;
    Guard(c, "OnStart", [&] { c->OnStart(); });
    if (c->destroyed_) continue;
    std::vector<Component*>* lists[] = {&update_, &physics_, &late_};
    for (int l = 0; l < 3; ++l) {
      c->listSlot_[l] = static_cast<int>(lists[l]->size());
      lists[l]->push_back(c);
    }
  }
  pendingStart_.clear();
}

void World::RemoveFromLists(Component& c) {
  std::vector<Component*>* lists[] = {&update_, &physics_, &late_};
  for (int l = 0; l < 3; ++l) {
    if (c.listSlot_[l] >= 0) {
      (*lists[l])[static_cast<size_t>(c.listSlot_[l])] = nullptr;
      c.listSlot_[l] = -1;
      listsDirty_ = true;
    }
  }
}

void World::RunList(std::vector<Component*>& list, int which) {
  const size_t n = list.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = list[i];
    if (!c || !c->live_) continue;
    bool idle = false;
    Guard(c, which == kUpdateList ? "OnUpdate" : which == kPhysicsList ? "OnPhysicsStep" : "OnLateUpdate", [&] {
      switch (which) {
        case kUpdateList: c->OnUpdate(); idle = c->noUpdate_; break;
        case kPhysicsList: c->OnPhysicsStep(); idle = c->noPhysicsStep_; break;
        default: c->OnLateUpdate(); idle = c->noLateUpdate_; break;
      }
    });
    if (idle) {
      list[i] = nullptr;
      c->listSlot_[which] = -1;
      listsDirty_ = true;
    }
  }
}

void World::Compact(std::vector<Component*>& list) {
  const int which = &list == &update_ ? kUpdateList : &list == &physics_ ? kPhysicsList : kLateList;
  size_t out = 0;
  for (Component* c : list) {
    if (!c) continue;
    c->listSlot_[which] = static_cast<int>(out);
    list[out++] = c;
  }
  list.resize(out);
}

void World::Step(bool draw) {
  ++time_.frameCount;
  time_.unscaledDeltaTime = time_.frameLength;
  time_.deltaTime = time_.frameLength * time_.timeScale;
  time_.time += time_.deltaTime;
  time_.unscaledTime += time_.unscaledDeltaTime;

  input_.BeginFrame(time_.unscaledDeltaTime);
  RunPhase(Phase::Input);
  RunStarts();
  if (time_.deltaTime > 0) {
    RunList(physics_, kPhysicsList);
    RunPhase(Phase::Physics);
  }
  RunList(update_, kUpdateList);
  scheduler_->Update();
  RunPhase(Phase::Animation);
  RunList(late_, kLateList);
  RunPhase(Phase::Camera);
  scheduler_->EndOfFrame();
  RunStarts();
  RunPhase(Phase::FrameEnd);
  ProcessDestroys();
  if (!afterFrame_.empty()) {
    auto calls = std::move(afterFrame_);
    afterFrame_.clear();
    for (auto& f : calls) Guard(nullptr, "after frame", f);
    ProcessDestroys();
  }
  if (listsDirty_) {
    Compact(update_);
    Compact(physics_);
    Compact(late_);
    listsDirty_ = false;
  }
  if (draw) RunPhase(Phase::Draw);
}

}  // namespace eng
