// The defence countdown.
#include "rooms/defence/lab_defence_time.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "services/clock_text.h"
#include "ui/ui_controller.h"

#include <cmath>

namespace game {

namespace {
constexpr eng::Color kRed{1, 0, 0, 1};
}  // namespace

void LabDefenceTime::Describe(eng::Type<LabDefenceTime>& type) {
  type.Implements<ILabCountdown>();
  type.Base<GamePause>()
      .Field("timeText", &LabDefenceTime::timeText)
      .Field("inMainUIpos", &LabDefenceTime::inMainUIpos)
      .Field("totalTime", &LabDefenceTime::totalTime)
      .Action("StartTime", &LabDefenceTime::StartTime)
      .Routine("StartTimer", &LabDefenceTime::StartTimer);
}

void LabDefenceTime::OnStart() { PlaceUnderHud(*this, inMainUIpos); }

void LabDefenceTime::OnEnable() {
  if (!isTiming) return;
  totalTime -= 1;
  StopAllRoutines();
  step_ = StartRoutine(StartTimer(), "StartTimer");
}

void LabDefenceTime::Init(float allTime) {
  isTiming = true;
  totalTime = allTime;
  StartTime();
}

void LabDefenceTime::StartTime() {
  // One step routine at a time: a second one would take two seconds off each second.
  step_.Stop();
  step_ = StartRoutine(StartTimer(), "StartTimer");
}

eng::Routine LabDefenceTime::StartTimer() {
  // One step a real second, unmoved by the pause and the time scale; a loop stands for the step
  // that restarts itself.
  for (;;) {
    totalTime -= 1;
    if (totalTime <= 0) totalTime = 0;
    co_await eng::RealSeconds(1);
    ShowLeftTime();
  }
}

void LabDefenceTime::ShowLeftTime() {
  if (!timeText) return;
  timeText->SetText(MinutesSeconds(totalTime));
  timeText->color = static_cast<int>(std::fmod(totalTime, 60.0f)) == 0 ? kRed : eng::Color::White();
}

}  // namespace game
