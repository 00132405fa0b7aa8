// The start menu of "StartSence": a new game (asking first over an existing save), continuing the
// saved game, replaying a passed level from the level list, the settings layer, the achievements
// view and, on the desktop, leaving the game.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/resources.h"
#include "engine/render/picture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/base_net.h"
#include "services/shown_texts.h"

namespace game {

class StartGameLayer final : public BaseNet, public IShownTexts {
 public:
  /// The restart warning, as the content check lays it out.
  std::vector<Shown> ShownTexts() const override;
  static constexpr const char* kFirstScene = "Level_1";
  static constexpr const char* kComingScene = "ComingSence";
  /// Where a save left in the coming-soon scene continues: the last playable level.
  static constexpr const char* kComingContinueScene = "Level_3";
  static constexpr const char* kComingContinueArrival = "camp";

  static void Describe(eng::Type<StartGameLayer>& type);

  void StartNewGame();
  void TipStartGame();
  void TipSubmitStart();
  void TipPanelChanel();
  void ContinueGame();
  void ShowChooseSenes();
  void CloseSenceChoosePanel();
  void OpenSettingLayer();
  /// The settings layer's close callback: time runs, every caption and the menu re-read "curLan".
  void RemuseTimeScale();
  void ShareGame();
  void GradeGame();
  void ExitApp();
  /// The menu's background and warning in the player's language.
  void SetBgLang();

  eng::Ref<eng::ui::Image> bg;
  eng::PicturePath bg_cn, bg_en;  ///< The Traditional Chinese menu uses bg_cn.
  eng::Ref<eng::ui::Text> restartText;
  eng::Ref<eng::ui::Button> btn_StartGame, btn_ContinueGame, btn_Share, btn_Grade, btn_Setting, btn_Exit,
      btn_ChooseSence;
  eng::Ref<eng::GameObject> tipPanel;
  eng::Ref<eng::ui::Button> btn_tipSubmit, btn_tipChanel;
  eng::Ref<eng::GameObject> senceListPanel;
  eng::TemplatePath senceItemTemplate;  ///< One entry of the level list (ChooseSenceItem).
  eng::Ref<eng::GameObject> sneceItemContiner;
  eng::Ref<eng::GameObject> noLevelsYet;  ///< Said instead of an empty level list.
  eng::TemplatePath pauseTemplate;  ///< The pause and settings layer.

 protected:
  void OnStart() override;
  void LoadResetOverCall() override;
  void LoadNetOverCall() override;

 private:
  void InitUIStatus();
  /// Names the scene the loading scene could not load, when it sent the player back here.
  void TellFailedScene();
  /// The reset, shared by a new game without a save and its confirmation.
  void ResetAndStart();
  static bool HasSavedScene();
};

}  // namespace game
