// The forest's tree: shot, the standing tree falls; fallen, it is a road that lasts 360 s of the
// calendar (it ages while the game is closed), then rots until the hero mends it for 10 gold.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/resources.h"
#include "player/bullets/bullet_targets.h"
#include "services/game_pause.h"

#include <cstdint>
#include <optional>
#include <string>

namespace eng {
class SpriteRenderer;
namespace ui {
class Image;
}
}  // namespace eng

namespace game {

/// The save's calendar text of a moment ("2026-12-29T10:25:00", local time).
std::string LocalDateText(int64_t unixSeconds);
/// The moment of such a text; none when it is not one.
std::optional<int64_t> LocalDateSeconds(const std::string& text);

/// The standing tree (object name "AliveTree"): a shot fells it, once.
class GearTree final : public GamePause, public IGearTree {
 public:
  static constexpr float kFallDegrees = -90;
  static constexpr double kFallSeconds = 4;
  static constexpr const char* kFallSound = "树倒下";
  static void Describe(eng::Type<GearTree>& type);
  void BeAttack() override;

  bool isAlive = true;
};

/// The fallen tree and its road.
class GearDisAliveTree final : public eng::Component {
 public:
  static constexpr int kMendGold = 10;  ///< The price; the hero must have more than it.
  static void Describe(eng::Type<GearDisAliveTree>& type);

  /// A paid repair (E on the desktop, a button on touch).
  void MendRoad();
  /// Whole seconds since the fall or the last repair; none when the save holds no such moment.
  std::optional<int64_t> Elapsed();
  bool IsMending() const { return isMending; }

  eng::TemplatePath tipMendCoin;
  eng::Ref<eng::GameObject> road, trap;
  float aliveTime = 360;
  float startAliveTime = 0;  ///< Not read.
  eng::Ref<eng::SpriteRenderer> sp;
  eng::Ref<eng::GameObject> leftMend, rightMend;
  eng::Ref<eng::ui::Image> barLeft, barRight;
  float mendTime = 1;
  eng::Ref<eng::GameObject> pointA, pointB;

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void Show(bool whole);
  void Fill(float amount);
  bool isMending = false;
  double startMendTime = 0;
};

}  // namespace game
