// A thrown flying bug: where it lands on the arena's floor or wall stubs it becomes a crawling
// small bug; anything else it touches, it is gone.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

#include <optional>
#include <string>

namespace game {

class DestoryOnGround final : public eng::Component {
 public:
  static constexpr float kFloorLift = 22;  ///< Units above the floor contact a small bug lands.
  static constexpr float kWallInset = 30;  ///< Units from a wall stub's position.

  static void Describe(eng::Type<DestoryOnGround>&) {}

  /// Where a bug at `own` touching an object with `tag` and `name` at `other` lands; none when
  /// it is simply gone.
  static std::optional<eng::Vec2> LandingPoint(const std::string& tag, const std::string& name, eng::Vec2 own,
                                               eng::Vec2 other);

 protected:
  void OnSpawn() override { landed_ = false; }
  void OnCollisionEnter(const eng::Collision& collision) override;

 private:
  bool landed_ = false;  ///< A bug turns once, on its first contact.
};

}  // namespace game
