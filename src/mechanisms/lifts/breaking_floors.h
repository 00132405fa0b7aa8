// Floors that crumble: a single floor that breaks a moment after the hero steps on it, a long
// floor whose pieces break one after another (some slowing him, a laser shown when the last is
// gone), and the level's sequence that breaks several long floors at set times, with its two
// entry starters. Each start shakes the camera (FloorShakeEvent); a game pause holds the breaking.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "services/game_pause.h"

#include <vector>

namespace eng {
class Animator;
class Collider;
}  // namespace eng

namespace game {

/// What both kinds of piece share: the "DestroFloor" clip, off until the piece breaks, whose
/// events hide the walkable `floor` (CallFloorOver) and then remove the piece (CallAnimaOver).
class BreakingPiece : public eng::Component {
 public:
  static constexpr const char* kClip = "DestroFloor";
  static void Describe(eng::Type<BreakingPiece>& type);

  void FloorDestory();
  void CallFloorOver();
  virtual void CallAnimaOver();

  bool isStartDestory = false;
  eng::Ref<eng::GameObject> floor;  ///< The walkable part.
  float animSpeed = 0.8f;

 protected:
  void OnStart() override;

 private:
  eng::Ref<eng::Animator> animator_;
};

/// One piece of a long floor; `isBeSlow` halves the hero's walking while he stands on it.
class ChildFloorBroken final : public BreakingPiece {
 public:
  static constexpr float kSlow = 0.5f;
  static void Describe(eng::Type<ChildFloorBroken>& type);

  void OnTriggerStay(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;
  void CallAnimaOver() override;

  bool isBeSlow = false;

 private:
  bool slowing_ = false;  ///< The hero stands on it and it has slowed him.
};

/// Breaks `brokenDelayTime` seconds after the hero first steps into its area.
class DestroyFloor final : public BreakingPiece {
 public:
  static void Describe(eng::Type<DestroyFloor>& type);
  void OnTriggerEnter(eng::Collider& other) override;

  float brokenDelayTime = 1.5f;
};

/// A long floor: its `floors` break `brokenTime` apart (never while the game is paused), from
/// `StartBroken` or, with `isTrigger`, `brokenDelayTime` after the hero stands on it. It shows
/// `laserObj` when the last piece has gone and sets off the scene's laser row.
class BigFloorBroken final : public GamePause {
 public:
  static void Describe(eng::Type<BigFloorBroken>& type);

  void StartBroken();
  void OnTriggerStay(eng::Collider& other) override;

  std::vector<eng::Ref<eng::GameObject>> floors;
  float brokenTime = 0.5f;
  bool isStartBroken = false;
  float brokenDelayTime = 0;
  eng::Ref<eng::GameObject> laserObj;
  bool isTrigger = false;

 private:
  eng::Routine BreakPieces();
};

/// The level's sequence: each long floor of `floorGroups` breaks after its entry of `delayTimes`,
/// one after another; a wait that began during a game pause is waited again.
class GearMapBrokenFloor final : public GamePause {
 public:
  static void Describe(eng::Type<GearMapBrokenFloor>& type);

  void StartBrokenFloor();

  std::vector<eng::Ref<eng::GameObject>> floorGroups;
  std::vector<float> delayTimes;
  bool isStart = false;

 private:
  eng::Routine Sequence();
  int count_ = 0;
};

/// Starts its sequence the first time the hero enters.
class TriggerBrokenStart final : public eng::Component {
 public:
  static void Describe(eng::Type<TriggerBrokenStart>& type);
  void OnTriggerEnter(eng::Collider& other) override;

  bool triggered = false;
  eng::Ref<GearMapBrokenFloor> gmbf;
};

/// Starts the scene's sequence whenever the hero enters (it starts only once).
class GearStartBrokenArea final : public eng::Component {
 public:
  static void Describe(eng::Type<GearStartBrokenArea>&) {}
  void OnTriggerEnter(eng::Collider& other) override;
};

}  // namespace game
