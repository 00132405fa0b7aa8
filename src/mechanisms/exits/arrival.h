// Arrival points: each level scene names the places where the hero comes in (a marker object per
// entrance), and exits name the target scene and marker, so moving a door in one scene cannot
// silently break another. The positions come from the marker index (services/destination.h).
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class World;
}

namespace game {

/// The marker of an entrance: an object of the scene whose name the exits leading here give; the
/// hero stands at its position, feet on the floor below it.
class Arrival final : public eng::Component {
 public:
  static constexpr float kFloorReach = 40;  ///< Units below the marker a floor must be within.
  static constexpr float kAbove = 4;        ///< Units above the marker the floor search starts.
  static void Describe(eng::Type<Arrival>&) {}
};

/// The world position of the marker `name` among the objects of the scene loaded in `world`,
/// hidden ones included; none when it has no such marker.
std::optional<eng::Vec3> LiveMarker(eng::World& world, std::string_view name);

/// The arrival problems of the scene loaded in `world`: an exit that names a missing scene, names
/// no marker or a missing one, and a marker with no floor within reach below it.
std::vector<std::string> CheckArrivals(eng::World& world, const std::string& scene);

}  // namespace game
