// Base of every component that freezes during a game pause (dialogues, puzzle panels, camera
// sequences): it holds the flag, and the component's own frame work checks it.
//
// A subclass lists the receivers with its own fields: `type.Base<GamePause>()`.
#pragma once

#include "engine/core/component.h"

namespace game {

class GamePause : public eng::Component {
 public:
  static void Describe(eng::Type<GamePause>& type);

  /// Receivers of the game manager's pause messages; a subclass may do more, setting the flag too.
  virtual void OnPauseGame() { paused = true; }
  virtual void OnResumeGame() { paused = false; }
  void SetPaused(bool isPaused) { paused = isPaused; }

  bool paused = false;
};

}  // namespace game
