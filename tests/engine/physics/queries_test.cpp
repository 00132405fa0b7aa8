// Queries in a tiny world: line casts by layer, overlaps, shapes that follow mirroring and scale,
// absurd coordinates, and particles striking objects.
#include "physics_fixture.h"

#include <limits>

namespace eng::test {
namespace {

// Places static boxes and asks the physics service about them directly, mostly without stepping,
// since queries must see changes made in the same frame. Line casts and rays give hits with point,
// normal and fraction, while overlaps give colliders; the single forms return the nearest and the
// All forms return every match. Later tests change transforms and points under the queries, feed
// them NaN, infinite and huge numbers, and turn particle segments into hits and messages. Expected
// values follow from each box's centre and half size.
TEST_F(PhysicsTest, LineCastsFilterByLayerGiveTheNearestFirstAndHitWhatTheyStartIn) {
  Wall("near", {20, 0}, {4, 10}, "enemy");
  Wall("far", {60, 0}, {4, 10}, "enemy");
  Wall("rock", {40, 0}, {4, 10}, "ground");
  // Created last but lying between rock and far, so the order of the results below must come from
  // distance and not from creation.
  BoxCollider2D* zone = Wall("zone", {50, 0}, {4, 10}, "enemy");
  zone->isTrigger = true;
  const unsigned enemies = Layers::Mask({"enemy"});

  RaycastHit2D first = physics.Linecast({0, 0}, {100, 0}, enemies);
  ASSERT_TRUE(first);
  EXPECT_EQ(first.gameObject->name(), "near");
  // The near box is 4 wide around x = 20, so its left face is at 18. On a line of 100 units that
  // gives a fraction of 0.18.
  EXPECT_NEAR(first.point.x, 18, 1e-3f);
  EXPECT_NEAR(first.normal.x, -1, 1e-3f);
  EXPECT_NEAR(first.distance, 18, 1e-3f);
  EXPECT_NEAR(first.fraction, 0.18f, 1e-4f);

  struct Case {
    const char* name;
    unsigned mask;
    QueryTriggers triggers;
    std::vector<std::string> hits;
  };
  const Case cases[] = {
      {"enemies with triggers", enemies, QueryTriggers::Include, {"near", "zone", "far"}},
      {"enemies, no triggers", enemies, QueryTriggers::Ignore, {"near", "far"}},
      {"ground", Layers::Mask({"ground"}), QueryTriggers::Include, {"rock"}},
      {"everything", kAllLayers, QueryTriggers::Include, {"near", "rock", "zone", "far"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> names;
    // Names are collected in the order returned, so the comparison checks sorting as well as
    // filtering.
    for (auto& h : physics.LinecastAll({0, 0}, {100, 0}, c.mask, c.triggers)) names.push_back(h.gameObject->name());
    EXPECT_EQ(names, c.hits);
  }
  // Starting inside a collider hits it at fraction 0; a ray by direction and length.
  RaycastHit2D inside = physics.Raycast({20, 0}, {1, 0}, 100, enemies);
  ASSERT_TRUE(inside);
  EXPECT_EQ(inside.gameObject->name(), "near");
  EXPECT_EQ(inside.fraction, 0);
  // All the boxes lie to the right, so a ray to the left finds nothing.
  EXPECT_FALSE(physics.Raycast({0, 0}, {-1, 0}, 100));
  EXPECT_FALSE(physics.Raycast({0, 0}, {1, 0}, 10)) << "too short";
}

TEST_F(PhysicsTest, OverlapsTakeCornersInAnyOrderEvenOfZeroHeightAndSeeThisFramesMoves) {
  BoxCollider2D* crate = Wall("crate", {0, 0}, {10, 10}, "Default");
  Wall("post", {30, 0}, {2, 40}, "ground");
  // The area's middle is x = 10. The crate's near face is 5 away from it and the post's is 19.
  EXPECT_EQ(physics.OverlapArea({-20, 0}, {40, 0}), crate) << "zero height; nearest first";
  EXPECT_EQ(physics.OverlapAreaAll({40, 0}, {-20, 0}).size(), 2u) << "corners in any order";
  EXPECT_EQ(physics.OverlapArea({-20, 0}, {40, 0}, Layers::Mask({"ground"}))->gameObject().name(), "post");
  // The area's corner at (6, 6) is just outside the crate's at (5, 5), and its right edge at 20
  // stops short of the post at 29.
  EXPECT_EQ(physics.OverlapArea({6, 6}, {20, 20}), nullptr);
  // The circle reaches down to y = 4, inside the crate's top at 5. From y = 12 it only reaches 7.
  EXPECT_EQ(physics.OverlapCircle({0, 9}, 5), crate);
  EXPECT_EQ(physics.OverlapCircle({0, 12}, 5), nullptr);
  // Turned by 90 degrees the box covers x from 19 to 21. Lying flat it would reach 30 and touch
  // the post.
  EXPECT_EQ(physics.OverlapBox({20, 0}, {20, 2}, 90), nullptr) << "turned upright it misses both";
  // The box covers x from 4 to 36 and touches both. The post's face is 9 from the centre, the
  // crate's 15.
  EXPECT_EQ(physics.OverlapBox({20, 0}, {32, 2}, 0)->gameObject().name(), "post") << "nearest to the centre";
  EXPECT_EQ(physics.OverlapBoxAll({20, 0}, {32, 2}, 0).size(), 2u);
  crate->transform().SetPosition(Vec2(100, 100));  // this frame, no step between
  EXPECT_EQ(physics.OverlapPoint({100, 100}), crate);
  EXPECT_EQ(physics.OverlapPoint({0, 0}), nullptr);
  // The step must keep the placement and not bring the old position back.
  world.Step();
  EXPECT_EQ(physics.OverlapPoint({100, 100}), crate);
}

TEST_F(PhysicsTest, CollidersFollowMirroringRotationAndScaleDownToZero) {
  GameObject* hero = Place("hero", {0, 0});
  auto* box = hero->AddComponent<BoxCollider2D>();
  box->size = {4, 4};
  box->offset = {10, 0};
  world.Step();
  EXPECT_TRUE(box->OverlapPoint({10, 0}));
  // A negative x scale mirrors the offset too, moving the box from 8..12 to -12..-8.
  hero->transform().SetLocalScale(Vec3(-1, 1, 1));  // facing left
  EXPECT_EQ(physics.OverlapPoint({-10, 0}), box);
  EXPECT_EQ(physics.OverlapPoint({10, 0}), nullptr);
  hero->transform().SetLocalScale(Vec3(2, 2, 1));
  // The offset of 10 doubles to 20 and turns from the x axis onto the y axis, so the centre is at
  // (0, 20).
  hero->transform().SetRotation(90);
  EXPECT_EQ(physics.OverlapPoint({0, 20}), box);
  // The box now spans y from 16 to 24. With its unscaled size it would end at 22 and miss this
  // point.
  EXPECT_EQ(physics.OverlapPoint({0, 23}), box) << "scaled to 8 x 8";

  PolygonCollider2D* wedge = Place("wedge", {50, 0})->AddComponent<PolygonCollider2D>();
  wedge->points = {{0, 0}, {10, 0}, {10, 10}, {5, 2}, {0, 10}};  // concave
  EXPECT_EQ(physics.OverlapPoint({51, 1}), wedge);
  // The outline dips to y = 2 here. A convex hull around the points would wrongly contain this
  // one.
  EXPECT_EQ(physics.OverlapPoint({55, 6}), nullptr) << "in the notch";
  EdgeCollider2D* ledge = Place("ledge", {0, -50})->AddComponent<EdgeCollider2D>();
  // An open chain of points without an area, so it is tested with a line that crosses it.
  ledge->points = {{-10, 0}, {10, 0}, {20, 5}};
  EXPECT_EQ(physics.Linecast({0, -40}, {0, -60}).collider, ledge);

  // Down to zero: no shape, no crash, no hits; and back.
  for (Vec3 scale : {Vec3(0, 0, 1), Vec3(0, 1, 1), Vec3(1e-9f, 1e-9f, 1)}) {
    // The scales cover both axes at zero, one axis at zero, and values so small that they must
    // count as no shape.
    hero->transform().SetLocalScale(scale);
    wedge->transform().SetLocalScale(scale);
    ledge->transform().SetLocalScale(scale);
    world.Step();
    EXPECT_EQ(physics.OverlapCircle({0, 0}, 30), nullptr);
    EXPECT_EQ(physics.OverlapCircle({50, 0}, 30), nullptr);
  }
  wedge->points = {{0, 0}, {1, 1}, {2, 2}};  // no area at all
  wedge->transform().SetLocalScale(1);
  world.Step();
  // The point (1, 1) in local terms is one of the three points on the line, and still there is no
  // shape to hit.
  EXPECT_EQ(physics.OverlapPoint({51, 1}), nullptr);
  hero->transform().SetLocalScale(1);
  // Back at scale 1 but still turned by 90 degrees, so the offset of 10 points upwards.
  EXPECT_EQ(physics.OverlapPoint({0, 10}), box);
}

TEST_F(PhysicsTest, AbsurdCoordinatesBreakNothing) {
  Wall("floor", {0, 0}, {100, 10});
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // The line ends inside the floor, so a hit could be expected; the NaN start makes the whole
  // query empty.
  EXPECT_FALSE(physics.Linecast({nan, 0}, {0, 0}));
  EXPECT_FALSE(physics.Raycast({0, 100}, {0, 0}, 50)) << "no direction";
  EXPECT_TRUE(physics.Raycast({0, 100}, {0, -1}, inf));
  EXPECT_TRUE(physics.Linecast({0, 1e30f}, {0, -1e30f}));
  EXPECT_TRUE(physics.Linecast({0, 0}, {0, 0})) << "a point inside";
  EXPECT_EQ(physics.OverlapCircle({nan, nan}, 5), nullptr);
  EXPECT_NE(physics.OverlapBox({0, 0}, {1e30f, 1e30f}, 0), nullptr);
  EXPECT_EQ(physics.OverlapAreaAll({1e30f, 1e30f}, {2e30f, 2e30f}).size(), 0u);
  Rigidbody2D* rb = Body("rb", {0, 50}, {4, 4});
  // NaN velocity, infinite force and a huge position go into the same step, which has to get
  // through all of them.
  rb->SetVelocity({nan, 0});
  rb->AddForce({inf, 0});
  rb->transform().SetPosition(Vec2(1e30f, 0));
  world.Step();
  rb->transform().SetPosition(Vec2(0, 50));
  world.Step();
  // Once the body is placed back, nothing absurd may linger: its velocity is finite and it has not
  // drifted sideways.
  EXPECT_TRUE(std::isfinite(rb->velocity().x));
  EXPECT_NEAR(rb->transform().position().x, 0, 1e-3f);
}

TEST_F(PhysicsTest, ParticlesTellTheStruckObjectWhoseParticlesTheyWere) {
  BoxCollider2D* hero = Wall("hero", {50, 0}, {8, 28}, "player");
  auto* journal = hero->gameObject().AddComponent<Journal>();
  auto* rockJournal = Wall("rock", {0, -50}, {10, 10}, "ground")->gameObject().AddComponent<Journal>();
  GameObject* fountain = Place("fire fountain", {0, 0});
  // The first two segments cross the hero, the third hits nothing, and the last crosses the rock,
  // whose layer is not asked for.
  const ParticleSegment segments[] = {
      {{40, 0}, {60, 0}}, {{40, 5}, {60, 5}}, {{0, 20}, {0, 30}}, {{0, -40}, {0, -60}}};
  auto hits = physics.ReportParticleHits(*fountain, segments, Layers::Mask({"player"}));
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].segment, 0u);
  EXPECT_EQ(hits[1].segment, 1u);
  // The hero's left face: 50 minus half of its width of 8.
  EXPECT_NEAR(hits[0].hit.point.x, 46, 1e-3f);
  // The caller gets both hits, but the hero is told only once.
  EXPECT_EQ(journal->Count("particle", "fire fountain"), 1) << "once per struck object per call";
  EXPECT_EQ(rockJournal->Count("particle"), 0) << "not on the asked layers";
}

}  // namespace
}  // namespace eng::test
