#include "mechanisms/exits/arrival.h"

#include "engine/content/scenes.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/core/yaml.h"
#include "engine/physics/physics2d.h"
#include "mechanisms/exits/gear_door.h"
#include "mechanisms/exits/go_door.h"

#include <cmath>
#include <numbers>

namespace game {
namespace {

constexpr const char* kMarkerKey = "Arrival";

/// A node's own placement, as the scene loader reads "at", "scale" and "rotation".
struct Place {
  eng::Vec3 at{0, 0, 0};
  eng::Vec2 scale{1, 1};
  float degrees = 0;
};

Place Own(const eng::Value& item) {
  Place p;
  if (const eng::Value* at = item.Find("at"); at && at->IsList())
    for (size_t i = 0; i < at->Items().size() && i < 3; ++i) p.at[static_cast<int>(i)] = static_cast<float>(at->Items()[i].AsNumber());
  if (const eng::Value* scale = item.Find("scale")) {
    if (scale->IsScalar()) {
      p.scale = eng::Vec2(static_cast<float>(scale->AsNumber()));
    } else if (scale->IsList() && scale->Items().size() >= 2) {
      p.scale = {static_cast<float>(scale->Items()[0].AsNumber()), static_cast<float>(scale->Items()[1].AsNumber())};
    }
  }
  if (const eng::Value* rotation = item.Find("rotation")) p.degrees = static_cast<float>(rotation->AsNumber());
  return p;
}

/// Looks for the marker among `items` placed in a parent at `origin` with `scale` and `degrees`.
std::optional<eng::Vec3> Search(const eng::Value& items, std::string_view marker, eng::Vec3 origin, eng::Vec2 scale,
                                float degrees) {
  if (!items.IsList()) return std::nullopt;
  for (const eng::Value& item : items.Items()) {
    if (!item.IsMap()) continue;
    const Place own = Own(item);
    const float r = degrees * std::numbers::pi_v<float> / 180;
    const eng::Vec2 local(own.at.x * scale.x, own.at.y * scale.y);
    const eng::Vec3 here(origin.x + local.x * std::cos(r) - local.y * std::sin(r),
                         origin.y + local.x * std::sin(r) + local.y * std::cos(r), origin.z + own.at.z);
    const eng::Value* name = item.Find("name");
    if (name && name->IsScalar() && name->AsString() == marker && item.Find(kMarkerKey)) return here;
    if (const eng::Value* children = item.Find("children"))
      if (auto found = Search(*children, marker, here, scale * own.scale, degrees + own.degrees)) return found;
  }
  return std::nullopt;
}

template <class T>
std::vector<T*> AllOf(eng::World& world) {
  std::vector<T*> out;
  for (const auto& root : world.roots())
    for (T* t : root->template GetComponentsInChildren<T>(true)) out.push_back(t);
  return out;
}

void CheckExit(const eng::Component& exit, const std::string& here, const std::string& target, const std::string& marker,
               const std::string& backMarker, std::vector<std::string>& problems) {
  const std::string who = here + ": " + exit.gameObject().Path();
  if (!eng::Scenes::Exists(target)) {
    problems.push_back(who + " leads to a missing scene '" + target + "'");
    return;
  }
  if (marker.empty())
    problems.push_back(who + " names no arrival marker in " + target);
  else if (!FindArrival(target, marker))
    problems.push_back(who + " leads to a missing arrival marker '" + marker + "' of " + target);
  if (!backMarker.empty() && !FindArrival(here, backMarker))
    problems.push_back(who + " comes back to a missing arrival marker '" + backMarker + "' of " + here);
}

}  // namespace

std::optional<eng::Vec3> FindArrival(std::string_view scene, std::string_view marker) {
  const auto file = eng::Scenes::FindScene(scene);
  if (!file || marker.empty()) return std::nullopt;
  try {
    return Search(*eng::LoadYamlFile(*file, file->generic_string()), marker, {0, 0, 0}, {1, 1}, 0);
  } catch (const eng::LoadError&) {
    return std::nullopt;  // a broken scene is reported when it loads
  }
}

eng::Vec3 ArrivalOr(const std::string& scene, const std::string& marker, eng::Vec3 given, const std::string& exit) {
  if (marker.empty()) return given;
  if (auto found = FindArrival(scene, marker)) return *found;
  eng::log::Error("{}: no arrival marker '{}' in {}", exit, marker, scene);
  return given;
}

std::vector<std::string> CheckArrivals(eng::World& world, const std::string& scene) {
  std::vector<std::string> problems;
  for (GoDoor* door : AllOf<GoDoor>(world))
    CheckExit(*door, scene, door->sceneName, door->arrival, door->backArrival, problems);
  for (GearDoor* door : AllOf<GearDoor>(world))
    CheckExit(*door, scene, door->nextSceneName, door->arrival, door->backArrival, problems);
  auto& physics = eng::Physics2D::Of(world);
  for (Arrival* marker : AllOf<Arrival>(world)) {
    const eng::Vec3 at = marker->transform().position();
    const auto floor = physics.Raycast({at.x, at.y + Arrival::kAbove}, {0, -1}, Arrival::kAbove + Arrival::kFloorReach,
                                       eng::kAllLayers, eng::QueryTriggers::Ignore);
    if (!floor.collider)
      problems.push_back(scene + ": the arrival marker " + marker->gameObject().Path() + " stands in no floor's reach");
  }
  return problems;
}

}  // namespace game
