// The hero's side of the pet dog: makes the dog from its template on first need, hands control to
// it and back on "changeControl" (the camera, the cursor and the hero's stop go with it), places
// it beside the hero in story scenes, and tells the HUD who is controlled.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/resources.h"
#include "services/events.h"
#include "services/game_pause.h"
#include "services/hud_player.h"

#include <string>
#include <string_view>

namespace game {

class PlayerController;
class PetController;
class PCController;

/// Placed on the hero's object beside PlayerController.
class PetControlSwitch final : public GamePause, public IEventMesage, public IHudPlayer {
 public:
  static constexpr float kStoryOffsetX = -5;  ///< Units beside the hero in a story scene.
  struct StoryPlace {
    std::string_view scene;
    float y;  ///< The dog's height there.
  };
  static constexpr StoryPlace kStoryPlaces[] = {
      {"Level_1", -50}, {"Level_2", -50}, {"Level_3", -50}, {"Level_11", -50}, {"Level_26", -29}};

  static void Describe(eng::Type<PetControlSwitch>& type);

  void SubscribeEvent() override;
  void UnSubscribeEvent() override;
  void OnCommand(const std::string& arg);

  /// The switch itself, from the hero to the dog or back.
  void ChangeControl();
  /// In story mode (showNoChangeControl), the dog shown beside the hero as the scene wants it.
  void ShowPetDog();
  /// The dog, made from `petDog` when there is none yet; null without a template.
  PetController* Dog();

  // IHudPlayer.
  bool ShowNoChangeControl() const override;
  bool PlayerControlled() const override;
  bool DogControlled() const override;
  bool DogSits() const override;
  void ToggleDebug() override;

  eng::TemplatePath petDog;
  eng::Ref<eng::GameObject> dog;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  eng::Ref<PlayerController> pc;
  eng::Ref<PCController> aim;
};

}  // namespace game
