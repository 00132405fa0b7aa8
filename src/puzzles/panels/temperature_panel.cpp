/*
 * Keeps one number, `startNum`, which the step buttons change and the text repeats, and lets it be
 * submitted while it equals `targetNum`. Both ways out set `closing_` first, tell the switch at
 * once and then shrink the panel. They part after the shrink: a submit destroys the object alone,
 * while a back goes through Close, which lets the game run again.
 */
#include "puzzles/panels/temperature_panel.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "puzzles/hosts/puzzle_host.h"
#include "services/game_manager.h"

#include <string>

namespace game {

void GearTemperaturePanel::Describe(eng::Type<GearTemperaturePanel>& type) {
  type.Base<PuzzlePanel>()
      .Field("targetNum", &GearTemperaturePanel::targetNum)
      .Field("startNum", &GearTemperaturePanel::startNum)
      .Field("_text", &GearTemperaturePanel::_text)
      .Field("backBtn", &GearTemperaturePanel::backBtn)
      .Field("submitBtn", &GearTemperaturePanel::submitBtn)
      .Action("AddNum", &GearTemperaturePanel::AddNum)
      .Action("ReturnBack", &GearTemperaturePanel::ReturnBack)
      .Action("Submit", &GearTemperaturePanel::Submit);
}

void GearTemperaturePanel::OnStart() { Show(); }

void GearTemperaturePanel::OnUpdate() {
  if (submitBtn) submitBtn->interactable = OnTarget() && !closing_;
}

void GearTemperaturePanel::Show() {
  if (_text) _text->SetText(std::to_string(startNum));
}

void GearTemperaturePanel::AddNum(int addNum) {
  if (closing_) return;
  eng::log::Info(" add Num ");
  startNum += addNum;
  Show();
}

void GearTemperaturePanel::ReturnBack() {
  if (closing_) return;
  closing_ = true;
  if (linkOnOff) linkOnOff->ReArm();
  eng::Ref<GearTemperaturePanel> self(this);
  ShrinkAway([self] {
    if (self) self->ResumeGame();
  });
}

void GearTemperaturePanel::Submit() {
  // Tested again here because the button's state is only as fresh as the last OnUpdate: if a step
  // of 1 has just made 44 into 45, the press is dropped.
  if (closing_ || !OnTarget()) return;
  closing_ = true;
  if (linkOnOff) linkOnOff->PanelSolved();
  eng::Ref<GearTemperaturePanel> self(this);
  ShrinkAway([self] {
    if (self) self->ClosePanel();
  });
}

void GearTemperaturePanel::ClosePanel() { world().Destroy(&gameObject()); }

void GearTemperaturePanel::ResumeGame() { Close(0); }

}  // namespace game
