// The story's step language: lists of steps with conditions, written in content under `run:`
// (a level's opening and its map rows, a door's rows), and the one routine that runs them.
//
//   opening:
//     - {mission: 1, status: 0, run: [{after: 1}, {pose: true}, {say: Dialog_Text/Level_1/story_1},
//                                     {pose: false}, {acceptSide: 1}]}
//
// A step is one verb and its argument, and may carry conditions (`mission`, `status`, `story`,
// `platform`, `flag`); a step whose conditions fail is skipped. Steps that wait (`after`, `say`,
// `pan`, `panBack`, `wait`, `guide` with a callback, `saveContinue`) resume inside the call that
// ends them, so no frame passes in which the game has gone on and the story has not.
#pragma once

#include "engine/core/call.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/reflection.h"
#include "engine/core/resources.h"
#include "engine/core/routine.h"
#include "services/main_chain.h"

#include <climits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {
class GameObject;
class World;
}  // namespace eng

namespace game {

class BaseNet;

/// A span of main-mission ids or statuses: one number, [from, to], or "from+" (that and above).
/// Left out, it holds every value.
struct MissionSpan {
  int from = INT_MIN, to = INT_MAX;
  bool Holds(int value) const { return value >= from && value <= to; }
};

/// When a step (or a row) holds: the current main mission and status in their spans, story mode
/// or free play, desktop or touch, and a flag of the save ("treeIsDown", "pickBox", "side:N" for
/// side mission N accepted; "!" before it for its absence).
struct StepWhen {
  enum class Platform { Any, Desktop, Touch };
  MissionSpan mission, status;
  int story = -1;  ///< -1 either, 0 free play (the level list), 1 story mode.
  Platform platform = Platform::Any;
  std::string flag;

  bool Holds() const;
  /// Reads one condition key of a step or row; false when `key` is no condition.
  bool Load(std::string_view key, const eng::Value& v);
};

struct Step {
  enum class Verb {
    After, Say, Pose, Pan, PanBack, Dog, Pause, Resume, AcceptSide, CompleteSide, SetStatus, SetMission,
    Grant, Show, Hide, Produce, StopProducing, StopRandomBoxes, GuideArrow, Guide, Hour, Call, Wait,
    SaveContinue, Load, Run, Take, SideCount, Hero
  };
  Verb verb = Verb::After;
  StepWhen when;
  double seconds = 0;        ///< after, pan, panBack.
  int id = 0;                ///< Side mission, main mission (setMission), hour, arrow direction.
  int status = 0;            ///< setStatus; sideCount: the count.
  int mission = -1;          ///< setStatus of this main mission; -1 the current one.
  bool on = true;            ///< pose; pause and resume: `hero` false for the game, true for the hero alone.
  bool quiet = false;        ///< acceptSide, completeSide: no tip.
  bool pass = true;          ///< saveContinue: the current scene counts as passed.
  bool cover = true;         ///< load: behind the scene-change cover.
  bool later = false;        ///< saveContinue, load: a scene still to be built (the check wants it absent).
  std::optional<bool> shown; ///< hero: shown or hidden; left out, as he is.
  bool camera = false;       ///< hero: the main camera moved with him.
  std::optional<float> x;    ///< dog: units right of the hero; guideArrow: where it goes.
  eng::Vec3 to{0, 0, 0};     ///< pan.
  std::string name;          ///< say: the Chinese resource; guide, wait: the name; saveContinue, load: the scene.
  std::string arrival;       ///< saveContinue, load: the scene's arrival marker.
  std::vector<std::pair<int, int>> items;  ///< grant, take: item id and count.
  eng::TemplatePath tip;                   ///< grant: the pop-up naming them.
  std::vector<eng::Ref<eng::GameObject>> objects;  ///< show, hide, produce, stopProducing; hero: where.
  std::vector<eng::Call> calls;            ///< call, on every platform (or on the desktop when `touchCalls`).
  std::vector<eng::Call> touchCalls;       ///< call: the touch form.
  std::vector<Step> run;                   ///< run: steps under this step's conditions, judged once.
  eng::SourceMark mark;

