// The running game world: the scene's objects, the fixed-step frame, time, the random source and
// the services (physics, drawing, pools…) that other engine folders attach to it. One world is
// current at a time; everything static that points into it empties with it.
#pragma once

#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/random.h"
#include "engine/core/scheduler.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace eng {

struct TimeState {
  uint64_t frameCount = 0;
  double frameLength = 1.0 / 60;  ///< Real seconds per frame.
  double deltaTime = 0;           ///< Game seconds this frame (frame length times the time scale).
  double unscaledDeltaTime = 0;   ///< Real seconds this frame.
  double time = 0;                ///< Game seconds since the world began.
  double unscaledTime = 0;        ///< Real seconds since the world began (frames times frame length).
  float timeScale = 1;
  int targetFrameRate = 60;
};

/// Where in the frame a system runs (see the frame order in World::Step).
enum class Phase { Input, Physics, Animation, Camera, FrameEnd, Draw, Count };

/// Base of per-world services: created on first use, destroyed with the world (last made, first gone).
class WorldService {
 public:
  virtual ~WorldService() = default;
};

class World {
 public:
  explicit World(uint64_t seed = 1);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  /// The world that hooks run in; null when there is none.
  static World* Current();

  // --- objects ----------------------------------------------------------------------------
  GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
  /// An inactive original kept outside the scene (templates, pools); its hooks never run.
  GameObject* CreatePrototype(std::string name);
  /// Copies an object tree: a template, a pooled original or a live object (hidden ones too).
  /// References inside the copy point into the copy; others stay. Create and enable run at once
  /// when the copy is active; start runs later.
  GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);
  GameObject* Instantiate(const GameObject& original, Vec3 position, float rotation, GameObject* parent = nullptr);
  /// The copy without running any hook and without a name suffix; `asPrototype` keeps it
  /// outside the scene. Content loading builds with it inside a Construction.
  GameObject* Copy(const GameObject& original, GameObject* parent, bool asPrototype);
  /// Destroys at the end of this frame, or after `delay` seconds of game time.
  void Destroy(GameObject* object, double delay = 0);
  void Destroy(Component* component);
  /// Marks a root to survive scene loads.
  void KeepOnLoad(GameObject* root);
  /// Destroys (with disable and destroy steps) every root not kept; used by scene loading.
  void ClearScene();
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

  /// Builds objects without running hooks (scene loading); Activate runs them afterwards,
  /// create steps in order of type execution order, then tree order.
  class Construction {
   public:
    explicit Construction(World& w) : w_(w) { ++w_.constructing_; }
    ~Construction() { --w_.constructing_; }
    Construction(const Construction&) = delete;
    Construction& operator=(const Construction&) = delete;

   private:
    World& w_;
  };
  void ActivateConstructed(const std::vector<GameObject*>& roots);
  /// Moves an original built outside the scene into it (still without hooks); returns it.
  GameObject* PromoteToScene(GameObject& prototypeRoot);
  bool constructing() const { return constructing_ > 0; }

  // --- searches: active objects only, stable order (creation order) -------------------------
  /// By name, or by path "Root/child/grandchild".
  GameObject* Find(std::string_view nameOrPath) const;
  std::vector<GameObject*> FindAllByName(std::string_view name) const;
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
  /// Components that are a T (subclasses and interfaces included) on active objects.
  template <class T>
  std::vector<T*> FindObjectsOfType() const;
  template <class T>
  T* FindObjectOfType() const {
    auto all = FindObjectsOfType<T>();
    return all.empty() ? nullptr : all.front();
  }
  /// Every active component whose type is (or derives from) `type`.
  std::vector<Component*> FindComponents(const TypeInfo& type) const;

  /// Calls the described action `message` on every component of every active object.
  void Broadcast(std::string_view message, const ActionArg& arg = {});

  // --- time and the frame ----------------------------------------------------------------
  const TimeState& time() const { return time_; }
  void SetTimeScale(float scale);
  float timeScale() const { return time_.timeScale; }
  void SetTargetFrameRate(int fps);
  /// One fixed frame: input, starts, physics, updates, routines and tweens, animation, late
  /// updates and camera, end of frame, destruction, then drawing. `draw` false leaves the drawing
  /// out: a frame loop catching up draws only the last of the frames it runs before showing one.
  void Step(bool draw = true);
  /// Runs `f` at `phase` every frame; lower `order` first. Returns an id for RemovePhase.
  int OnPhase(Phase phase, std::function<void()> f, int order = 0);
  void RemovePhase(int id);
  /// Asks for `f` to run after this frame's destruction (pending scene loads use it).
  void AfterFrame(std::function<void()> f) { afterFrame_.push_back(std::move(f)); }

  Random& random() { return random_; }
  Input& input() { return input_; }
  Scheduler& scheduler() { return *scheduler_; }
  WallClock& clock() { return *clock_; }
  void SetClock(std::unique_ptr<WallClock> clock) { clock_ = std::move(clock); }

  template <class S>
  S& Service();
  template <class S>
  S* FindService() const;

  /// Runs `f` as hook `hook` of `c`, logging any error with the component's path.
  template <class F>
  void Guard(const Object* where, const char* hook, F&& f);

  // Called by objects and components.
  void OnActivated(GameObject& o, bool active);
  void Rename(GameObject& o, const std::string& oldName);
  void Retag(GameObject& o, const std::string& oldTag);
  void Register(Component& c);
  void EnableChanged(Component& c);
  unsigned long long NextSerial() { return ++serial_; }
  /// Grows whenever any transform's pose may have changed (not when a value is set again as it
  /// was); systems that mirror transforms (physics queries) skip their sync while it stands still.
  unsigned long long transformEpoch() const { return transformEpoch_; }
  void NoteTransformChange() { ++transformEpoch_; }
  std::unique_ptr<GameObject> TakeRoot(GameObject& o);
  void AddRoot(std::unique_ptr<GameObject> o, int index = -1);

 private:
  friend class GameObject;
  void RunStarts();
  void RunList(std::vector<Component*>& list, int which);
  void ProcessDestroys();
  void DestroyNow(GameObject& o);
  void DestroyComponentNow(Component& c);
  void CallCreate(Component& c);
  void CallEnable(Component& c);
  void CallDisable(Component& c);
  void Unindex(GameObject& o);
  void Index(GameObject& o);
  void IndexComponent(Component& c);
  void UnindexComponent(Component& c);
  void RunPhase(Phase p);
  void RemoveFromLists(Component& c);
  void Compact(std::vector<Component*>& list);
  static std::vector<GameObject*> SortedBySerial(std::vector<GameObject*> v);
  /// The active components that `isA`, in creation order; valid until the next call.
  const std::vector<Component*>& OfType(const std::type_index& query, const std::function<bool(Component*)>& isA) const;

  World* previous_ = nullptr;
  int constructing_ = 0;
  TimeState time_;
  Random random_;
  Input input_;
  std::unique_ptr<WallClock> clock_;
  unsigned long long serial_ = 0;
  unsigned long long transformEpoch_ = 0;

  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<std::unique_ptr<GameObject>> prototypes_;

  std::unordered_map<std::string, std::vector<GameObject*>> byName_;
  std::unordered_map<std::string, std::vector<GameObject*>> byTag_;
  std::vector<std::vector<Component*>> byType_;  ///< By TypeInfo::id; active objects only.
  /// A type query's: which type lists answer it (1 yes, 0 no, -1 not asked yet), and its last
  /// answer, found at `epoch` of the index (most queries repeat every frame, nothing come or gone).
  struct TypeQuery {
    std::vector<signed char> answers;
    unsigned long long epoch = ~0ull;
    std::vector<Component*> found;
  };
  mutable std::unordered_map<std::type_index, TypeQuery> castCache_;
  unsigned long long indexEpoch_ = 0;  ///< Grows whenever a component comes into byType_ or leaves it.
  /// Components in creation order. A type's own list is kept so: a query that finds one list
  /// (most do, every frame) needs no sort.
  static void SortBySerial(std::vector<Component*>& v);

  std::vector<Ref<Component>> pendingStart_;
  std::vector<Component*> update_, physics_, late_;
  bool listsDirty_ = false;

  struct DelayedDestroy {
    Ref<GameObject> object;
    double due;
  };
  std::vector<Ref<GameObject>> destroyQueue_;
  std::vector<Ref<Component>> componentDestroyQueue_;
  std::vector<DelayedDestroy> delayedDestroys_;
  std::vector<std::function<void()>> afterFrame_;

  struct PhaseEntry {
    int id;
    int order;
    std::function<void()> f;
  };
  std::vector<PhaseEntry> phases_[static_cast<int>(Phase::Count)];
  int nextPhaseId_ = 0;

  std::unique_ptr<Scheduler> scheduler_;
  std::vector<std::pair<std::type_index, std::unique_ptr<WorldService>>> services_;
};

void LogHookError(const Object* where, const char* hook, const char* what);

template <class F>
void World::Guard(const Object* where, const char* hook, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    LogHookError(where, hook, e.what());
  }
}

template <class S>
S& World::Service() {
  if (S* s = FindService<S>()) return *s;
  auto owned = std::make_unique<S>(*this);
  S* raw = owned.get();
  services_.emplace_back(typeid(S), std::move(owned));
  return *raw;
}

template <class S>
S* World::FindService() const {
  for (auto& [type, s] : services_)
    if (type == typeid(S)) return static_cast<S*>(s.get());
  return nullptr;
}

template <class T>
std::vector<T*> World::FindObjectsOfType() const {
  detail::NoteSearch<T>();
  std::vector<T*> out;
  const std::vector<Component*>& found = OfType(typeid(T), [](Component* c) { return dynamic_cast<T*>(c) != nullptr; });
  out.reserve(found.size());
  for (Component* c : found) {
    // A component type is a plain base (a port needs the cross-cast).
    if constexpr (std::is_base_of_v<Component, T>) {
      out.push_back(static_cast<T*>(c));
    } else {
      out.push_back(dynamic_cast<T*>(c));
    }
  }
  return out;
}

}  // namespace eng
