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

TEST(FrameStatsTest, AStretchCountsOnlyItsFramesAndNamesTheWorstByItsPlaceInTheRun) {
  // Frames 1 to 10 of 1 ms, 11 to 20 of 3 ms with a 5 ms frame at 15, then 21 to 30 of 50 ms.
  FrameStats stats(11, 20);
  for (int frame = 1; frame <= 30; ++frame) stats.Add(frame <= 10 ? 1 : frame == 15 ? 5 : frame <= 20 ? 3 : 50);
  const std::string s = stats.Summary();
  EXPECT_EQ(stats.frames(), 10u);
  EXPECT_NEAR(After(s, "median "), 3, 3 * 0.005) << s;
  EXPECT_DOUBLE_EQ(After(s, "worst "), 5) << s;
  EXPECT_NE(s.find("(frame 15)"), std::string::npos) << s;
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

TEST(SpansByStateTest, EachStateSetsItsOwnFirstFramesAgainstItsOwnLast) {
  // A menu at 5 ms, then a level at 1 ms that slows to 2 ms, the level's frames interrupted by a
  // paused stretch at 9 ms: the run's first frames (the menu) against its last (the paused level)
  // would say 1.8; each state against itself says what grew.
  SpansByState spans(1000);
  for (int i = 0; i < 3000; ++i) spans.Add("StartSence playing", 5);
  for (int i = 0; i < 1500; ++i) spans.Add("Level_2 playing", 1);
  for (int i = 0; i < 500; ++i) spans.Add("Level_2 paused", 9);
  for (int i = 0; i < 1500; ++i) spans.Add("Level_2 playing", 2);
  for (int i = 0; i < 2100; ++i) spans.Add("Level_2 paused", 9);
  struct Expected {
    const char* state;
    uint64_t frames;
    size_t window;
    bool compared;
    double first, last;
  };
  const Expected expected[] = {
      {"StartSence playing", 3000, 1000, true, 5, 5},
      {"Level_2 playing", 3000, 1000, true, 1, 2},
      {"Level_2 paused", 2600, 1000, true, 9, 9},
  };
  const auto got = spans.Spans();
  ASSERT_EQ(got.size(), std::size(expected));
  for (size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE(expected[i].state);
    EXPECT_EQ(got[i].state, expected[i].state);
    EXPECT_EQ(got[i].frames, expected[i].frames);
    EXPECT_EQ(got[i].window, expected[i].window);
    EXPECT_EQ(got[i].Compared(), expected[i].compared);
    EXPECT_DOUBLE_EQ(got[i].first, expected[i].first);
    EXPECT_DOUBLE_EQ(got[i].last, expected[i].last);
  }
  EXPECT_DOUBLE_EQ(got[1].Ratio(), 2);
}

TEST(SpansByStateTest, WhatTheMachineDidToTheFixedWorkIsTakenOutOfTheRatio) {
  // A level whose frames twice as slow at the end came with the fixed work twice as slow: the
  // machine, not the game. Its objects, 150 then 210, are kept as seen.
  SpansByState spans(1000);
  for (int i = 0; i < 1000; ++i) spans.Add("Level_1 playing", 0.02, 150, 0.03);
  for (int i = 0; i < 1000; ++i) spans.Add("Level_1 playing", 0.04, 210, 0.06);
  // A game slowed by half on an unchanged machine keeps its ratio.
  for (int i = 0; i < 1000; ++i) spans.Add("Level_2 playing", 0.02, 100, 0.03);
  for (int i = 0; i < 1000; ++i) spans.Add("Level_2 playing", 0.03, 100, 0.03);
  const auto got = spans.Spans();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_DOUBLE_EQ(got[0].Ratio(), 2);
  EXPECT_DOUBLE_EQ(got[0].MachineFreeRatio(), 1);
  EXPECT_EQ(got[0].objectsFirst, 150u);
  EXPECT_EQ(got[0].objectsLast, 210u);
  EXPECT_DOUBLE_EQ(got[1].MachineFreeRatio(), 1.5);
}

TEST(SpansByStateTest, AShortStateIsHalvedWithoutSharingAFrameAndTooShortOneIsNotCompared) {
  SpansByState spans(1000);
  // 1,600 frames: the first 800 at 1 ms, the last 800 at 3 ms; a window of 1,000 a side would mix them.
  for (int i = 0; i < 1600; ++i) spans.Add("Level_37 playing", i < 800 ? 1 : 3);
  for (int i = 0; i < 2400; ++i) spans.Add("Level_37 paused", i < 1200 ? 2 : 4);
  spans.Add("OverSence playing", 1);
  const auto got = spans.Spans();
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0].window, 800u);
  EXPECT_FALSE(got[0].Compared());  // under 1,000 a side
  EXPECT_DOUBLE_EQ(got[0].first, 1);
  EXPECT_DOUBLE_EQ(got[0].last, 3);
  EXPECT_EQ(got[1].window, 1000u);  // the ring has wrapped: its last 1,000 are the last in time
  EXPECT_TRUE(got[1].Compared());
  EXPECT_DOUBLE_EQ(got[1].first, 2);
  EXPECT_DOUBLE_EQ(got[1].last, 4);
  EXPECT_EQ(got[2].frames, 1u);
  EXPECT_EQ(got[2].window, 0u);
  EXPECT_FALSE(got[2].Compared());
}

}  // namespace
}  // namespace playtest
