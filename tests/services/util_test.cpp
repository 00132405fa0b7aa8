// Weighted picks, random drops, look-up defaults and the steady turn, in a tiny world.
#include "services/common_util.h"
#include "services/config_manager.h"
#include "services/game_manager.h"
#include "services/rotate_over_time.h"
#include "services_fixture.h"

#include <map>
#include <set>

namespace game::testing {
namespace {

using UtilTest = ServicesTest;

// The picks are random, so the test compares shares over many draws. Chances that add up to less
// than 1 leave a rest that goes to the last name: with 0.2 three times, C gets its own 0.2 and the
// missing 0.4, hence 0.6. A single name with 0.05 is therefore picked on every draw.
TEST_F(UtilTest, EnemyPicksFollowTheChancesAndTheLastNameTakesWhatIsLeft) {
  struct Case {
    std::vector<float> chances;
    std::vector<double> expected;  ///< Share of each name.
  };
  const Case cases[] = {
      {{0.2f, 0.3f, 0.5f}, {0.2, 0.3, 0.5}},
      {{0.2f, 0.2f, 0.2f}, {0.2, 0.2, 0.6}},  // Chances adding up to 0.6.
      {{0.05f}, {1.0}},
  };
  const std::vector<std::string> names = {"A", "B", "C"};
  // With 20000 draws the standard deviation of a share is at most about 0.0035, so the tolerance
  // of 0.02 below is more than five deviations wide and chance alone will hardly fail the test.
  constexpr int kDraws = 20000;
  for (const Case& c : cases) {
    // The pool is cut to as many names as there are chances, keeping the two lists the same
    // length.
    std::vector<std::string> pool(names.begin(), names.begin() + c.chances.size());
    std::map<std::string, int> counts;
    for (int i = 0; i < kDraws; ++i) ++counts[CommonUtil::GetRandomEnemyName(pool, c.chances)];
    for (size_t i = 0; i < pool.size(); ++i)
      EXPECT_NEAR(counts[pool[i]] / double(kDraws), c.expected[i], 0.02) << pool[i];
  }
}

TEST_F(UtilTest, DropIntervalsIncludeTheirEndsAndCountsStopBelowTheMaximum) {
  ConfigTables tables;
  Item first, plain, second;
  first.Item_Id = 7, first.RandomDrop = 1, first.Chance = 10, first.MinNum = 1, first.MaxNum = 4;
  plain.Item_Id = 8;
  second.Item_Id = 9, second.RandomDrop = 1, second.Chance = 30, second.MinNum = 2, second.MaxNum = 2;
  tables.Items = {first, plain, second};
  ConfigManager::Instance()->ReplaceTables(tables);

  // The intervals lie end to end in table order: item 7 with chance 10 ends at 10, where item 9
  // starts, and its 30 takes the end to 40. Item 8 does not set RandomDrop and takes up no room
  // between them.
  const DropTable& drops = world->Service<DropTable>();
  EXPECT_EQ(drops.itemPercentDic.size(), 2u);
  EXPECT_FLOAT_EQ(drops.itemPercentDic.Find("7")->end, 10);
  EXPECT_FLOAT_EQ(drops.itemPercentDic.Find("9")->start, 10);
  EXPECT_FLOAT_EQ(drops.minPercentNum, 10);
  EXPECT_FLOAT_EQ(drops.maxPercentNum, 40);

  std::map<int, std::set<int>> counts;
  // Sets drop the repeats, leaving the different quantities seen for each item. MaxNum 4 is not
  // reached, so item 7 gives 1 to 3, yet equal ends of 2 and 2 still give 2 rather than nothing.
  for (const auto& drop : CommonUtil::GetRandomItemProps(4000)) counts[drop.rItemId].insert(drop.rItemNum);
  EXPECT_EQ(counts[7], (std::set<int>{1, 2, 3}));
  EXPECT_EQ(counts[9], (std::set<int>{2}));
  EXPECT_EQ(counts.count(8), 0u);
}

TEST_F(UtilTest, TurnsCrossZeroTheShortWayAndKeepGoing) {
  struct Case {
    float from, target, turn;
  };
  // From 10 to 350 the plain difference is 340, more than half a circle, so the turn becomes -20.
  // A target of -360 from 0 remains a full backward turn and is not reduced to standing still.
  for (const Case& c : {Case{10, 350, -20}, Case{350, 10, 20}, Case{0, -360, -360}}) {
    eng::GameObject* hand = world->CreateObject("hand");
    hand->transform().SetLocalRotation(c.from);
    TransformExtensions::RotateTowardsOverTime(*hand, {0, 0, c.target}, 1);
    EXPECT_FLOAT_EQ(hand->GetComponent<RotateOverTime>()->Degrees.z, c.turn) << c.from << " to " << c.target;
  }
  // A quarter turn over one second keeps turning at 90 degrees a second after it is complete,
  // and stands still while the game is paused.
  eng::GameObject* hand = world->CreateObject("clock hand");
  auto* turn = TransformExtensions::RotateOverTimes(*hand, {0, 0, 90}, 1);
  const int frames = world->time().targetFrameRate;
  // One step more than a second's worth of frames, so completion does not hang on rounding in the
  // last one. Half a second more at 90 degrees a second adds 45, which gives the 135 below; its
  // tolerance leaves room for the extra frame.
  for (int i = 0; i <= frames; ++i) world->Step();
  EXPECT_TRUE(turn->IsRotationComplete());
  for (int i = 0; i < frames / 2; ++i) world->Step();
  EXPECT_NEAR(hand->transform().localRotation(), 135, 3);
  auto* managers = world->CreateObject("managers")->AddComponent<GameManager>();
  managers->PauseGame();
  const float frozen = hand->transform().localRotation();
  for (int i = 0; i < 10; ++i) world->Step();
  EXPECT_FLOAT_EQ(hand->transform().localRotation(), frozen);
  // A turn of nothing removes itself and leaves the angle.
  managers->ResumeGame();
  // The game is running again by now, so a hand that stands still is not the pause's doing. The
  // earlier quarter turn would still be turning it, so the null below also shows that no older
  // turn is left on the object.
  TransformExtensions::RotateOverTimes(*hand, {0, 0, 0}, 1);
  for (int i = 0; i < 3; ++i) world->Step();
  EXPECT_EQ(hand->GetComponent<RotateOverTime>(), nullptr);
  EXPECT_FLOAT_EQ(hand->transform().localRotation(), frozen);
}

}  // namespace
}  // namespace game::testing
