// A simple thing an enemy's blow can damage: a survivor, a lab machine, a defence, the lift.
#pragma once

namespace game {

/// Found with GetComponent<IBeAttatck>() on objects of the layer "player" that are not the hero.
class IBeAttatck {
 public:
  virtual ~IBeAttatck() = default;
  /// Take `attackNum` damage.
  virtual void BeAttack(float attackNum) = 0;
};

}  // namespace game
