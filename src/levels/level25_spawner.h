// The flying mother's cavern: Smith, hurt, waits on his ledge; in a story game he and the hero
// talk first (the scene's opening), then he fights and the way to the mother's trigger opens. Her
// result panel closes into the scene's list "won": in a story game main mission 21 is done, the
// two climb out in words, the continue point goes to the forest camp and the rope (Level_28)
// follows; from the level list the game goes back to the menu. On phones the fight is softer: the
// area spawners active at the start send quicker, the mother has half the health.
#pragma once

#include "bosses/level_calls.h"
#include "levels/level_script.h"

namespace game {

class Level25Spawner final : public LevelScript, public IBossOverStory {
 public:
  static constexpr int kDesktopBossHp = 4000, kPhoneBossHp = 2000;
  static constexpr eng::Vec2 kPhoneSpawnDelay{1, 3};  ///< Game seconds between an area spawner's rounds.

  static void Describe(eng::Type<Level25Spawner>& type);

  /// Smith starts fighting and the boss's trigger is armed.
  void ChangeSmiFight();
  /// The result panel closed: the scene's list "won".
  void AnimBossOver() override { Run("won"); }

  eng::Ref<eng::GameObject> storyObj;      ///< Shown at the start in every mode.
  eng::Ref<eng::GameObject> startTrigger;  ///< Holds the boss's trigger; on once Smith fights.

 protected:
  LevelStyle Style() const override { return {"Level_25", "BOSS-B", LevelForm::Indoor}; }
  void OnStart() override;
  void InitMapByStatus() override;
};

}  // namespace game
