// Where the hero goes: a scene and an arrival marker in it. Every way into a level names one (an
// exit, a scripted save, the start menu), and one scene change carries it from the exit through
// the cover, the loading scene and the new scene's placement. Marker positions come from a
// per-scene index read once from the scene's file, so no scene's coordinates stand in code.
#pragma once

#include "engine/core/math.h"
#include "services/records/memery_records.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {
class World;
}

namespace game {

class BaseNet;

/// A scene and the name of an arrival marker in it. An empty arrival leaves the placement to the
/// scene's own default marker (or, for a menu scene, to nothing).
struct Destination {
  std::string scene;
  std::string arrival;

  bool operator==(const Destination&) const = default;
};

/// The name of the component that marks an arrival in a scene file.
inline constexpr const char* kArrivalComponent = "Arrival";
/// Every level scene's default markers: where the hero enters going on, and coming back (the
/// entry serves both where a scene has no back marker).
inline constexpr const char* kEntryMarker = "heroEntry";
inline constexpr const char* kBackMarker = "heroBack";

/// The arrival markers of one scene, in file order, with their world positions.
using SceneMarkers = std::vector<std::pair<std::string, eng::Vec3>>;

/// The per-scene marker index of this run (a run-context part: a test's fresh context starts
/// empty). A scene's entry is built the first time the scene is loaded, checked or named, from its
/// parsed file, and rebuilt when it is loaded again.
class MarkerIndex {
 public:
  /// The index of the current run context.
  static MarkerIndex& Current();

  /// (Re)builds the entry of `scene` from its file; false when there is no such scene or its file
  /// cannot be read (the entry is then empty).
  bool Build(std::string_view scene);
  /// The markers of `scene`, built on first ask; null for a missing or unreadable scene.
  const SceneMarkers* Of(std::string_view scene);

 private:
  struct Entry {
    bool found = false;
    SceneMarkers markers;
  };
  std::vector<std::pair<std::string, Entry>> scenes_;  // by scene name, a handful per run
  Entry* Find(std::string_view scene);
};

/// The world position of the arrival marker `marker` of `scene`; none when either is missing.
std::optional<eng::Vec3> MarkerPosition(std::string_view scene, std::string_view marker);
/// The position of `to`'s marker; when it is missing, an error naming `who`, the scene and the
/// marker is logged and none is returned.
std::optional<eng::Vec3> ArrivalPosition(const Destination& to, std::string_view who);
/// Why `to` cannot be reached: a missing scene, no marker named, or a marker the scene lacks;
/// empty when it can.
std::string DestinationProblem(const Destination& to);

/// A position in the save's form.
SavedVector SavedAt(eng::Vec3 at);

/// Adds `scene` to the passed scenes unless it is there.
void AddPassedSence(MemeryData& data, const std::string& scene);

/// Remembers `to` as the way the hero enters `to.scene` next time (its marker's position, for the
/// placement and the game-over layer's respawn); nothing when `to` names no marker or a missing
/// one (logged). The position remembered, if any.
std::optional<eng::Vec3> RememberArrival(const Destination& to, std::string_view who);

/// The one scene change: remembers `to`'s arrival, then covers the screen through the scene
/// object "SceneEffectManager" and loads `to.scene` by the loading scene; without that object,
/// the scene manager's change alone. `goNext` is the direction (false: coming back).
void GoTo(eng::World& world, const Destination& to, bool goNext = true);
/// The same without the cover: the scene manager's change at once.
void GoToUncovered(eng::World& world, const Destination& to, bool goNext = true);

/// The save route: `back` (the scene left and where the hero comes back into it) remembered and
/// passed, `to` remembered and made the continue point (saveSenceName, and saveSencePos computed
/// from its marker), then the store, which ends in `saver`'s store-finished hook.
void SaveContinue(BaseNet& saver, const Destination& to, const std::optional<Destination>& back = std::nullopt);

}  // namespace game
