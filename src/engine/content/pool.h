// The object pool: spawns copies of templates by name and takes them back instead of destroying
// them. A spawned object is enabled again (and its OnSpawn runs) at every spawn, started once.
#pragma once

#include "engine/core/world.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace eng {

class Pool final : public WorldService {
 public:
  explicit Pool(World& world);

  /// A ready copy of the template (taken back earlier, or new); null when there is no such template.
  GameObject* Spawn(std::string_view templateName, Vec3 position, float rotation = 0, GameObject* parent = nullptr);
  GameObject* Spawn(std::string_view templateName) { return Spawn(templateName, Vec3(0)); }
  /// Takes an object back: hidden and un-parented, its fields kept. An object the pool never
  /// made is destroyed; one already taken back is left alone.
  void Despawn(GameObject* object);
  /// The same after `delay` seconds of game time.
  void Despawn(GameObject* object, double delay);
  bool IsSpawned(const GameObject* object) const;
  /// Copies waiting to be spawned again.
  int Idle(std::string_view templateName) const;
  /// Copies out in the world now (spawned and neither taken back nor destroyed).
  int Out(std::string_view templateName) const;
  /// At most `most` copies of the template out at once: past that Spawn gives none, as a pool of
  /// that size would. 0 lifts the limit. A scene sets its limits and lifts them when it goes.
  void SetLimit(std::string_view templateName, int most);
  bool AtLimit(std::string_view templateName) const;

 private:
  struct Entry {
    std::string name;
    bool out = false;
    /// Held so that the key stays a live anchor (and its address is not reused) until Forget
    /// sees its object gone.
    std::shared_ptr<Anchor> anchor;
  };
  World& world_;
  std::map<std::string, std::vector<Ref<GameObject>>, std::less<>> idle_;
  std::unordered_map<const Anchor*, Entry> made_;
  std::vector<std::pair<Ref<GameObject>, double>> delayed_;
  std::map<std::string, int, std::less<>> limits_;
  void Forget();
};

}  // namespace eng
