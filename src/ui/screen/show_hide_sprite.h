// A blinker: shows and hides its target every showTime seconds of game time (it stands still
// while time does).
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace game {

class ShowHideSprite final : public eng::Component {
 public:
  static void Describe(eng::Type<ShowHideSprite>& type);

  eng::Ref<eng::GameObject> targetGo;
  float showTime = 0.2f;  ///< Game seconds between flips.

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  double startTime = 0;  ///< Game seconds at the last flip.
};

}  // namespace game
