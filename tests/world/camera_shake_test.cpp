// The camera shake presets: by name, through the bus, the robot and missile-machine shakes and
// the endless quake of level 21.
#include "world/camera/camera_shake.h"
#include "world_fixture.h"

#include <functional>

namespace game::testing {
namespace {

struct Row {
  const char* name;
  float x, y, duration;
  int vibrato;
  float smoothness, randomness;
  bool randomAngle;
};

// The preset table of the design, written out again here.
constexpr Row kRows[] = {
    {"ShakeLift", 16, 16, 4, 120, 0.1f, 0.1f, true},
    {"FloorShake", 4, 4, 1.5f, 10, 0.1f, 0.1f, true},
    {"ShakeShouLei", 16, 16, 0.5f, 10, 0.1f, 0.1f, false},
    {"ShakeTnt", 30, 10, 2, 25, 0.1f, 0.1f, false},
    {"BugBossRollShake", 16, 16, 2, 30, 0.05f, 0.05f, true},
    {"BugBossHitShake", 20, 20, 1, 30, 0.01f, 0.01f, true},
    {"GearLiftTntShake", 26, 26, 0.4f, 10, 0.1f, 0.1f, true},
    {"ShakeLevel21", 20, 20, 3, 18, 0.1f, 0.1f, true},
    {"MissileBomb", 20, 20, 1, 14, 0.09f, 0.1f, true},
    {"ShakeEarth", 40, 40, 1, 18, 0.07f, 0.1f, true},
};

const Row& RowNamed(std::string_view name) {
  for (const Row& r : kRows)
    if (name == r.name) return r;
  throw std::logic_error("no row");
}

class ShakeTest : public WorldTest {
 protected:
  static constexpr float kSceneAngle = 33;

