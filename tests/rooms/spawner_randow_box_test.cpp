// The timed reward boxes in a tiny real world: one box per interval of game time along the
// stretch with 10 to 99 gold, none while paused or once the level script has stopped them.
#include "engine/content/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/platform/data_folder.h"
#include "rooms/registrations.h"
#include "rooms/spawner_randow_box.h"
#include "services/registrations.h"
#include "story/props/story_props.h"
#include "story/registrations.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace game::testing {
namespace {
namespace fs = std::filesystem;

class RandomBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterServiceComponents();
    RegisterStoryComponents();
    RegisterRoomsComponents();
    // The process id keeps test programs that run side by side out of one another's folder, which
    // TearDown deletes whole.
    dir = fs::temp_directory_path() / ("houndfall-rooms-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    eng::DataFolder::Set(dir);
    eng::Resources::SetRoots({fs::path(HOUNDFALL_SOURCE_DIR) / "tests/rooms/fixture", fs::path(HOUNDFALL_SOURCE_DIR) / "content",
                              fs::path(HOUNDFALL_BUILT_CONTENT)});
    world = std::make_unique<eng::World>();
    eng::GameObject* root = world->CreateObject("randomBoxes");
    eng::GameObject* from = world->CreateObject("from", root);
    // The start lies at height 30 and the end at -20, so a box dropped at a height between the
    // two, not at the start's, would show.
    from->transform().SetPosition(eng::Vec3(100, 30, 0));
    eng::GameObject* to = world->CreateObject("to", root);
    to->transform().SetPosition(eng::Vec3(400, -20, 0));
    spawner = root->AddComponent<SpawnerRandowBox>();
    spawner->startPos = from;
    spawner->endPos = to;
    spawner->delayTime = 10;
    spawner->aliveTime = 1000;  // boxes outlive each test
    spawner->timeRandomBoxPrefab = eng::TemplatePath{"prefabs/plainBox"};
  }
  void TearDown() override {
    // The world goes first, so that nothing in it still runs when its data folder is removed.
    world.reset();
    fs::remove_all(dir);
  }
  void Seconds(double s) {
    // Sixty steps make a second of game time. Adding 0.5 rounds to the nearest step: should 9.9 *
    // 60 come out just under 594, a plain cast would lose a step.
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) world->Step();
  }
  std::vector<TimeRandomBox*> Boxes() { return world->FindObjectsOfType<TimeRandomBox>(); }

  fs::path dir;
  std::unique_ptr<eng::World> world;
  SpawnerRandowBox* spawner = nullptr;
};

TEST_F(RandomBoxTest, ABoxEveryIntervalAlongTheStretchAtItsStartHeightWithItsTimeAndGold) {
  Seconds(9.9);
  EXPECT_TRUE(Boxes().empty()) << "the first box waits a whole interval";
  Seconds(0.2);
  ASSERT_EQ(Boxes().size(), 1u);
  // This brings the time to 30.1 s, so drops at 10, 20 and 30 s give three boxes.
  Seconds(20);
  const auto boxes = Boxes();
  EXPECT_EQ(boxes.size(), 3u) << "one more every interval";
  for (TimeRandomBox* box : boxes) {
    const eng::Vec3 at = box->transform().position();
    EXPECT_GE(at.x, 100);
    EXPECT_LE(at.x, 400);
    EXPECT_FLOAT_EQ(at.y, 30) << "dropped at the start's height";
    EXPECT_FLOAT_EQ(box->exitTime, 1000);
    EXPECT_GE(box->goldNum, SpawnerRandowBox::kLeastGold);
    EXPECT_LE(box->goldNum, SpawnerRandowBox::kMostGold);
  }
}

TEST_F(RandomBoxTest, StoppedOrPausedItDropsNoMoreAndWhatLiesThereStays) {
  Seconds(10.1);
  ASSERT_EQ(Boxes().size(), 1u);
  // The clock stands at 10.1 s here. The pause covers the drop due at 20 s; after resuming, the
  // one at 30 s makes the second box by 30.1 s.
  spawner->OnPauseGame();
  Seconds(10);
  EXPECT_EQ(Boxes().size(), 1u) << "a drop due during a pause is skipped";
  spawner->OnResumeGame();
  Seconds(10);
  EXPECT_EQ(Boxes().size(), 2u) << "and not made up for";
  world->Broadcast("StopShowBox");  // as a level script stops the boxes
  // Long enough for three more drops if the broadcast had not stopped them.
  Seconds(30);
  EXPECT_EQ(Boxes().size(), 2u);
}

TEST_F(RandomBoxTest, GoldIsNeverBelowTenNorAboveNinetyNine) {
  spawner->delayTime = 0.05f;
  Seconds(20);
  // Both start outside the range of 10 to 99, so the first box replaces them.
  int least = 100, most = 0;
  for (TimeRandomBox* box : Boxes()) {
    least = std::min(least, box->goldNum);
    most = std::max(most, box->goldNum);
  }
  ASSERT_GT(Boxes().size(), 200u);
  EXPECT_EQ(least, 10);
  EXPECT_EQ(most, 99);
}

}  // namespace
}  // namespace game::testing
