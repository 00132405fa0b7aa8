// The animator in a tiny world: events at any speed and in loops, exit times, parameters, plays,
// switching off and hiding, curves on a rig, strict binding and shared files.
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace eng {
namespace {

// Seconds per world step. Expected normalized times are built from it: on a 0.5 s clip, one frame
// at speed 1 adds (1/60) / 0.5 = 1/30.
constexpr double kFrame = 1.0 / 60;
constexpr float kClose = 1e-3f;

/// The rig's behaviour: what clip events call, and fields that clips key.
class Rig : public Component {
 public:
  // Clip files reach the rig through these strings, not through the C++ names. An event calling
  // `Anim_Call_Fire` runs `Fire`, so renaming a string here cuts off the clips that use it.
  static void Describe(Type<Rig>& t) {
    t.Field("tint", &Rig::tint)
        .Field("level", &Rig::level)
        .Field("picture", &Rig::picture)
        .Action("Anim_Call_Fire", &Rig::Fire)
        .Action("AnimCallAttackOver", &Rig::AttackOver)
        .Action("Step", &Rig::Step)
        .Action("Say", &Rig::Say);
  }
  void Fire() { calls.push_back("fire"); }
  void AttackOver() { calls.push_back("over"); }
  // The event's argument becomes part of the entry, so `Step(1)` records "step1" and the two feet
  // can be counted apart.
  void Step(int foot) { calls.push_back("step" + std::to_string(foot)); }
  void Say(std::string what) { calls.push_back("say " + what); }
  long Count(const std::string& call) const { return std::count(calls.begin(), calls.end(), call); }

  Color tint;
  float level = 0;
  std::string picture;
  // A log in call order. Comparing the whole vector therefore checks order and number of calls at
  // once, while `Count` ignores the order.
  std::vector<std::string> calls;
};

/// Stands in for a collider that clips switch on and off.
class Blocker : public Component {};

/// Raises a flag and lowers it again within one frame's update, before the animators run.
class Pulse : public Component {
 public:
  Animator* animator = nullptr;
  bool fire = false;

 protected:
  void OnUpdate() override {
    if (!fire) return;
    // Cleared first, so one request gives one pulse and later frames return early.
    fire = false;
    animator->SetBool("is_attack", true);
    // The flag is already false again when the animator runs. A transition can then come just from
    // the animator having noted that it was raised, which is what the test with this component
    // checks.
    animator->SetBool("is_attack", false);
  }
};

class AnimatorTest : public ::testing::Test {
 protected:
  // Relative names such as "animations/hero" are looked up under this root, so it has to be set
  // before `MakeHero` names a controller.
  void SetUp() override { Resources::SetRoots({std::string(HOUNDFALL_TEST_DATA) + "/fixture"}); }

  // Plain pointers into `world` that own nothing. Tests that destroy `root` build a new Hero
  // before using one again.
  struct Hero {
    GameObject* root;
    GameObject* arm;
    Rig* rig;
    Animator* animator;
  };
  // Builds root > body > arm, with the behaviour, the blocker and the animator all on the root.
  // The child names matter: clips address parts by path from the root, such as "body/arm", and a
  // path that does not match is an error.
  Hero MakeHero(const char* controller = "animations/hero", const char* name = "hero") {
    GameObject* root = world.CreateObject(name);
    auto* rig = root->AddComponent<Rig>();
    root->AddComponent<Blocker>();
    GameObject* body = world.CreateObject("body", root);
    GameObject* arm = world.CreateObject("arm", body);
    auto* animator = root->AddComponent<Animator>();
    animator->SetController(controller);
    return {root, arm, rig, animator};
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step();
  }
  /// Steps until `a` is in `state`; false after `most` frames.
  bool RunUntil(Animator& a, const char* state, int most = 600) {
    // The state is checked before each step, so a state already reached costs no frame. The check
    // after the loop covers the last step. The default of 600 frames is 10 s at 60 frames a
    // second.
    for (int i = 0; i < most; ++i) {
      if (a.IsInState(state)) return true;
      world.Step();
    }
    return a.IsInState(state);
  }

  World world;
};

TEST_F(AnimatorTest, EveryEventOfAClipIsCalledOnceInOrderAtAnySpeedTheLastFramesToo) {
  // At 0.5 a frame covers 1/120 s of the clip, and the swing takes many steps. At 40 it covers
  // 40/60 = 0.67 s, longer than the 0.5 s attack, so a single update has to deliver every event it
  // jumps over.
  for (float speed : {0.5f, 1.0f, 3.0f, 7.0f, 40.0f}) {
    SCOPED_TRACE(speed);
    // A new hero for each speed starts with an empty call log; a reused one would carry over the
    // calls of the previous round.
    Hero h = MakeHero();
    h.animator->speed = speed;
    h.animator->SetBool("is_attack", true);
    world.Step();  // at speed 40 the whole swing passes in this one frame
    // Lowered once the attack has been entered. Left up, it would start a second swing from idle
    // and add a second set of calls.
    h.animator->SetBool("is_attack", false);
    ASSERT_TRUE(RunUntil(*h.animator, "idle"));
    EXPECT_EQ(h.rig->calls, (std::vector<std::string>{"fire", "fire", "say swing", "over"}));
    world.Destroy(h.root);
    world.Step();
  }
}

TEST_F(AnimatorTest, LoopEventsRepeatEveryPassIncludingTheOneAtTheEnd) {
  constexpr int kLoops = 4;
  constexpr double kWalkSeconds = 0.5;
  for (float speed : {1.0f, 2.5f, 3.0f}) {
    SCOPED_TRACE(speed);
    Hero h = MakeHero();
    h.animator->speed = speed;
    h.animator->SetBool("is_move", true);
    // Picks the number of frames that ends on the fourth loop point: 4 * 0.5 s is 120 frames at
    // speed 1, 48 at 2.5 and 40 at 3. Rounding matters because the division may come out a hair
    // under the whole number, and a plain cast would then drop a frame.
    const int frames = static_cast<int>(std::lround(kLoops * kWalkSeconds / (kFrame * speed)));
    Frames(frames);
    EXPECT_TRUE(h.animator->IsInState("walk"));
    // Normalized time keeps counting through the loops, so it reads 4 here and does not wrap to 0.
    EXPECT_NEAR(h.animator->normalizedTime(), kLoops, 1e-3);
    // Exactly four means that an event on the loop point has already fired in the pass it closes,
    // and has not fired again at the start of the next.
    EXPECT_EQ(h.rig->Count("step1"), kLoops);
    EXPECT_EQ(h.rig->Count("step2"), kLoops);
    world.Destroy(h.root);
    world.Step();
  }
}

TEST_F(AnimatorTest, AnExitTimeTransitionLeavesWhenTheClipEnds) {
  Hero h = MakeHero();
  h.animator->SetBool("is_attack", true);
  world.Step();  // enters the attack (0.5 s) and plays its first frame
  // Lowering the flag does not cut the attack short, as the next checks show; it keeps idle from
  // entering the attack again afterwards.
  h.animator->SetBool("is_attack", false);
  // With the entering frame this makes 29 of the 30 frames in 0.5 s, so normalized time is 29/30,
  // about 0.967, and the exit is one step away.
  Frames(28);
  EXPECT_TRUE(h.animator->IsInState("attack"));
  EXPECT_NEAR(h.animator->normalizedTime(), 29 * kFrame / 0.5, 1e-4);
  world.Step();  // frame 30: 0.5 s, the end
  EXPECT_TRUE(h.animator->IsInState("idle"));
  // The event at the clip's end still fires in the same step that leaves the state.
  EXPECT_EQ(h.rig->Count("over"), 1);
}

TEST_F(AnimatorTest, UnknownParametersAndOnesOfAnotherTypeAreIgnored) {
  Hero h = MakeHero();
  // Starts before the setters, so that the last check shows they log no error for a wrong name or
  // type.
  log::Capture capture;
  h.animator->SetBool("no_such_flag", true);
  h.animator->SetInteger("no_such_number", 4);
  h.animator->SetFloat("no_such_float", 1.5f);
  h.animator->SetTrigger("no_such_trigger");
  h.animator->SetBool("hp", false);  // an int
  // If this were converted to true, the hero would leave idle during the three frames below.
  h.animator->SetInteger("is_move", 1);  // a bool
  Frames(3);
  EXPECT_TRUE(h.animator->IsInState("idle"));
  EXPECT_FALSE(h.animator->GetBool("no_such_flag"));
  // 3 is the value the controller file gives `hp`. The bool written to it above must not have
  // turned it into 0.
  EXPECT_EQ(h.animator->GetInteger("hp"), 3);
  EXPECT_FALSE(h.animator->GetBool("is_move"));
  EXPECT_TRUE(capture.errors.empty()) << capture.errors;
}

TEST_F(AnimatorTest, AFlagRaisedAndLoweredWithinOneFrameIsSeen) {
  Hero h = MakeHero();
  auto* pulse = h.root->AddComponent<Pulse>();
  pulse->animator = h.animator;
  // Two frames without a pulse, so the hero is standing in idle when the flag goes up.
  Frames(2);
  pulse->fire = true;
  world.Step();
  EXPECT_TRUE(h.animator->IsInState("attack"));
  EXPECT_FALSE(h.animator->GetBool("is_attack"));
  // Only once: the next frames do not see it again.
  ASSERT_TRUE(RunUntil(*h.animator, "idle"));
  Frames(5);
  EXPECT_TRUE(h.animator->IsInState("idle"));
}

TEST_F(AnimatorTest, ConditionsOnIntsAndTriggersWhichAreUsedUp) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*set)(Animator&);
    const char* expected;
  };
  // The two `hp` rows sit on either side of the condition "below 1": 0 leads to dead and 1 stays
  // in idle. The reset row shows that a trigger can be taken back as long as no step has seen it.
  const Case cases[] = {
      {"trigger", [](Animator& a) { a.SetTrigger("hit"); }, "hurt"},
      {"trigger reset before the step", [](Animator& a) { a.SetTrigger("hit"); a.ResetTrigger("hit"); }, "idle"},
      {"int below 1", [](Animator& a) { a.SetInteger("hp", 0); }, "dead"},
      {"int not below 1", [](Animator& a) { a.SetInteger("hp", 1); }, "idle"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Hero h = MakeHero();
    // Idle is already running when the parameter changes, so the single step after `set` has to
    // take the transition.
    world.Step();
    c.set(*h.animator);
    world.Step();
    EXPECT_EQ(h.animator->GetCurrentStateName(), c.expected);
    world.Destroy(h.root);
    world.Step();
  }
  // A trigger is used up by its transition: the hurt state ends and is not entered again.
  Hero h = MakeHero();
  h.animator->SetTrigger("hit");
  world.Step();
  ASSERT_TRUE(h.animator->IsInState("hurt"));
  ASSERT_TRUE(RunUntil(*h.animator, "idle"));
  // Half a second in idle. A trigger that was still set would lead back to hurt in the first of
  // these frames.
  Frames(30);
  EXPECT_TRUE(h.animator->IsInState("idle"));
}

