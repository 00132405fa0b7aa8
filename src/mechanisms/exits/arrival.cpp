// Arrival markers: the live look-up and the check of every exit against the marker index.
#include "mechanisms/exits/arrival.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/physics2d.h"
#include "mechanisms/exits/gear_door.h"
#include "mechanisms/exits/go_door.h"
#include "services/destination.h"

namespace game {
namespace {

// Walks every root of the world and asks for hidden components too (the true argument), so exits
// and markers that start inactive are also covered.
template <class T>
std::vector<T*> AllOf(eng::World& world) {
  std::vector<T*> out;
  for (const auto& root : world.roots())
    for (T* t : root->template GetComponentsInChildren<T>(true)) out.push_back(t);
  return out;
}

// Appends to problems and can add two lines for one exit: a bad destination and a missing way
// back. An empty backMarker means there is no way back to check.
void CheckExit(const eng::Component& exit, const std::string& here, const Destination& to, const std::string& backMarker,
               std::vector<std::string>& problems) {
  const std::string who = here + ": " + exit.gameObject().Path();
  if (std::string problem = DestinationProblem(to); !problem.empty()) {
    problems.push_back(who + " " + problem);
    // When the index knows nothing of the target scene, the report ends with that one problem; a
    // wrong marker in a known scene still lets the way back be checked.
    if (!MarkerIndex::Current().Of(to.scene)) return;
  }
  if (!backMarker.empty() && !MarkerPosition(here, backMarker))
    problems.push_back(who + " comes back to a missing arrival marker '" + backMarker + "' of " + here);
}

}  // namespace

// The name must match exactly, and the first marker found wins if two share it.
std::optional<eng::Vec3> LiveMarker(eng::World& world, std::string_view name) {
  for (Arrival* marker : AllOf<Arrival>(world))
    if (marker->gameObject().name() == name) return marker->transform().position();
  return std::nullopt;
}

std::vector<std::string> CheckArrivals(eng::World& world, const std::string& scene) {
  std::vector<std::string> problems;
  // Has to come before the checks below, since MarkerPosition looks the scene's markers up in this
  // index.
  MarkerIndex::Current().Build(scene);  // the scene checked: its own markers afresh
  for (GoDoor* door : AllOf<GoDoor>(world)) {
    CheckExit(*door, scene, door->To(), door->backArrival, problems);
    // Each way is judged as an exit of its own with the door's common way back; besides, the
    // marker that selects the way, cameIn, must exist in this scene.
    for (const DoorWay& way : door->ways) {
      CheckExit(*door, scene, {way.sceneName, way.arrival}, door->backArrival, problems);
      if (!MarkerPosition(scene, way.cameIn))
        problems.push_back(scene + ": " + door->gameObject().Path() + " takes a way by a missing arrival marker '" +
                           way.cameIn + "'");
    }
  }
  for (GearDoor* door : AllOf<GearDoor>(world)) CheckExit(*door, scene, door->To(), door->backArrival, problems);
  auto& physics = eng::Physics2D::Of(world);
  for (Arrival* marker : AllOf<Arrival>(world)) {
    const eng::Vec3 at = marker->transform().position();
    // The ray starts above the marker so that one level with the floor, or slightly sunk in it,
    // still finds it. For a marker at y 100 it runs from 104 down 44 units to 60. Triggers are
    // ignored, as they cannot carry the hero.
    const auto floor = physics.Raycast({at.x, at.y + Arrival::kAbove}, {0, -1}, Arrival::kAbove + Arrival::kFloorReach,
                                       eng::kAllLayers, eng::QueryTriggers::Ignore);
    if (!floor.collider)
      problems.push_back(scene + ": the arrival marker " + marker->gameObject().Path() + " stands in no floor's reach");
  }
  return problems;
}

}  // namespace game
