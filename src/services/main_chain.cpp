// Reading and checking the main-mission chain table.
#include "services/main_chain.h"

#include "engine/content/scenes.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/run_context.h"
#include "engine/core/yaml.h"
#include "services/config_manager.h"
#include "services/happenings.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <initializer_list>
#include <mutex>
#include <set>

namespace game {
namespace {

using eng::LoadError;
using eng::Value;

// The top of the "any" span, equal to the largest number Int accepts, so every status the table
// can state lies within 0 to 1,000,000.
constexpr int kAnyStatus = 1'000'000;

// Refuses a misspelt key by name. The optional readers below take an absent key for "not given",
// so without this a step with "set" and a mistyped "next" would load and quietly lead nowhere.
void OnlyKeys(const Value& map, std::initializer_list<std::string_view> keys) {
  if (!map.IsMap()) throw LoadError(map.mark(), "expected a map, found " + map.KindName());
  for (const auto& [key, value] : map.Entries())
    if (std::find(keys.begin(), keys.end(), key) == keys.end())
      throw LoadError(value.mark(), "unknown key \"" + key + "\"");
}

// A key written with no value counts as missing too. The error carries the mark of the enclosing
// map, since there is no value to point at.
const Value& Need(const Value& map, std::string_view key) {
  const Value* v = map.Find(key);
  if (!v || v->IsNull()) throw LoadError(map.mark(), fmt::format("\"{}\" is missing", key));
  return *v;
}

int Int(const Value& v) {
  const long long n = v.AsInt();
  // The test is made on the wide number, before the cast, so a huge value is refused instead of
  // being cut down to a plausible int. 0 and 1,000,000 both pass; -1 does not.
  if (n < 0 || n > 1'000'000) throw LoadError(v.mark(), fmt::format("{} is out of range", n));
  return static_cast<int>(n);
}

// No value and 0 stay distinct here: "set: 0" is a real status to set, while an absent "set"
// leaves the status alone.
std::optional<int> OptionalInt(const Value& map, std::string_view key) {
  const Value* v = map.Find(key);
  if (!v || v->IsNull()) return std::nullopt;
  return Int(*v);
}

// Absent, null and "" all give an empty string, which ReadStep takes as "not given".
std::string OptionalText(const Value& map, std::string_view key) {
  const Value* v = map.Find(key);
  return v && !v->IsNull() ? v->AsString() : std::string();
}

const std::vector<Value>& ListOf(const Value& map, std::string_view key) {
  // Returned by reference for an absent list, so it has to outlive the call.
  static const std::vector<Value> none;
  const Value* v = map.Find(key);
  if (!v || v->IsNull()) return none;
  if (!v->IsList()) throw LoadError(v->mark(), fmt::format("\"{}\" must be a list, found {}", key, v->KindName()));
  return v->Items();
}

// Takes the id and the default scene from `mission`, which must therefore be filled in before its
// steps are read. The first bad entry throws, so a returned step has passed all the checks here.
ChainStep ReadStep(const Value& v, const ChainMission& mission) {
  OnlyKeys(v, {"status", "on", "by", "scene", "set", "next", "accept", "complete", "awards", "texts"});
  ChainStep step;
  step.mission = mission.id;
  step.mark = v.mark();
  const Value& status = Need(v, "status");
  // IsScalar comes first because a span is a list and has no text to compare. `from` keeps its
  // default 0, so "any" becomes 0 to kAnyStatus.
  if (status.IsScalar() && status.AsString() == "any") {
    step.to = kAnyStatus;
  } else if (status.IsList()) {
    // Both ends belong to the span: [2, 4] holds at 2, 3 and 4, and [3, 3] is the same as a plain
    // 3.
    if (status.size() != 2) throw LoadError(status.mark(), "a status span is [first, last]");
    step.from = Int(status.Items()[0]);
    step.to = Int(status.Items()[1]);
    if (step.to < step.from) throw LoadError(status.mark(), "a status span runs from the lower to the higher");
  } else {
    step.from = step.to = Int(status);
  }
  step.on = OptionalText(v, "on");
  step.by = OptionalText(v, "by");
  // The two flags are equal when both names are given or both are absent, and either case is
  // refused.
  if (step.on.empty() == step.by.empty())
    throw LoadError(v.mark(), "a step names exactly one of \"on\" (a happening) and \"by\" (what carries it)");
  step.scene = OptionalText(v, "scene");
  // Filled in here so that users of a step need not look up its mission; CheckChain compares the
  // two scenes to tell an inherited one from a step's own.
  if (step.scene.empty()) step.scene = mission.scene;
  step.set = OptionalInt(v, "set");
  step.next = OptionalInt(v, "next");
  // This asks whether the values are present, not whether they are non-zero, so a step with only
  // "set: 0" is accepted.
  if (!step.set && !step.next)
    throw LoadError(v.mark(), "a step sets a status (\"set\"), a next mission (\"next\") or both");
  for (const Value& id : ListOf(v, "accept")) step.accept.push_back(Int(id));
  for (const Value& id : ListOf(v, "complete")) step.complete.push_back(Int(id));
  for (const Value& a : ListOf(v, "awards")) {
    OnlyKeys(a, {"item", "count"});
    ChainAward award{Int(Need(a, "item")), Int(Need(a, "count"))};
    // Int lets 0 through, so the lower bound of a count needs its own test.
    if (award.count < 1) throw LoadError(a.mark(), "an award gives at least one");
    step.awards.push_back(award);
  }
  for (const Value& t : ListOf(v, "texts")) step.texts.push_back(t.AsString());
  return step;
}

bool TextExists(const std::string& resource) { return eng::Resources::Find(resource, {".txt"}).has_value(); }

std::string Where(const eng::SourceMark& mark) { return mark.Where(); }

}  // namespace

// Missions and steps go into two flat lists in file order. A mission is stored before its steps
// are read, so each step of a parsed table has its mission in that table; CheckChain relies on
// this when it follows the pointer from Mission without a test.
MainChain MainChain::Parse(std::string_view text, const std::string& fileName) {
  const Value doc = eng::ParseYaml(text, fileName);
  OnlyKeys(doc, {"missions"});
  MainChain chain;
  for (const Value& m : ListOf(doc, "missions")) {
    OnlyKeys(m, {"id", "scene", "outline", "steps"});
    ChainMission mission;
    mission.id = Int(Need(m, "id"));
    mission.scene = Need(m, "scene").AsString();
    mission.outline = OptionalText(m, "outline");
    mission.mark = m.mark();
    // Mission returns the first entry with an id, so a second one could not be reached by look-up.
    if (chain.Mission(mission.id))
      throw LoadError(m.mark(), fmt::format("main mission {} is listed twice", mission.id));
    chain.missions_.push_back(mission);
    for (const Value& s : ListOf(m, "steps")) {
      ChainStep step = ReadStep(s, mission);
      // Two spans overlap when each starts no later than the other ends: 1 to 3 and 3 to 5 share 3
      // and are refused, 1 to 2 and 3 to 5 are not. Steps with `by` are left out, because their
      // `on` is empty and they would all seem to answer the same happening.
      if (!step.on.empty())
        for (const ChainStep& other : chain.steps_)
          if (other.mission == step.mission && other.on == step.on && other.from <= step.to &&
              step.from <= other.to)
            throw LoadError(s.mark(), fmt::format("\"{}\" of main mission {} already applies here (line {})", step.on,
                                                  step.mission, other.mark.line));
      chain.steps_.push_back(std::move(step));
    }
  }
  // A missing or empty "missions" list ends here, so a table that Parse returns has a first
  // mission. Only a default-made MainChain is empty.
  if (chain.missions_.empty()) throw LoadError(doc.mark(), "the table lists no main mission");
  return chain;
}

// Unlike Shipped, this lets the error reach the caller, for a missing file as for a bad entry.
MainChain MainChain::Load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw LoadError(file.string() + ": missing");
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return Parse(text, file.string());
}

