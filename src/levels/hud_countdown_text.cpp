/*
 * Keeps one refresh routine running that redraws the text from LeftTime. Init sets isTiming, and
 * OnEnable starts the routine again only when that flag is set, so a text never given a time stays
 * idle.
 */
#include "levels/hud_countdown_text.h"

#include "ui/ui_controller.h"

namespace game {

void HudCountdownText::Describe(eng::Type<HudCountdownText>& type) {
  type.Base<GamePause>()
      .Field("timeText", &HudCountdownText::timeText)
      .Field("inMainUIpos", &HudCountdownText::inMainUIpos)
      .Field("totalTime", &HudCountdownText::totalTime)
      .Action("StartTime", &HudCountdownText::StartTime);
}

void HudCountdownText::OnStart() { PlaceUnderHud(*this, inMainUIpos); }

void HudCountdownText::OnEnable() {
  // Shown again after the HUD was hidden (a camera sequence): its routines were cut off with it.
  if (isTiming) StartTime();
}

void HudCountdownText::Init(float allTime) {
  isTiming = true;
  totalTime = allTime;
  StartTime();
}

void HudCountdownText::StartTime() {
  // Init and OnEnable may both come here; stopping the old routine keeps it to one.
  coroutineTime.Stop();
  coroutineTime = StartRoutine(Refresh(), "Refresh");
}

eng::Routine HudCountdownText::Refresh() {
  for (;;) {
    // The wait comes first, so the text changes a second after the start at the earliest.
    co_await eng::RealSeconds(kRefreshSeconds);
    // With no time to show, the last text stays.
    if (std::optional<std::string> left = LeftTime(); left && timeText) timeText->SetText(*left);
  }
}

}  // namespace game
