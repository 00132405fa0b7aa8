// Finding ports (interfaces, see engine/core/ports.h) that nobody answers: code that asks for an
// interface no registered component implements, and a scene holding a component that needs an
// interface no component of that scene implements. Either is a link a player would miss, such as
// a HUD that never hears of the weapon change.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class World;
struct PortInfo;

/// A port whose implementer is still to come: the interface's class name, the scene that will
/// hold its implementer, and what that implementer is.
struct PortToCome {
  std::string_view port;
  std::string_view scene;
  std::string_view holder;
};

/// One message per port in `lookedUp` that no registered component implements and `toCome`
/// does not list, and per listed port that a registered component already implements.
std::vector<std::string> UnansweredPorts(std::span<const PortInfo* const> lookedUp, std::span<const PortToCome> toCome);

/// One message per component of `world`'s scene (hidden objects included) that needs a port
/// which no component of the scene implements, unless `toCome` lists that port for `scene`.
std::vector<std::string> UnansweredScenePorts(const World& world, std::string_view scene,
                                              std::span<const PortToCome> toCome);

}  // namespace eng