// Judged by the two ends alone, so a span written out as [0, 1000000] counts as "any" as well.
bool ChainStep::AnyStatus() const { return from == 0 && to == kAnyStatus; }

namespace {
/// The shipped table of this run, read once (the resource roots are the run's too).
struct ShippedChain {
  std::once_flag read;
  MainChain chain;
};
}  // namespace

// Both failures are dealt with inside the call_once body. An exception leaving it would keep the
// flag unset, and each later call would read and log again. The table is assigned only after Parse
// has succeeded, so a bad file leaves it empty, not half read.
const MainChain& MainChain::Shipped() {
  ShippedChain& shipped = eng::RunContext::Current().Part<ShippedChain>();
  std::call_once(shipped.read, [&shipped] {
    auto text = eng::Resources::ReadText(kResource, {".yaml"});
    if (!text) {
      eng::log::Error("{}: missing; no happening advances the main missions", kFile);
      return;
    }
    try {
      shipped.chain = Parse(*text, kFile);
    } catch (const LoadError& e) {
      eng::log::Error("{}; no happening advances the main missions", e.what());
    }
  });
  return shipped.chain;
}

// The pointer leads into missions_ and holds only as long as this chain does.
const ChainMission* MainChain::Mission(int id) const {
  auto it = std::find_if(missions_.begin(), missions_.end(), [id](const ChainMission& m) { return m.id == id; });
  return it == missions_.end() ? nullptr : &*it;
}

