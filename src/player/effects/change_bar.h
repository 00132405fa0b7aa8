// The reload bar over the hero: it fills over the reload time, then tells his controller.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/tween.h"
#include "engine/ui/image.h"
#include "services/game_pause.h"

namespace game {

class ChangeBar final : public GamePause {
 public:
  static void Describe(eng::Type<ChangeBar>& type);

  /// Shows the bar and fills it over `changeTime` seconds of game time (a game pause stops it).
  void ResetStatus();
  void UpdatePercent(float value);
  /// Full: the hero's reload ends and the bar hides.
  void CallChangeComplete();

  float changeTime = 1;    ///< Seconds the reload takes; set by whoever starts it.
  bool changeOver = true;  ///< The bar has finished (or never started).
  float fill() const { return processBar ? processBar->fillAmount() : fill_; }

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  eng::Ref<eng::ui::Image> processBar;
  eng::Vec3 offset{0};  ///< Not read.
  eng::Ref<eng::GameObject> player;
  double startTime = 0;
  float fill_ = 0;
  eng::Tween filling_;
};

}  // namespace game
