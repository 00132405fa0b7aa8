// The temperature panel behind the water switch: a number with step buttons that add to it or
// take from it, a submit button that can be pressed only while the number is the target, and a
// back button. A submit hands the water switch its sequence (which resumes the game at its end);
// a back arms the switch again and resumes the game itself.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "puzzles/panels/puzzle_panel.h"

namespace game {

class GearTemperaturePanel final : public PuzzlePanel {
 public:
  static void Describe(eng::Type<GearTemperaturePanel>& type);

  /// A step button: its own amount, either sign; the number has no bounds.
  void AddNum(int addNum);
  /// The back button: the switch (if any) armed again, the shrink, then the game resumed.
  void ReturnBack();
  /// The submit button, with the number on target: the switch's (if any) water sequence, the
  /// shrink, then the panel gone with the game still paused for the sequence.
  void Submit();
  void ClosePanel();
  void ResumeGame();
  bool OnTarget() const { return startNum == targetNum; }

  int targetNum = 44;
  int startNum = 33;  ///< The number shown, from the template's start.
  eng::Ref<eng::ui::Text> _text;
  eng::Ref<eng::ui::Button> backBtn, submitBtn;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void Show();
  bool closing_ = false;  ///< One close: a second press while shrinking does nothing.
};

}  // namespace game
