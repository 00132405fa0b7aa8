#pragma once

namespace game {
/// The components of the hub rooms, story triggers and room missions.
void RegisterRoomsComponents();
}  // namespace game