TEST_F(AnimatorTest, PlayingTheRunningStateDoesNotRestartItAndOfTwoPlaysTheLastWins) {
  Hero h = MakeHero();
  h.animator->SetBool("is_move", true);
  h.animator->Play("walk");
  Frames(10);
  ASSERT_TRUE(h.animator->IsInState("walk"));
  const float before = h.animator->normalizedTime();
  // Asking for the state that is already running, without a time, changes nothing: the clip moves
  // on by its usual 1/30 in the next step.
  h.animator->Play("walk");
  world.Step();
  EXPECT_NEAR(h.animator->normalizedTime(), before + kFrame / 0.5, 1e-4) << "not restarted";
  h.animator->Play("walk");
  h.animator->Play("walk");  // two callers in one frame
  world.Step();
  EXPECT_NEAR(h.animator->normalizedTime(), before + 2 * kFrame / 0.5, 1e-4) << "asked twice, still not restarted";

  // Walk is running, but attack is asked for in between, so the final request counts as a new
  // start. After one step the time is 1/30 and not a continuation of the earlier walk.
  h.animator->Play("attack");
  h.animator->Play("walk");
  world.Step();
  EXPECT_TRUE(h.animator->IsInState("walk"));
  EXPECT_NEAR(h.animator->normalizedTime(), kFrame / 0.5, 1e-4) << "the last play restarts";

  h.animator->Play("walk");
  h.animator->Play("attack");
  // `Play` only stores the request. Code that reads the state in the same frame still sees the old
  // one.
  EXPECT_TRUE(h.animator->IsInState("walk")) << "a play shows from the next animation step";
  world.Step();
  EXPECT_TRUE(h.animator->IsInState("attack"));

  h.animator->Play("attack", 0.5f);
  // A zero step applies the pending play and writes the pose without moving time on, so the time
  // stays at 0.5 and the arm shows the angle for that moment, 45.
  h.animator->Update(0);
  EXPECT_NEAR(h.animator->normalizedTime(), 0.5f, 1e-5) << "an explicit time restarts at once with Update(0)";
  EXPECT_NEAR(h.arm->transform().localRotation(), 45, kClose);
}

