// The script of a scene that plays without the start pattern: the embrace, the desert chase. No
// hero is built or placed, the lamp and the clock are left alone and no banner shows; the scene's
// own start does all there is. Without a hero placed in the scene, the HUD keeps its health,
// ammunition and controls hidden.
#pragma once

#include "levels/level_script.h"

#include <string>

namespace game {

class CutSceneScript : public LevelScript {
 public:
  static void Describe(eng::Type<CutSceneScript>& type) { type.Base<LevelScript>(); }

 protected:
  explicit CutSceneScript(std::string scene) : scene_(std::move(scene)) {}
  LevelStyle Style() const override { return {scene_.c_str(), nullptr, LevelForm::Untouched}; }
  /// A scene that plays without a hero (none placed in it) shows no HUD controls that act on one.
  void OnEnable() override;
  void OnStart() override {}

 private:
  std::string scene_;
};

}  // namespace game
