// The mission book: the side missions under way, the finished ones with their award buttons, and
// the picture book of the enemies met in passed scenes; with the tutorial's blinking row and
// finger ("prefabs/ui/MissionLayer", opened from the HUD's mission button).
#pragma once

#include "engine/content/templates.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/ui/button.h"
#include "services/records/config_records.h"
#include "ui/guides/guide_interfaces.h"
#include "ui/hud_interfaces.h"

#include <functional>
#include <vector>

namespace game {

class SysMissionItem;

class MissionLayer final : public eng::Component, public IHudWindow, public IGuideMissionWindow {
 public:
  static constexpr float kRowHeight = 320;       ///< A mission row, in the book's canvas units.
  static constexpr int kCellsPerRow = 7;
  static constexpr float kCellRowHeight = 140;
  static constexpr int kGuideBlinks = 10;
  static constexpr double kBlinkSeconds = 0.3;    ///< Real time: the book is open at time scale 0.
  static constexpr double kHeldBackSeconds = 2;   ///< Real time the held-back line stays.
  static constexpr eng::Vec2 kFingerBesideBack{20, -10};
  static constexpr float kFingerPulse = 0.8f;
  static constexpr double kFingerPulseSeconds = 0.6;
  static constexpr int kGuidedAwardMission = 2;
  static constexpr int kGuidedMissions[] = {2, 36, 41};

  enum GuideMode { kNoGuide = 0, kBlinkFirst = 1, kGuideAward = 2, kBlinkOther = 3 };

  static void Describe(eng::Type<MissionLayer>& type);

  void SetCallAction(std::function<void()> close) override { callAction = std::move(close); }
  void SetShowGuideMission(int guide) override { showGuideMission = guide; }

  void ClickMissionBtn();
  void ClickMissionOverBtn();
  void ClickPicBtn();
  void GoOnClick();
  /// A row pressed: the rows tell nothing more than they show.
  void ClickMissionItem(SysMissionItem* /*smi*/) {}
  void ClickPiCItem(const PicItemConf& picItemConf, const eng::PicturePath& imgSp);
  void ShowGuideFinger();
  void GuideExit();

  eng::Ref<eng::GameObject> tipFinger;
  eng::TemplatePath sysMissionItemPreb;
  eng::TemplatePath picItemPreb;
  eng::Ref<eng::ui::Button> missionBtn, missionOverBtn, picBtn;
  eng::Ref<eng::GameObject> missionPanel, missionOverPanel, picPanel;
  eng::Ref<eng::GameObject> picDialogWindow;
  eng::Ref<eng::GameObject> backBtn;
  /// A short line (a plate with its text as first child) saying why a guide holds a tab back.
  eng::Ref<eng::GameObject> heldBackTip;
  eng::Ref<eng::GameObject> mainUi;
  std::function<void()> callAction;
  int showGuideMission = kNoGuide;
  eng::Ref<eng::GameObject> guidObj;
  int guideCount = kGuideBlinks;

 protected:
  void OnStart() override;

 private:
  enum class Tab { Missions, Finished, Pictures };
  void SelectTab(Tab tab);
  void FillMissions();
  void FillFinished();
  void FillPictures();
  eng::Routine Blink();
  void EnableBack(bool enabled);
  /// Shows heldBackTip for a moment of real time (the book stops game time).
  void SayHeldBack();
  eng::Routine HideHeldBackLater();
  eng::RoutineHandle heldBackHide_;
  static eng::GameObject* ContentOf(const eng::Ref<eng::GameObject>& panel);
  SysMissionItem* MakeRow(eng::GameObject& content, int missionId, int isPassed);
};

/// Where the finished page's content stands: the first unpaid row `a` (1-based; 0 for none)
/// near the top, else the end of `rows` rows.
float FinishedContentY(int firstUnpaid, int rows);
/// The picture page's content height for `cells` cells.
float PictureContentHeight(int cells);

}  // namespace game
