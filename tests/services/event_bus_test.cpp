// The event bus in a tiny world: duplicates, changes during a publication, and subscribers that
// are destroyed.
#include "services/event_service.h"
#include "services/events.h"
#include "services_fixture.h"

#include <vector>

namespace game::testing {
namespace {

std::vector<std::string>* g_calls = nullptr;

class Listener : public eng::Component {
 public:
  std::string label = "a";
  Listener* other = nullptr;  ///< Someone to subscribe, or to destroy, from inside a handler.
  void Hear() { g_calls->push_back(label); }
  void HearAndLeave() {
    g_calls->push_back(label);
    EventService::Instance().GetEvent<GearTreeEvent>().UnSubscribe(this, &Listener::HearAndLeave);
  }
  void HearAndInvite() {
    g_calls->push_back(label);
    EventService::Instance().GetEvent<GearTreeEvent>().Subscribe(other, &Listener::Hear);
  }
  void HearAndDestroy() {
    g_calls->push_back(label);
    if (!other) return;
    world().Destroy(&other->gameObject());
    other = nullptr;  // Gone at the frame's end: never touched again.
  }
  void Command(const std::string& c) { g_calls->push_back(label + ":" + c); }
};

class EventBusTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    g_calls = &calls;
  }
  void TearDown() override {
    g_calls = nullptr;
    ServicesTest::TearDown();
  }
  Listener* Make(const std::string& label) {
    auto* l = world->CreateObject(label)->AddComponent<Listener>();
    l->label = label;
    return l;
  }
  GearTreeEvent& Tree() { return EventService::Instance().GetEvent<GearTreeEvent>(); }
  std::vector<std::string> calls;
};

TEST_F(EventBusTest, PublishingWithoutSubscribersMakesNoListAndEqualHandlersAreOneEntry) {
  Tree().Publish();
  EXPECT_FALSE(Tree().HasList());
  Listener* a = Make("a");
  Tree().Subscribe(a, &Listener::Hear);
  Tree().Subscribe(a, &Listener::Hear);
  Tree().Subscribe(a, &Listener::HearAndLeave);  // Another method of the same object is another entry.
  Tree().UnSubscribe(Make("b"), &Listener::Hear);  // Not subscribed: nothing happens.
  EXPECT_EQ(Tree().SubscriberCount(), 2u);
  Tree().Publish();
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "a"}));
}

TEST_F(EventBusTest, PublishRunsOverASnapshot) {
  Listener* leaver = Make("leaver");
  Listener* inviter = Make("inviter");
  Listener* late = Make("late");
  Listener* last = Make("last");
  inviter->other = late;
  Tree().Subscribe(leaver, &Listener::HearAndLeave);
  Tree().Subscribe(inviter, &Listener::HearAndInvite);
  Tree().Subscribe(last, &Listener::Hear);
  Tree().Publish();
  // The leaver finished and the others still ran; the newcomer waits for the next publication.
  EXPECT_EQ(calls, (std::vector<std::string>{"leaver", "inviter", "last"}));
  calls.clear();
  Tree().Publish();
  EXPECT_EQ(calls, (std::vector<std::string>{"inviter", "last", "late"}));
}

TEST_F(EventBusTest, ADestroyedSubscriberIsNeverCalled) {
  Listener* killer = Make("killer");
  Listener* victim = Make("victim");
  killer->other = victim;
  Tree().Subscribe(killer, &Listener::HearAndDestroy);
  Tree().Subscribe(victim, &Listener::Hear);
  Tree().Publish();  // The victim is destroyed at the frame's end, so it still hears this one.
  world->Step();
  calls.clear();
  Tree().Publish();
  EXPECT_EQ(calls, (std::vector<std::string>{"killer"}));
  EXPECT_EQ(Tree().SubscriberCount(), 1u);
}

TEST_F(EventBusTest, PayloadEventsKeepTheirOwnListAndClearAllForgetsEvents) {
  Listener* a = Make("a");
  auto& control = EventService::Instance().GetEvent<ControlPlayerEvent>();
  control.Subscribe(a, &Listener::Command);
  control.Publish(ControlPlayerEvent::MoveOutRightLader);
  control.Publish(ControlPlayerEvent::Bobm);
  control.Publish(ControlPlayerEvent::ChangeControl);
  EXPECT_EQ(calls, (std::vector<std::string>{"a:MoveOutRightLadder", "a:Bomb", "a:changeControl"}));
  EXPECT_EQ(&EventService::Instance().GetEvent<ControlPlayerEvent>(), &control);

  Tree().KeepOnLevelChanging = true;
  Tree().Subscribe(a, &Listener::Hear);
  EventService::Instance().ClearOnLevelChanging(0);
  EXPECT_EQ(Tree().SubscriberCount(), 1u);
  EXPECT_EQ(EventService::Instance().GetEvent<ControlPlayerEvent>().SubscriberCount(), 0u);
  EventService::Instance().ClearAll();
  EXPECT_EQ(Tree().SubscriberCount(), 0u);
  EXPECT_FALSE(Tree().KeepOnLevelChanging);  // A new event object.
}

}  // namespace
}  // namespace game::testing
