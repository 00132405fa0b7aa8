// The advisory screen of the first scene: on the very first start it picks the game's language
// from the device's, shows the health advice in that language for 2 s and then goes on to the
// start menu, or to the online start scene in online mode.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/ui/text.h"
#include "services/device_screen.h"
#include "services/shown_texts.h"

namespace game {

class AlertLayer final : public eng::Component, public IShownTexts {
 public:
  /// The health advice, as the content check lays it out.
  std::vector<Shown> ShownTexts() const override;
  static constexpr double kShowSeconds = 2;         ///< Game seconds the advice stays.
  static constexpr double kResolutionSettle = 0.1;  ///< Game seconds after a resolution change.
  static constexpr const char* kStartScene = "StartSence";
  static constexpr const char* kNetStartScene = "Start_NetSence";

  static void Describe(eng::Type<AlertLayer>& type);

  /// In 2 s of game time, ChangeSence.
  void ShowOver();
  /// Loads the next scene at once, without the loading scene or the cover.
  void ChangeSence();
  /// Chooses and applies the render resolution (phones).
  void setDesignContentScale();
  /// The platform's notice that the application pauses (true) or resumes (false): the
  /// resolution is applied again on the way back.
  void OnApplicationPause(bool pausing);

  /// Online mode: the game setting the save base reads too, so there is only one switch.
  bool isNet() const;

  eng::Ref<eng::ui::Text> alterText;       ///< The advice.
  eng::Ref<eng::GameObject> mainContiner;  ///< Set in the scene; nothing uses it.
  DesignContentScale scale;

 protected:
  void OnStart() override;

 private:
  eng::Routine ScaleThenShow();
};

}  // namespace game
