// The press-and-hold use control beside every switch, door and pickup: a bar that shows while
// its user stands in reach and opens when the use input (a press on the bar, or the key E on the
// desktop) is held; its owner reacts to `isOpened`.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/resources.h"
#include "engine/core/tween.h"
#include "engine/ui/image.h"
#include "services/game_pause.h"

#include <string>

namespace eng {
class World;
}

namespace game {

/// Whether a collider of `layer` whose object is tagged `tag` overlaps the rectangle with
/// corners `a` and `b` (others on the layer, such as a wall or the shopkeeper, are looked past).
bool TaggedInArea(eng::World& world, eng::Vec2 a, eng::Vec2 b, const char* layer, const char* tag);

/// Pausable by its base, but it keeps running during a game pause: owners' sequences rely on it.
class GearOpenBar final : public GamePause {
 public:
  static constexpr float kPulseScale = 1.5f;      ///< Touch builds: the bar swells to this and back.
  static constexpr double kPulseSeconds = 1;      ///< One way of the pulse, game seconds.
  static constexpr int kTipFontSize = 6;
  static constexpr float kTipSeconds = 2;
  static constexpr float kTipRise = 40;           ///< Units the needed-item tip rises.
  static constexpr const char* kPlayerLayer = "player";
  static constexpr const char* kPetLayer = "money";  ///< The pet dog's collider lies on it.
  static constexpr const char* kPlayerTag = "player";
  static constexpr const char* kPetTag = "pet_dog";

  static void Describe(eng::Type<GearOpenBar>& type);

  /// Whether this control's user (the player, or the pet dog) stands in the reach area.
  bool CheckReachOpenArea();
  /// Touch: a press on the bar begins a hold.
  void StartOpen();
  /// Touch: the press ended; the fill empties.
  void StopOpen();
  /// Desktop: the key E begins and ends a hold while the user is in reach.
  void PcCheck();
  /// True, with a tip naming the item, when the needed item is not carried.
  bool CheckNeedCondiction();
  /// The hold completed: opened, the bar hidden, the needed item used up.
  void OpenOver();
  /// The owner's look each frame: shows this control while its user is in reach and hides it
  /// otherwise; true when a completed hold waits for the owner to react.
  bool WatchReach();

  eng::Ref<eng::GameObject> bar;          ///< Shown while usable, hidden once opened.
  eng::Ref<eng::ui::Image> processBar;    ///< Its fill, 0 to 1.
  bool isOpened = false;                  ///< Set by a completed hold; only the owner clears it.
  float needTime = 1;                     ///< Hold time, s; the start sets it to 0.
  eng::Ref<eng::GameObject> pointA, pointB;  ///< Opposite corners of the reach area.
  float startOpenTime = 0;                ///< Game time the hold began, s.
  bool isStarting = false;                ///< A hold is under way.
  eng::TemplatePath tipUi;                ///< The floating tip (TipCanvas) for a missing item.
  std::string condition;                  ///< Carried prop item needed (decimal id, "8001"); blank: none.
  bool isPetDog = false;                  ///< The pet dog, not the player, uses it.

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  bool HasCondition() const;
  void SetFill(float amount);
  eng::Tween pulse_;
};

}  // namespace game
