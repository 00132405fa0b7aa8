// The player's wish to leave the game (the start menu's exit on the desktop): recorded in the
// world, where the platform's frame loop reads it and closes the window.
#pragma once

#include "engine/core/world.h"

namespace game {

class ApplicationQuit final : public eng::WorldService {
 public:
  explicit ApplicationQuit(eng::World&) {}
  void Request() { requested_ = true; }
  bool requested() const { return requested_; }

 private:
  bool requested_ = false;
};

}  // namespace game
