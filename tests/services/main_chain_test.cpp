// The main-mission chain: the table read strictly, a happening applied by the mission service to
// the save data, and the chain check on small broken tables and on the shipped one.
#include "services/config_manager.h"
#include "services/happenings.h"
#include "services/main_chain.h"
#include "services/memery_manager.h"
#include "services/mission_service.h"
#include "services_fixture.h"

#include <algorithm>
#include <regex>

namespace game::testing {
namespace {

// Two missions: the first at status 0 moves on by "doorOpened" (status 2, mission 2 current, side
// mission 3 accepted, two of item 128), the second finishes by a room's step.
constexpr const char* kSmallChain = R"(missions:
  - id: 1
    scene: Level_1
    steps:
      - {status: 0, on: doorOpened, set: 2, next: 2, accept: [3], awards: [{item: 128, count: 2}]}
      - {status: [3, 4], on: doorOpened, set: 5}
      - {status: any, on: keyFound, set: 3}
  - id: 2
    scene: Level_2
    steps:
      - {status: 0, by: ShopRoom, set: 1}
)";

// Matches by substring, so a test can quote the telling part of a problem without fixing its whole
// wording. An empty list mentions nothing.
bool Mentions(const std::vector<std::string>& problems, std::string_view text) {
  return std::any_of(problems.begin(), problems.end(),
                     [&](const std::string& p) { return p.find(text) != std::string::npos; });
}

// Puts each problem on its own line. The tests stream this into their expectations, so a failure
// shows the whole list instead of just a missing phrase.
std::string Joined(const std::vector<std::string>& problems) {
  std::string all;
  for (const std::string& p : problems) all += p + "\n";
  return all;
}

TEST(MainChainTable, ReadsMissionsStepsAndStatusSpans) {
  const MainChain chain = MainChain::Parse(kSmallChain, "small.yaml");
  ASSERT_EQ(chain.missions().size(), 2u);
  // The steps of both missions lie in one list in file order: indexes 0 to 2 belong to mission 1
  // and index 3 to mission 2.
  ASSERT_EQ(chain.steps().size(), 4u);
  EXPECT_EQ(chain.steps()[0].scene, "Level_1") << "a step happens in its mission's scene";
  // Find answers with a pointer into the chain's own step list, so comparing addresses proves
  // which step was chosen. The pointer is good only while the chain lives.
  EXPECT_EQ(chain.Find("doorOpened", 1, 0), &chain.steps()[0]);
  // [3, 4] includes its upper end, so status 4 finds the second step.
  EXPECT_EQ(chain.Find("doorOpened", 1, 4), &chain.steps()[1]);
  // Status 1 falls between the steps for 0 and for 3 to 4, and a gap gives a null pointer instead
  // of the nearest step.
  EXPECT_EQ(chain.Find("doorOpened", 1, 1), nullptr);
  EXPECT_EQ(chain.Find("keyFound", 1, 77), &chain.steps()[2]) << "any status";
  // Mission 2's one step is finished "by" a room and has no "on", so no happening can find it.
  EXPECT_EQ(chain.Find("doorOpened", 2, 0), nullptr);
}

TEST(MainChainTable, BadInputNamesTheFileAndLine) {
  struct Case {
    const char* what;
    const char* text;
    int line;
    const char* says;
  };
  const Case cases[] = {
      {"an unknown key", "missions:\n  - {id: 1, scene: A, steps: [{status: 0, on: x, next: 1, nxt: 2}]}\n", 2,
       "unknown key \"nxt\""},
      {"no status", "missions:\n  - id: 1\n    scene: A\n    steps:\n      - {on: x, set: 1}\n", 5,
       "\"status\" is missing"},
      {"both on and by",
       "missions:\n  - id: 1\n    scene: A\n    steps:\n      - {status: 0, on: x, by: Room, set: 1}\n", 5,
       "exactly one of"},
      {"neither set nor next", "missions:\n  - id: 1\n    scene: A\n    steps:\n      - {status: 0, on: x}\n", 5,
       "sets a status"},
      {"a mission twice", "missions:\n  - {id: 1, scene: A}\n  - {id: 1, scene: B}\n", 3, "listed twice"},
      {"two happening steps at one status",
       "missions:\n  - id: 1\n    scene: A\n    steps:\n      - {status: [0, 2], on: x, set: 3}\n"
       "      - {status: 2, on: x, set: 4}\n",
       6, "already applies"},
      {"a span backwards", "missions:\n  - id: 1\n    scene: A\n    steps:\n      - {status: [3, 1], on: x, set: 1}\n",
       5, "lower to the higher"},
      {"a word for a number", "missions:\n  - id: one\n    scene: A\n", 2, ""},
      {"no missions", "missions: []\n", 1, "no main mission"},
  };
  for (const Case& c : cases) {
    try {
      MainChain::Parse(c.text, "bad.yaml");
      // Parse has to throw. Without this line, a bad table that was read quietly would pass the
      // test.
      ADD_FAILURE() << c.what << ": read without an error";
    } catch (const eng::LoadError& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find("bad.yaml:" + std::to_string(c.line)), std::string::npos) << c.what << ": " << message;
      EXPECT_NE(message.find(c.says), std::string::npos) << c.what << ": " << message;
    }
  }
}

