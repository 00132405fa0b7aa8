// The side-mission banner: slides up from under the HUD with the mission's name when a side
// mission is accepted or finished, stamps and strikes through a finished one, then slides back
// down and goes. SenceManager::ShowSysTip makes it from "prefabs/ui/sysMissionTip".
#pragma once

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/text.h"
#include "services/game_pause.h"
#include "services/pop_up_interfaces.h"

namespace game {

class SysMissionTip final : public GamePause, public ISysMissionTip {
 public:
  // Local y on the HUD's canvas (anchored at its centre; the design height is 640, so its bottom
  // edge is at -320), and game seconds.
  static constexpr float kShownY = -267;   ///< The banner wholly on screen, above the bottom edge.
  static constexpr float kControlGap = 6;  ///< Kept between the banner and a touch control.
  static constexpr float kHiddenY = -388;  ///< The banner wholly below the bottom edge.
  static constexpr double kSlideSeconds = 0.1;
  static constexpr double kReadSeconds = 2;  ///< Shown at rest before it slides away.
  static constexpr float kStampSwell = 1.2f;
  static constexpr double kSwellSeconds = 0.2;
  static constexpr double kSettleSeconds = 0.1;
  static constexpr double kStrikeSeconds = 0.2;

  static void Describe(eng::Type<SysMissionTip>& type);

  /// Called right after creation, before the first frame: the mission's name in the player's
  /// language and the stamp of its status.
  void Init(const SysMission& sm) override;
  /// A game pause that begins before the banner has started holds the start until the resume;
  /// once it moves, the pause freezes its tweens.
  void OnResumeGame() override;

  eng::Ref<eng::ui::Text> content;       ///< The mission's name.
  eng::Ref<eng::GameObject> completeIcon;  ///< The finished stamp.
  eng::Ref<eng::GameObject> acceptIcon;    ///< The accepted stamp.
  eng::Ref<eng::GameObject> line;          ///< The strike-through across a finished name.
  eng::Vec3 inMainUIpos{0, kHiddenY, 0};   ///< Where it rests on the HUD before it slides in.
  /// Where it rests once up: the bottom centre at kShownY; on a touch screen moved aside, or up,
  /// until it covers none of the HUD's touch controls. Set when it joins the HUD.
  eng::Vec2 restAt{0, kShownY};
  bool isComplete = false;

 protected:
  /// Onto the HUD, then the slide in; without a HUD it goes at once.
  void OnStart() override;
  /// Shown again (the HUD back after the pause layer): the name in the language chosen meanwhile.
  void OnEnable() override;

 private:
  void MoveShow();
  void ShowDelayTime();
  void RemuseScale();
  void ShowLineAnim();
  void DelayMoveHide();
  void MoveHide();
  void DestoryTip();

  void WriteName();
  /// The rest place on `hud` clear of its shown touch controls, in its local units.
  eng::Vec2 RestClearOfControls(eng::GameObject& hud);
  int missionId_ = 0;  ///< The mission named, 0 before Init.
  bool waitingForResume_ = false;  ///< On the HUD, the slide in held by a pause.
};

}  // namespace game
