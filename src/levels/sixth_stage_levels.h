// The tunnels of the sixth stage (Level_29 to Level_33) and its snake pit (Level_38): the indoor
// start pattern with the tunnel's music, and Tab handing the controls between the hero and the dog,
// whose pads some of these levels hold. A level's side mission on entering is its scene's opening
// (story mode only); none of them switches objects by the main mission.
#pragma once

#include "levels/plain_level_spawner.h"

#include <string>

namespace game {

class SixthStageLevel : public PlainLevel {
 public:
  static constexpr const char* kMusic = "Sui_Dao_Bg";
  static void Describe(eng::Type<SixthStageLevel>& type) { type.Base<PlainLevel>(); }

 protected:
  explicit SixthStageLevel(int level);
  void OnStart() override;
};

/// The script of "Level_N" of the stage.
template <int N>
class SixthStageStoryLevel final : public SixthStageLevel {
 public:
  static void Describe(eng::Type<SixthStageStoryLevel>& type) {
    type.template Base<SixthStageLevel>().Name("Level" + std::to_string(N) + "Spawner");
  }
  SixthStageStoryLevel() : SixthStageLevel(N) {}
};

using Level29Spawner = SixthStageStoryLevel<29>;
using Level30Spawner = SixthStageStoryLevel<30>;
using Level31Spawner = SixthStageStoryLevel<31>;
using Level32Spawner = SixthStageStoryLevel<32>;
using Level38Spawner = SixthStageStoryLevel<38>;

/// The dog's music pads' level also watches the global time scale: a scale above 1 (the HUD's
/// debug speed) pauses the game, every frame until it drops.
class Level33Spawner final : public SixthStageLevel {
 public:
  static void Describe(eng::Type<Level33Spawner>& type) { type.Base<SixthStageLevel>(); }
  Level33Spawner() : SixthStageLevel(33) {}

 protected:
  void OnUpdate() override;
};

}  // namespace game
