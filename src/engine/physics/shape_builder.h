// Turns collider outlines into Box2D fixtures (private to engine/physics).
#pragma once

#include "engine/physics/box2d_state.h"

#include <vector>

namespace eng::physics_detail {

/// Smallest body mass Box2D is given (it needs a positive one).
inline constexpr float kMinMass = 1e-4f;

inline float MassOf(const Rigidbody2D& rb) {
  return std::isfinite(rb.mass) && rb.mass > kMinMass ? rb.mass : kMinMass;
}

/// Builds the fixtures of `c` on `body` from its outline mapped by `toBody` (object units to body
/// units). Shapes too small or too thin for Box2D are left out. `rounded`: round box corners, so
/// that a moving body slides over seams between floor pieces.
void BuildFixtures(Collider& c, b2Body& body, const ColliderOutline& outline, const Affine& toBody, bool rounded,
                   std::vector<b2Fixture*>& out);

/// Gives a dynamic body `mass`, keeping the shape of its inertia from its fixtures.
void ApplyMass(b2Body& body, float mass);

}  // namespace eng::physics_detail
