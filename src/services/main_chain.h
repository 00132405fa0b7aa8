// The main-mission chain as content ("config/main_chain.yaml"): for each main mission the scene
// it happens in and its steps, each at a status (or any), advanced by a happening the code
// raises (`on:`) or by a step that a named script, room or row carries (`by:`), with the status
// it sets, the next current mission, the side missions it accepts and completes, the texts the
// player reads there (in the three languages) and its awards. The mission service applies the
// happening rows; the check below proves that every status is set by something and every name
// it uses exists.
#pragma once

#include "engine/core/value.h"
#include "services/records/config_tables.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct ChainAward {
  int item = 0;
  int count = 0;
};

/// One step of a main mission.
struct ChainStep {
  int mission = 0;
  int from = 0, to = 0;       ///< The statuses it happens at, both included ("any": all).
  bool Holds(int status) const { return status >= from && status <= to; }
  bool AnyStatus() const;
  std::string on;             ///< The happening the code raises, or empty.
  std::string by;             ///< The script, room or row that carries it, or empty.
  std::string scene;          ///< Where it happens (the mission's scene unless given).
  std::optional<int> set;     ///< The status the mission gets.
  std::optional<int> next;    ///< The next current main mission.
  std::vector<int> accept, complete;  ///< Side missions.
  std::vector<ChainAward> awards;
  std::vector<std::string> texts;  ///< Chinese text resources; "_en" and "_tw" are their twins.
  eng::SourceMark mark;
};

struct ChainMission {
  int id = 0;
  std::string scene;
  std::string outline;  ///< One line of what happens, as docs/story.md tells it.
  eng::SourceMark mark;
};

class MainChain {
 public:
  static constexpr const char* kResource = "config/main_chain";
  static constexpr const char* kFile = "config/main_chain.yaml";  ///< As messages name it.

  /// Reads a table; throws eng::LoadError naming the file and line of the first bad entry (an
  /// unknown key, a missing or wrong value, a repeated mission, a step of an unknown mission, a
  /// step with neither or both of `on` and `by`, two happening steps that would both apply).
  static MainChain Parse(std::string_view text, const std::string& fileName);
  static MainChain Load(const std::filesystem::path& file);
  /// The shipped table, loaded on first use; an unreadable one is logged as an error once and
  /// gives an empty table (no happening applies).
  static const MainChain& Shipped();

  const std::vector<ChainMission>& missions() const { return missions_; }
  const std::vector<ChainStep>& steps() const { return steps_; }
  const ChainMission* Mission(int id) const;
  /// The happening step `on` of `mission` at `status`; null when there is none.
  const ChainStep* Find(std::string_view on, int mission, int status) const;
  /// Whether some step is raised by `on`.
  bool Raises(std::string_view on) const;

 private:
  std::vector<ChainMission> missions_;
  std::vector<ChainStep> steps_;
};

/// A setter of mission state found outside the table (a setStatus or setMission step of a scene
/// or room row): `mission` and, for setStatus, the `status` it sets.
struct ChainSetter {
  std::string where;  ///< Named in the message ("Level_2 missionMap row 3").
  int mission = 0;
  std::optional<int> status;  ///< none: it makes `mission` current.
};

/// The problems of `chain`, one message each: a status that no step nor setter sets (the first
/// mission's status 0 excepted), a mission no step makes current, a step or setter naming a
/// mission the table lacks, a setter setting a status no step of its mission is at or sets, a
/// happening in `raised` no step answers, and, with `tables`, a scene (neither a scene file nor in
/// the level list "config/senceConf"), text (in each of the three languages), item or side
/// mission that does not exist.
std::vector<std::string> CheckChain(const MainChain& chain, const std::vector<ChainSetter>& setters,
                                    const std::vector<std::string>& raised, const ConfigTables* tables);

/// What `playtest check` reports about the shipped table, with `setters` from the shipped rows.
std::vector<std::string> CheckMainChain(const std::vector<ChainSetter>& setters = {});

}  // namespace game
