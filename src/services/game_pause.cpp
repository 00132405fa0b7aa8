// What content and the pause messages may reach on a pausable component.
#include "services/game_pause.h"

namespace game {

void GamePause::Describe(eng::Type<GamePause>& type) {
  type.Field("paused", &GamePause::paused)
      .Action("OnPauseGame", &GamePause::OnPauseGame)
      .Action("OnResumeGame", &GamePause::OnResumeGame)
      .Action("SetPaused", &GamePause::SetPaused);
}

}  // namespace game
