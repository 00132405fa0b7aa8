// The level's countdown.
#include "levels/level_countdown.h"

#include "engine/core/world.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace game {

void LevelCountdown::Describe(eng::Type<LevelCountdown>& type) {
  type.Implements<ICountdownLevel>();
  type.Field("totalTime", &LevelCountdown::totalTime).Field("label", &LevelCountdown::label);
}

std::string LevelCountdown::Format(float seconds) {
  const int whole = static_cast<int>(std::ceil(std::max(seconds, 0.0f)));
  return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

void LevelCountdown::OnStart() {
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
    totalTime = std::max(totalTime - 1, 0.0f);
    Show();
  }
}

void LevelCountdown::Show() {
  if (label) label->SetText(Format(totalTime));
}

}  // namespace game