  void SetUp() override {
    WorldTest::SetUp();
    // What the scene configured on the camera, which no preset may touch.
    follow->shake.initialAngle = kSceneAngle;
    follow->shake.ignoreTimeScale = true;
    shaker = world->CreateObject("CameraShake")->AddComponent<CameraShake>();
    world->Step();
  }
  void ExpectRow(const Row& r) {
    SCOPED_TRACE(r.name);
    const eng::ShakeSettings& s = follow->shake;
    EXPECT_FLOAT_EQ(s.strength.x, r.x);
    EXPECT_FLOAT_EQ(s.strength.y, r.y);
    EXPECT_FLOAT_EQ(s.duration, r.duration);
    EXPECT_EQ(s.vibrato, r.vibrato);
    EXPECT_FLOAT_EQ(s.smoothness, r.smoothness);
    EXPECT_FLOAT_EQ(s.randomness, r.randomness);
    EXPECT_EQ(s.randomStartAngle, r.randomAngle);
    EXPECT_FLOAT_EQ(s.initialAngle, kSceneAngle);
    EXPECT_TRUE(s.ignoreTimeScale);
  }
  /// Lets every running shake end.
  void Settle() {
    follow->StopShaking();
    world->Step();
    ASSERT_FALSE(follow->shaking());
  }
  CameraShake* shaker = nullptr;
};

TEST_F(ShakeTest, EveryPresetWritesItsWholeRowAndStartsOneShake) {
  for (const Row& r : kRows) {
    Settle();
    // A different row first, so that every field must be written again.
    shaker->RebotBomb(7.5f);
    ASSERT_TRUE(shaker->Call(r.name)) << r.name;
    ExpectRow(r);
    EXPECT_TRUE(follow->shaking()) << r.name;
  }
}

TEST_F(ShakeTest, TheSevenEventsRaiseTheirPresets) {
  struct EventCase {
    const char* preset;
    std::function<void()> publish;
  };
  const EventCase cases[] = {
      {"ShakeLift", [&] { bus().GetEvent<LiftShakeEvent>().Publish(); }},
      {"FloorShake", [&] { bus().GetEvent<FloorShakeEvent>().Publish(); }},
      {"ShakeShouLei", [&] { bus().GetEvent<ShowLeiShakeEvent>().Publish(); }},
      {"ShakeTnt", [&] { bus().GetEvent<GearPetrolEvent>().Publish(); }},
      {"BugBossRollShake", [&] { bus().GetEvent<BugBossRollShakeEvent>().Publish(); }},
      {"BugBossHitShake", [&] { bus().GetEvent<BugBossHitShakeEvent>().Publish(); }},
      {"GearLiftTntShake", [&] { bus().GetEvent<GearLiftTntShakeEvent>().Publish(); }},
  };
  for (const EventCase& c : cases) {
    Settle();
    shaker->ShakeEarth();
    Settle();
    c.publish();
    ExpectRow(RowNamed(c.preset));
    EXPECT_TRUE(follow->shaking()) << c.preset;
  }

  // Switched off it hears nothing, and it subscribed only when made: switched on again it
  // still hears nothing, though its presets still answer direct calls.
  shaker->SetEnabled(false);
  for (const EventCase& c : cases) {
    Settle();
    c.publish();
    EXPECT_FALSE(follow->shaking()) << c.preset << " while disabled";
  }
  shaker->SetEnabled(true);
  Settle();
  bus().GetEvent<ShowLeiShakeEvent>().Publish();
  EXPECT_FALSE(follow->shaking());
  shaker->ShakeShouLei();
  EXPECT_TRUE(follow->shaking());
}

TEST_F(ShakeTest, TheRobotShakesForItsTimeWithEighteenVibratoPerWholeSecond) {
  struct Case {
    float time;
    int vibrato;
  };
  for (const Case c : {Case{0.5f, 0}, Case{1, 18}, Case{2.9f, 36}, Case{5, 90}}) {
    shaker->RebotBomb(c.time);
    EXPECT_FLOAT_EQ(follow->shake.duration, c.time);
    EXPECT_EQ(follow->shake.vibrato, c.vibrato) << c.time;
    EXPECT_EQ(follow->shake.strength, eng::Vec2(40, 40));
    EXPECT_FLOAT_EQ(follow->shake.smoothness, 0.07f);
    EXPECT_TRUE(follow->shake.randomStartAngle);
  }
}

TEST_F(ShakeTest, TheMissileMachineGivesThreeBurstsTwoSecondsApartWhateverItIsAsked) {
  Settle();
  shaker->MissileContinerBomb(8);  // bursts at 0, 2 and 4 s, each 3 s long
  EXPECT_EQ(follow->shake.duration, 3);
  EXPECT_EQ(follow->shake.strength, eng::Vec2(30, 30));
  Run(6.9);
  EXPECT_TRUE(follow->shaking());
  Run(0.2);
  EXPECT_FALSE(follow->shaking());  // no fourth burst at 6 s
  Run(3);
  EXPECT_FALSE(follow->shaking());

  // The count of the routine itself: 2.5 gives three bursts, 0 and below none.
  struct Case {
    float count;
    double lastEnds;  ///< Seconds after the start; 0 for none.
  };
  for (const Case c : {Case{2.5f, 7}, Case{1, 3}, Case{0, 0}, Case{-1, 0}}) {
    Settle();
    shaker->StartRoutine(shaker->MissileMachineBomb(c.count));
    if (c.lastEnds == 0) {
      EXPECT_FALSE(follow->shaking()) << c.count;
      continue;
    }
    Run(c.lastEnds - 0.1);
    EXPECT_TRUE(follow->shaking()) << c.count;
    Run(0.2);
    EXPECT_FALSE(follow->shaking()) << c.count;
  }
}

TEST_F(ShakeTest, LevelTwentyOneShakesWithoutEndAndOtherLevelsOnlyWhenAsked) {
  Run(5);
  EXPECT_FALSE(follow->shaking());

  eng::GameObject* quake = world->CreateObject("quake");
  quake->SetActive(false);
  quake->AddComponent<CameraShake>()->level = CameraShake::kEndlessShakeLevel;
  quake->SetActive(true);
  for (int second = 0; second < 10; ++second) {
    Run(1);
    EXPECT_TRUE(follow->shaking()) << "second " << second;
    EXPECT_FLOAT_EQ(follow->shake.duration, 3);
  }
  quake->SetActive(false);
  Run(3.1);
  EXPECT_FALSE(follow->shaking());
}

}  // namespace
}  // namespace game::testing
