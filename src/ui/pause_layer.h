// The pause layer in a level and the settings layer of the start menu, one modal window: sound
// and music switches, the language, the desktop's auto-aim and control help, continue, and the
// way back to the start menu.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/picture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/hud_interfaces.h"

#include <functional>
#include <string>

namespace game {

class PauseLayer final : public eng::Component, public IHudWindow {
 public:
  static constexpr const char* kStartScene = "StartSence";
  static constexpr const char* kMousePage = "left";
  static constexpr const char* kKeyPage = "right";

  static void Describe(eng::Type<PauseLayer>& type);

  void SetCallAction(std::function<void()> close) override { callAction = std::move(close); }

  void SoundClick();
  void MusicClick();
  void ChangeLan();
  void LanguageClick(const std::string& lan);
  void ChangePicAutoAim();
  void ShowPcTip();
  void ChangPic(const std::string& str);
  void HidePcTip();
  void GoOnClick();
  void ExitClick();
  void ShareGame();
  void GradeGame();
  void ReviewReplayKit() {}

  eng::Ref<eng::ui::Button> btn_autoAim;
  eng::Ref<eng::GameObject> aimBg;  ///< The auto-aim switch's "off" mark.
  eng::Ref<eng::GameObject> pcHelp;
  eng::Ref<eng::ui::Button> btn_reViewReplay, btn_Grade, btn_Share, btn_Lan;
  eng::Ref<eng::ui::Image> lanImage;
  eng::PicturePath imgZh, imgEn, imgTw;
  eng::Ref<eng::GameObject> lanText;  ///< Shown instead of the picture mark for "tw".
  eng::Ref<eng::GameObject> soundBg, musicBg;
  eng::Ref<eng::GameObject> chooseLanPanel;
  eng::Ref<eng::GameObject> pcHelpPanel;
  eng::Ref<eng::ui::Image> pcHelpImg;
  eng::PicturePath mouseSp_cn, mouseSp_en, keyWord_cn, keyWord_en;
  /// The words laid over each help page (the pictures hold none); shown with their page.
  eng::Ref<eng::GameObject> mouseWords, keyWords;
  std::function<void()> callAction;
  eng::Ref<eng::GameObject> mainUi;  ///< The HUD, hidden while the layer is open.

 protected:
  void OnStart() override;
  /// Esc closes what is open on top (the help, the language panel), else continues.
  void OnUpdate() override;

 private:
  uint64_t openedFrame_ = 0;  ///< The Esc that opened the layer does not close it.
  /// The language mark for "cn", "en", "tw" (anything else shows the Chinese mark).
  void ShowLanguageMark(const std::string& lan);
};

}  // namespace game
