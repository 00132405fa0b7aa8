// The form of a level scene that is only a short scene of figures (the fall, the rope): it runs
// neither the camera step nor the start pattern and places no hero; the HUD stays hidden while it
// plays, and the scene changes by itself at its end. It is a level script all the same, so the
// scene holds its one LevelNSpawner and the save route and the step check know it.
#pragma once

#include "levels/level_script.h"

namespace game {

class CutScene : public LevelScript {
 public:
  static void Describe(eng::Type<CutScene>& type) { type.Base<LevelScript>(); }

 protected:
  /// The scene's own play, from its first frame.
  virtual void Play() = 0;
  LevelStyle Style() const override { return {"", nullptr, LevelForm::Untouched}; }
  void OnEnable() final {}
  void OnStart() final {
    SetHudShown(false);
    Play();
  }
  /// `figure`'s animator on `state`; logged when it has none.
  void PlayState(eng::GameObject* figure, const char* state);
  /// The local y of `o` tweened to `y` over `seconds`, then `then`; nothing when `o` is gone.
  void MoveLocalY(eng::GameObject* o, float y, double seconds, std::function<void()> then, bool easeIn = false);
};

}  // namespace game
