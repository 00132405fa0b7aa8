// The animation phase of the frame.
#include "engine/animation/animation_system.h"

#include <algorithm>

namespace eng {

AnimationSystem::AnimationSystem(World& world) : world_(world) {
  phase_ = world_.OnPhase(Phase::Animation, [this] { Tick(); });
}

AnimationSystem::~AnimationSystem() { world_.RemovePhase(phase_); }

void AnimationSystem::Add(Component& c) {
  Remove(c);
  animated_.emplace_back(&c);
}

void AnimationSystem::Remove(Component& c) {
  std::erase_if(animated_, [&](const Ref<Component>& r) { return r.get() == &c || !r; });
}

void AnimationSystem::Tick() {
  // A snapshot: events may switch animators on and off or destroy them.
  const std::vector<Ref<Component>> now = animated_;
  const TimeState& time = world_.time();
  for (const Ref<Component>& ref : now) {
    Component* c = ref.get();
    if (!c || !c->isActiveAndEnabled()) continue;
    if (auto* a = dynamic_cast<IFrameAnimated*>(c)) world_.Guard(c, "animation", [&] { a->AnimateFrame(time); });
  }
}

}  // namespace eng
