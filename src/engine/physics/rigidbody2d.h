// A body that physics moves: dynamic (gravity, forces, contacts), kinematic (moved by its own
// velocity or by code, pushing dynamic bodies) or static. Its colliders are those of its object
// and of descendants that have no nearer body.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

#include <memory>

namespace eng {

namespace physics_detail {
struct BodyState;
struct Access;
}

enum class BodyType { Dynamic, Kinematic, Static };

class Rigidbody2D final : public Component {
 public:
  static void Describe(Type<Rigidbody2D>& type);
  Rigidbody2D();
  ~Rigidbody2D() override;

  // --- motion, in world units and seconds -------------------------------------------------
  Vec2 velocity() const;
  void SetVelocity(Vec2 unitsPerSecond);
  /// Degrees per second, counter-clockwise.
  float angularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);
  /// A force (mass x units/s²) used up by the next physics step.
  void AddForce(Vec2 force);
  /// Changes the velocity at once by impulse / mass.
  void AddImpulse(Vec2 impulse);
  /// Changes the angular velocity at once (mass x units² / s).
  void AddTorqueImpulse(float impulse);
  /// Moves there during the next step, pushing what is in the way (kinematic bodies above all).
  void MovePosition(Vec2 worldPosition);
  void MoveRotation(float degrees);
  Vec2 position() const;

  // --- state ------------------------------------------------------------------------------
  bool isKinematic() const { return bodyType == BodyType::Kinematic; }
  /// Turning kinematic stops the body; turning dynamic starts it at rest.
  void SetIsKinematic(bool kinematic);
  void SetBodyType(BodyType type);
  void SetSimulated(bool on);
  void Sleep();
  void WakeUp();
  bool IsSleeping() const;
  /// Mass in game units (the default 1 suits characters: impulses then read as speed changes).
  void SetMass(float m);
  /// Taken back by the pool: fields persist, motion does not.
  void OnDespawn() override;

  BodyType bodyType = BodyType::Dynamic;
  float gravityScale = 1;  ///< Gravity is 9.81 x this, in units/s².
  float mass = 1;
  float linearDrag = 0;   ///< Per second.
  float angularDrag = 0.05f;
  bool freezePositionX = false;
  bool freezePositionY = false;
  bool freezeRotation = false;
  bool simulated = true;  ///< Off: no contacts, no motion, invisible to queries.

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Physics2D;
  friend struct physics_detail::Access;
  std::unique_ptr<physics_detail::BodyState> state_;
};

}  // namespace eng
