// A save that cannot be written: the HUD tells the player in a short tip, once for each failed
// write, also when the write failed before the HUD of the next scene started.
#include "engine/platform/data_folder.h"
#include "engine/platform/preferences.h"
#include "ui/tip_canvas.h"
#include "ui_fixture.h"

#include <fstream>

namespace game::testing {
namespace {

class SaveFailureTipTest : public HudTest {
 protected:
  /// The data folder turned into a place where nothing can be written (a file stands in its way).
  void BlockTheSave() {
    std::ofstream(dir / "blocker") << "x";
    eng::DataFolder::Set(dir / "blocker" / "data");
  }
  std::vector<std::string> Tips() {
    std::vector<std::string> words;
    for (TipCanvas* tip : world->FindObjectsOfType<TipCanvas>()) words.push_back(tip->tipWord->text);
    return words;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world->Step();
  }
};

TEST_F(SaveFailureTipTest, EachFailedWriteIsToldOnceInAShortTip) {
  eng::Preferences::SetString("curLan", "en");
  fs::create_directories(dir);
  BlockTheSave();
  eng::log::Capture quiet;  // the failures are logged as errors, as they should be
  // A write failed at the exit, before this scene's HUD was there: it tells it when it starts.
  EXPECT_FALSE(MemeryManager::Instance().SaveMemeryData());
  MakeHud();
  Frames(2);
  EXPECT_EQ(Tips(), std::vector<std::string>{"Your progress could not be saved."});
  // Two more while it plays: one tip each, and none again on later frames.
  EXPECT_FALSE(MemeryManager::Instance().SaveMemeryData());
  EXPECT_FALSE(MemeryManager::Instance().SaveMemeryData());
  Frames(10);
  EXPECT_EQ(Tips().size(), 3u);
  EXPECT_EQ(MemeryManager::Instance().TakeUntoldFailedWrites(), 0);
  // A write that works tells nothing.
  eng::DataFolder::Set(dir);
  EXPECT_TRUE(MemeryManager::Instance().SaveMemeryData());
  Frames(10);
  EXPECT_LE(Tips().size(), 3u);
  EXPECT_NE(quiet.errors.find("the save was not written"), std::string::npos);
}

}  // namespace
}  // namespace game::testing
