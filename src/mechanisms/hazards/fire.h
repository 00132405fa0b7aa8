// Fire in the levels: flames that show and hide on a rhythm and burn the hero who steps in, spouts
// that blow burning particles in bursts, the lit look of torches and braziers, and the burning
// ring that sets the pet dog alight.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/resources.h"
#include "engine/core/routine.h"
#include "mechanisms/hazards/contact_damage.h"
#include "mechanisms/hazards/show_hide_hazard.h"

namespace eng {
class Animator;
class Collider;
class Light;
class ParticleSystem;
class SpriteRenderer;
}  // namespace eng

namespace game {

/// Shown (animation, contact area and picture on) for `showTime`, hidden for `hideTime`, and
/// again; an entry while shown burns once by `attackNum` (70) and slows the hero for a moment.
class FlashLightFire final : public ShowHideHazard {
 public:
  static constexpr float kSlowSeconds = 0.5f;  ///< Of slowing after a burn.
  static constexpr float kStaySlow = 0.3f;     ///< Walking factor while `isBeSlow` holds him.
  static void Describe(eng::Type<FlashLightFire>& type);

  void AttackPalyer(eng::GameObject* go);
  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerStay(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;

  bool isBeSlow = false;  ///< Also slows the hero while he stands in it.

 protected:
  void Prepare() override;
  void SetShown(bool on) override;

 private:
  eng::Ref<eng::Animator> animator;
  eng::Ref<eng::Collider> coll;
  eng::Ref<eng::SpriteRenderer> sp;
};

/// Blows its flame for `delayTime` seconds every `fireRate` seconds. It hurts by its particles
/// only: `psHurt` is named "火焰", which costs the hero 4 a particle (BasePlayer's particle rule).
class GearSpoutFire final : public eng::Component {
 public:
  static void Describe(eng::Type<GearSpoutFire>& type);

  void StartBurn();
  void RemuseStopPs();

  eng::Ref<eng::ParticleSystem> ps, psHurt;
  float fireRate = 3;   ///< Seconds from one burst to the next.
  float delayTime = 3;  ///< Seconds a burst lasts.

 protected:
  void OnEnable() override;

 private:
  void Burst();
  eng::Routine Repeat();
};

/// A torch's or brazier's lit look: its light swells to full, and Show lights the flame.
class FlameEffect final : public eng::Component {
 public:
  static constexpr double kShowObjSeconds = 0.5;
  static void Describe(eng::Type<FlameEffect>& type);

  void Show();
  void ShowObj();

  eng::Ref<eng::Light> light;  ///< Optional.
  float lightIntenstity = 1;   ///< Full intensity.
  float Down = 5;              ///< Intensity gained a second.
  eng::Ref<eng::GameObject> obj;  ///< The flame itself.

 protected:
  void OnStart() override;
  void OnUpdate() override;
};

/// Sets the pet dog alight: once when he stands in its area, and at every collision when solid.
class GearBurnCircle final : public eng::Component {
 public:
  static constexpr const char* kPetTag = "pet_dog";
  static void Describe(eng::Type<GearBurnCircle>& type);

  void ShowGameOver();
  void OnTriggerStay(eng::Collider& other) override;
  void OnCollisionEnter(const eng::Collision& collision) override;

  eng::TemplatePath burnEffect;      ///< The fire put on the dog.
  eng::TemplatePath gameOverPrefab;  ///< The game-over layer.
  bool isOver = false;               ///< The dog has been set alight by standing in it.

 private:
  void Burn(eng::GameObject& dog);
};

}  // namespace game
