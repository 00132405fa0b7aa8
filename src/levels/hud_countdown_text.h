// A level's countdown text under the HUD (the bomb's, the air's): placed at the top of the HUD
// when it starts, it shows the level's time left once a real second, through pauses and panels,
// and starts its refresh again when it is shown again after the HUD was hidden.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/ui/text.h"
#include "services/game_pause.h"

#include <optional>
#include <string>

namespace game {

class HudCountdownText : public GamePause {
 public:
  static constexpr double kRefreshSeconds = 1;  ///< Real seconds between two redraws.
  static void Describe(eng::Type<HudCountdownText>& type);

  /// Starts counting from `allTime` seconds (kept; the level holds the time shown).
  void Init(float allTime);
  /// The refresh started again, the time untouched.
  void StartTime();

  eng::Ref<eng::ui::Text> timeText;
  eng::Vec3 inMainUIpos{-9, 250, 0};
  float totalTime = 360;  ///< Seconds given to Init; not shown.
  bool isTiming = false;

 protected:
  /// The level's time left as shown ("mm:ss"); empty while there is no level to ask.
  virtual std::optional<std::string> LeftTime() const = 0;
  void OnStart() override;
  void OnEnable() override;

 private:
  eng::Routine Refresh();
  eng::RoutineHandle coroutineTime;
};

}  // namespace game
