// The shipped defence countdown: real seconds as "mm:ss" under the HUD, red on whole minutes,
// going on through a game pause and a stopped time scale, and one more second off when re-enabled.
#include "rooms/defence/lab_defence_time.h"

#include "test_world.h"
#include "ui/ui_controller.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

constexpr int kFps = 60;

class LabDefenceTimeTest : public TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    if (HasFatalFailure()) return;
    Instantiate("ui/MainUI");
    eng::GameObject* o = Instantiate("labTime");
    ASSERT_NE(o, nullptr);
    countdown = o->GetComponent<LabDefenceTime>();
    ASSERT_NE(countdown, nullptr);
    Step();
  }
  void Seconds(double s) { Step(static_cast<int>(s * kFps + 0.5)); }
  std::string Shown() const { return countdown->timeText->text; }
  bool Red() const { return countdown->timeText->color.g < 0.5f; }

  LabDefenceTime* countdown = nullptr;
};

TEST_F(LabDefenceTimeTest, CountsRealSecondsUnderTheHudRedOnWholeMinutes) {
  EXPECT_NE(countdown->transform().parent(), nullptr);
  EXPECT_NE(countdown->transform().parent()->gameObject().GetComponent<UIController>(), nullptr);
  world->SetTimeScale(0);  // real seconds: a stopped game does not stop it
  countdown->Init(360);
  Seconds(1.02);
  EXPECT_EQ(Shown(), "05:59");
  EXPECT_FALSE(Red());
  Seconds(59);
  EXPECT_EQ(Shown(), "05:00");
  EXPECT_TRUE(Red());
  Seconds(301);
  EXPECT_EQ(Shown(), "00:00");
  EXPECT_TRUE(Red());
  Seconds(3);
  EXPECT_EQ(Shown(), "00:00");
}

TEST_F(LabDefenceTimeTest, MinutesAreNotCappedAndReEnablingTakesASecondMore) {
  struct Case {
    float from;
    const char* after1s;
  };
  for (const Case& c : {Case{5999, "99:58"}, Case{6001, "100:00"}}) {
    countdown->Init(c.from);
    Seconds(1.02);
    EXPECT_EQ(Shown(), c.after1s);
  }
  countdown->Init(100);
  Seconds(1.02);  // 99 shown, 98 counted
  countdown->gameObject().SetActive(false);
  countdown->gameObject().SetActive(true);  // one more off (97), and a fresh step: 96 a second later
  Seconds(1.02);
  EXPECT_EQ(Shown(), "01:36");
}

}  // namespace
}  // namespace game::testing