// Runs the mission service on the small chain instead of the shipped one. The service is handed a
// pointer to the fixture's member, so the chain has to stay in place for as long as the service
// uses it.
class MissionServiceTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    // A fatal failure in the base SetUp returns only from that function, so it is asked for here
    // before anything is built on a half-made world.
    if (HasFatalFailure()) return;
    chain = MainChain::Parse(kSmallChain, "small.yaml");
    MissionService::UseChain(&chain);
    Data().curMissionId = 1;
  }
  void TearDown() override {
    // The service lets go of the chain before the base takes the world down and before the member
    // is destroyed. Otherwise it would keep a dangling pointer into the next test.
    MissionService::UseChain(nullptr);
    ServicesTest::TearDown();
  }
  static MemeryData& Data() { return MemeryManager::Instance().memeryData; }
  MainChain chain;
};

TEST_F(MissionServiceTest, AHappeningAppliesItsStepForTheCurrentMissionAndStatusOnly) {
  // Mission 1 is current at status 0, so the first step applies whole: status 2, mission 2
  // current, side mission 3 accepted and two of item 128 in the bag.
  ASSERT_TRUE(MissionService::Raise("doorOpened"));
  EXPECT_EQ(MissionService::StatusOf(1), 2);
  EXPECT_EQ(MissionService::CurrentId(), 2);
  ASSERT_NE(MissionService::Side(3), nullptr);
  EXPECT_EQ(MissionService::Side(3)->missionStatus, 0);
  // The bag is searched by the item's number as text, although the table gives it as the number
  // 128.
  ASSERT_TRUE(Data().playerBag && Data().playerBag->Find("128"));
  EXPECT_EQ(Data().playerBag->Find("128")->Qty.Get(), 2);

  // Mission 2 is current now: the same happening has no step there, and nothing changes.
  EXPECT_FALSE(MissionService::Raise("doorOpened"));
  EXPECT_EQ(MissionService::StatusOf(1), 2);
  EXPECT_EQ(MissionService::CurrentId(), 2);
  // Raised for mission 1 it applies there at any status, wherever the story stands.
  EXPECT_TRUE(MissionService::RaiseFor("keyFound", 1));
  // The step for any status takes mission 1 from 2 to 3, which is what lets the next happening
  // find the span [3, 4] and set 5.
  EXPECT_EQ(MissionService::StatusOf(1), 3);
  EXPECT_TRUE(MissionService::RaiseFor("doorOpened", 1)) << "status 3 is in the span [3, 4]";
  EXPECT_EQ(MissionService::StatusOf(1), 5);
  // Neither of the two steps just applied has a "next", so the story stays at mission 2 while
  // mission 1's status moves.
  EXPECT_EQ(MissionService::CurrentId(), 2);
  // NextOf is given no status. It answers 2 from the first doorOpened step even though mission 1
  // now stands at 5, and nothing for keyFound, whose step names no next mission.
  EXPECT_EQ(MissionService::NextOf("doorOpened", 1), 2);
  EXPECT_EQ(MissionService::NextOf("keyFound", 1), std::nullopt);
  // The doorOpened that mission 2 did not answer returned false without an error, since the table
  // has steps for that name elsewhere.
  EXPECT_EQ(eng::log::ErrorCount(), 0);
}

