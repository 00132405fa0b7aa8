// The guarded objects of the defences: a machine of the laboratory (LabMachine) and the lift of
// the lift defence (LabLift). Enemies strike them as they strike the hero (IBeAttatck) and a
// blast hits them; the bar shows health left. When one falls its mission stops and the game-over
// layer opens in its mission-failed form (one layer for any number of losses).
#pragma once

#include "engine/core/handle.h"
#include "engine/core/resources.h"
#include "engine/ui/image.h"
#include "player/i_be_attatck.h"

namespace game {

/// What a guarded object stops when it falls: the mission that owns it.
class IDefenceMission {
 public:
  virtual ~IDefenceMission() = default;
  virtual void StopDefence() = 0;
};

class GuardedObject : public eng::Component, public IBeAttatck {
 public:
  static void Describe(eng::Type<GuardedObject>& type);

  /// Health full and standing again.
  virtual void Init();
  /// Ignored once fallen; health may go below 0 (the bar then shows empty).
  void BeAttack(float attNum) override;

  float hp = 100;
  float curHp = 100;
  eng::Ref<eng::ui::Image> hpBar;
  eng::TemplatePath gameOverPrefab;
  bool isGood = true;

 protected:
  void OnCreate() override { curHp = hp; }
  virtual void Die() = 0;
  /// The owner stopped, then, where the loss counts, the scene's mission of that kind stopped
  /// once more and the mission-failed layer.
  void Fall(IDefenceMission* owner, bool opensLayer, IDefenceMission* sceneMission);
};

/// A machine of the laboratory defence: its loss opens the game-over layer only while main
/// mission 11 is current.
class LabMachine final : public GuardedObject {
 public:
  static constexpr int kDefenceMission = 11;
  static void Describe(eng::Type<LabMachine>& type);
  void Init() override;

  eng::Ref<eng::GameObject> lrs;  ///< The laboratory defence (LabRoomSpawner).

 protected:
  void Die() override;
};

/// The lift of the lift defence: its loss always opens the game-over layer.
class LabLift final : public GuardedObject {
 public:
  static void Describe(eng::Type<LabLift>& type);

  eng::Ref<eng::GameObject> ts;  ///< The lift defence's trigger.

 protected:
  void Die() override;
};

}  // namespace game
