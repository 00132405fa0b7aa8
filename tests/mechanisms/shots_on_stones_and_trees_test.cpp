// The hero's real shots at the shipped standing tree and big stone ball: the tree falls to a shot,
// and a stone in the way stops the shot before it reaches the tree.
#include "../player/weapon_fixture.h"

#include "engine/content/templates.h"
#include "mechanisms/registrations.h"
#include "mechanisms/switches/tree_road.h"

namespace game::testing {
namespace {

class ShotsOnStonesAndTrees : public WeaponWorld {
 protected:
  void SetUp() override {
    WeaponWorld::SetUp();
    if (HasFatalFailure()) return;
    eng::Register<eng::CircleCollider2D>();
    RegisterMechanismsComponents();
  }
  eng::GameObject* Make(const char* path, float x) {
    eng::GameObject* o = world->Service<eng::Templates>().Instantiate(path, eng::Vec3(x, 0, 0), 0);
    EXPECT_NE(o, nullptr) << path;
    return o;
  }
};

TEST_F(ShotsOnStonesAndTrees, AShotFellsTheTreeUnlessAStoneStandsBetween) {
  struct Case {
    bool stoneBetween;
    bool felled;
  };
  for (const Case& c : {Case{false, true}, Case{true, false}}) {
    SCOPED_TRACE(c.stoneBetween ? "a stone between" : "nothing between");
    Build();
    Face(1);
    eng::GameObject* tree = Make("mechanisms/tree/standingTree", kHeroX + 120);
    eng::GameObject* stone = c.stoneBetween ? Make("mechanisms/stones/大石球", kHeroX + 60) : nullptr;
    Frames(20);  // the stone settles on the ground
    auto* standing = tree->GetComponentInChildren<GearTree>();
    ASSERT_NE(standing, nullptr);
    FireFrames(40);
    EXPECT_EQ(!standing->isAlive, c.felled);
    world->Destroy(tree);
    if (stone) world->Destroy(stone);
    world->Destroy(heroObject.get());
    Frames(2);
  }
}

}  // namespace
}  // namespace game::testing
