// The playtest tool's frame figures: what the summary reports for known frame times.
#include "frame_stats.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace playtest {
namespace {

/// The numbers after `label` in the summary, such as "median 0.500".
double After(const std::string& summary, const std::string& label) {
  const size_t at = summary.find(label);
  EXPECT_NE(at, std::string::npos) << summary;
  return at == std::string::npos ? -1 : std::stod(summary.substr(at + label.size()));
}

TEST(FrameStatsTest, MedianAndTailComeWithinHalfAPercentAndTheWorstFrameIsExact) {
  FrameStats stats;
  // 1000 frames: 980 of 0.5 ms, then 19 of 2 ms, then one 40 ms hitch at frame 1000.
  for (int i = 0; i < 980; ++i) stats.Add(0.5);
  for (int i = 0; i < 19; ++i) stats.Add(2);
  stats.Add(40);
  const std::string s = stats.Summary();
  EXPECT_EQ(stats.frames(), 1000u);
  EXPECT_NEAR(After(s, "median "), 0.5, 0.5 * 0.005) << s;
  EXPECT_NEAR(After(s, "p99 "), 2, 2 * 0.005) << s;
  EXPECT_DOUBLE_EQ(After(s, "worst "), 40) << s;
  EXPECT_NE(s.find("(frame 1000)"), std::string::npos) << s;
}

TEST(FrameStatsTest, NoFramesAndTinyFramesStillSummarise) {
  EXPECT_EQ(FrameStats().Summary().rfind("frames 0,", 0), 0u);
  FrameStats stats;
  stats.Add(0);  // below the first bin
  stats.Add(0);
  const std::string s = stats.Summary();
  EXPECT_DOUBLE_EQ(After(s, "median "), 0) << s;  // never above the worst frame seen
  EXPECT_NE(s.find("(frame 1)"), std::string::npos) << s;
}

}  // namespace
}  // namespace playtest
