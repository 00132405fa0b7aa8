// The preference store and atomic writes in a throw-away data folder.
#include "engine/core/log.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/preferences.h"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

namespace eng {
namespace {
namespace fs = std::filesystem;

// Gives each test a folder of its own and an empty store. The folder's name holds the process id
// and the test's name, so runs side by side do not share files.
class PreferencesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("houndfall-prefs-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an earlier run that ended before TearDown may have left under the same name.
    fs::remove_all(dir);
    DataFolder::Set(dir);
    // Comes after the folder is set, so that values held from the previous test are dropped and
    // the next read uses the new folder.
    Preferences::Reload();
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
};

TEST_F(PreferencesTest, ValuesSurviveAReloadAndWrongTypesFallBack) {
  EXPECT_FALSE(Preferences::HasKey("curLan"));
  EXPECT_EQ(Preferences::GetString("curLan", "cn"), "cn");
  Preferences::SetString("curLan", "en");
  Preferences::SetInt("volume", 7);
  Preferences::SetFloat("scale", 0.5f);
  // Drops the values in memory, so the checks below prove that they reached the file.
  Preferences::Reload();
  EXPECT_EQ(Preferences::GetString("curLan"), "en");
  EXPECT_EQ(Preferences::GetInt("volume"), 7);
  EXPECT_FLOAT_EQ(Preferences::GetFloat("scale"), 0.5f);
  EXPECT_EQ(Preferences::GetInt("curLan", -1), -1);  // text read as a number
  Preferences::DeleteKey("volume");
  EXPECT_FALSE(Preferences::HasKey("volume"));
}

TEST_F(PreferencesTest, ABrokenFileIsReportedAndReplacedNotFatal) {
  {
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the reload.
    std::ofstream(DataFolder::Path() / "prefs.json") << "{not json";
  }
  Preferences::Reload();
  // Capturing after Reload still catches the message, because the file is read at the first Get.
  log::Capture capture;
  EXPECT_EQ(Preferences::GetString("curLan", "tw"), "tw");
  EXPECT_TRUE(capture.Contains("cannot be read"));
  Preferences::SetString("curLan", "cn");
  Preferences::Reload();
  EXPECT_EQ(Preferences::GetString("curLan"), "cn");
}

TEST_F(PreferencesTest, AtomicWriteReplacesWholeAndLeavesNoTemporary) {
  std::string error;
  ASSERT_TRUE(DataFolder::WriteAtomically("save.txt", "first", &error)) << error;
  ASSERT_TRUE(DataFolder::WriteAtomically("save.txt", "second", &error)) << error;
  std::ifstream in(dir / "save.txt");
  std::string text((std::istreambuf_iterator<char>(in)), {});
  // An append would leave "firstsecond" here.
  EXPECT_EQ(text, "second");
  EXPECT_FALSE(fs::exists(dir / "save.txt.tmp"));
  // A missing parent folder is a failure with a message, not a reason to create it.
  EXPECT_FALSE(DataFolder::WriteAtomically(dir / "no/such/folder/x", "y", &error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace eng
