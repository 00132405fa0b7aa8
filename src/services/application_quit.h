// The player's wish to leave the game (the start menu's exit on the desktop): recorded in the
// world, where the game's frame loop (and the playtest tool's) reads it and ends.
#pragma once

#include "engine/core/world.h"

namespace game {

class ApplicationQuit final : public eng::WorldService {
 public:
  explicit ApplicationQuit(eng::World&) {}
  void Request() { requested_ = true; }
  bool requested() const { return requested_; }
  /// Whether the player asked `world` to end; the frame loops stop when so.
  static bool AskedIn(const eng::World& world) {
    const auto* quit = world.FindService<ApplicationQuit>();
    return quit && quit->requested();
  }

 private:
  bool requested_ = false;
};

}  // namespace game
