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

/// An indoor level of the works with no story code of its own: the plain frame, and the dog may
/// take the controls ("changeControl").
template <int N>
class IndoorStoryLevel final : public PlainLevel {
 public:
  static void Describe(eng::Type<IndoorStoryLevel>& type) {
    type.template Base<PlainLevel>().Name("Level" + std::to_string(N) + "Spawner");
  }
  IndoorStoryLevel() { sceneName = "Level_" + std::to_string(N); }

 protected:
  void OnStart() override {
    PlainLevel::OnStart();
    AllowControlChange();
  }
};

using Level7Spawner = PlainStoryLevel<7>;
using Level8Spawner = PlainStoryLevel<8>;
using Level9Spawner = PlainStoryLevel<9>;
using Level10Spawner = PlainStoryLevel<10>;
using Level21Spawner = PlainStoryLevel<21>;
using Level25Spawner = PlainStoryLevel<25>;
using Level26Spawner = PlainStoryLevel<26>;
/// The snake pit: its side mission on entering is its scene's opening.
using Level38Spawner = PlainStoryLevel<38>;
/// The works: the answer game's hall (side mission 50 done on entering, in its scene's opening),
/// the conveyor hall and the fire hall.
using Level34Spawner = IndoorStoryLevel<34>;
using Level35Spawner = IndoorStoryLevel<35>;
using Level36Spawner = IndoorStoryLevel<36>;

}  // namespace game
