// What can take the hero to another scene on its own: an exit, a door, a lift, a scripted load.
// The content check follows these links from the tunnel to find a level that nothing reaches.
#pragma once

#include <string>

namespace game {

class ISceneLink {
 public:
  /// The scene this object loads; empty when it names none yet.
  virtual std::string LeadsTo() const = 0;

 protected:
  ~ISceneLink() = default;
};

}  // namespace game