  static std::string_view VerbName(Verb verb);
};

/// A list of steps a script runs, and the single main mission it runs in when its row names one.
struct StepList {
  const std::vector<Step>* steps;
  std::optional<int> mission;
};

/// A list of steps under conditions: the form of every story row.
struct StepRow {
  StepWhen when;
  std::vector<Step> run;
};

/// The guides of the HUD a `guide` step names; `await` ones end when the HUD's guide ends.
struct HudGuide {
  const char* name;
  bool awaited;
};
const std::vector<HudGuide>& HudGuides();

/// What runs steps: the component whose routine they are, and what a level adds for the steps
/// that need its hero, HUD and camera. A host that lacks one logs the step as an error.
class StepHost {
 public:
  virtual ~StepHost() = default;
  virtual eng::Component& StepComponent() = 0;
  virtual eng::Routine StepPan(float seconds, eng::Vec3 to);
  virtual eng::Routine StepPanBack(float seconds);
  virtual void StepPose(bool on);
  virtual void StepDog(std::optional<float> besideX);
  virtual void StepGuideArrow(int direction, float stopX);
  virtual void StepPauseHero(bool paused);
  /// The hero moved to `at` (and the main camera with him), shown or hidden.
  virtual void StepHero(eng::GameObject* at, bool camera, std::optional<bool> shown);
  /// The host's own waited pieces (a figure's walk), by name; the check asks `KnowsWait`.
  virtual eng::Routine StepWait(const std::string& name);
  virtual bool KnowsWait(const std::string& name) const;
  /// The saver whose store-finished hook ends a `saveContinue`; null: none.
  virtual BaseNet* StepSaver() { return nullptr; }
  /// Called by the saver's store-finished hook.
  void StepSaved();

 protected:
  void Unsupported(const Step& step);

 private:
  friend eng::Routine RunSteps(StepHost& host, const std::vector<Step>& steps);
  std::optional<eng::Signal> saved_;
};

/// Runs `steps` in order (a copy is not made: the list must outlive the routine, as a field of
/// the host does). Start it with the host's StartRoutine; it runs at once to its first wait.
eng::Routine RunSteps(StepHost& host, const std::vector<Step>& steps);
/// A routine of the host for each row of `rows` that holds, in order: each runs at once to its
/// first wait, so the rows' steps that do not wait run before this returns.
void StartRows(StepHost& host, const std::vector<StepRow>& rows);
/// A story dialogue, awaited until it closed. While another dialogue shows it waits for the box;
/// without a box it ends at once with the HUD and game restored.
eng::Routine SayStory(eng::Component& owner, std::string resource);
/// Waits `seconds` of game time as a delayed call of `owner` does.
eng::Routine AfterSeconds(eng::Component& owner, double seconds);
/// `count` units of bag item `itemId` taken, the entry gone below 1; nothing when the bag lacks it.
void TakeFromBag(int itemId, int count);
/// The enemy spawners on `go` (screen-edge and area) start or stop producing.
void SetSpawnersProducing(eng::GameObject* go, bool on);

/// The problems of every step of `steps` (named `where`): texts missing in a language, items and
/// side missions the tables lack, scenes and markers that do not exist, waits the host does not
/// know. Object paths are checked when the scene loads.
std::vector<std::string> CheckSteps(const std::vector<Step>& steps, const std::string& where, const StepHost* host);
std::vector<std::string> CheckRows(const std::vector<StepRow>& rows, const std::string& where, const StepHost* host);

/// The scenes that `load` and `saveContinue` steps of `steps` lead to (not those still to be built).
std::vector<std::string> ScenesNamed(const std::vector<Step>& steps);
/// Every setStatus and setMission step of `steps`, for the main chain's check. `current` is the
/// main mission the list runs in (a row's single mission), followed through its setMission steps;
/// a setStatus of the current mission where that is not known is left out.
void CollectSetters(const std::vector<Step>& steps, std::optional<int> current, const std::string& where,
                    std::vector<ChainSetter>& out);
/// The single main mission a span names; none for a wider span.
std::optional<int> SingleMission(const MissionSpan& span);

}  // namespace game

namespace eng {
template <>
struct FieldCodec<game::MissionSpan> {
  static void Load(game::MissionSpan& f, const Value& v, LoadContext& ctx);
  static void Copy(game::MissionSpan& d, const game::MissionSpan& s, CloneContext&) { d = s; }
  static constexpr const char* kName = "N, [from, to] or \"N+\"";
};
template <>
struct FieldCodec<game::Step> {
  static void Load(game::Step& f, const Value& v, LoadContext& ctx);
  static void Copy(game::Step& d, const game::Step& s, CloneContext& c);
  static constexpr const char* kName = "step";
};
template <>
struct FieldCodec<game::StepRow> {
  static void Load(game::StepRow& f, const Value& v, LoadContext& ctx);
  static void Copy(game::StepRow& d, const game::StepRow& s, CloneContext& c);
  static constexpr const char* kName = "row of steps";
};
}  // namespace eng
