// Life steps of components in a tiny world: order, hidden objects, destruction, stale handles.
#include "engine/core/log.h"
#include "engine/core/world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace eng {
namespace {

// Follows components through their life by letting them write a journal: a Recorder adds
// "label.step" in each hook, and the tests compare the whole list, so a missing, extra or
// misplaced step shows. The journal is reached through this global pointer, which the fixture sets
// for the length of one test. Create, enable and disable run at once, start and update run in
// Step(), and destruction comes at the end of a step.
std::vector<std::string>* g_journal = nullptr;

class Recorder : public Component {
 public:
  static void Describe(Type<Recorder>& t) { t.Field("label", &Recorder::label); }
  std::string label = "r";
  int updates = 0;
  int fieldSetByCreator = 0;
  // Start copies fieldSetByCreator here; -1 means that it has not run.
  int seenAtStart = -1;

 protected:
  void Note(const char* step) {
    // The pointer is null once TearDown has run, yet the fixture's world is destroyed after that,
    // and components still alive may then run their last hooks.
    if (g_journal) g_journal->push_back(label + "." + step);
  }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override {
    seenAtStart = fieldSetByCreator;
    Note("start");
  }
  void OnUpdate() override {
    ++updates;
    Note("update");
  }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
};

// Overrides no hook at all, so it has nothing to run in a frame.
class Idle : public Component {};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { g_journal = &journal; }
  void TearDown() override { g_journal = nullptr; }
  // Declared before world and so destroyed after it.
  std::vector<std::string> journal;
  World world;
};

TEST_F(LifecycleTest, CreateAndEnableAtOnceStartLaterSoTheCreatorCanSetFields) {
  GameObject* o = world.CreateObject("hero");
  auto* r = o->AddComponent<Recorder>();
  EXPECT_EQ(journal, (std::vector<std::string>{"r.create", "r.enable"}));
  // Written after create and enable but before the first step; start has to see the 7.
  r->fieldSetByCreator = 7;
  world.Step();
  EXPECT_EQ(r->seenAtStart, 7);
  EXPECT_EQ(journal, (std::vector<std::string>{"r.create", "r.enable", "r.start", "r.update"}));
  world.Step();
  EXPECT_EQ(r->updates, 2);
}

TEST_F(LifecycleTest, HiddenObjectRunsNothingUntilShownAndStartsOnce) {
  GameObject* o = world.CreateObject("box");
  o->SetActive(false);
  auto* r = o->AddComponent<Recorder>();
  world.Step();
  EXPECT_TRUE(journal.empty());
  o->SetActive(true);
  world.Step();
  // Hiding and showing again inside one frame runs both hooks at once, but start is not repeated
  // and the next step goes straight to update.
  o->SetActive(false);
  o->SetActive(true);
  world.Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"r.create", "r.enable", "r.start", "r.update", "r.disable",
                                               "r.enable", "r.update"}));
  EXPECT_EQ(r->updates, 2);
}

TEST_F(LifecycleTest, DestroyedBeforeStartNeverStarts) {
  GameObject* o = world.CreateObject("doomed");
  o->AddComponent<Recorder>();
  // Requested before the first step, so the object is gone by the end of that step without a start
  // or an update, but with disable and destroy in that order.
  world.Destroy(o);
  world.Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"r.create", "r.enable", "r.disable", "r.destroy"}));
}

TEST_F(LifecycleTest, DestructionWaitsForTheFrameEndAndHandlesThenReadEmpty) {
  GameObject* o = world.CreateObject("crate");
  auto* r = o->AddComponent<Recorder>();
  Ref<GameObject> handle(o);
  // A handle to a component empties together with its object.
  Ref<Recorder> rh(r);
  world.Step();
  world.Destroy(o);
  EXPECT_TRUE(handle);  // still usable until the frame ends
  EXPECT_EQ(world.Find("crate"), o);
  world.Step();
  EXPECT_FALSE(handle);
  EXPECT_FALSE(rh);
  EXPECT_TRUE(handle.IsDestroyed());
  EXPECT_EQ(world.Find("crate"), nullptr);
}

TEST_F(LifecycleTest, DelayedDestroyUsesGameTime) {
  GameObject* o = world.CreateObject("later");
  Ref<GameObject> h(o);
  world.Destroy(o, 0.5);
  // Half a second is 30 steps of 1/60: after 29 the object still lives, and the next one ends it.
  for (int i = 0; i < 29; ++i) world.Step();
  EXPECT_TRUE(h);
  world.Step();
  EXPECT_FALSE(h);
}

