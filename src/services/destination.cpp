// The marker index, the one scene change and the save route.
#include "services/destination.h"

#include "engine/content/scenes.h"
#include "engine/core/log.h"
#include "engine/core/run_context.h"
#include "engine/core/world.h"
#include "engine/core/yaml.h"
#include "services/base_net.h"
#include "services/memery_manager.h"
#include "services/scene_effect_manager.h"
#include "services/sence_manager.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game {
namespace {

/// A node's own placement, as the scene loader reads "at", "scale" and "rotation".
struct Place {
  eng::Vec3 at{0, 0, 0};
  eng::Vec2 scale{1, 1};
  float degrees = 0;
};

// Keys that are absent keep the defaults of Place. "at" may hold fewer than three numbers, the
// rest staying 0, and numbers past the third are ignored.
Place Own(const eng::Value& item) {
  Place p;
  if (const eng::Value* at = item.Find("at"); at && at->IsList())
    for (size_t i = 0; i < at->Items().size() && i < 3; ++i)
      p.at[static_cast<int>(i)] = static_cast<float>(at->Items()[i].AsNumber());
  if (const eng::Value* scale = item.Find("scale")) {
    // A single number scales both axes; a list needs at least two entries, and a shorter one
    // leaves the scale at 1.
    if (scale->IsScalar()) {
      p.scale = eng::Vec2(static_cast<float>(scale->AsNumber()));
    } else if (scale->IsList() && scale->Items().size() >= 2) {
      p.scale = {static_cast<float>(scale->Items()[0].AsNumber()), static_cast<float>(scale->Items()[1].AsNumber())};
    }
  }
  if (const eng::Value* rotation = item.Find("rotation")) p.degrees = static_cast<float>(rotation->AsNumber());
  return p;
}

/// Every marker among `items` placed in a parent at `origin` with `scale` and `degrees`.
void Collect(const eng::Value& items, eng::Vec3 origin, eng::Vec2 scale, float degrees, SceneMarkers& out) {
  if (!items.IsList()) return;
  for (const eng::Value& item : items.Items()) {
    if (!item.IsMap()) continue;
    const Place own = Own(item);
    const float r = degrees * std::numbers::pi_v<float> / 180;
    const eng::Vec2 local(own.at.x * scale.x, own.at.y * scale.y);
    // Scales first, then rotates, then moves. In a parent at (10, 0) with scale 2 turned by 90
    // degrees, a child at (3, 0) becomes (6, 0) and lands at (10, 6). Depth is added without
    // scaling.
    const eng::Vec3 here(origin.x + local.x * std::cos(r) - local.y * std::sin(r),
                         origin.y + local.x * std::sin(r) + local.y * std::cos(r), origin.z + own.at.z);
    const eng::Value* name = item.Find("name");
    // A marker needs both a plain name and the arrival component. Nodes without them are not
    // listed, but their children are still visited, as markers may sit at any depth.
    if (name && name->IsScalar() && item.Find(kArrivalComponent)) out.emplace_back(name->AsString(), here);
    if (const eng::Value* children = item.Find("children")) Collect(*children, here, scale * own.scale, degrees + own.degrees, out);
  }
}

}  // namespace

MarkerIndex& MarkerIndex::Current() { return eng::RunContext::Current().Part<MarkerIndex>(); }

MarkerIndex::Entry* MarkerIndex::Find(std::string_view scene) {
  for (auto& [name, entry] : scenes_)
    if (name == scene) return &entry;
  return nullptr;
}

bool MarkerIndex::Build(std::string_view scene) {
  Entry* entry = Find(scene);
  if (!entry) entry = &scenes_.emplace_back(std::string(scene), Entry{}).second;
  *entry = Entry{};
  // The entry has already been blanked at this point, so either failure below leaves it present
  // with `found` false. Of() then answers null without trying the file again until Build is called
  // for that scene.
  const auto file = eng::Scenes::FindScene(scene);
  if (!file) return false;
  try {
    Collect(*eng::LoadYamlFile(*file, file->generic_string()), {0, 0, 0}, {1, 1}, 0, entry->markers);
  } catch (const eng::LoadError&) {
    // A throw during Collect can leave some markers behind; they are dropped so that a failed
    // entry is empty.
    entry->markers.clear();
    return false;  // a broken scene is reported when it loads
  }
  entry->found = true;
  return true;
}

