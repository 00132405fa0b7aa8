// The ports rule of `playtest check` on tiny fixtures: an interface that code looks up and no
// component implements, a port listed as still to come, and a scene that needs a port it lacks.
#include "app/ports_to_come.h"
#include "app/registrations.h"
#include "engine/content/port_check.h"
#include "engine/content/scenes.h"
#include "engine/core/world.h"
#include "engine/core/yaml.h"
#include "player/i_fire_icon_hud.h"
#include "services/day_clock.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace playtest {
namespace {

// Asker searches for this port and no fixture declares that it implements it, so it is the one the
// first test expects to be reported.
class IUnanswered {
 public:
  virtual ~IUnanswered() = default;
};
class IAnswered {
 public:
  virtual ~IAnswered() = default;
};
class INeeded {
 public:
  virtual ~INeeded() = default;
};

/// Asks for two ports (the search itself never runs here) and needs a third in its scene.
class Asker final : public eng::Component {
 public:
  static void Describe(eng::Type<Asker>& type) { type.Needs<INeeded>(); }
  // Nothing calls this. That the two searches are compiled into its body is what puts IUnanswered
  // and IAnswered among the looked-up ports, so removing either search breaks the first test.
  // INeeded is only declared through Needs and never searched for, which leaves it to the scene
  // check.
  bool Ask() const { return world().FindObjectOfType<IUnanswered>() || gameObject().GetComponent<IAnswered>(); }
};
class Answerer final : public eng::Component, public IAnswered {
 public:
  static void Describe(eng::Type<Answerer>& type) { type.Implements<IAnswered>(); }
};
/// Derives from the port without naming it: the check does not take that for an answer.
class SilentAnswerer final : public eng::Component, public IUnanswered {
 public:
  static void Describe(eng::Type<SilentAnswerer>&) {}
};
class SceneAnswerer final : public eng::Component, public INeeded {
 public:
  static void Describe(eng::Type<SceneAnswerer>& type) { type.Implements<INeeded>(); }
};

// True when at least one message contains the words at any position; an empty list gives false.
bool Mentions(const std::vector<std::string>& found, std::string_view words) {
  return std::any_of(found.begin(), found.end(), [&](const std::string& f) { return f.find(words) != std::string::npos; });
}

TEST(PortCheck, ASearchNotesItsInterfaceAtStartUpAndOnlyAnUnansweredOneIsAProblem) {
  eng::Register<Asker>();
  eng::Register<Answerer>();
  eng::Register<SilentAnswerer>();
  // The list of looked-up ports holds pointers, so the finds below match by address: PortOf has to
  // return the very object that was noted, not an equal one.
  const eng::PortInfo& unanswered = eng::PortOf<IUnanswered>();
  const eng::PortInfo& answered = eng::PortOf<IAnswered>();
  const auto& looked = eng::LookedUpPorts();
  EXPECT_NE(std::find(looked.begin(), looked.end(), &unanswered), looked.end());
  EXPECT_NE(std::find(looked.begin(), looked.end(), &answered), looked.end());

  // The check gets just these two ports instead of the whole looked-up list, so a port belonging
  // to other code linked into the test cannot change the counts below.
  const eng::PortInfo* both[] = {&unanswered, &answered};
  const eng::PortToCome unansweredToCome[] = {{"IUnanswered", "Level_99", "the coming script"}};
  // Listing cuts both ways. IUnanswered on the list is excused, because nothing implements it yet;
  // IAnswered on the list is itself the problem, because Answerer already implements it. The third
  // case therefore yields one message, about the stale entry.
  const eng::PortToCome bothToCome[] = {{"IUnanswered", "Level_99", "the coming script"},
                                        {"IAnswered", "Level_99", "the coming script"}};
  const struct {
    const char* what;
    std::span<const eng::PortToCome> toCome;
    const char* problem;  ///< Null: none.
  } cases[] = {
      {"nothing listed", {}, "code looks up IUnanswered but no registered component implements it"},
      {"the unanswered one listed", unansweredToCome, nullptr},
      {"both listed", bothToCome, "IAnswered is listed as still to come in Level_99 (the coming script), but Answerer"},
  };
  for (const auto& c : cases) {
    const auto found = eng::UnansweredPorts(both, c.toCome);
    if (!c.problem) {
      EXPECT_TRUE(found.empty()) << c.what << ": " << ::testing::PrintToString(found);
      continue;
    }
    // Stops the test on any other count, which also keeps found[0] from reading an empty vector.
    ASSERT_EQ(found.size(), 1u) << c.what << ": " << ::testing::PrintToString(found);
    EXPECT_NE(found[0].find(c.problem), std::string::npos) << c.what << ": " << found[0];
  }
}

TEST(PortCheck, ASceneThatNeedsAPortNamesItUnlessOneOfItsComponentsAnswersOrItIsListed) {
  eng::Register<Asker>();
  eng::Register<SceneAnswerer>();
  // The entry's second field is the scene it excuses. "Lacking" and "Listed" below load the same
  // document, so the scene name alone decides between one problem and none. In "Answered" the
  // answering object is inactive and still counts, and "Empty" has no component that needs the
  // port.
  const eng::PortToCome toCome[] = {{"INeeded", "Listed", "the coming script"}};
  const struct {
    const char* scene;
    const char* yaml;
    bool problem;
  } cases[] = {
      {"Lacking", "- {name: asker, Asker: {}}\n", true},
      {"Answered", "- {name: asker, Asker: {}}\n- {name: answer, active: false, SceneAnswerer: {}}\n", false},
      {"Listed", "- {name: asker, Asker: {}}\n", false},
      {"Empty", "- {name: nobody}\n", false},
  };
  for (const auto& c : cases) {
    // A new world for each case, so that the SceneAnswerer loaded for "Answered" cannot answer for
    // the scenes after it.
    eng::World world;
    std::vector<std::string> errors;
    ASSERT_TRUE(world.Service<eng::Scenes>().LoadDocument(eng::ParseYaml(c.yaml, "ports.yaml"), c.scene, &errors))
        << c.scene << ": " << ::testing::PrintToString(errors);
    const auto found = eng::UnansweredScenePorts(world, c.scene, toCome);
    EXPECT_EQ(found.size(), c.problem ? 1u : 0u) << c.scene << ": " << ::testing::PrintToString(found);
    if (c.problem) {
      EXPECT_TRUE(Mentions(found, "asker: Asker needs INeeded")) << ::testing::PrintToString(found);
    }
  }
}

TEST(PortCheck, TheHudAndTheDayClockAnswerTheirPortsAndTheListedOnesAreStillToCome) {
  // UnansweredPorts judges by the registered components, so the game's own have to be registered
  // before the HUD and day clock ports are checked.
  app::RegisterComponents();
  const eng::PortInfo* answeredNow[] = {&eng::PortOf<game::IFireIconHud>(), &eng::PortOf<game::IDayClock>()};
  EXPECT_TRUE(eng::UnansweredPorts(answeredNow, {}).empty());
  // Every listed port is still without an implementer (or the list would name it).
  std::vector<const eng::PortInfo*> listed;
  // Pairs the two lists by port name, as the entries still to come carry a name and no PortInfo
  // pointer.
  for (const auto& port : eng::LookedUpPorts())
    for (const eng::PortToCome& p : app::PortsToCome())
      if (p.port == port->name) listed.push_back(port);
  // Once code looks up a listed port, this count fails, and the number and its message have to
  // change together.
  EXPECT_EQ(listed.size(), 0u) << "no listed port is looked up: nothing asks for an arrow's slowing yet";
  EXPECT_EQ(eng::UnansweredPorts(listed, app::PortsToCome()), std::vector<std::string>{});
}

}  // namespace
}  // namespace playtest