TEST_F(MissionServiceTest, AHappeningNoStepAnswersIsAnErrorAndChangesNothing) {
  // No step of the small chain names shoePicked for any mission, and that is what makes it an
  // error and not just a happening without effect.
  EXPECT_FALSE(MissionService::Raise("shoePicked"));
  EXPECT_EQ(eng::log::ErrorCount(), 1);
  EXPECT_EQ(MissionService::CurrentId(), 1);
  EXPECT_EQ(MissionService::StatusOf(1), 0);
}

// The order of calls matters: a side mission must be accepted before it can be counted or
// completed, and a second accept or complete returns false. Accepting gives status 0 and
// completing gives 1, while the received mark is kept apart from the status.
TEST_F(MissionServiceTest, SideMissionsAreAcceptedCompletedAndCountedOnce) {
  EXPECT_FALSE(MissionService::CompleteSide(7, MissionTip::Quiet)) << "never accepted";
  EXPECT_FALSE(MissionService::SetSideCount(7, 2));
  EXPECT_TRUE(MissionService::AcceptSide(7, MissionTip::Quiet));
  EXPECT_FALSE(MissionService::AcceptSide(7, MissionTip::Quiet));
  EXPECT_TRUE(MissionService::SetSideCount(7, 2));
  EXPECT_TRUE(MissionService::CompleteSide(7, MissionTip::Quiet));
  EXPECT_FALSE(MissionService::CompleteSide(7, MissionTip::Quiet));
  EXPECT_TRUE(MissionService::MarkSideReceived(7));
  const SysMission* side = MissionService::Side(7);
  ASSERT_NE(side, nullptr);
  EXPECT_EQ(side->missionStatus, 1);
  // The count set before completion is still there afterwards.
  EXPECT_EQ(side->missionNum, 2);
  EXPECT_TRUE(side->received);
}

TEST(MainChainCheck, FindsStatusesNothingSetsAndNamesTheTableLacks) {
  // Mission 2's status 1 step is set by nothing, mission 3 is made current by nothing, and the
  // first step leads to a mission 4 the table lacks.
  const MainChain chain = MainChain::Parse(R"(missions:
  - id: 1
    scene: Level_1
    steps:
      - {status: 0, on: doorOpened, next: 4}
  - id: 2
    scene: Level_2
    steps:
      - {status: 1, by: ShopRoom, next: 3}
  - id: 3
    scene: Level_3
)",
                                           "broken.yaml");
  // A setter holds where it stands, the mission and the status it sets. Row 4 names a mission the
  // table lacks, and row 5 gives mission 2 a status that no step of it starts from.
  const std::vector<ChainSetter> setters{{"Level_2 row 4", 9, 1}, {"Level_2 row 5", 2, 7}};
  const auto problems = CheckChain(chain, setters, {"doorOpened", "shoePicked"}, nullptr);
  EXPECT_TRUE(Mentions(problems, "broken.yaml:9:")) << Joined(problems);
  EXPECT_TRUE(Mentions(problems, "main mission 2 at status 1 is set by no step")) << Joined(problems);
  // Row 5 names mission 2 but only sets its status, which does not count as making it current.
  EXPECT_TRUE(Mentions(problems, "nothing makes main mission 2 current")) << Joined(problems);
  EXPECT_TRUE(Mentions(problems, "leads to main mission 4, which the table lacks")) << Joined(problems);
  EXPECT_TRUE(Mentions(problems, "Level_2 row 4: names main mission 9")) << Joined(problems);
  EXPECT_TRUE(Mentions(problems, "Level_2 row 5: sets main mission 2 to status 7")) << Joined(problems);
  EXPECT_TRUE(Mentions(problems, "raises \"shoePicked\", which no step answers")) << Joined(problems);
  EXPECT_FALSE(Mentions(problems, "\"doorOpened\"")) << Joined(problems);
  // The exact count rules out extra reports. Mission 3 is not among the six, because mission 2's
  // step leads to it.
  EXPECT_EQ(problems.size(), 6u) << Joined(problems);

  // A setter of status 1 and of mission 2 mends the first two.
  const std::vector<ChainSetter> mending{{"Level_1 row 2", 2, std::nullopt}, {"Level_2 row 1", 2, 1}};
  // The setter without a status makes mission 2 current, and the one with status 1 lets its step
  // apply. Both are needed, one for each problem.
  const auto mended = CheckChain(chain, mending, {}, nullptr);
  EXPECT_FALSE(Mentions(mended, "set by no step")) << Joined(mended);
  EXPECT_FALSE(Mentions(mended, "current")) << Joined(mended);
}

