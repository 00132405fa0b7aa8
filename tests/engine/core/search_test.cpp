// Searches by class, interface, name, tag and path see active objects only, in creation order.
#include "engine/core/call.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

// Builds small worlds and checks which objects the world's searches, message sending and Call
// reach. The component types overlap: Bat answers as Enemy and as IHittable, Drum as IHittable but
// not as Enemy. Enemy counts the OnPauseGame actions it receives in pauses, and the message test
// reads delivery from there. Each test has a World of its own, while the log's error count lies
// outside it and has to be reset before it is compared.
class IHittable {
 public:
  virtual ~IHittable() = default;
  virtual void Hit() = 0;
};

class Enemy : public Component {
 public:
  static void Describe(Type<Enemy>& t) { t.Action("OnPauseGame", &Enemy::Pause); }
  void Pause() { ++pauses; }
  int pauses = 0;
};
class Bat final : public Enemy, public IHittable {
 public:
  // Bat lists no action itself, yet a broadcast of OnPauseGame raises its pauses to 1 through the
  // base named here.
  static void Describe(Type<Bat>& t) { t.Base<Enemy>(); }
  void Hit() override {}
};
class Drum final : public Component, public IHittable {
 public:
  void Hit() override {}
};

TEST(SearchTest, ByClassSubclassAndInterfaceActiveOnlyInCreationOrder) {
  World world;
  auto* e1 = world.CreateObject("walker")->AddComponent<Enemy>();
  auto* bat = world.CreateObject("bat")->AddComponent<Bat>();
  auto* drum = world.CreateObject("drum")->AddComponent<Drum>();
  GameObject* hidden = world.CreateObject("hidden bat");
  hidden->AddComponent<Bat>();
  hidden->SetActive(false);

  EXPECT_EQ(world.FindObjectsOfType<Enemy>(), (std::vector<Enemy*>{e1, bat}));
  // IHittable is Bat's second base, so the expected pointers are converted ones: the search has to
  // hand out the interface part, not the component's own address.
  EXPECT_EQ(world.FindObjectsOfType<IHittable>(), (std::vector<IHittable*>{bat, drum}));
  EXPECT_EQ(world.FindObjectOfType<Drum>(), drum);
  // Shown again, the second bat counts in both searches: two Bats, and three Enemies with the
  // walker.
  hidden->SetActive(true);
  EXPECT_EQ(world.FindObjectsOfType<Bat>().size(), 2u);
  EXPECT_EQ(world.FindComponents(TypeOf<Enemy>()).size(), 3u);
}

TEST(SearchTest, AnAnswerAskedAgainFollowsWhatCameAndWentBetween) {
  World world;
  auto* e1 = world.CreateObject("first")->AddComponent<Enemy>();
  auto* e2 = world.CreateObject("second")->AddComponent<Enemy>();
  auto* e3 = world.CreateObject("third")->AddComponent<Enemy>();
  EXPECT_EQ(world.FindObjectsOfType<Enemy>(), (std::vector<Enemy*>{e1, e2, e3}));
  e1->gameObject().SetActive(false);  // the last of its list takes its place there
  // If the last entry fills e1's gap, the stored order is e3, e2; the answer must still come in
  // creation order.
  EXPECT_EQ(world.FindObjectsOfType<Enemy>(), (std::vector<Enemy*>{e2, e3}));
  auto* bat = world.CreateObject("bat")->AddComponent<Bat>();
  EXPECT_EQ(world.FindObjectsOfType<Enemy>(), (std::vector<Enemy*>{e2, e3, bat}));
  // e1 returns to the front, ahead of the bat made while it was hidden: creation decides the
  // order, not activation.
  e1->gameObject().SetActive(true);
  EXPECT_EQ(world.FindObjectsOfType<Enemy>(), (std::vector<Enemy*>{e1, e2, e3, bat}));
  EXPECT_EQ(world.FindObjectsOfType<IHittable>(), (std::vector<IHittable*>{bat}));
}

TEST(SearchTest, ByNameTagAndPathIncludingUtf8Names) {
  World world;
  GameObject* ui = world.CreateObject("MainUI");
  GameObject* panel = world.CreateObject("背包", ui);
  GameObject* hiddenChild = world.CreateObject("秘密", panel);
  hiddenChild->SetActive(false);
  GameObject* p1 = world.CreateObject("player");
  p1->SetTag("player");

  EXPECT_EQ(world.Find("背包"), panel);
  EXPECT_EQ(world.Find("MainUI/背包"), panel);
  EXPECT_EQ(world.Find("秘密"), nullptr);                    // hidden
  EXPECT_EQ(panel->FindChild("秘密"), hiddenChild);          // child paths see hidden children
  // The path goes down to the panel, up to ui by "..", then down again to the hidden child.
  EXPECT_EQ(ui->FindChild("背包/../背包/秘密"), hiddenChild);
  EXPECT_EQ(world.FindWithTag("player"), p1);
  p1->SetTag("pet_dog");
  EXPECT_EQ(world.FindWithTag("player"), nullptr);
  // After a rename the path must match the current name.
  panel->SetName("bag");
  EXPECT_EQ(world.Find("MainUI/bag"), panel);
}

TEST(SearchTest, MessagesByNameReachEveryActiveObjectThatDescribesThem) {
  World world;
  auto* e = world.CreateObject("a")->AddComponent<Enemy>();
  auto* b = world.CreateObject("b")->AddComponent<Bat>();
  GameObject* off = world.CreateObject("c");
  auto* hidden = off->AddComponent<Enemy>();
  off->SetActive(false);
  world.Broadcast("OnPauseGame");
  world.Broadcast("NoSuchMessage");
  EXPECT_EQ(e->pauses, 1);
  EXPECT_EQ(b->pauses, 1);  // inherited action
  EXPECT_EQ(hidden->pauses, 0);
}

TEST(SearchTest, AMessageThatMustBeAnsweredAndIsNotIsAnError) {
  World world;
  GameObject* a = world.CreateObject("a");
  a->AddComponent<Enemy>();
  // The count is shared by whatever logged before, so the exact numbers below need a start from
  // zero.
  log::ResetErrorCount();
  EXPECT_EQ(a->SendMessage("OnPauseGame", {}, GameObject::Answer::Required), 1);
  EXPECT_EQ(a->SendMessage("NoSuchMessage"), 0);
  EXPECT_EQ(log::ErrorCount(), 0) << "nobody's business unless an answer is wanted";
  // Required does not change the result, still 0 answers, but adds one logged error.
  EXPECT_EQ(a->SendMessage("NoSuchMessage", {}, GameObject::Answer::Required), 0);
  EXPECT_EQ(log::ErrorCount(), 1);
  // A call written in content always wants its answer.
  Call call;
  call.target = a;
  call.action = "NoSuchMessage";
  EXPECT_FALSE(call.Invoke());
  call.action = "OnPauseGame";
  EXPECT_TRUE(call.Invoke());
  // One error from SendMessage and one from the failed Invoke; the answered Invoke adds none.
  EXPECT_EQ(log::ErrorCount(), 2);
}

}  // namespace
}  // namespace eng
