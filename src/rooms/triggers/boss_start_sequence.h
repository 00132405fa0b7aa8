// The start of a boss fight from a trigger area before the arena: the game stands still, the camera
// pans to the boss, the boss's health bar fills, the camera pans back to the hero, the boss is let
// go, the game goes on and the fight record starts counting. A boss's trigger is its steps:
//
//   class TriggerMachinBossStart final : public BossStartSequence {
//     void EntrySteps() override { DestroyShop(machineShop); PauseGame(); }
//     void FillHpBar() override { ...; bar->PlayFillHp(); }
//     double HpBarSeconds() const override { return 4; }
//   };
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

#include <functional>

namespace eng {
class Collider;
}  // namespace eng

namespace game {

class BossStartSequence : public eng::Component {
 public:
  using Step = std::function<void()>;
  static constexpr const char* kPlayerTag = "player";  ///< Compared with the letter case.
  static constexpr float kPanSeconds = 1.5f;           ///< Each of the two camera pans.

  static void Describe(eng::Type<BossStartSequence>& type);

  /// The camera pan to `bossCameraPos`, which the camera then follows; then ShowHpBar.
  void ShowBoss();
  /// The boss's bar shown and filled; after the boss's wait, RemuseBoss.
  void ShowHpBar();
  /// The camera pan back to the hero, who is then followed again; then RemuseBossAttack.
  void RemuseBoss();
  /// The smoothing of play, the boss let go, the game resumed and the fight record started.
  void RemuseBossAttack();

  eng::Ref<eng::GameObject> bossTarget;     ///< Carries the boss.
  eng::Ref<eng::GameObject> bossCameraPos;  ///< Where the camera looks at the boss.
  bool isShow = false;                      ///< The trigger has fired.

 protected:
  void OnTriggerEnter(eng::Collider& other) override;

  /// On entry, before the pan (the game pause is one of them).
  virtual void EntrySteps() = 0;
  /// Game seconds from the entry to the pan.
  virtual double ShowBossSeconds() const { return 0; }
  /// Shows the boss's bar and starts its fill.
  virtual void FillHpBar() = 0;
  /// Game seconds the filled bar is shown before the pan back.
  virtual double HpBarSeconds() const = 0;
  /// Before the game resumes.
  virtual void ReleaseBoss() {}
  /// Once the fight record runs.
  virtual void AfterRecordStarts() {}

  // --- pieces of the per-boss steps -----------------------------------------------------------
  void PauseGame();
  /// The arena's shop stall goes when the fight starts.
  void DestroyShop(eng::Ref<eng::GameObject>& shop);
  /// Runs `step` after `seconds` of game time (it runs through the trigger's own pause).
  void After(double seconds, Step step);

 private:
  void Pan(eng::GameObject* target, Step then);
};

}  // namespace game
