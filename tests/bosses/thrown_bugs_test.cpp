// The flying bugs the bug boss throws: where each lands, what it becomes, and the volleys.
#include "bosses/bug/destory_on_ground.h"
#include "bosses/bug/earn_small_bug.h"

#include "engine/content/pool.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "enemies/bugs/small_bug.h"
#include "test_world.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

// LandingPoint is checked without a world, one table row at a time. The "left" and "right" rows
// give x 40 and -20, which is 30 to either side of the other object's x of 10, with the bug's own
// y of 50. The "small_bug_ground" rows keep the bug's x of 100 and change only y.
TEST(DestoryOnGround, LandingByTagAndName) {
  struct Case {
    const char* tag;
    const char* name;
    std::optional<eng::Vec2> at;
  };
  // The two points differ on both axes, so a coordinate taken from the wrong object misses the
  // expected point.
  const eng::Vec2 own{100, 50}, other{10, -20};
  const Case cases[] = {
      {"ground", "small_bug_ground", eng::Vec2(100, 72)},
      {"Ground", "small_bug_ground", eng::Vec2(100, 72)},  // tags in any case
      {"ground", "left", eng::Vec2(40, 50)},
      {"ground", "right", eng::Vec2(-20, 50)},
      {"bulletWall", "small_bug_ground", eng::Vec2(100, 72)},
      {"bulletwall", "left", std::nullopt},
      {"ground", "Left", std::nullopt},  // names exactly
      {"ground", "floor", std::nullopt},
      {"player", "Player", std::nullopt},
      {"boss", "small_bug_ground", std::nullopt},
  };
  for (const Case& c : cases) {
    const auto at = DestoryOnGround::LandingPoint(c.tag, c.name, own, other);
    // This must stop the test on a mismatch, because the comparison below dereferences c.at
    // whenever a point came back.
    ASSERT_EQ(at.has_value(), c.at.has_value()) << c.tag << " " << c.name;
    if (at) {
      EXPECT_EQ(*at, *c.at) << c.tag << " " << c.name;
    }
  }
}

class ThrownBugsTest : public TestWorld {
 protected:
  eng::GameObject* Floor(const char* name, const char* tag, eng::Vec2 at, eng::Vec2 size) {
    eng::GameObject* floor = world->CreateObject(name);
    floor->SetTag(tag);
    floor->SetLayer(eng::Layers::Index("ground"));
    floor->transform().SetPosition(eng::Vec3(at, 0));
    floor->AddComponent<eng::BoxCollider2D>()->size = size;
    return floor;
  }
  std::vector<SmallBug*> Crawlers() const { return world->FindObjectsOfType<SmallBug>(); }
  int Flying() const { return static_cast<int>(world->FindObjectsOfType<DestoryOnGround>().size()); }
};

// Both floors carry the tag "ground" and only the name differs, so the crate shows that the tag
// alone does not make a crawler.
TEST_F(ThrownBugsTest, ALandedBugCrawlsOnTheFloorAndOtherContactsLeaveNone) {
  Floor("small_bug_ground", "ground", {0, -10}, {400, 20});
  Floor("crate", "ground", {300, -10}, {100, 20});
  auto& pool = world->Service<eng::Pool>();
  eng::GameObject* onFloor = pool.Spawn("FlyBug", eng::Vec3(0, 30, 0));
  eng::GameObject* onCrate = pool.Spawn("FlyBug", eng::Vec3(300, 30, 0));
  ASSERT_NE(onFloor, nullptr);
  ASSERT_NE(onCrate, nullptr);
  Step(60);
  auto crawlers = Crawlers();
  // Stops here on any other count, since crawlers[0] is read next.
  ASSERT_EQ(crawlers.size(), 1u);
  EXPECT_NEAR(crawlers[0]->transform().position().x, 0, 1);
  EXPECT_TRUE(crawlers[0]->is_follwer_palyer);
  EXPECT_FALSE(crawlers[0]->is_radomMove);
  EXPECT_EQ(Flying(), 0);
  EXPECT_EQ(pool.Idle("FlyBug"), 1);  // the landed one is back in the pool, the other destroyed
}

TEST_F(ThrownBugsTest, VolleysEveryFifthOfASecondUntilStopped) {
  // Wide enough to catch the whole spread of both volleys; a bug that missed it would be lacking
  // from the final six.
  Floor("small_bug_ground", "ground", {0, -200}, {8000, 20});
  eng::GameObject* hand = world->CreateObject("hand");
  hand->transform().SetPosition(eng::Vec3(0, 100, 0));
  auto* earn = hand->AddComponent<EarnSmallBug>();
  earn->earnNum = 3;
  earn->moveVector = -1;
  earn->StartEarn();
  EXPECT_EQ(Flying(), 3);  // the first volley at once
  for (DestoryOnGround* bug : world->FindObjectsOfType<DestoryOnGround>()) {
    EXPECT_LE(bug->transform().localScale().x, 0.5f);
    EXPECT_LT(bug->gameObject().GetComponent<eng::Rigidbody2D>()->velocity().x, 0);  // flung left
  }
  Step(13);  // past 0.2 s: the second volley
  EXPECT_EQ(Flying(), 6);
  // 13 + 5 steps is 0.3 s at 60 steps a second, and a third volley would be due at 0.4 s.
  Step(5);  // stopped during the wait: no third volley, the flying ones still land
  earn->StopEarn();
  Step(600);
  EXPECT_EQ(Flying(), 0);
  // Two volleys of three, each bug turned into one crawler.
  EXPECT_EQ(Crawlers().size(), 6u);
}

}  // namespace
}  // namespace game::testing
