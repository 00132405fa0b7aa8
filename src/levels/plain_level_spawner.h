// A level that runs only the start pattern and its scene's map table, with its scene name, music
// and form set in the scene: the test levels, and the story levels with no story code of their own.
#pragma once

#include "levels/level_script.h"

#include <string>

namespace game {

/// The frame of a level with no story code.
class PlainLevel : public LevelScript {
 public:
  static void Describe(eng::Type<PlainLevel>& type);

  std::string sceneName;  ///< The literal scene name whose remembered position counts.
  std::string music;      ///< Empty: no music.
  bool outdoor = false;   ///< Outdoors the clock runs and the lamp follows the hour.

 protected:
  LevelStyle Style() const override {
    return {sceneName.c_str(), music.empty() ? nullptr : music.c_str(), outdoor ? LevelForm::Outdoor : LevelForm::Indoor};
  }
};

/// The test levels' script.
class PlainLevelSpawner final : public PlainLevel {
 public:
  static void Describe(eng::Type<PlainLevelSpawner>& type) { type.Base<PlainLevel>(); }
};

/// The script of story level "Level_N" until its own story code comes: the plain frame under the
/// level's own name, so that each level scene holds the script named for it.
template <int N>
class PlainStoryLevel final : public PlainLevel {
 public:
  static void Describe(eng::Type<PlainStoryLevel>& type) {
    type.template Base<PlainLevel>().Name("Level" + std::to_string(N) + "Spawner");
  }
  PlainStoryLevel() { sceneName = "Level_" + std::to_string(N); }
};

using Level4Spawner = PlainStoryLevel<4>;
using Level10Spawner = PlainStoryLevel<10>;
using Level20Spawner = PlainStoryLevel<20>;
using Level21Spawner = PlainStoryLevel<21>;
using Level25Spawner = PlainStoryLevel<25>;
using Level26Spawner = PlainStoryLevel<26>;

}  // namespace game