class UsesStaleHandle : public Component {
 public:
  Ref<GameObject> other;
  int reached = 0;

 protected:
  void OnUpdate() override {
    other->SetLayer(1);  // throws once the handle is stale
    // Counts only the uses that came through, since a throw above skips it.
    ++reached;
  }
};

TEST_F(LifecycleTest, UsingAStaleHandleIsAReportedErrorNamingTheObject) {
  // The lamp gets a parent so that the error can be checked for the full path, room/lamp.
  GameObject* target = world.CreateObject("lamp", world.CreateObject("room"));
  GameObject* user = world.CreateObject("switch");
  auto* c = user->AddComponent<UsesStaleHandle>();
  c->other.Reset(target);
  world.Destroy(target);
  world.Step();  // destroyed at the end of this frame, after the update used it fine
  // Starts after the good step, so it holds only what the failing one logs.
  log::Capture capture;
  world.Step();
  // The second update threw before counting. The world catches the error and logs it, so Step()
  // returns as usual.
  EXPECT_EQ(c->reached, 1);
  EXPECT_NE(capture.errors.find("switch:UsesStaleHandle: OnUpdate"), std::string::npos) << capture.errors;
  // The dead object is still named by its path, although it can no longer be found in the world.
  EXPECT_NE(capture.errors.find("room/lamp"), std::string::npos) << capture.errors;
}

TEST_F(LifecycleTest, ChildrenOfAHiddenParentAreHiddenAndComponentsCanBeDisabledApart) {
  GameObject* parent = world.CreateObject("parent");
  GameObject* child = world.CreateObject("child", parent);
  auto* r = child->AddComponent<Recorder>();
  world.Step();
  r->SetEnabled(false);
  world.Step();
  EXPECT_EQ(r->updates, 1);
  // Disabling a component leaves its object active; the two switches are separate.
  EXPECT_TRUE(child->activeInHierarchy());
  parent->SetActive(false);
  EXPECT_FALSE(child->activeInHierarchy());
  // activeSelf is the child's own switch and stays on; only activeInHierarchy takes the parent
  // into account.
  EXPECT_TRUE(child->activeSelf());
  r->SetEnabled(true);  // enabled, but its object is hidden: nothing runs
  world.Step();
  EXPECT_EQ(r->updates, 1);
  // Now both the component and its object are on, so updates resume.
  parent->SetActive(true);
  world.Step();
  EXPECT_EQ(r->updates, 2);
}

TEST_F(LifecycleTest, PrototypesNeverRunHooks) {
  GameObject* proto = world.CreatePrototype("template");
  proto->AddComponent<Recorder>();
  world.Step();
  EXPECT_TRUE(journal.empty());
  // A prototype is also invisible to Find, so scene code does not meet it by name.
  EXPECT_EQ(world.Find("template"), nullptr);
}

TEST_F(LifecycleTest, IdleComponentsCostNothingAfterTheirFirstFrame) {
  GameObject* o = world.CreateObject("idle");
  o->AddComponent<Idle>();
  // Shares the object with Idle, so its three updates show that a neighbour without hooks does not
  // hold it back.
  auto* r = o->AddComponent<Recorder>();
  for (int i = 0; i < 3; ++i) world.Step();
  EXPECT_EQ(r->updates, 3);
}

TEST_F(LifecycleTest, ReparentingIsImmediateAndChildOrderIsState) {
  GameObject* a = world.CreateObject("a");
  GameObject* b = world.CreateObject("b");
  GameObject* c1 = world.CreateObject("c1", a);
  GameObject* c2 = world.CreateObject("c2", a);
  EXPECT_EQ(a->transform().childCount(), 2);
  // No step is needed: the old parent's count and the new parent's child list change at once.
  c1->transform().SetParent(&b->transform());
  EXPECT_EQ(a->transform().childCount(), 1);
  EXPECT_EQ(b->transform().GetChild(0), &c1->transform());
  c2->transform().SetParent(&b->transform());
  // c2 joined behind c1; moving it to the front pushes c1 to index 1.
  c2->transform().SetAsFirstSibling();
  EXPECT_EQ(b->transform().GetChild(0), &c2->transform());
  EXPECT_EQ(c1->transform().GetSiblingIndex(), 1);
}

}  // namespace
}  // namespace eng
