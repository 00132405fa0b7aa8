// Routines, tweens and delayed calls under time scale 0, pause-all, hiding and destruction.
#include "engine/core/world.h"

#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include <string>
#include <vector>

namespace eng {
namespace {

// Steps a world frame by frame and checks when routines, signals, tweens and delayed calls go on,
// finish or are dropped. Host's routines write a word into log at each stage, so a test reads
// timing and order from that list. TimeTest gives each test a fresh world with one Host, and
// Frames advances it; at time scale 1, 30 steps make 0.5 s. Holder and Alive count coroutine
// frames instead, to show that stopped routines are really destroyed.
class Host : public Component {
 public:
  // Patrol is virtual, so a call through this member pointer on a Guard runs Guard's version.
  static void Describe(Type<Host>& t) { t.Routine("Patrol", &Host::Patrol); }
  std::vector<std::string> log;

  // Logs "begin" before the first wait, then one "blink" per half second, so the log's size is 1
  // plus the waits finished.
  Routine Blink(int times) {
    log.push_back("begin");
    for (int i = 0; i < times; ++i) {
      co_await Seconds(0.5);
      log.push_back("blink");
    }
  }
  Routine RealWait() {
    co_await RealSeconds(0.5);
    log.push_back("real");
  }
  Routine Nested() {
    log.push_back("outer");
    co_await Blink(1);
    log.push_back("after");
  }
  Routine Frames() {
    co_await NextFrame();
    log.push_back("f1");
    // A wait of zero still gives up the frame: "f2" comes one step after "f1".
    co_await Seconds(0);
    log.push_back("f2");
    co_await EndOfFrame();
    log.push_back("end");
  }
  virtual Routine Patrol() {
    log.push_back("base patrol");
    co_return;
  }
  /// Waits for a signal inside a nested routine, as a story step waits for its dialogue.
  Routine Told(Signal closed) {
    log.push_back("told");
    co_await Heard(closed);
    log.push_back("next step");
  }
  // Puts a second coroutine between Told and the signal, so Fire has to resume this one and then
  // its caller.
  Routine Heard(Signal closed) { co_await closed; }
};

/// Counts the coroutine frames alive: one Alive lives in each Holding frame until it is destroyed.
int g_liveFrames = 0;
struct Alive {
  Alive() { ++g_liveFrames; }
  ~Alive() { --g_liveFrames; }
  // A copy would be destroyed without having been counted, and g_liveFrames would drift below the
  // true number.
  Alive(const Alive&) = delete;
  Alive& operator=(const Alive&) = delete;
};

// Neither routine ends by itself, so a count that falls back to 0 can only come from stopping
// them.
class Holder : public Component {
 public:
  Routine Inner() {
    Alive alive;
    for (;;) co_await Seconds(0.5);
  }
  Routine Holding(bool nested) {
    Alive alive;
    // Inner never returns, so a nested Holding stays at this wait with two Alives: its own and
    // Inner's.
    if (nested) co_await Inner();
    for (;;) co_await NextFrame();
  }
};

class Guard final : public Host {
 public:
  static void Describe(Type<Guard>& t) { t.Base<Host>(); }
  Routine Patrol() override {
    log.push_back("guard patrol");
    // Captures this, so the condition reads the current value of go whenever it is called, not the
    // value at the start.
    co_await Until([this] { return go; });
    log.push_back("go");
  }
  bool go = false;
};

struct TimeTest : ::testing::Test {
  World world;
  // Members are initialised in the order they are declared, so world must stay above host.
  Host* host = world.CreateObject("host")->AddComponent<Host>();
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step();
  }
};

TEST_F(TimeTest, RoutineRunsAtOnceToItsFirstWaitAndWaitsInGameTime) {
  host->StartRoutine(host->Blink(2));
  EXPECT_EQ(host->log, (std::vector<std::string>{"begin"}));
  // 29 frames are about 0.483 s, just short of the wait.
  Frames(29);
  EXPECT_EQ(host->log.size(), 1u);
  Frames(1);  // 30 frames = 0.5 s
  EXPECT_EQ(host->log.size(), 2u);
  world.SetTimeScale(0);
  Frames(100);
  EXPECT_EQ(host->log.size(), 2u);  // game time stands still
  world.SetTimeScale(1);
  // The second wait needs its full 30 frames at scale 1; the 100 frozen ones counted for nothing.
  Frames(30);
  EXPECT_EQ(host->log, (std::vector<std::string>{"begin", "blink", "blink"}));
}

TEST_F(TimeTest, RealTimeWaitsRunAtTimeScaleZero) {
  world.SetTimeScale(0);
  host->StartRoutine(host->RealWait());
  Frames(30);
  EXPECT_EQ(host->log, (std::vector<std::string>{"real"}));
}

TEST_F(TimeTest, EveryWaitLastsAFrameAndEndOfFrameComesInTheSameFrame) {
  world.Step();
  host->StartRoutine(host->Frames());
  world.Step();
  EXPECT_EQ(host->log, (std::vector<std::string>{"f1"}));
  // Seconds(0) resumes in this step, and EndOfFrame later in the same step, so both words arrive
  // together.
  world.Step();
  EXPECT_EQ(host->log, (std::vector<std::string>{"f1", "f2", "end"}));
}

TEST_F(TimeTest, NestedRoutinesResumeTheirCaller) {
  host->StartRoutine(host->Nested());
  // The inner wait takes 30 frames; the extra one leaves room for the caller to be resumed a frame
  // later.
  Frames(31);
  EXPECT_EQ(host->log, (std::vector<std::string>{"outer", "begin", "blink", "after"}));
}

TEST_F(TimeTest, ASignalResumesItsRoutineInsideFireAndOneFiredBeforeTheWaitGoesOnAtOnce) {
  Signal closed;
  host->StartRoutine(host->Told(closed));
  Frames(5);
  EXPECT_EQ(host->log, (std::vector<std::string>{"told"}));
  closed.Fire();  // outside the frame, as a dialogue box's close call
  EXPECT_EQ(host->log.back(), "next step") << "no frame passes between the callback and the next step";
  closed.Fire();
  EXPECT_EQ(host->log.size(), 2u) << "one shot";

  host->log.clear();
  Signal early;
  early.Fire();
  // Waiting on a signal already fired does not suspend, so "next step" is logged before
  // StartRoutine returns, without a Step.
  host->StartRoutine(host->Told(early));
  EXPECT_EQ(host->log, (std::vector<std::string>{"told", "next step"}));

  // A signal of a stopped routine resumes nothing.
  host->log.clear();
  Signal late;
  RoutineHandle h = host->StartRoutine(host->Told(late));
  h.Stop();
  Frames(1);
  late.Fire();
  EXPECT_EQ(host->log, (std::vector<std::string>{"told"}));
}

TEST_F(TimeTest, RoutinesEndWhenTheObjectIsHiddenNotWhenTheGamePauses) {
  // Ten blinks would take 5 s, so the routine is still waiting when the object is hidden.
  RoutineHandle h = host->StartRoutine(host->Blink(10));
  // PauseAll holds tweens, not routines: after 30 frames the log has "begin" and one "blink".
  world.scheduler().PauseAll();
  Frames(30);
  EXPECT_EQ(host->log.size(), 2u);
  host->gameObject().SetActive(false);
  EXPECT_FALSE(h.running());
  // Showing the object does not revive the routine; if it did, the 60 frames below would add two
  // blinks.
  host->gameObject().SetActive(true);
  Frames(60);
  EXPECT_EQ(host->log.size(), 2u);
}

TEST_F(TimeTest, RoutinesByNameTheSubclassWinsAndStopByName) {
  auto* guard = world.CreateObject("guard")->AddComponent<Guard>();
  guard->StartRoutine("Patrol");
  EXPECT_EQ(guard->log, (std::vector<std::string>{"guard patrol"}));
  guard->StopRoutine("Patrol");
  // Set only after the stop: a routine still alive would see it and log "go" within the two
  // frames.
  guard->go = true;
  Frames(2);
  EXPECT_EQ(guard->log.size(), 1u);
  guard->StartRoutine("Patrol");
  Frames(1);
  EXPECT_EQ(guard->log.back(), "go");
}

TEST_F(TimeTest, StoppedRoutinesFreeTheirFramesHoweverTheyStop) {
  auto* holder = world.CreateObject("holder")->AddComponent<Holder>();
  struct Case {
    const char* name;
    bool nested;
    std::function<void(RoutineHandle&)> stop;
  };
  const Case cases[] = {
      {"by its handle", false, [](RoutineHandle& h) { h.Stop(); }},
      {"by its handle while nested", true, [](RoutineHandle& h) { h.Stop(); }},
      {"by name", true, [&](RoutineHandle&) { holder->StopRoutine("holding"); }},
      {"by hiding its object", true, [&](RoutineHandle&) { holder->gameObject().SetActive(false); }},
  };
  for (const Case& c : cases) {
    holder->gameObject().SetActive(true);
    // The name passed here is what StopRoutine("holding") looks for; Holder describes no routine
    // of its own.
    RoutineHandle h = holder->StartRoutine(holder->Holding(c.nested), "holding");
    Frames(2);
    ASSERT_EQ(g_liveFrames, c.nested ? 2 : 1) << c.name;
    c.stop(h);
    // Gives the scheduler time to drop frames it may not free inside the stop itself. The handle h
    // is still in scope, so holding one must not keep a frame alive.
    Frames(2);
    EXPECT_FALSE(h.running()) << c.name;
    EXPECT_EQ(g_liveFrames, 0) << c.name;
    EXPECT_EQ(world.scheduler().runningRoutines(), 0) << c.name;
  }
}

TEST_F(TimeTest, ATweenOnAComponentLogsItsErrorsAgainstThatComponent) {
  log::Capture captured;
  world.scheduler().DelayedCall(*host, 0.1, [] { throw std::runtime_error("spilled"); });
  world.scheduler().Value(0, 1, 0.5, [](float) { throw std::runtime_error("overflowed"); }, host);
  // Ten frames are about 0.167 s, enough for the call due at 0.1 s and for the tween's first
  // updates. Neither exception may leave Step, or the test would end here.
  Frames(10);
  EXPECT_TRUE(captured.Contains("host")) << "the target's path";
  EXPECT_TRUE(captured.Contains("spilled"));
  EXPECT_TRUE(captured.Contains("overflowed"));
}

TEST_F(TimeTest, TweensEndExactlyOnTargetTouchOnlyTheirAxisAndDieWithTheirTarget) {
  GameObject* box = world.CreateObject("box");
  box->transform().SetLocalPosition(Vec3(0, 5, 0));
  bool done = false;
  // OutBack swings past its target before it settles, so ending on exactly 100 is not a matter of
  // course. The 0.3 s are the 18 frames run below, 5 and 13.
  world.scheduler().MoveX(*box, 100, 0.3).SetEase(Ease::OutBack).OnComplete([&] { done = true; });
  Frames(5);
  box->transform().SetLocalPosition(Vec3(box->transform().localPosition().x, 42, 0));  // someone else moves y
  Frames(13);
  EXPECT_TRUE(done);
  EXPECT_EQ(box->transform().position().x, 100.0f);
  EXPECT_EQ(box->transform().position().y, 42.0f);

  bool called = false;
  world.scheduler().MoveY(*box, 0, 1).OnComplete([&] { called = true; });
  world.Destroy(box);
  // Longer than the tween's 1 s, so a completion would have shown by now.
  Frames(70);
  EXPECT_FALSE(called);  // died silently with its target
  EXPECT_EQ(world.scheduler().activeTweens(), 0);
}

TEST_F(TimeTest, ZeroDurationCompletesOnTheNextUpdatePingPongCountsRoundTrips) {
  GameObject* box = world.CreateObject("box");
  bool done = false;
  // Completing inside this call would be too early: OnComplete is attached only after it returns.
  world.scheduler().LocalMoveX(*box, 10, 0).OnComplete([&] { done = true; });
  EXPECT_FALSE(done);
  world.Step();
  EXPECT_TRUE(done);

  int steps = 0;
  bool finished = false;
  // Two ping-pong loops are four legs of 0.5 s, 2 s in all, and OnStepComplete runs once per leg,
  // hence 4 steps.
  world.scheduler().LocalMoveY(*box, 6, 0.5).SetEase(Ease::Linear).SetLoops(2, LoopType::PingPong)
      .OnStepComplete([&] { ++steps; }).OnComplete([&] { finished = true; });
  Frames(45);  // 0.75 s: on the way back of the first round trip
  EXPECT_NEAR(box->transform().localPosition().y, 3, 1e-3);
  Frames(75);  // 2 s in all = two round trips
  EXPECT_TRUE(finished);
  EXPECT_EQ(box->transform().localPosition().y, 0.0f);
  EXPECT_EQ(steps, 4);
}

TEST_F(TimeTest, PauseAllFreezesOnlyTweensThatExistAndPlayAllEndsIt) {
  GameObject* a = world.CreateObject("a");
  GameObject* b = world.CreateObject("b");
  world.scheduler().LocalMoveX(*a, 10, 1).SetEase(Ease::Linear);
  world.scheduler().PauseAll();
  world.scheduler().PauseAll();  // not counted
  world.scheduler().LocalMoveX(*b, 10, 1).SetEase(Ease::Linear);
  Frames(30);
  EXPECT_EQ(a->transform().localPosition().x, 0.0f);
  EXPECT_NEAR(b->transform().localPosition().x, 5, 1e-3);
  // One PlayAll undoes both PauseAll calls. The tween on a then starts from where it stood: 30
  // frames bring it to 5, not to 10.
  world.scheduler().PlayAll();
  Frames(30);
  EXPECT_NEAR(a->transform().localPosition().x, 5, 1e-3);
}

TEST_F(TimeTest, OwnedDelayedCallsRunWhileHiddenAndDropWithTheOwnerFreeOnesOutliveIt) {
  GameObject* prop = world.CreateObject("prop");
  auto* owner = prop->AddComponent<Host>();
  int owned = 0, ownedHidden = 0, free = 0;
  world.scheduler().DelayedCall(*owner, 0.1, [&] { ++ownedHidden; });
  prop->SetActive(false);
  Frames(6);
  EXPECT_EQ(ownedHidden, 1);
  prop->SetActive(true);
  world.scheduler().DelayedCall(*owner, 0.5, [&] { ++owned; });
  world.scheduler().FreeDelayedCall(0.5, [&] { ++free; });
  // The owner goes before either 0.5 s call is due, so only the free one is left to run.
  world.Destroy(prop);
  Frames(60);
  EXPECT_EQ(owned, 0);
  EXPECT_EQ(free, 1);
}

TEST_F(TimeTest, DueCallsRunInTheOrderTheyFallDue) {
  std::vector<std::string> order;
  world.scheduler().FreeDelayedCall(1.5, [&] { order.push_back("1.5"); });
  world.scheduler().FreeDelayedCall(1.4999, [&] { order.push_back("1.4999"); });
  struct Waiter : Component {
    // The coroutine keeps a reference to the vector, not a copy, so the vector must outlive the
    // wait.
    Routine Wait(std::vector<std::string>& out) {
      co_await Seconds(1.49995);
      out.push_back("routine");
    }
  };
  auto* w = world.CreateObject("w")->AddComponent<Waiter>();
  w->StartRoutine(w->Wait(order));
  // Frame 89 ends at about 1.483 s and frame 90 at 1.5 s, so all three fall due in the last step.
  // They must be sorted by due time, across calls and routines alike, not by the order they were
  // added.
  Frames(90);
  EXPECT_EQ(order, (std::vector<std::string>{"1.4999", "routine", "1.5"}));
}

TEST_F(TimeTest, BezierPathEndsOnItsLastPointAndValueTweensRunAtScaleOneOnly) {
  GameObject* bird = world.CreateObject("bird");
  // The path starts at the bird's own position; the first two points bend the curve and the third
  // ends it. Halfway along the curve y is 3/8 * 10 + 3/8 * 10 = 7.5, so the bound of 3 leaves room
  // for easing.
  world.scheduler().LocalPath(*bird, {{0, 10, 0}, {10, 10, 0}, {10, 0, 0}}, 1, PathType::CubicBezier);
  Frames(30);
  const Vec3 mid = bird->transform().localPosition();
  EXPECT_GT(mid.y, 3);  // bowed upward by the control points
  Frames(30);
  EXPECT_EQ(bird->transform().localPosition(), Vec3(10, 0, 0));

  float v = 0;
  world.SetTimeScale(0);
  world.scheduler().Value(0, 1, 0.5, [&](float x) { v = x; }).SetEase(Ease::Linear);
  Frames(30);
  EXPECT_EQ(v, 0.0f);
  // Unscaled, this tween finishes its 0.5 s in 30 frames although the time scale is still 0.
  world.scheduler().Value(0, 1, 0.5, [&](float x) { v = x; }).SetUnscaled();
  Frames(30);
  EXPECT_EQ(v, 1.0f);
}

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
  // Covers every ease only while InOutBounce is the last enumerator and the values run from 0
  // without gaps.
  for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
    EXPECT_EQ(Evaluate(static_cast<Ease>(e), 0), 0.0f) << e;
    EXPECT_EQ(Evaluate(static_cast<Ease>(e), 1), 1.0f) << e;
  }
  Ease e;
  EXPECT_TRUE(EaseFromName("OutQuint", e));
  EXPECT_EQ(e, Ease::OutQuint);
  EXPECT_FALSE(EaseFromName("Sideways", e));
}

}  // namespace
}  // namespace eng
