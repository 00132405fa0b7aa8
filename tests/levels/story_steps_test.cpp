// The step language in a tiny level on the shipped level kit: each verb and condition once, a
// routine paused in a dialogue and resumed inside the box's close, and the check of what steps name.
#include "level_scene_fixture.h"

#include "engine/core/yaml.h"
#include "levels/plain_level_spawner.h"
#include "services/destination.h"
#include "services/config_manager.h"
#include "services/game_manager.h"
#include "story/game_dialog.h"
#include "world/daynight/day_time_manager.h"

#include <functional>

namespace game::testing {
namespace {

/// Answers the calls of the steps, counting them.
class Bell final : public eng::Component {
 public:
  // Registers Ring under its name, which is how a `call` step finds it: the step holds only the
  // strings of a target and an action.
  static void Describe(eng::Type<Bell>& type) { type.Action("Ring", &Bell::Ring); }
  void Ring() { ++rings; }
  int rings = 0;
};

// Loads a throwaway level from text and lets the tests look at what its steps left behind. The
// helpers below are public because the lambdas in the verb table reach them through a StepsTest&;
// a test body is a class derived from this one and may not use protected members through a
// reference to the base.
class StepsTest : public LevelSceneTest {
 protected:
  void SetUp() override {
    LevelSceneTest::SetUp();
    // The yard's text puts a Bell on `a` and `b`, so the type has to be known before LoadYard
    // reads it.
    eng::Register<Bell>();
  }