TEST_F(AnimatorTest, SwitchedOffItHoldsThePoseAndShownAgainItStartsFromTheDefaultState) {
  Hero h = MakeHero();
  h.animator->SetBool("is_move", true);
  Frames(10);
  ASSERT_TRUE(h.animator->IsInState("walk"));
  const float pose = h.arm->transform().localRotation();
  const float time = h.animator->normalizedTime();
  // Makes sure the arm has turned; otherwise the comparison after switching off would pass for an
  // arm that never moved.
  EXPECT_GT(pose, 0);

  h.animator->SetEnabled(false);
  Frames(10);
  EXPECT_EQ(h.arm->transform().localRotation(), pose);
  EXPECT_EQ(h.animator->normalizedTime(), time);
  h.animator->SetEnabled(true);
  world.Step();
  EXPECT_NEAR(h.animator->normalizedTime(), time + kFrame / 0.5, 1e-4) << "goes on from where it stood";

  // Hiding the object differs from disabling the component: the animator returns to its default
  // state at time 0, though `is_move` was set to true. This is checked before any step, since a
  // step would move the time on.
  h.root->SetActive(false);
  Frames(3);
  h.root->SetActive(true);
  EXPECT_TRUE(h.animator->IsInState("idle"));
  EXPECT_EQ(h.animator->normalizedTime(), 0);
}

