// Every component content may place from the story folder.
#include "story/registrations.h"

#include "engine/core/reflection.h"
#include "story/game_dialog.h"

namespace game {

void RegisterStoryComponents() { eng::Register<GameDialog>(); }

}  // namespace game
