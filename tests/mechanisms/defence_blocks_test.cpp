// The defence blocks with the shipped templates: the health bar's shown ratio and death, the
// bow's arrows by its facing, the sling's throw, and the bow tower's targets in entry order.
#include "level_fixture.h"

#include "engine/content/pool.h"
#include "engine/content/templates.h"
#include "engine/core/layers.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/ui/image.h"
#include "mechanisms/defences/zb_tower_bow.h"

#include <cmath>

namespace game::testing {
namespace {

// Builds one defence piece at a time from its template and drives it in one of two ways. Blocks,
// bow and sling are called directly and their bar, arrow or stone is read back, while the tower is
// left to find foes moved in and out of its range. Where a piece's started state matters, a frame
// is run between making it and using it.
class DefenceBlockTest : public LevelPieceTest {
 protected:
  eng::GameObject* Make(const char* path, eng::Vec2 at) {
    eng::GameObject* o = world->Service<eng::Templates>().Instantiate(path, eng::Vec3(at, 0), 0);
    EXPECT_NE(o, nullptr) << path;
    return o;
  }
  // The bar shows its ratio as the x scale of its transform, 1 being full.
  static float BarScale(const zbBlock& b) { return b.HealthBar->transform().localScale().x; }
};

TEST_F(DefenceBlockTest, TheBarShowsHalfHealthAs048AndADeadBlockIsZeroWithItsBarAndColliderGone) {
  auto* block = Make("mechanisms/defences/blockBow", {200, 100})->GetComponent<zbBow>();
  eng::Ref<eng::GameObject> alive(&block->gameObject());
  Frames(1, "");
  // The ratios below rest on this 20: 15 / 20 gives 0.75, and 10 / 20 would give 0.5 but is shown
  // as 0.48.
  ASSERT_EQ(block->MaxHealth, 20);
  block->TakeDamage(5);
  EXPECT_FLOAT_EQ(BarScale(*block), 0.75f);
  block->TakeDamage(5);
  EXPECT_FLOAT_EQ(BarScale(*block), 0.48f) << "exactly half is shown as 0.48";
  // 10 health is left, so an unclamped blow would leave -40.
  block->TakeDamage(50);
  EXPECT_EQ(block->GetCurrentHealth(), 0) << "not negative";
  EXPECT_FALSE(block->HealthBarComponent->activeSelf());
  EXPECT_FALSE(block->gameObject().GetComponent<eng::BoxCollider2D>()->enabled());
  Frames(90, "");
  EXPECT_FALSE(alive) << "faded, it went back through the pool, which never made it";
}

TEST_F(DefenceBlockTest, ABlockFacingRightAnchorsItsBarLeftAndAnyOtherScaleRight) {
  // The 2 matters: it faces right as well, yet gets the other anchor, because the choice is made
  // on a scale of exactly 1 and not on its sign.
  for (const float scale : {1.0f, -1.0f, 2.0f}) {
    eng::GameObject* o = Make("mechanisms/defences/blockBow", {200, 100});
    o->transform().SetLocalScale(eng::Vec3(scale, 1, 1));
    auto* block = o->GetComponent<zbBow>();
    block->AdjustHealthBarDirection();
    auto* rect = block->HealthBar->gameObject().GetComponent<eng::ui::RectTransform>();
    // Pivot and position go together: pivot 0 at -0.5 keeps the left end in place as the bar
    // shrinks, pivot 1 at 0.5 the right end.
    EXPECT_FLOAT_EQ(rect->pivot().x, scale == 1 ? 0.0f : 1.0f) << scale;
    EXPECT_FLOAT_EQ(block->HealthBar->transform().localPosition().x, scale == 1 ? -0.5f : 0.5f) << scale;
  }
}

TEST_F(DefenceBlockTest, ABowShootsAgainstItsFacingAndTheSlingThrowsUpAndAway) {
  struct Case {
    float scale;
    float vx;
    float turn;
  };
  // The speed is -160 times the x scale, so 0.5 gives -80, while the turn follows the sign alone
  // and stays 90.
  for (const Case& c : {Case{1, -160, 90}, Case{-1, 160, -90}, Case{0.5f, -80, 90}}) {
    SCOPED_TRACE(c.scale);
    eng::GameObject* o = Make("mechanisms/defences/blockBow", {0, 200});
    o->transform().SetLocalScale(eng::Vec3(c.scale, 1, 1));
    Frames(1, "");
    o->GetComponent<zbBow>()->GenerateArrow();
    zbArrow* arrow = nullptr;
    for (zbArrow* a : world->FindObjectsOfType<zbArrow>())
      if (a->gameObject().activeSelf()) arrow = a;
    ASSERT_NE(arrow, nullptr);
    EXPECT_NEAR(arrow->gameObject().GetComponent<eng::Rigidbody2D>()->velocity().x, c.vx, 0.01f);
    // The remainder brings the angle into -180 to 180, so a rotation kept as 270 compares equal to
    // -90.
    EXPECT_NEAR(std::remainder(arrow->transform().localRotation(), 360.0f), c.turn, 0.01f);
    // Arrow and bow are both cleared, with a frame for it to take effect, so the next case finds
    // its own arrow.
    world->Service<eng::Pool>().Despawn(&arrow->gameObject());
    world->Destroy(o);
    Frames(1, "");
  }
  eng::GameObject* s = Make("mechanisms/defences/blockSling", {0, 200});
  auto* sling = s->GetComponent<zbSling>();
  sling->stoneThrowForce = 10;
  Frames(1, "");
  sling->OnAttack();
  auto stones = world->FindObjectsOfType<zbStone>();
  ASSERT_EQ(stones.size(), 1u);
  // Read before another step can change it, so the force of 10 shows unchanged on both axes.
  const eng::Vec2 v = stones[0]->gameObject().GetComponent<eng::Rigidbody2D>()->velocity();
  EXPECT_FLOAT_EQ(v.x, -10);
  EXPECT_FLOAT_EQ(v.y, 10);
}

TEST_F(DefenceBlockTest, TheBowTowerAimsAtTheFirstToEnterItsRangeUntilItLeavesThenAtTheNext) {
  heroObject->transform().SetPosition(eng::Vec3(-180, 0, 0));
  eng::GameObject* o = Make("mechanisms/defences/blockTower", {0, 0});
  auto* tower = o->GetComponent<zbTowerBow>();
  Frames(1, "");
  auto foe = [&](const char* name, eng::Vec2 at) {
    eng::GameObject* f = world->Service<eng::Templates>().Instantiate("MaleEnemy", eng::Vec3(at, 0), 0);
    f->SetName(name);
    f->SetTag("Enemy");  // the family's own tag, beside the game's "enemy"
    return f;
  };
  // The first foe stands 60 away and the second will stand 40 away, so a tower that picked the
  // nearest would fail here.
  eng::GameObject* first = foe("first", {60, 0});
  // The frames between the two foes let the first be registered before the second exists, which
  // fixes the order of entry.
  Frames(3, "");
  eng::GameObject* second = foe("second", {-40, 0});
  Frames(3, "");
  ASSERT_EQ(tower->Enemies.size(), 2u);
  EXPECT_EQ(tower->Enemies[0].get(), first) << "in the order they came";
  EXPECT_EQ(tower->Bow->aimedAt(), first);
  EXPECT_TRUE(tower->isAttacking());
  first->transform().SetPosition(eng::Vec3(600, 0, 0));  // out of range
  Frames(3, "");
  ASSERT_EQ(tower->Enemies.size(), 1u);
  EXPECT_EQ(tower->Bow->aimedAt(), second);
  // The second foe leaves by being destroyed, not by walking out; the list has to drop it all the
  // same.
  world->Destroy(second);
  Frames(3, "");
  EXPECT_TRUE(tower->Enemies.empty());
  EXPECT_FALSE(tower->isAttacking());
  EXPECT_EQ(tower->Bow->aimedAt(), nullptr) << "its bow's attack is cancelled";
}

}  // namespace
}  // namespace game::testing
