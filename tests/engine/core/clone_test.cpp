// Copies of templates and live objects: references inside the copy point into the copy.
#include "engine/core/world.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

// Copies small object trees with Instantiate and compares the copy with its original. Linker
// provides what can go wrong: references to an object inside the tree, to one outside it and to a
// component, a plain field, and counters for the hooks. Fields named in Describe travel with a
// copy, while the hooks run afresh on it.
class Linker : public Component {
 public:
  static void Describe(Type<Linker>& t) {
    t.Field("inner", &Linker::inner).Field("outer", &Linker::outer).Field("partner", &Linker::partner)
        .Field("speed", &Linker::speed);
  }
  Ref<GameObject> inner, outer;
  Ref<Linker> partner;
  float speed = 1;
  // Left out of Describe on purpose, to show that a copy starts from the default here.
  int notDescribed = 0;
  int enables = 0, starts = 0;

 protected:
  void OnEnable() override { ++enables; }
  void OnStart() override { ++starts; }
};

TEST(CloneTest, InnerReferencesPointIntoTheCopyOuterOnesStay) {
  World world;
  GameObject* outside = world.CreateObject("outside");
  GameObject* proto = world.CreatePrototype("turret");
  GameObject* barrel = world.CreateObject("barrel", proto);
  auto* root = proto->AddComponent<Linker>();
  // A component on the child, so that partner tests the remapping of component references as well
  // as of objects.
  auto* child = barrel->AddComponent<Linker>();
  root->inner.Reset(barrel);
  root->outer.Reset(outside);
  root->partner.Reset(child);
  root->speed = 4;
  root->notDescribed = 9;

  GameObject* copy = world.Instantiate(*proto);
  EXPECT_EQ(copy->name(), "turret(Clone)");
  GameObject* copyBarrel = copy->FindChild("barrel");
  ASSERT_NE(copyBarrel, nullptr);
  EXPECT_EQ(copyBarrel->name(), "barrel");
  auto* c = copy->GetComponent<Linker>();
  EXPECT_EQ(c->inner.get(), copyBarrel);
  EXPECT_EQ(c->outer.get(), outside);
  // Has to be the Linker on the copied barrel; the original's would tie the copy to its template.
  EXPECT_EQ(c->partner.get(), copyBarrel->GetComponent<Linker>());
  EXPECT_EQ(c->speed, 4);
  EXPECT_EQ(c->notDescribed, 0);  // only described fields are copied
  EXPECT_EQ(c->enables, 1);       // create and enable at once
  EXPECT_EQ(c->starts, 0);        // start comes later
  world.Step();
  EXPECT_EQ(c->starts, 1);
  EXPECT_EQ(root->enables, 0);  // the original never ran
}

TEST(CloneTest, HiddenLiveObjectsCopyHiddenAndWrittenTemplateFieldsReachTheCopy) {
  World world;
  GameObject* live = world.CreateObject("ghost");
  live->AddComponent<Linker>()->speed = 2;
  // Hidden after it was enabled once, so the copy's zero shows that neither the hook nor its count
  // came over.
  live->SetActive(false);
  GameObject* copy = world.Instantiate(*live);
  EXPECT_FALSE(copy->activeSelf());
  EXPECT_EQ(copy->GetComponent<Linker>()->enables, 0);
  EXPECT_EQ(copy->GetComponent<Linker>()->speed, 2);

  GameObject* proto = world.CreatePrototype("bullet");
  proto->AddComponent<Linker>();
  proto->GetComponent<Linker>()->speed = 300;  // a creator writes the template before copying
  // Position and rotation given here apply to the copy's root.
  GameObject* at = world.Instantiate(*proto, Vec3(10, 20, 0), 90);
  EXPECT_EQ(at->GetComponent<Linker>()->speed, 300);
  EXPECT_FLOAT_EQ(at->transform().position().x, 10);
  EXPECT_FLOAT_EQ(at->transform().rotation(), 90);
}

}  // namespace
}  // namespace eng
