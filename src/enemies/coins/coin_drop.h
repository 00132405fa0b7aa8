// A gold coin dropped by a killed enemy or the bug boss: it pops out of the body, bounces on the
// ground and is picked up when the hero comes within reach, turning into a flying coin that
// carries its 5 gold to the HUD; one left lying blinks three times and goes back to the pool.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/resources.h"
#include "services/scene_change_sweep.h"

namespace eng {
class Collider;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace eng

namespace game {

/// Gold one coin is worth.
inline constexpr int kCoinGold = 5;

/// Adds a coin's gold to the save and tells the HUD (UIGoldEvent).
void AddCoinGold();

class CoinDrop final : public eng::Component, public ISceneChangeSwept {
 public:
  /// Pool names of the two coin sounds.
  static constexpr const char* kDropSound = "金币掉落";
  static constexpr const char* kPickSound = "金币拾取";
  static constexpr float kPickRadius = 6;  ///< Units from the coin to a collider of the layer "player".
  static constexpr float kSpinSpeedMin = 0.8f;  ///< Animator speeds, so coins do not spin in step.
  static constexpr float kSpinSpeedMax = 1.1f;
  static constexpr float kFadeAlpha = 0.5f;      ///< Alpha at the bottom of a blink.
  static constexpr double kBlinkSeconds = 1;     ///< Game seconds of one blink.
  static constexpr int kBlinks = 3;

  static void Describe(eng::Type<CoinDrop>& type);

  /// Starts the life of a coin just taken from the pool: unpicked, opaque, thrown out, with its
  /// drop sound. Called by name by the enemies' DropCoins.
  void Reset();
  /// Adds the 5 gold here and goes back to the pool (the game's path is the flying coin's).
  void AddCoin();

  bool picked() const { return isHitPlayer; }
  bool fading() const { return isShowDisAppear; }

  eng::TemplatePath flyCoin;  ///< The flying coin, spawned from the pool by this name.
  float liveTime = 5;         ///< Game seconds on the ground before the blinking begins.
  eng::Vec2 maxforce{50, 150};   ///< Range of the vertical launch speed, units/s: from x to y.
  eng::Vec2 minforce{-50, 100};  ///< Range of the horizontal launch speed, units/s: from x to y.

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnCollisionEnter(const eng::Collision& collision) override;

 private:
  /// Picked by reach of a collider of the layer "player" tagged "player", with the chime;
  /// true when picked so.
  bool CheckReach();
  /// Picked: still, kinematic and without its collider until the flying coin takes over.
  void MarkPicked();
  void HandOver();
  void ShowDisAppear();
  void SetAlpha(float alpha);
  float Alpha() const;

  double startTime = 0;  ///< Game time of the drop.
  bool isShowDisAppear = false;
  bool isHitPlayer = false;
  eng::Ref<eng::Rigidbody2D> rbody;
  eng::Ref<eng::Collider> coll;
  eng::Ref<eng::SpriteRenderer> sprite_;
};

}  // namespace game