 public:
  /// The tiny level with `opening` as its opening rows; the load's errors, if any.
  std::vector<std::string> LoadYard(const std::string& opening) {
    // `opening` is spliced in right after the key, so it must bring its own line break and six
    // spaces before each row to become a list under `opening:`. `a` starts active and `b`
    // inactive, which lets a case see both hiding and showing.
    const eng::Value doc = eng::ParseYaml(R"(
- include: LevelKit
- {name: DayTimeManager, template: world/DayTimeManager}
- name: Ground
  Terrain: {theme: themes/tunnel, segments: [{kind: floor, from: [-200, -130], to: [800, -50]}]}
- name: StepYard
  PlainLevelSpawner:
    sceneName: StepYard
    opening: )" + opening + R"(
  children:
    - {name: heroEntry, at: [100, -40], Arrival: {}}
    - {name: a, Bell: {}}
    - {name: b, active: false, at: [300, -40], Bell: {}}
)", "StepYard");
    std::vector<std::string> errors;
    if (world->Service<eng::Scenes>().LoadDocument(doc, "StepYard", &errors)) {
      // Two frames let the opening rows run before the caller looks, so steps without a wait have
      // done their work when LoadYard returns.
      world->Step();
      world->Step();
      // Set only when the load succeeds. Callers therefore check the returned errors before they
      // touch `script` or the helpers that go through it.
      script = world->FindObjectOfType<PlainLevelSpawner>();
    }
    return errors;
  }
  // Needs a loaded yard and the name of one of its children; neither pointer is checked. An
  // inactive child is found too, as the cases that look at `b` rely on.
  eng::GameObject& Child(const char* name) { return *script->gameObject().FindChild(name); }
  int Rings(const char* name) { return Child(name).GetComponent<Bell>()->rings; }
  MemeryData& Data() { return MemeryManager::Instance().memeryData; }
  PlainLevelSpawner* script = nullptr;
};

// One row of the verb table: `steps` is a YAML flow list placed after `run:`, `holds` judges the
// state after the load, and `what` names the case in a failure.
struct VerbCase {
  const char* steps;
  std::function<bool(StepsTest&)> holds;
  const char* what;
};

TEST_F(StepsTest, EachVerbAndConditionDoesWhatItSays) {
  // The level starts at main mission 7, status 1, in story mode on a touch device.
  const VerbCase cases[] = {
      {"[{setMission: 9}]", [](StepsTest& t) { return t.Data().curMissionId == 9; }, "setMission"},
      {"[{setStatus: 3}]", [](StepsTest&) { return MemeryManager::Instance().GetMainMission(7).missionStatus == 3; },
       "setStatus of the current mission"},
      {"[{setStatus: {mission: 4, status: 2}}]",
       [](StepsTest&) { return MemeryManager::Instance().GetMainMission(4).missionStatus == 2; }, "setStatus of another"},
      {"[{acceptSide: 1}, {completeSide: {id: 1, quiet: true}}]",
       [](StepsTest&) {
         // The side mission is null if it was never accepted, so the pointer is tested first.
         // Status 0 means accepted and 1 completed, so 1 shows that both steps ran.
         const SysMission* side = MemeryManager::Instance().GetSysMission(1);
         return side && side->missionStatus == 1;
       },
       "acceptSide, completeSide"},
      {"[{hide: [a]}, {show: [b]}]", [](StepsTest& t) { return !t.Child("a").activeSelf() && t.Child("b").activeSelf(); },
       "show, hide"},
      {"[{hour: 5}]", [](StepsTest&) { return DayTimeManager::Instance()->curHour == 5; }, "hour"},
      {"[{grant: {items: [[106, 2], [106, 3]], tip: ui/tipLayer}}]",
       [](StepsTest& t) {
         const PlayerBagItemSave* item = t.Data().playerBag ? t.Data().playerBag->Find("106") : nullptr;
         // The same item listed twice adds up: 2 and then 3 make 5, where a replacing grant would
         // leave 3.
         return item && item->Qty.Get() == 5;
       },
       "grant adds to the bag"},
      {"[{grant: {items: [[106, 3]]}}, {take: {items: [[106, 1]]}}]",
       [](StepsTest& t) { return t.Data().playerBag->Find("106")->Qty.Get() == 2; }, "take"},
      {"[{acceptSide: 13}, {sideCount: {id: 13, count: 1}}]",
       [](StepsTest&) { return MemeryManager::Instance().GetSysMission(13)->missionNum == 1; }, "sideCount"},
      {"[{hero: {at: b, shown: false}}]",
       [](StepsTest& t) { return !t.script->player()->activeSelf() && t.script->player()->transform().position().x == 300; },
       "hero"},
      {"[{call: {target: a, action: Ring}}]", [](StepsTest& t) { return t.Rings("a") == 1; }, "call"},
      {"[{call: {desktop: {target: a, action: Ring}, touch: [{target: b, action: Ring}]}}]",
       [](StepsTest& t) { return t.Rings("a") == 0 && t.Rings("b") == 1; }, "call's touch form on a touch device"},
      {"[{after: 1}, {setMission: 9}]", [](StepsTest& t) { return t.Data().curMissionId == 7; }, "after waits"},
      // Conditions.
      {"[{mission: 8, setMission: 1}, {mission: [6, 7], status: \"1+\", setStatus: 4}]",
       [](StepsTest& t) {
         // The start is mission 7, status 1. The first step asks for mission 8 and is skipped, so
         // the mission stays 7; the second accepts 6 to 7 and a status of 1 or more, so the status
         // becomes 4.
         return t.Data().curMissionId == 7 && MemeryManager::Instance().GetMainMission(7).missionStatus == 4;
       },
       "mission and status spans"},
      {"[{story: false, setMission: 1}, {story: true, hour: 3}]",
       [](StepsTest& t) { return t.Data().curMissionId == 7 && DayTimeManager::Instance()->curHour == 3; }, "story mode"},
      {"[{platform: desktop, hide: [a]}, {platform: touch, show: [b]}]",
       [](StepsTest& t) { return t.Child("a").activeSelf() && t.Child("b").activeSelf(); }, "platform"},
      {"[{flag: \"side:2\", hide: [a]}, {flag: \"!side:2\", show: [b]}, {flag: treeIsDown, setMission: 1}]",
       [](StepsTest& t) { return t.Child("a").activeSelf() && t.Child("b").activeSelf() && t.Data().curMissionId == 7; },
       "save flags"},
      // A block's conditions are judged once: its own first step does not stop the rest.
      {"[{flag: \"!side:2\", run: [{acceptSide: 2}, {show: [b]}]}]",
       [](StepsTest& t) { return t.Child("b").activeSelf() && MemeryManager::Instance().GetSysMission(2); }, "run"},
      // Which rows hold is judged before any runs: the first row's change starts no other.
      {"[{run: [{setMission: 8}]}]\n      - {mission: 8, run: [{show: [b]}]}",
       [](StepsTest& t) { return t.Data().curMissionId == 8 && !t.Child("b").activeSelf(); }, "rows judged first"},
  };
  for (const VerbCase& c : cases) {
    SCOPED_TRACE(c.what);
    NewWorld();
    // Chosen before the load because the opening rows run during it, and the `platform` and `call`
    // cases depend on the touch setting.
    ConfigManager::Instance()->isPc = false;
    Mission(7, 1);
    const auto errors = LoadYard(std::string("\n      - run: ") + c.steps);
    // The message is evaluated only when the assertion fails, so front() is not called on an empty
    // list.
    ASSERT_TRUE(errors.empty()) << errors.front();
    ASSERT_NE(script, nullptr);
    EXPECT_TRUE(c.holds(*this));
  }
}

TEST_F(StepsTest, AContinueSaveByMarkerWaitsForTheStoreThenLoads) {
  Mission(7, 1);
  const auto errors = LoadYard(
      "\n      - run: [{saveContinue: {scene: Level_26, arrival: fromLevel18}}, {load: {scene: Level_26, cover: false}}]");
  ASSERT_TRUE(errors.empty()) << errors.front();
  // The expected place is looked up from the scene's marker instead of written as numbers, so
  // moving the marker does not break the test.
  const auto marker = MarkerPosition("Level_26", "fromLevel18");
  ASSERT_TRUE(marker);
  EXPECT_EQ(Data().saveSenceName.value_or(""), "Level_26");
  EXPECT_EQ(Data().saveSencePos.x, marker->x);
  EXPECT_EQ(Data().saveSencePos.y, marker->y);
  // The scene being left is recorded as passed exactly once; a second entry would fail here as
  // well as a missing one.
  EXPECT_EQ(std::count(Data().passedSence.begin(), Data().passedSence.end(), "StepYard"), 1);
  // The scene change may come some frames after the step, so up to five more are allowed and the
  // loop stops as soon as Level_26 is current.
  for (int i = 0; i < 5 && world->Service<eng::Scenes>().current() != "Level_26"; ++i) world->Step();
  EXPECT_EQ(world->Service<eng::Scenes>().current(), "Level_26") << "loaded once the store ended";
}

TEST_F(StepsTest, AStoryPausedInItsDialogueGoesOnInsideTheBoxsClose) {
  Mission(7, 1);
  const auto errors = LoadYard("\n      - run: [{after: 0.5}, {say: Dialog_Text/Level_1/story_1}, {setMission: 9}]");
  ASSERT_TRUE(errors.empty()) << errors.front();
  GameDialog* box = GameDialog::share();
  ASSERT_NE(box, nullptr);
  // The half second of `after` passes before the box opens; 120 frames is the upper bound, and the
  // assertion below catches a box that never came.
  for (int i = 0; i < 120 && !box->isChat(); ++i) world->Step();
  ASSERT_TRUE(box->isChat());
  GameManager::Instance()->PauseGame();
  Frames(300, "");
  EXPECT_TRUE(box->isChat()) << "the pause holds the dialogue";
  // Still 7: `setMission` stands behind the dialogue and must not run while the box is open.
  EXPECT_EQ(Data().curMissionId, 7);
  GameManager::Instance()->ResumeGame();
  // Read on with Space; in the very frame the box is done the next step has run.
  for (int i = 0; i < 3000 && box->isChat(); ++i) {
    // Space goes down on frames 0, 20, 40 and up on 1, 21, 41, so each press is a fresh one and
    // not a key held down.
    if (i % 20 == 0) world->input().Queue({eng::InputEvent::Type::KeyDown, eng::Key::Space});
    if (i % 20 == 1) world->input().Queue({eng::InputEvent::Type::KeyUp, eng::Key::Space});
    world->Step();
    // Looked at straight after the step that closed the box. A routine resumed one frame later
    // would still show mission 7 here.
    if (!box->isChat()) {
      EXPECT_EQ(Data().curMissionId, 9) << "a frame passed between the close and the next step";
    }
  }
  // Catches a loop that ran out of its 3000 frames with the box open, in which case the check
  // inside it never ran.
  EXPECT_FALSE(box->isChat());
}

// Covers two stages: faults that make the load itself report errors, and faults that load cleanly
// and are found only by CheckSteps.
TEST_F(StepsTest, TheCheckNamesWhatAStepLacks) {
  eng::Resources::SetRoots({fs::path(HOUNDFALL_SOURCE_DIR) / "tests/levels/fixture",
                            fs::path(HOUNDFALL_SOURCE_DIR) / "tests/player/fixture",
                            fs::path(HOUNDFALL_SOURCE_DIR) / "content", fs::path(HOUNDFALL_BUILT_CONTENT)});
  // Broken at load: an object that is not there, a verb that does not exist.
  EXPECT_FALSE(LoadYard("\n      - run: [{show: [nowhere]}]").empty());
  NewWorld();
  const auto unknown = LoadYard("\n      - run: [{fly: 3}]");
  ASSERT_FALSE(unknown.empty());
  EXPECT_NE(unknown.front().find("unknown step 'fly'"), std::string::npos) << unknown.front();
  // A step and a part of the message it must produce; the rest of the wording is free to change.
  struct Broken {
    const char* step;
    const char* problem;
  };
  const Broken broken[] = {
      {"{say: Dialog_Text/Level_1/no_such_story}", "missing text Dialog_Text/Level_1/no_such_story"},
      {"{say: Dialog_Text/StepYard/chinese_only}", "missing text Dialog_Text/StepYard/chinese_only_en"},
      {"{saveContinue: {scene: Level_26, arrival: nowhere}}", "missing arrival marker 'nowhere' of Level_26"},
      {"{load: {scene: Level_99}}", "missing scene Level_99"},
      {"{load: {scene: Level_26, later: true}}", "as still to be built, but it exists"},
      {"{grant: {items: [[99999, 1]]}}", "item 99999"},
      {"{acceptSide: 9999}", "side mission 9999"},
      {"{wait: walkOut}", "'walkOut', which its host does not know"},
  };
  for (const Broken& b : broken) {
    SCOPED_TRACE(b.step);
    NewWorld();
    // Loaded with a condition that keeps the step from running: only the check judges it.
    const auto errors = LoadYard(std::string("\n      - {mission: 99, run: [") + b.step + "]}");
    ASSERT_TRUE(errors.empty()) << errors.front();
    // The script is passed as the host, which is what the `wait: walkOut` case is judged against.
    const auto problems = CheckSteps(script->opening.front().run, "StepYard", script);
    // Exactly one problem for each broken step: none means it was missed, two that it was reported
    // twice. It also guards front() below.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems.front().find(b.problem), std::string::npos) << problems.front();
  }
  // The shipped step of the same kinds passes.
  NewWorld();
  ASSERT_TRUE(LoadYard("\n      - {mission: 99, run: [{say: Dialog_Text/Level_1/story_1}, {acceptSide: 1}, "
                       "{saveContinue: {scene: Level_26, arrival: fromLevel18}}]}").empty());
  // The other side of the check: a text, a side mission and an arrival marker that do exist must
  // raise no problem.
  EXPECT_TRUE(CheckSteps(script->opening.front().run, "StepYard", script).empty());
}

}  // namespace
}  // namespace game::testing
