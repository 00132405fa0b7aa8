// The tunnel where a new game begins. Its opening and tutorial, the escort's end, the drum's and
// the door's guides and its map are the scene's rows and lists; the class holds the petrol drum's
// blast, the run guide the HUD hands a callback, and the survivors' run to the hero.
#pragma once

#include "levels/level_script.h"
#include "ui/guides/guide_interfaces.h"

namespace game {

class Level1Spawner final : public LevelScript, public IGuideRunDialog {
 public:
  static void Describe(eng::Type<Level1Spawner>& type);

  /// The run guide's dialogue, then the door guide (desktop) or the HUD's next step (touch).
  void ShowGuideRun(std::function<void()> onClosed) override { StartRoutine(GuideRun(std::move(onClosed))); }
  /// The petrol drum blew: every enemy, pooled ones too, loses its health.
  void StopSpanwer();
  /// A rescued survivor runs to the hero and is gone once he reaches him.
  void SurvivorFollows(eng::Ref<eng::GameObject> who);

 protected:
  LevelStyle Style() const override { return {"Level_1", "Sui_Dao_Bg", LevelForm::Indoor}; }
  /// The tunnel builds the hero at its return position whatever the direction.
  eng::Vec3 StartPosition() const override { return BackPosition(); }
  void OnStart() override;

 private:
  eng::Routine GuideRun(std::function<void()> onClosed);
};

}  // namespace game