class ShippedChainTest : public ServicesTest {};

TEST_F(ShippedChainTest, TheShippedTableIsWholeAndItsReferencesExist) {
  const auto problems = CheckMainChain();
  EXPECT_TRUE(problems.empty()) << Joined(problems);
  // Every main mission of the story, from the tunnel to the last run.
  const MainChain& chain = MainChain::Shipped();
  for (int id = 1; id <= 30; ++id) {
    if (id == 10) continue;
    EXPECT_NE(chain.Mission(id), nullptr) << "main mission " << id;
  }
  EXPECT_EQ(chain.Mission(10), nullptr) << "the escort goes from 9 to 11";
  // References are checked: a text without its twins, an unknown item, scene and side mission.
  const MainChain bad = MainChain::Parse(R"(missions:
  - id: 1
    scene: Level_99
    steps:
      - {status: 0, on: x, set: 1, accept: [9999], awards: [{item: 99999, count: 1}],
         texts: [Dialog_Text/Level_1/nothing]}
)",
                                         "refs.yaml");
  ConfigTables tables;
  std::vector<std::string> tableProblems;
  LoadConfigTables(false, tables, tableProblems);
  // No setters or happenings are passed, so the chain has other problems too. Only the references
  // looked up in the loaded tables are asserted here.
  const auto refs = CheckChain(bad, {}, {}, &tables);
  EXPECT_TRUE(Mentions(refs, "\"Level_99\", no such scene")) << Joined(refs);
  // The table names the text without a suffix, and the check adds "_tw" to look for the twin.
  EXPECT_TRUE(Mentions(refs, "no text \"Dialog_Text/Level_1/nothing_tw\"")) << Joined(refs);
  EXPECT_TRUE(Mentions(refs, "item 99999 has no record")) << Joined(refs);
  EXPECT_TRUE(Mentions(refs, "no side mission 9999")) << Joined(refs);
}

// The check knows what the code raises from the one list: every name declared is in it.
TEST_F(ShippedChainTest, EveryHappeningDeclaredIsInTheListTheCheckReads) {
  const std::string header = Read(fs::path(HOUNDFALL_SOURCE_DIR) / "src/services/happenings.h");
  // Captures the quoted text of each single constant written in this exact spacing. The list
  // itself has another type and is not matched.
  const std::regex declared(R"re(std::string_view k\w+ = "([^"]+)")re");
  int names = 0;
  for (auto it = std::sregex_iterator(header.begin(), header.end(), declared); it != std::sregex_iterator(); ++it) {
    ++names;
    const std::string name = (*it)[1];
    EXPECT_NE(std::find(happening::kHappenings.begin(), happening::kHappenings.end(), name),
              happening::kHappenings.end())
        << name;
  }
  // The loop proves that every declared name is listed. Equal counts add the other direction, so a
  // name listed twice or without a declaration also fails.
  EXPECT_EQ(names, static_cast<int>(happening::kHappenings.size()));
}

}  // namespace
}  // namespace game::testing