// The pointer leads into scenes_, and indexing another scene can move its entries. Copy what is
// needed before asking about a further scene, as MarkerPosition does by returning the position by
// value.
const SceneMarkers* MarkerIndex::Of(std::string_view scene) {
  Entry* entry = Find(scene);
  if (!entry) {
    Build(scene);
    entry = Find(scene);
  }
  return entry->found ? &entry->markers : nullptr;
}

std::optional<eng::Vec3> MarkerPosition(std::string_view scene, std::string_view marker) {
  if (marker.empty()) return std::nullopt;
  const SceneMarkers* markers = MarkerIndex::Current().Of(scene);
  if (!markers) return std::nullopt;
  // When two markers share a name, the first in file order wins, and a parent comes before its
  // children.
  for (const auto& [name, at] : *markers)
    if (name == marker) return at;
  return std::nullopt;
}

std::string DestinationProblem(const Destination& to) {
  // The tests run from the scene to the marker, so the message names the first thing that is
  // missing.
  if (!MarkerIndex::Current().Of(to.scene)) return "leads to a missing scene '" + to.scene + "'";
  if (to.arrival.empty()) return "names no arrival marker in " + to.scene;
  if (!MarkerPosition(to.scene, to.arrival))
    return "leads to a missing arrival marker '" + to.arrival + "' of " + to.scene;
  return {};
}

std::optional<eng::Vec3> ArrivalPosition(const Destination& to, std::string_view who) {
  // The reason is worked out only after the look-up has failed, so the usual path costs one
  // search.
  if (auto at = MarkerPosition(to.scene, to.arrival)) return at;
  eng::log::Error("{}: {}", who, DestinationProblem(to));
  return std::nullopt;
}

SavedVector SavedAt(eng::Vec3 at) { return SavedVector{at.x, at.y, at.z}; }

void AddPassedSence(MemeryData& data, const std::string& scene) {
  if (std::find(data.passedSence.begin(), data.passedSence.end(), scene) == data.passedSence.end())
    data.passedSence.push_back(scene);
}

std::optional<eng::Vec3> RememberArrival(const Destination& to, std::string_view who) {
  // An empty arrival is a valid choice and returns silently, whereas a named marker that is
  // missing is logged by ArrivalPosition. In both cases UpdateBackPos is not called.
  if (to.arrival.empty()) return std::nullopt;
  const auto at = ArrivalPosition(to, who);
  if (at) SenceManager::Instance()->UpdateBackPos(to.scene, *at);
  return at;
}

void GoTo(eng::World& world, const Destination& to, bool goNext) {
  // Done before the change starts, so that the position is in place when the new scene puts the
  // hero down. The result is ignored: a missing marker is logged, and the scene change still goes
  // ahead.
  RememberArrival(to, "scene change");
  if (SceneEffectManager* effects = SceneEffectManager::Find(world)) {
    effects->LoadScene(to.scene, goNext);
    return;
  }
  eng::log::Warn("no \"{}\" in the scene: {} is loaded without the cover", SceneEffectManager::kObjectName, to.scene);
  SenceManager::Instance()->ChangeSence(to.scene, goNext);
}

void GoToUncovered(eng::World&, const Destination& to, bool goNext) {
  RememberArrival(to, "scene change");
  SenceManager::Instance()->ChangeSence(to.scene, goNext);
}

void SaveContinue(BaseNet& saver, const Destination& to, const std::optional<Destination>& back) {
  MemeryData& data = MemeryManager::Instance().memeryData;
  // `back` is handled before `to`, and only the scene left is added to the passed ones here, not
  // the one ahead.
  if (back) {
    RememberArrival(*back, saver.Path());
    AddPassedSence(data, back->scene);
  }
  const auto at = RememberArrival(to, saver.Path());
  data.saveSenceName = to.scene;
  if (at) data.saveSencePos = SavedAt(*at);
  // This comes last because the store writes the save data as it stands and calls the saver's hook
  // before it returns; a field set after it would miss the file, and the hook may already be
  // changing the scene.
  saver.UpdateMemeryData();
}

}  // namespace game
