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
/// With `kDogLevel` the hero may hand the controls to the dog there, in every mode.
template <int N, bool kDogLevel = false>
class PlainStoryLevel final : public PlainLevel {
 public:
  static void Describe(eng::Type<PlainStoryLevel>& type) {
    type.template Base<PlainLevel>().Name("Level" + std::to_string(N) + "Spawner");
  }
  PlainStoryLevel() { sceneName = "Level_" + std::to_string(N); }

 protected:
  void OnStart() override {
    PlainLevel::OnStart();
    if constexpr (kDogLevel) AllowControlChange();
  }
};

using Level7Spawner = PlainStoryLevel<7>;
using Level8Spawner = PlainStoryLevel<8>;
using Level9Spawner = PlainStoryLevel<9>;
using Level10Spawner = PlainStoryLevel<10>;
using Level21Spawner = PlainStoryLevel<21>;
using Level12Spawner = PlainStoryLevel<12>;
using Level13Spawner = PlainStoryLevel<13>;
/// The tunnels under the sand door: the stone, the plates and crawlways the dog takes, the lifts.
using Level22Spawner = PlainStoryLevel<22>;
using Level23Spawner = PlainStoryLevel<23, true>;
using Level24Spawner = PlainStoryLevel<24, true>;
/// The works, where the dog may take the controls: the answer game's hall (side mission 50 done on
/// entering, in its scene's opening), the conveyor hall and the fire hall.
using Level34Spawner = PlainStoryLevel<34, true>;
using Level35Spawner = PlainStoryLevel<35, true>;
using Level36Spawner = PlainStoryLevel<36, true>;

}  // namespace game
