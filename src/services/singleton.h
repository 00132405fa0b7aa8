// Base of scene components that exist once (item manager, language helper…). Instance gives the
// registered one, else one found in the scene, else a new object named after the class (logged
// when that happens outside start-up: the managers' template should hold it). The first one
// keeps its place: a second one destroys its whole object when it is created. The registry
// lives in the world.
//
//   class ItemManager final : public Singleton<ItemManager> { … };
//   ItemManager::Instance()->ReadItem("15");
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "services/game_pause.h"

#include <typeindex>
#include <unordered_map>

namespace game {

/// The world's registered single-instance components, by class.
class SingletonRegistry final : public eng::WorldService {
 public:
  explicit SingletonRegistry(eng::World&) {}
  eng::Component* Get(std::type_index type) const {
    auto it = registered_.find(type);
    return it == registered_.end() ? nullptr : it->second.get();
  }
  void Set(std::type_index type, eng::Component* c) { registered_[type] = c; }

  /// True while the start-up guard makes the managers' template; singletons made then are expected.
  bool startingUp = false;

 private:
  std::unordered_map<std::type_index, eng::Ref<eng::Component>> registered_;
};

template <class T>
class Singleton : public GamePause {
 public:
  /// The one T of the current world, the first made; made when there is none, so it is never
  /// empty while a world runs (null only without a world).
  static T* Instance() {
    eng::World* world = eng::World::Current();
    if (!world) return nullptr;
    auto& registry = world->Service<SingletonRegistry>();
    if (auto* c = registry.Get(typeid(T))) return static_cast<T*>(c);
    for (T* found : world->FindObjectsOfType<T>())
      if (!found->gameObject().isDestroyPending() && !found->duplicate_) {
        registry.Set(typeid(T), found);
        return found;
      }
    const std::string name = eng::ShortTypeName(typeid(T));
    if (!registry.startingUp) eng::log::Warn("{}: none in the scene or the managers' template; made one on its own", name);
    eng::GameObject* object = world->CreateObject(name);
    return object->template AddComponent<T>();  // Its create step registers it.
  }
  /// The registered T without making one; empty until one has been made or found.
  static T* Existing() {
    eng::World* world = eng::World::Current();
    if (!world) return nullptr;
    auto* registry = world->FindService<SingletonRegistry>();
    return registry ? static_cast<T*>(registry->Get(typeid(T))) : nullptr;
  }

 protected:
  /// Subclasses that override it call it first and stop when isDuplicate().
  void OnCreate() override {
    auto& registry = world().template Service<SingletonRegistry>();
    eng::Component* cached = registry.Get(typeid(T));
    if (cached && cached != this) {
      duplicate_ = true;
      world().Destroy(&gameObject());
      return;
    }
    registry.Set(typeid(T), this);
    world().KeepOnLoad(&gameObject());
  }
  bool isDuplicate() const { return duplicate_; }

 private:
  bool duplicate_ = false;
};

}  // namespace game
