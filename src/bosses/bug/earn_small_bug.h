// The bug boss's throwing hand: while the boss throws, a volley of flying bugs every 0.2 s,
// flung towards its facing.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"

namespace game {

class EarnSmallBug final : public eng::Component {
 public:
  static constexpr const char* kFlyBugPool = "FlyBug";
  static constexpr double kVolleySeconds = 0.2;  ///< Game seconds between volleys.
  static constexpr double kGrowSeconds = 0.3;

  static void Describe(eng::Type<EarnSmallBug>& type);

  void StartEarn();
  void StopEarn();

  int earnNum = 1;            ///< Flying bugs per volley.
  eng::Vec2 minForce{100, 10};  ///< Least sideways and upward impulse.
  eng::Vec2 maxForce{500, 350};
  float gScale = 20;  ///< Gravity scale of each flying bug.
  int moveVector = 0;  ///< 1 right, -1 left; the boss writes it.

 private:
  eng::Routine EarnBug();
};

}  // namespace game
