// The cage's lamp pads: floor pads the hero steps on in a fixed order, each lighting its lamp; a
// step out of order puts every lamp out. With every lamp lit the puzzle is solved and the cage
// switch (GearCageOnOff) lets the hero open the cage. No panel and no pause.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/picture.h"
#include "mechanisms/switches/cage_switch.h"

#include <vector>

namespace eng {
class Collider;
class SpriteRenderer;
}  // namespace eng

namespace game {

class GearCageLightTrigger;

/// A pad's lamp: lit while `isTrigger` is set, seen only while its renderer is shown.
class GearLightShow final : public eng::Component {
 public:
  static void Describe(eng::Type<GearLightShow>& type);
  void Show(bool shown);

  bool isTrigger = false;
  eng::Ref<eng::SpriteRenderer> sp;

 protected:
  void OnStart() override;
};

/// The puzzle: the pads in the order they must be stepped on, and the cage they guard.
class GearSurvivorCage final : public eng::Component, public ICagePuzzle {
 public:
  static void Describe(eng::Type<GearSurvivorCage>& type);
  /// Judges `pad` against the order: true when every pad before it is lit; otherwise every
  /// lamp goes out.
  bool CheckOrderIsRight(GearCageLightTrigger& pad);
  void CheckOpened();
  bool CheckAllRight() const;

  bool IsPuzzleSolved() const override { return isOpened; }
  eng::GameObject* SurvivorCageObject() const override { return survivorCage.get(); }

  eng::Ref<eng::GameObject> survivorCage;  ///< While it exists the pads work.
  std::vector<eng::Ref<eng::GameObject>> gearLights;  ///< The pads, in order.
  bool isOpened = false;

 protected:
  void OnStart() override;

 private:
  void ResetAll();
};

/// One pad, worked by the hero (tag "player") standing on it.
class GearCageLightTrigger final : public eng::Component {
 public:
  static constexpr const char* kHeroTag = "player";
  static void Describe(eng::Type<GearCageLightTrigger>& type);
  void TriggerGearLight();
  void SetLook(const eng::PicturePath& picture);

  eng::Ref<GearSurvivorCage> gsc;
  eng::PicturePath spOn, spOff;
  eng::Ref<GearLightShow> lightShow;
  bool isTrigger = false;
  eng::Ref<eng::SpriteRenderer> sp;

 protected:
  void OnStart() override;
  void OnTriggerStay(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;
};

}  // namespace game
