#include "levels/plain_level_spawner.h"

#include "player/player_controller.h"

namespace game {

void PlainLevel::Describe(eng::Type<PlainLevel>& type) {
  type.Base<LevelScript>()
      .Field("sceneName", &PlainLevel::sceneName)
      .Field("music", &PlainLevel::music)
      .Field("outdoor", &PlainLevel::outdoor);
}

void PlainLevel::LetDogTakeOver() {
  if (PlayerController* pc = playerController()) pc->showNoChangeControl = false;
}

}  // namespace game
