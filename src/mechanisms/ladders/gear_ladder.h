// A ladder: the zone that admits the hero to climbing and its marked parts (foot, top, middle,
// a further stretch). The hero's controller does the climbing itself.
#pragma once

#include "engine/core/component.h"

namespace game {

class PlayerController;

/// The whole ladder: inside it "MoveUp" and "MoveDown" climb; a climbing hero is kept on its
/// centre line; leaving it ends the climb.
class GearLadder final : public eng::Component {
 public:
  static void Describe(eng::Type<GearLadder>& type);
  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerStay(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;
};

/// A marked part of a ladder: sets one of the hero's ladder flags while he is inside.
class GearLadderPart : public eng::Component {
 public:
  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;

 protected:
  virtual bool& Flag(PlayerController& player) const = 0;
  virtual void Entered(PlayerController&) {}
};

/// The top: a climbing hero hops off at once.
class GearLadderUp final : public GearLadderPart {
 public:
  static void Describe(eng::Type<GearLadderUp>& type);

 protected:
  bool& Flag(PlayerController& player) const override;
  void Entered(PlayerController& player) override;
};

/// The foot: "MoveDown" does nothing here.
class GearLadderDown final : public GearLadderPart {
 public:
  static void Describe(eng::Type<GearLadderDown>& type);

 protected:
  bool& Flag(PlayerController& player) const override;
};

class GearLadderMiddle final : public GearLadderPart {
 public:
  static void Describe(eng::Type<GearLadderMiddle>& type);

 protected:
  bool& Flag(PlayerController& player) const override;
};

class GearLadderRandom final : public GearLadderPart {
 public:
  static void Describe(eng::Type<GearLadderRandom>& type);

 protected:
  bool& Flag(PlayerController& player) const override;
};

/// Turns its ladder a quarter turn when told to (bound in a scene).
class Spine final : public eng::Component {
 public:
  static constexpr float kTurnDegrees = 90;
  static constexpr double kTurnSeconds = 1;
  static void Describe(eng::Type<Spine>& type);
  void SpineLadder();
};

}  // namespace game
