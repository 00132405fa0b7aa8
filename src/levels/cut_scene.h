// The form of a level scene that runs neither the camera step nor the start pattern and places no
// hero: a short scene of figures (the fall, the rope, the embrace) plays from its first frame with
// the HUD hidden and changes the scene by itself at its end. A scene that places its own hero (the
// desert chase) takes the same form and does its own start. It is a level script all the same, so
// the scene holds its one LevelNSpawner and the save route and the step check know it.
#pragma once

#include "levels/level_script.h"

#include <string>

namespace game {

class CutScene : public LevelScript {
 public:
  static void Describe(eng::Type<CutScene>& type) { type.Base<LevelScript>(); }

 protected:
  /// `scene`: the literal scene name whose remembered position counts, where one does.
  explicit CutScene(std::string scene = {}) : scene_(std::move(scene)) {}
  /// The scene's own play, from its first frame, the HUD hidden.
  virtual void Play() {}
  LevelStyle Style() const override { return {scene_.c_str(), nullptr, LevelForm::Untouched}; }
  /// Without a hero placed in the scene the HUD shows no controls that act on one.
  void OnEnable() override;
  void OnStart() override {
    SetHudShown(false);
    Play();
  }
  /// `figure`'s animator on `state`; logged when it has none.
  void PlayState(eng::GameObject* figure, const char* state);
  /// The local y of `o` tweened to `y` over `seconds`, then `then`; nothing when `o` is gone.
  void MoveLocalY(eng::GameObject* o, float y, double seconds, std::function<void()> then, bool easeIn = false);

 private:
  std::string scene_;
};

}  // namespace game