TEST_F(AnimatorTest, NormalAnimatorsStopAtTimeScaleZeroAndUnscaledOnesRunOn) {
  Hero normal = MakeHero("animations/hero", "normal");
  Hero unscaled = MakeHero("animations/hero", "unscaled");
  unscaled.animator->updateMode = AnimationUpdateMode::UnscaledTime;
  world.SetTimeScale(0);
  // Twelve frames are 0.2 s of unscaled time, and the idle clip lasts 1 s, so the unscaled
  // animator reaches 0.2 while the other stays at exactly 0.
  Frames(12);
  EXPECT_EQ(normal.animator->normalizedTime(), 0);
  EXPECT_NEAR(unscaled.animator->normalizedTime(), 12 * kFrame / 1.0, 1e-4);
}

TEST_F(AnimatorTest, ClipsKeyChildTransformsFieldsPicturesObjectsAndComponents) {
  Hero h = MakeHero("animations/parts");
  GameObject* body = h.root->FindChild("body");
  auto* blocker = h.root->GetComponent<Blocker>();
  struct Case {
    float t;
    Vec2 position;
    float scaleX;
    float rotation;
    bool armActive;
    float alpha, level;
    const char* picture;
    bool blockerOn;
  };
  // The expected smooth curve from 1 to -1: an ease t*t*(3 - 2t) scaled by 2 and taken from 1. At
  // t = 0.25 the ease is 0.15625, which gives 0.6875; at 0.5 it gives 0.
  const auto smooth = [](float t) { return 1 - 2 * (t * t * (3 - 2 * t)); };
  // Position, alpha and level change linearly, while rotation, the arm's switch and the picture
  // jump at 0.5. The last row goes back from 1.0 to 0.1, so sampling must also restore earlier
  // values: the arm comes back on and the blocker goes off.
  const Case cases[] = {
      {0.0f, {0, 0}, 1, 0, true, 1, 0, "Hero/stand", false},
      {0.25f, {2.5f, -5}, smooth(0.25f), 0, true, 0.75f, 1, "Hero/stand", false},
      {0.5f, {5, -10}, 0, 45, false, 0.5f, 2, "Hero/crouch", false},
      {0.75f, {7.5f, -15}, smooth(0.75f), 45, false, 0.25f, 3, "Hero/crouch", true},
      {1.0f, {10, -20}, -1, 45, false, 0, 4, "Hero/crouch", true},
      {0.1f, {1, -2}, smooth(0.1f), 0, true, 0.9f, 0.4f, "Hero/stand", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t);
    h.animator->Play("parts", c.t);
    h.animator->Update(0);
    EXPECT_NEAR(body->transform().localPosition().x, c.position.x, kClose);
    EXPECT_NEAR(body->transform().localPosition().y, c.position.y, kClose);
    EXPECT_NEAR(body->transform().localScale().x, c.scaleX, kClose);
    EXPECT_NEAR(h.arm->transform().localRotation(), c.rotation, kClose);
    EXPECT_EQ(h.arm->activeSelf(), c.armActive);
    EXPECT_NEAR(h.rig->tint.a, c.alpha, kClose);
    EXPECT_NEAR(h.rig->level, c.level, kClose);
    EXPECT_EQ(h.rig->picture, c.picture);
    EXPECT_EQ(blocker->enabled(), c.blockerOn);
  }
}

