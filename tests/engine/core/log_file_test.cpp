// The log file: this run's lines, the previous run's kept once beside it.
#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace eng {
namespace {
namespace fs = std::filesystem;

std::string Read(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

TEST(LogFileTest, EachRunWritesItsOwnFileAndKeepsOnlyThePreviousOne) {
  const fs::path dir = fs::temp_directory_path() / ("houndfall-log-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path file = dir / "houndfall.log";
  for (const char* run : {"first run", "second run", "third run"}) {
    ASSERT_TRUE(log::KeepFile(file));
    log::Debug("{} begins", run);
    log::Warn("{} fails", run);
  }
  // Written line by line, so it is all there before the file closes.
  const std::string now = Read(file), previous = Read(dir / "houndfall.log.1");
  log::CloseFile();
  EXPECT_NE(now.find("third run begins"), std::string::npos) << now;
  EXPECT_NE(now.find("[warning] third run fails"), std::string::npos) << now;
  EXPECT_EQ(now.find("second run"), std::string::npos) << now;
  EXPECT_NE(previous.find("second run fails"), std::string::npos) << previous;
  EXPECT_EQ(previous.find("first run"), std::string::npos) << previous;
  EXPECT_FALSE(fs::exists(dir / "houndfall.log.1.1"));
  // Both readable by the owner alone, whatever the umask.
  for (const fs::path& f : {file, dir / "houndfall.log.1"})
    EXPECT_EQ(fs::status(f).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write) << f;

  // A folder that cannot be made (a file stands in its way) leaves the console log going and
  // says so.
  std::ofstream(dir / "not a folder") << "x";
  log::Capture capture;
  EXPECT_FALSE(log::KeepFile(dir / "not a folder" / "houndfall.log"));
  EXPECT_TRUE(capture.Contains("cannot write the log file")) << capture.lines;
  fs::remove_all(dir);
}

}  // namespace
}  // namespace eng
