// The start-up guard placed in every scene: the first one sets the frame rate and makes the
// managers' template, whose objects then live across scene loads; later ones do nothing.
#pragma once

#include "engine/core/component.h"
#include "engine/core/resources.h"

namespace game {

class BuilderManager final : public eng::Component {
 public:
  static constexpr int kFrameRate = 60;
  static constexpr int kAndroidFrameRate = 45;

  static void Describe(eng::Type<BuilderManager>& type);

  eng::TemplatePath managerPrefab;  ///< The template that holds the game manager.

 protected:
  void OnCreate() override;
};

}  // namespace game
