// The script of a scene that plays without the start pattern: the embrace, the desert chase. No
// hero is built or placed, the lamp and the clock are left alone and no banner shows; the scene's
// own start does all there is.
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
  void OnEnable() override {}
  void OnStart() override {}

 private:
  std::string scene_;
};

}  // namespace game
