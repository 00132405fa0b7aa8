// The level's countdown.
#include "levels/level_countdown.h"

#include "engine/core/world.h"
#include "services/clock_text.h"

#include <algorithm>

namespace game {

void LevelCountdown::Describe(eng::Type<LevelCountdown>& type) {
  type.Implements<ICountdownLevel>();
  type.Field("totalTime", &LevelCountdown::totalTime).Field("label", &LevelCountdown::label);
}

void LevelCountdown::OnStart() {
  // Shown at once, since the routine's first change comes a second later.
  Show();
  StartRoutine(CountDown(), "CountDown");
}

void LevelCountdown::AddTime(float seconds) {
  totalTime += seconds;
  Show();
}

eng::Routine LevelCountdown::CountDown() {
  while (totalTime > 0) {
    co_await eng::RealSeconds(1);
    // totalTime is read after the wait, so time added meanwhile counts: 10 left plus 15 added
    // gives 24. The clamp turns 0.5 left into 0, not -0.5.
    totalTime = std::max(totalTime - 1, 0.0f);
    Show();
  }
}

void LevelCountdown::Show() {
  if (label) label->SetText(MinutesSeconds(totalTime));
}

}  // namespace game
