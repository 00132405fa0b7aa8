// The cage switch: usable once the cage's light-order puzzle is solved; it opens the cage, and in
// the story cages (main missions 24 and 25) a dialogue follows; the hero gets the cage's gold and
// side mission 47 is given or completed. A story cage whose main mission the story has passed was
// opened on an earlier visit: it stays open, its survivor gone.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/resources.h"
#include "engine/render/picture.h"
#include "mechanisms/hold/gear_open_bar.h"

#include <functional>
#include <string>

namespace game {

class SurvivorCage;

/// What the cage switch asks of the cage's light-order puzzle (a later folder).
class ICagePuzzle {
 public:
  virtual ~ICagePuzzle() = default;
  virtual bool IsPuzzleSolved() const = 0;
  /// The object that carries the cage's SurvivorCage.
  virtual eng::GameObject* SurvivorCageObject() const = 0;
};

/// The story's dialogue box as the cage switch reaches it: shows the story text of the Chinese
/// resource `resource` in the player's language and calls `onClose` when it has closed; false
/// when no box took it. The story folder sets it when it registers its components.
using StoryDialogueHook = std::function<bool(const std::string& resource, std::function<void()> onClose)>;
void SetStoryDialogueHook(StoryDialogueHook hook);

class GearCageOnOff final : public eng::Component {
 public:
  static constexpr int kSideMission = 47;
  static void Describe(eng::Type<GearCageOnOff>& type);
  void OpenGear();
  void LuckyPlayerRun();
  void ShowDialog();
  void ShowDialogOver();
  void ShowGiveAward();

  eng::Ref<GearOpenBar> openBar;
  bool isOpened = false;
  eng::Ref<eng::GameObject> gsc;  ///< Carries the cage's light-order puzzle.
  int goldNum = 0;
  int mainMissionId = 0;
  eng::Ref<eng::GameObject> luckyPlayer;
  bool notPause = false;
  eng::TemplatePath tipUi;
  eng::PicturePath onSp;  ///< Not read.

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  /// A story cage of a main mission the story has moved past.
  bool FreedBefore() const;
  ICagePuzzle* Puzzle() const;
  SurvivorCage* Cage() const;
  void AddGold();
};

}  // namespace game
