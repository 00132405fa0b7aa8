// The epilogue's room: the plain indoor frame, then "Level_37" loads 5 s after the start, where
// the last arena's story save already points. Nothing is saved here.
#pragma once

#include "levels/plain_level_spawner.h"
#include "mechanisms/exits/scene_link.h"

namespace game {

class Level40Spawner final : public PlainLevel, public ISceneLink {
 public:
  static constexpr const char* kNextScene = "Level_37";
  static constexpr double kEmbraceSeconds = 5;  ///< Game seconds from the start to the load.

  static void Describe(eng::Type<Level40Spawner>& type) { type.Base<PlainLevel>().Implements<ISceneLink>(); }
  std::string LeadsTo() const override { return kNextScene; }

 protected:
  void OnStart() override;
};

}  // namespace game