TEST_F(AnimatorTest, ARigThatLacksAKeyedPartOrAnEventsActionIsAnErrorWithFileAndLine) {
  // Opened before the hero is made, so errors logged while the controller is set are caught as
  // well as those of the first step.
  log::Capture capture;
  MakeHero("animations/broken");
  world.Step();
  EXPECT_NE(capture.errors.find("broken_path.clip.yaml:4:"), std::string::npos) << capture.errors;
  EXPECT_NE(capture.errors.find("no child 'body/tail'"), std::string::npos) << capture.errors;
  EXPECT_NE(capture.errors.find("Rig has no field 'nonsense'"), std::string::npos) << capture.errors;
  EXPECT_NE(capture.errors.find("broken_path.clip.yaml:10:"), std::string::npos) << capture.errors;
  EXPECT_NE(capture.errors.find("event 'NobodyHasThis'"), std::string::npos) << capture.errors;
}

TEST_F(AnimatorTest, RigsWithTheSameChildNamesShareOneParsedControllerAndClip) {
  // The roots have different names on purpose: the children's names are the same, and clips
  // address parts by those.
  Hero a = MakeHero("animations/hero", "zombie");
  Hero b = MakeHero("animations/hero", "nurse");
  EXPECT_EQ(a.animator->controller(), b.animator->controller());
  a.animator->SetBool("is_move", true);
  b.animator->SetBool("is_move", true);
  Frames(8);
  // Without this, the equality below would also hold for two arms that had not moved.
  EXPECT_GT(a.arm->transform().localRotation(), 0);
  EXPECT_EQ(a.arm->transform().localRotation(), b.arm->transform().localRotation());
}

TEST_F(AnimatorTest, ACopiedAnimatorPlaysOnTheCopysOwnParts) {
  Hero original = MakeHero();
  GameObject* copy = world.Instantiate(*original.root);
  auto* animator = copy->GetComponent<Animator>();
  ASSERT_NE(animator, nullptr);
  animator->SetBool("is_move", true);
  Frames(8);
  EXPECT_GT(copy->FindChild("body/arm")->transform().localRotation(), 0);
  // The copy was made after the original had its controller. If it still wrote to the original's
  // parts, this arm would have turned.
  EXPECT_EQ(original.arm->transform().localRotation(), 0);
}

}  // namespace
}  // namespace eng