// Parse refuses overlapping steps for one happening, so at most one step of a parsed table can
// match and the order of the list does not matter. `on` must not be empty: that would match the
// steps that have a `by`.
const ChainStep* MainChain::Find(std::string_view on, int mission, int status) const {
  for (const ChainStep& step : steps_)
    if (step.on == on && step.mission == mission && step.Holds(status)) return &step;
  return nullptr;
}

// Looks at neither mission nor status, which lets RaiseFor tell a name the table lacks from a
// happening that merely does not apply now.
bool MainChain::Raises(std::string_view on) const {
  return std::any_of(steps_.begin(), steps_.end(), [on](const ChainStep& s) { return s.on == on; });
}

// Collects problems instead of stopping at the first. The sets of reached statuses and missions
// are filled from all steps and setters before anything is compared with them, since a mission may
// be led to by a step listed after it.
std::vector<std::string> CheckChain(const MainChain& chain, const std::vector<ChainSetter>& setters,
                                    const std::vector<std::string>& raised, const ConfigTables* references) {
  std::vector<std::string> problems;
  auto problem = [&](std::string text) { problems.push_back(std::move(text)); };
  // What sets each status, and what makes each mission current.
  std::set<std::pair<int, int>> statusSet;
  std::set<int> madeCurrent;
  // A default-made chain has no front().
  if (!chain.missions().empty()) {
    statusSet.insert({chain.missions().front().id, 0});  // A new game starts there.
    madeCurrent.insert(chain.missions().front().id);
  }
  for (const ChainStep& step : chain.steps()) {
    if (step.set) statusSet.insert({step.mission, *step.set});
    if (step.next) {
      madeCurrent.insert(*step.next);
      statusSet.insert({*step.next, 0});  // A mission becomes current at the status 0 it was made with.
      if (!chain.Mission(*step.next))
        problem(fmt::format("{}: main mission {} leads to main mission {}, which the table lacks", Where(step.mark),
                            step.mission, *step.next));
    }
  }
  for (const ChainSetter& s : setters) {
    if (!chain.Mission(s.mission)) {
      problem(fmt::format("{}: names main mission {}, which the main chain table lacks", s.where, s.mission));
      // Reported once; the later pass over the setters skips unknown missions for the same reason.
      continue;
    }
    if (s.status) {
      statusSet.insert({s.mission, *s.status});
    } else {
      madeCurrent.insert(s.mission);
      statusSet.insert({s.mission, 0});
    }
  }
  for (const ChainMission& m : chain.missions())
    if (!madeCurrent.contains(m.id))
      problem(fmt::format("{}: nothing makes main mission {} current", Where(m.mark), m.id));
  // A step at a span needs one of its statuses set; a step at any status needs nothing.
  for (const ChainStep& step : chain.steps()) {
    // An "any" step would otherwise be tried against up to a million statuses, and be reported for
    // a mission nothing sets.
    if (step.AnyStatus()) continue;
    bool reached = false;
    // One reached status is enough: for the span 2 to 4 with only 3 set, the loop fails at 2,
    // succeeds at 3 and stops.
    for (int s = step.from; s <= step.to && !reached; ++s) reached = statusSet.contains({step.mission, s});
    if (!reached)
      problem(fmt::format("{}: main mission {} at status {} is set by no step", Where(step.mark), step.mission,
                          step.from == step.to ? std::to_string(step.from)
                                               : fmt::format("{} to {}", step.from, step.to)));
  }
  // A setter found elsewhere sets what the table knows of its mission.
  for (const ChainSetter& s : setters) {
    if (!s.status || !chain.Mission(s.mission)) continue;
    // An "any" step holds at every number, so it cannot vouch for one; it counts only through the
    // status it sets. s.status has a value here, so a step without `set` does not compare equal to
    // it.
    const bool known = std::any_of(chain.steps().begin(), chain.steps().end(), [&](const ChainStep& step) {
      return step.mission == s.mission && ((!step.AnyStatus() && step.Holds(*s.status)) || step.set == s.status);
    });
    if (!known)
      problem(fmt::format("{}: sets main mission {} to status {}, which no step of the main chain table is at or sets",
                          s.where, s.mission, *s.status));
  }
  for (const std::string& happening : raised)
    if (!chain.Raises(happening))
      problem(fmt::format("{}: the code raises \"{}\", which no step answers", MainChain::kFile, happening));
  // What follows looks names up in the config tables and the resources; without tables only the
  // chain's own logic is checked.
  if (!references) return problems;

  const ConfigTables& tables = *references;
  // A scene of the level list may still wait for its file (the chapters build them).
  auto sceneExists = [&tables](const std::string& scene) {
    return eng::Scenes::Exists(scene) || std::any_of(tables.sencenames.begin(), tables.sencenames.end(),
                                                     [&](const SenceItem& s) { return s.senceName == scene; });
  };
  for (const ChainMission& m : chain.missions())
    if (!sceneExists(m.scene))
      problem(fmt::format("{}: main mission {} happens in \"{}\", no such scene", Where(m.mark), m.id, m.scene));
  for (const ChainStep& step : chain.steps()) {
    const std::string at = Where(step.mark);
    // A scene taken over from the mission was checked in the loop above, so one wrong mission
    // scene is not repeated for each of its steps.
    if (step.scene != chain.Mission(step.mission)->scene && !sceneExists(step.scene))
      problem(fmt::format("{}: no scene \"{}\"", at, step.scene));
    for (const std::string& text : step.texts)
      for (const char* suffix : {"", "_en", "_tw"})
        if (!TextExists(text + suffix)) problem(fmt::format("{}: no text \"{}{}\"", at, text, suffix));
    for (const ChainAward& a : step.awards)
      if (!tables.FindItem(a.item)) problem(fmt::format("{}: item {} has no record", at, a.item));
    // A record that comes back under another id counts as no such mission.
    for (const auto* list : {&step.accept, &step.complete})
      for (int id : *list)
        if (const MissionAttribute* side = tables.FindMission(id); !side || side->MissionId != id)
          problem(fmt::format("{}: no side mission {}", at, id));
  }
  return problems;
}

// Parses the text itself instead of asking Shipped, which logs a bad table and hands out an empty
// one; here the reason has to reach the caller as a message. A table that is missing or does not
// parse gives that single message, as there is nothing to check further.
std::vector<std::string> CheckMainChain(const std::vector<ChainSetter>& setters) {
  std::vector<std::string> problems;
  auto text = eng::Resources::ReadText(MainChain::kResource, {".yaml"});
  if (!text) {
    problems.push_back(fmt::format("{}: missing", MainChain::kFile));
    return problems;
  }
  try {
    const MainChain chain = MainChain::Parse(*text, MainChain::kFile);
    std::vector<std::string> raised(happening::kHappenings.begin(), happening::kHappenings.end());
    ConfigTables tables;
    std::vector<std::string> tableProblems;
    LoadConfigTables(false, tables, tableProblems);  // their own problems are CheckConfigTables' to tell
    problems = CheckChain(chain, setters, raised, &tables);
  } catch (const LoadError& e) {
    problems.push_back(e.what());
  }
  return problems;
}

}  // namespace game
