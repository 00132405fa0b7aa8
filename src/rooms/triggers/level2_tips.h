// The Level_2 hub's reminder areas: a `TiggerTip` tells the player, as he walks in, what the first
// main missions want of him now (main mission 2 at its start; main mission 3 at its return, only
// on the west area, `isLeft`); the `WallTip` explains the collapsed wall. Each speaks at most once
// per stay in its area, in the shared dialogue box, in the player's language.
#pragma once

#include "engine/core/component.h"
#include "story/props/prop_scripts.h"

#include <string>

namespace eng {
class Collider;
}

namespace game {

class TiggerTip final : public eng::Component, public IMissionTipTrigger {
 public:
  static constexpr const char* kMission2Tip = "Dialog_Text/Level_2/tiggerTipMission2";
  static constexpr const char* kMission3Tip = "Dialog_Text/Level_2/tiggerTipMission3";
  static void Describe(eng::Type<TiggerTip>& type);

  /// The reminder for the current main mission, if it has one here.
  void ShowStory();

  bool isLeft = false;
  std::string tiggerTipText = kMission2Tip;   ///< The Chinese reminder of main mission 2.
  std::string tiggerTipText3 = kMission3Tip;  ///< The Chinese reminder of main mission 3.
  bool isShowWord = false;                    ///< The player is inside and has had his turn.

 protected:
  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;
};

class WallTip final : public eng::Component {
 public:
  static constexpr const char* kWallTip = "Dialog_Text/Level_2/story_wall_tip";
  static void Describe(eng::Type<WallTip>& type);

  std::string _textAsset = kWallTip;  ///< The Chinese explanation.
  bool isShowText = false;

 protected:
  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;
};

}  // namespace game
