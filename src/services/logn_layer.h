// The logo screen, the other start-up screen a first scene may hold: on the very first start it
// picks the game's language, fades two logos in and out one after the other (4 s) and then goes
// on to the start menu, or in online mode to the online start scene, whose login the server
// needs before it takes any store.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/render/picture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "services/device_screen.h"

namespace game {

class LognLayer final : public eng::Component {
 public:
  static constexpr double kFadeInSeconds = 0.5;   ///< Game seconds.
  static constexpr double kHoldSeconds = 0.5;
  static constexpr double kFadeOutSeconds = 1;
  static constexpr double kResolutionSettle = 0.1;
  static constexpr const char* kStartScene = "StartSence";
  static constexpr const char* kNetStartScene = "Start_NetSence";

  /// Where the screen goes on to: the online start scene in online mode, else the start menu.
  static const char* NextScene();

  static void Describe(eng::Type<LognLayer>& type);

  // Each step starts when the one before completes.
  void DelayHide();
  void HideLogo();
  void ShowQuenmoorLogo();
  void QuenmoorDelayHide();
  void HideQuenmoorLogo();
  void LoadSence();
  void setDesignContentScale();

  eng::Ref<eng::ui::Image> sr;  ///< The logo shown; the first logo comes from the scene.
  eng::PicturePath quenmoor;    ///< The second logo.
  DesignContentScale scale;

 protected:
  void OnStart() override;

 private:
  /// Fades the screen's group to `alpha`, then runs `next`.
  void Fade(float alpha, double seconds, void (LognLayer::*next)());
  void Hold(void (LognLayer::*next)());
  eng::Routine ScaleThenLoad();

  eng::Ref<eng::ui::CanvasGroup> canvasGroup;  ///< The screen's group, taken at start.
};

}  // namespace game
