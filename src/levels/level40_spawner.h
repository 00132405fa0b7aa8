// The embrace: no hero, no music; Linda's figure "lida" plays "拥抱" and 5 s later "Level_37"
// loads going on, where the last arena's story save already points. Nothing is saved here.
#pragma once

#include "engine/core/handle.h"
#include "levels/cut_scene_script.h"
#include "mechanisms/exits/scene_link.h"

namespace game {

class Level40Spawner final : public CutSceneScript, public ISceneLink {
 public:
  static constexpr const char* kNextScene = "Level_37";
  static constexpr const char* kEmbrace = "拥抱";
  static constexpr double kEmbraceSeconds = 5;  ///< Game seconds from the start to the load.

  static void Describe(eng::Type<Level40Spawner>& type);
  Level40Spawner() : CutSceneScript("Level_40") {}
  std::string LeadsTo() const override { return kNextScene; }
  void ChangeSence();

  eng::Ref<eng::GameObject> lida;

 protected:
  void OnStart() override;
};

}  // namespace game
