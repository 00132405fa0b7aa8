/*
 * Passes a component's requests on to the world and its scheduler, reached through the owning
 * object, and finds routines and actions by name in its type. GameObject::AddComponent sets the
 * owner and type after construction, so a component's constructor can't use these methods.
 */
#include "engine/core/component.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace eng {

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }
World& Component::world() const { return owner_->world(); }

std::string Component::Path() const { return owner_->Path() + ":" + type_->name; }

void Component::SetEnabled(bool on) {
  if (on == enabled_) return;
  enabled_ = on;
  // On a prototype only the flag changes; the world isn't told.
  if (!owner_->prototype_) owner_->world().EnableChanged(*this);
}

bool Component::isDestroyPending() const { return destroyPending_ || owner_->isDestroyPending(); }

bool Component::isActiveAndEnabled() const { return enabled_ && owner_->activeInHierarchy(); }

RoutineHandle Component::StartRoutine(Routine routine, std::string name) {
  // Checks the object and its ancestors but not this component's own enabled flag, so a disabled
  // component can still start a routine.
  if (!owner_->activeInHierarchy()) {
    log::Warn("{}: routine '{}' not started: the object is hidden", Path(), name);
    return {};
  }
  return owner_->world().scheduler().Start(*this, std::move(routine), std::move(name));
}

RoutineHandle Component::StartRoutine(std::string_view name) {
  const RoutineInfo* info = type_->FindRoutine(name);
  if (!info) {
    log::Error("{}: has no routine named '{}'", Path(), name);
    return {};
  }
  return StartRoutine(info->start(this), std::string(name));
}

void Component::StopRoutine(std::string_view name) { owner_->world().scheduler().Stop(*this, name); }

void Component::StopAllRoutines() { owner_->world().scheduler().StopAll(*this); }

bool Component::Call(std::string_view action, const ActionArg& arg) {
  const ActionInfo* a = type_->FindAction(action);
  if (!a) return false;
  // True means the action was found and handed to Guard, not that it succeeded.
  owner_->world().Guard(this, a->name.c_str(), [&] { a->call(this, arg); });
  return true;
}

}  // namespace eng
