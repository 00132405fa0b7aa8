// The base of every behaviour placed on an object. Life steps, in the order the world runs them:
// OnCreate and OnEnable when the object first becomes active (at once for a copy), OnStart once
// before its first frame, then OnUpdate every frame and OnPhysicsStep every physics step, and
// OnDisable / OnDestroy on the way out.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/reflection.h"
#include "engine/core/routine.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class GameObject;
class Transform;
class World;
class Collider;      // engine/physics
struct Collision;    // engine/physics
struct RoutineState;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  World& world() const;
  const TypeInfo& type() const { return *type_; }
  std::string Path() const override;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  /// Enabled, on an object active in the hierarchy.
  bool isActiveAndEnabled() const;
  bool started() const { return started_; }
  /// Destroy was asked for this component or its object; it goes at the end of the frame.
  bool isDestroyPending() const;
  /// Gone already, though its object may still list it for the rest of the destruction.
  bool isDestroyed() const { return destroyed_; }

  // --- routines -----------------------------------------------------------------------------
  RoutineHandle StartRoutine(Routine routine, std::string name = {});
  /// Starts the routine described under `name` (the most derived description wins).
  RoutineHandle StartRoutine(std::string_view name);
  void StopRoutine(std::string_view name);
  void StopRoutine(RoutineHandle& handle) { handle.Stop(); }
  void StopAllRoutines();

  // --- calls by name ------------------------------------------------------------------------
  /// Calls a described action; false when this type has none of that name.
  bool Call(std::string_view action, const ActionArg& arg = {});

  // --- contacts (delivered by engine/physics) -----------------------------------------------
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}
  /// A particle of `emitter`'s particle system struck this object.
  virtual void OnParticleCollision(GameObject& /*emitter*/) {}

  // --- the object pool ----------------------------------------------------------------------
  virtual void OnSpawn() {}
  virtual void OnDespawn() {}

 protected:
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnUpdate() { noUpdate_ = true; }
  virtual void OnPhysicsStep() { noPhysicsStep_ = true; }
  virtual void OnLateUpdate() { noLateUpdate_ = true; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class World;
  friend class Scheduler;

  GameObject* owner_ = nullptr;
  const TypeInfo* type_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;   ///< OnCreate has run.
  bool started_ = false;   ///< OnStart has run.
  bool live_ = false;      ///< OnEnable ran without a matching OnDisable.
  bool destroyPending_ = false;
  bool destroyed_ = false;
  bool noUpdate_ = false, noPhysicsStep_ = false, noLateUpdate_ = false;
  bool inUpdate_ = false, inPhysics_ = false, inLate_ = false;
  unsigned long long serial_ = 0;  ///< Creation order, for stable search results.
  int typeIndexSlot_ = -1;
  int listSlot_[3] = {-1, -1, -1};  ///< Places in the world's update, physics and late lists.
  std::vector<std::weak_ptr<RoutineState>> routines_;
};

}  // namespace eng
