/*
 * Opens a plain level's scene name, music and form to scene data, beside LevelScript's own fields.
 */
#include "levels/plain_level_spawner.h"


namespace game {

void PlainLevel::Describe(eng::Type<PlainLevel>& type) {
  type.Base<LevelScript>()
      .Field("sceneName", &PlainLevel::sceneName)
      .Field("music", &PlainLevel::music)
      .Field("outdoor", &PlainLevel::outdoor);
}

}  // namespace game
