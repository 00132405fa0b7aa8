// A level that runs only the start pattern and its scene's map table, with its scene name, music
// and form set in the scene: the test levels, and the story levels with no story code of their own.
#pragma once

#include "levels/level_script.h"

#include <string>

namespace game {

class PlainLevelSpawner final : public LevelScript {
 public:
  static void Describe(eng::Type<PlainLevelSpawner>& type);

  std::string sceneName;  ///< The literal scene name whose remembered position counts.
  std::string music;      ///< Empty: no music.
  bool outdoor = false;   ///< Outdoors the clock runs and the lamp follows the hour.

 protected:
  LevelStyle Style() const override {
    return {sceneName.c_str(), music.empty() ? nullptr : music.c_str(), outdoor ? LevelForm::Outdoor : LevelForm::Indoor};
  }
};

}  // namespace game
