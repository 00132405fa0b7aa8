// The hour clock and the day dial: hours over a day length, stopping, pausing, the wrap at
// midnight, written hours, "SetHour", one clock per run, and the days the dial counts.
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "services/memery_manager.h"
#include "world/daynight/clock_ctroller.h"
#include "world/daynight/day_time_manager.h"
#include "world_fixture.h"

#include <vector>

namespace game::testing {
namespace {

/// Hears the hours and the HUD refreshes of the bus.
struct Listener : EventOwner {
  void OnHour(const DayTimeEventName& e) { hours.push_back(e.hour); }
  void OnUi(const UIEventName& e) { ui.push_back(e.name); }
  std::vector<int> hours;
  std::vector<std::string> ui;
};

class ClockTest : public WorldTest {
 protected:
  static constexpr float kDay = 24;  ///< Game seconds: one hour a second.

  void SetUp() override {
    WorldTest::SetUp();
    bus().GetEvent<DayTimeEvent>().Subscribe(&listener, &Listener::OnHour);
    bus().GetEvent<UIEvent>().Subscribe(&listener, &Listener::OnUi);
    clock = world->CreateObject("DayTimeManager")->AddComponent<DayTimeManager>();
    clock->timeOfDay = kDay;
  }
  Listener listener;
  DayTimeManager* clock = nullptr;
};

TEST_F(ClockTest, StartsStoppedAtHourZeroAndTellsItsHourOnTheFirstFrame) {
  EXPECT_EQ(DayTimeManager::Instance(), clock);
  EXPECT_TRUE(clock->stopped());
  world->Step();
  EXPECT_EQ(listener.hours, std::vector<int>{0});
  EXPECT_FLOAT_EQ(clock->GetNextHourTime(), kDay / 24);
  Run(5);  // indoors: stopped
  EXPECT_EQ(clock->curHour, 0);
  EXPECT_EQ(listener.hours.size(), 1u);
}

TEST_F(ClockTest, RunningItAdvancesOneHourPerHourOfGameTimeAndWrapsAtMidnight) {
  world->Step();
  clock->StartClock();
  Run(3.5);
  EXPECT_EQ(listener.hours, (std::vector<int>{0, 1, 2, 3}));
  // Each hour lasts its seconds plus up to a frame.
  Run(20.5 - 3.5 + 2 * 20 * kFrame);
  EXPECT_EQ(clock->curHour, 20);

  // Just after an hour began: a write tells nobody and keeps the hour's timing.
  const size_t told = listener.hours.size();
  while (listener.hours.size() == told) world->Step();
  clock->curHour = 23;
  Run(0.9);
  EXPECT_EQ(listener.hours.size(), told + 1);
  Run(0.2);
  EXPECT_EQ(listener.hours.back(), 0);
  EXPECT_EQ(clock->curHour, 0);
}

TEST_F(ClockTest, AStopOrAPauseHoldsTheHourAndALongOneGivesOneHourAtOnce) {
  world->Step();
  clock->StartClock();
  Run(1.5);
  ASSERT_EQ(clock->curHour, 1);

  clock->StopClock();
  clock->StopClock();  // twice changes nothing
  Run(5);
  EXPECT_EQ(clock->curHour, 1);
  clock->StartClock();
  world->Step();
  EXPECT_EQ(clock->curHour, 2);  // one hour, not five
  Run(0.5);
  EXPECT_EQ(clock->curHour, 2);
  Run(0.6);
  EXPECT_EQ(clock->curHour, 3);

  manager->PauseGame();  // a dialogue or a camera sequence
  Run(4);
  EXPECT_EQ(clock->curHour, 3);
  manager->ResumeGame();
  world->Step();
  EXPECT_EQ(clock->curHour, 4);

  world->SetTimeScale(0);  // a modal pop-up: game time stands
  Run(4);
  EXPECT_EQ(clock->curHour, 4);
  world->SetTimeScale(1);
}

TEST_F(ClockTest, ADayOfZeroSecondsAdvancesEveryFrame) {
  clock->timeOfDay = 0;
  world->Step();
  clock->StartClock();
  Run(10 * kFrame);
  EXPECT_EQ(clock->curHour, 10);
}

TEST_F(ClockTest, SetHourByBroadcastIsClampedToldAndCountedOn) {
  // Before the first frame: the first frame tells the hour that was set.
  world->Broadcast("SetHour", 7LL);
  world->Step();
  EXPECT_EQ(listener.hours, std::vector<int>{7});
  clock->StartClock();
  Run(1.1);
  EXPECT_EQ(listener.hours.back(), 8);

  // Afterwards it tells the new hour at once, without restarting the hour's timing.
  world->Broadcast("SetHour", 30LL);
  EXPECT_EQ(clock->curHour, 23);
  EXPECT_EQ(listener.hours.back(), 23);
  world->Broadcast("SetHour", -4LL);
  EXPECT_EQ(clock->curHour, 0);
  Run(1);
  EXPECT_EQ(clock->curHour, 1);
}

TEST_F(ClockTest, OneClockLivesAcrossSceneLoadsAndALaterOneGivesWay) {
  world->Step();
  clock->StartClock();
  Run(2.5);
  world->ClearScene();  // a scene load
  ASSERT_EQ(DayTimeManager::Instance(), clock);
  auto* later = world->CreateObject("DayTimeManager")->AddComponent<DayTimeManager>();
  eng::Ref<DayTimeManager> laterRef(later);
  world->Step();
  EXPECT_FALSE(laterRef);
  EXPECT_EQ(DayTimeManager::Instance(), clock);
  EXPECT_EQ(clock->curHour, 2);
  EXPECT_EQ(std::count(listener.hours.begin(), listener.hours.end(), 0), 1);  // nobody restarted the day

  world.reset();
  EXPECT_EQ(DayTimeManager::Instance(), nullptr);
}

TEST_F(ClockTest, TheDialCountsADayEachTimeItsHandPassesTheMarker) {
  constexpr float kTurn = 2;          // seconds of one turn
  constexpr float kHandLength = 40;   // units from the pivot to the hand's tip
  eng::GameObject* hand = world->CreateObject("hand");
  auto* tip = hand->AddComponent<eng::BoxCollider2D>();
  tip->isTrigger = true;
  tip->size = {4, 10};
  tip->offset = {0, kHandLength};
  hand->AddComponent<eng::Rigidbody2D>()->bodyType = eng::BodyType::Kinematic;
  hand->AddComponent<ClockCtroller>()->dayTime = kTurn;
  // Markers at three and nine o'clock: the one named in another letter case counts, the other does not.
  for (const char* name : {"DayHit", "noon"}) {
    eng::GameObject* marker = world->CreateObject(name);
    marker->transform().SetPosition(eng::Vec2(name[0] == 'D' ? kHandLength : -kHandLength, 0));
    marker->AddComponent<eng::BoxCollider2D>()->size = {10, 4};
  }
  world->Step();  // the clock tells hour 0, which is a new day for the HUD too
  listener.ui.clear();
  const int daysBefore = MemeryManager::Instance().memeryData.player->liveDay;
  Run(kTurn * 2 + 0.2);
  EXPECT_EQ(MemeryManager::Instance().memeryData.player->liveDay, daysBefore + 2);
  EXPECT_EQ(std::count(listener.ui.begin(), listener.ui.end(), UIEventName::LiveDay), 2);
}

}  // namespace
}  // namespace game::testing
