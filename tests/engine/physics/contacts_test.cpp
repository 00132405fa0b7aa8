// Contacts in a tiny world: trigger and collision enter/stay/exit for every kind of body, exits of
// colliders that go away, layer tables, one-way floors.
#include "physics_fixture.h"

namespace eng::test {
namespace {

// Runs small scenes one step at a time and compares what Journal components wrote down with the
// contacts expected. Each test places bodies and static colliders, steps the world, then counts
// entries by event and by the other object's name. Some tests use the fixture's world. Those that
// repeat a scene per case, or need a world made after a settings load, build their own World and
// get its physics through Physics2D::Of. Moves made through the transform count from the next
// step, so a placement is followed by a step before its contacts are checked.
constexpr float kFrame = 1.0f / 60;

enum class Mover { Kinematic, Dynamic, ByTransform };

TEST_F(PhysicsTest, AKinematicLadderReportsEnterStayExitToBothSidesForEveryKindOfPlayer) {
  // The same scene must give the same journal for all three kinds of mover. A fresh World per
  // round keeps the counts starting at zero.
  for (Mover mover : {Mover::Kinematic, Mover::Dynamic, Mover::ByTransform}) {
    SCOPED_TRACE(static_cast<int>(mover));
    World w;
    Physics2D::Of(w);
    GameObject* ladder = w.CreateObject("ladder");
    ladder->SetLayer(Layers::Index("ladder"));
    ladder->AddComponent<Rigidbody2D>()->bodyType = BodyType::Kinematic;
    auto* rungs = ladder->AddComponent<BoxCollider2D>();
    rungs->size = {10, 100};
    rungs->isTrigger = true;
    auto* ladderJournal = ladder->AddComponent<Journal>();

    GameObject* player = w.CreateObject("player");
    player->SetLayer(Layers::Index("player"));
    // At x = -50 the player's right edge is -46 and the ladder's left edge is -5, so the first
    // step has nothing to report.
    player->transform().SetPosition(Vec2(-50, 0));
    if (mover != Mover::ByTransform) {
      auto* rb = player->AddComponent<Rigidbody2D>();
      rb->bodyType = mover == Mover::Kinematic ? BodyType::Kinematic : BodyType::Dynamic;
      // Without gravity a dynamic player stays where it is placed, so the contact begins and ends
      // only through the placements below.
      rb->gravityScale = 0;
    }
    player->AddComponent<BoxCollider2D>()->size = {8, 28};
    auto* playerJournal = player->AddComponent<Journal>();

    w.Step();
    EXPECT_EQ(playerJournal->Count("trigger enter"), 0);
    player->transform().SetPosition(Vec2(0, 0));  // by code: a placement, seen by the next step
    w.Step();
    EXPECT_EQ(playerJournal->Count("trigger enter", "ladder"), 1);
    EXPECT_EQ(ladderJournal->Count("trigger enter", "player"), 1);
    // The step that reports the enter reports no stay, so five more steps give exactly five stays.
    for (int i = 0; i < 5; ++i) w.Step();
    EXPECT_EQ(playerJournal->Count("trigger stay", "ladder"), 5) << "every step, also at rest";
    EXPECT_EQ(ladderJournal->Count("trigger stay", "player"), 5);
    // The ByTransform player has no Rigidbody2D and skips this. For the others the flag flips
    // either way: kinematic becomes dynamic and dynamic becomes kinematic, in the middle of a
    // contact.
    if (auto* rb = player->GetComponent<Rigidbody2D>()) rb->SetIsKinematic(!rb->isKinematic());
    w.Step();
    EXPECT_EQ(playerJournal->Count("trigger exit"), 0) << "switching kinematic is no exit";
    // The player's left edge is now 56, well past the ladder's right edge at 5.
    player->transform().SetPosition(Vec2(60, 0));
    w.Step();
    EXPECT_EQ(playerJournal->Count("trigger exit", "ladder"), 1);
    EXPECT_EQ(ladderJournal->Count("trigger exit", "player"), 1);
    // Still one enter over the whole run: the kinematic switch must not end the contact and
    // silently begin it again.
    EXPECT_EQ(playerJournal->Count("trigger enter"), 1);
  }
}

TEST_F(PhysicsTest, ColliderThatGoesAwayGivesItsExitAtTheFrameEnd) {
  // A component that makes its object's collider go away during a frame's update.
  struct Leaver final : Component {
    int how = 0;  // 0: disable the collider, 1: hide the object, 2: destroy it, 3: destroy the collider
    // Compared with the world's frameCount, which is 3 during the third Step.
    uint64_t atFrame = 0;
    void OnUpdate() override {
      // Equality rather than "at least" makes the collider leave once, in a single frame.
      if (world().time().frameCount != atFrame) return;
      // Asking for the base type Collider finds the hero's CircleCollider2D without naming its
      // shape.
      if (how == 0) gameObject().GetComponent<Collider>()->SetEnabled(false);
      if (how == 1) gameObject().SetActive(false);
      if (how == 2) world().Destroy(&gameObject());
      if (how == 3) world().Destroy(gameObject().GetComponent<Collider>());
    }
  };
  for (int how : {0, 1, 2, 3}) {
    SCOPED_TRACE(how);
    World w;
    Physics2D::Of(w);
    GameObject* zone = w.CreateObject("zone");
    auto* z = zone->AddComponent<BoxCollider2D>();
    z->size = {20, 20};
    z->isTrigger = true;
    auto* zoneJournal = zone->AddComponent<Journal>();
    GameObject* hero = w.CreateObject("hero");
    auto* rb = hero->AddComponent<Rigidbody2D>();
    rb->gravityScale = 0;
    // A circle of radius 3 at the centre of a 20 x 20 zone, so only the leaving can end the
    // contact.
    hero->AddComponent<CircleCollider2D>()->radius = 3;
    auto* leaver = hero->AddComponent<Leaver>();
    leaver->how = how;
    leaver->atFrame = 3;
    w.Step();
    // An assert, since the exit and stay checks below mean nothing if the contact never began.
    ASSERT_EQ(zoneJournal->Count("trigger enter", "hero"), 1);
    w.Step();
    w.Step();  // frame 3: the hero's collider goes away in its update
    // The exit carries the number of the frame in which the collider left, not that of the next
    // one. For the destroyed object this also needs the journal to be told while the hero's name
    // can still be read.
    EXPECT_EQ(zoneJournal->FrameOf("trigger exit"), std::optional<uint64_t>(3));
    w.Step();
    // One more step must not repeat the exit.
    EXPECT_EQ(zoneJournal->Count("trigger exit"), 1);
    // The enter came in frame 1 and the stays in frames 2 and 3. Frame 3 therefore has both a
    // stay, from before the update took effect, and the exit at its end.
    EXPECT_EQ(zoneJournal->Count("trigger stay"), 2);
  }
}

TEST_F(PhysicsTest, EnablingOrTurningIntoATriggerOverABodyGivesAnEnter) {
  Rigidbody2D* hero = Body("hero", {0, 0}, {8, 8});
  // Keeps the hero still, so the enters below come from changes to the colliders and not from
  // movement.
  hero->gravityScale = 0;
  auto* journal = hero->gameObject().AddComponent<Journal>();
  BoxCollider2D* zone = Wall("zone", {0, 0}, {20, 20}, "Default");
  zone->isTrigger = true;
  // Switched off before the first step, so the overlap that is there from the start is not
  // reported yet.
  zone->SetEnabled(false);
  world.Step();
  zone->SetEnabled(true);
  world.Step();
  EXPECT_EQ(journal->Count("trigger enter", "zone"), 1);

  // A solid plate across the hero: they touch, but as a collision, so no trigger event may appear.
  BoxCollider2D* plate = Wall("plate", {0, 0}, {30, 2}, "Default");
  world.Step();
  EXPECT_EQ(journal->Count("trigger enter", "plate"), 0);
  // The hero began 5 units deep in the plate (4 of its own half height plus 1 of the plate's).
  // After one solid step it must still overlap, or there would be nothing to enter.
  plate->isTrigger = true;
  world.Step();
  EXPECT_EQ(journal->Count("trigger enter", "plate"), 1);
}

TEST_F(PhysicsTest, CollisionsReachBothObjectsWithTheOtherSideNormalAndSpeed) {
  // The centre at -5 with a height of 10 puts the floor's top at y = 0, where the contact point is
  // expected.
  Wall("floor", {0, -5}, {100, 10});
  auto* floorJournal = world.Find("floor")->AddComponent<Journal>();
  // The box's bottom starts at 15, so it falls 15 units and has speed when it lands.
  Rigidbody2D* box = Body("box", {0, 20}, {10, 10});
  auto* boxJournal = box->gameObject().AddComponent<Journal>();
  Frames(60);
  ASSERT_EQ(boxJournal->Count("collision enter", "floor"), 1);
  EXPECT_EQ(floorJournal->Count("collision enter", "box"), 1);
  // A reference into the journal's vector, which another collision enter could reallocate. It is
  // last used before the world steps again.
  const Collision& hit = boxJournal->collisions.front();
  EXPECT_EQ(hit.gameObject->name(), "floor");
  // The floor is a collider without a Rigidbody2D, so there is no body to hand over.
  EXPECT_EQ(hit.rigidbody, nullptr);
  EXPECT_NEAR(hit.normal.y, 1, 1e-3f) << "from the floor towards the box";
  ASSERT_FALSE(hit.contacts.empty());
  EXPECT_NEAR(hit.contacts[0].point.y, 0, 0.5f);
  EXPECT_GT(hit.relativeVelocity.y, 50) << "the floor's speed minus the falling box's";
  // Each side gets the normal from its own point of view: +1 for the box, -1 for the floor.
  EXPECT_NEAR(floorJournal->collisions.front().normal.y, -1, 1e-3f);
  box->transform().SetPosition(Vec2(0, 200));
  Frames(2);
  EXPECT_EQ(boxJournal->Count("collision exit", "floor"), 1);
  EXPECT_EQ(floorJournal->Count("collision exit", "box"), 1);
}

TEST_F(PhysicsTest, TheLayerTableComesFromContentAndFromCode) {
  // Builds a map whose "ignore" entry is a list of layer pairs; the single pair here is enemy with
  // enemy.
  Value ignore = Value::List();
  Value pair = Value::List();
  pair.Push(Value::Scalar("enemy"));
  pair.Push(Value::Scalar("enemy"));
  ignore.Push(pair);
  Value settings = Value::Map();
  settings.Set("ignore", ignore);
  LoadPhysicsSettings(settings);
  World w;  // a new world starts from the project's table
  Physics2D& p = Physics2D::Of(w);
  const int enemy = Layers::Index("enemy"), player = Layers::Index("player");
  // A layer can ignore itself, and that leaves its contacts with other layers alone.
  EXPECT_TRUE(p.GetIgnoreLayerCollision(enemy, enemy));
  EXPECT_FALSE(p.GetIgnoreLayerCollision(enemy, player));
  p.IgnoreLayerCollision("player", "enemy");
  // The mask has one bit per layer index, and ignoring a pair clears the other layer's bit.
  EXPECT_EQ(p.CollisionMask(player) & (1u << enemy), 0u);
  Value bad = Value::Map();
  Value badList = Value::List();
  Value badPair = Value::List();
  badPair.Push(Value::Scalar("enemy"));
  // SetUp defines no layer of this name, so the load must throw rather than skip the pair.
  badPair.Push(Value::Scalar("dragons"));
  badList.Push(badPair);
  bad.Set("ignore", badList);
  EXPECT_THROW(LoadPhysicsSettings(bad), LoadError);
  // Puts the project's table back to an empty one. The world w keeps the player and enemy rule set
  // by code, which the rest of the test relies on.
  LoadPhysicsSettings(Value());

  // Ignored layers pass through each other.
  GameObject* a = w.CreateObject("a");
  a->SetLayer(enemy);
  a->AddComponent<Rigidbody2D>()->gravityScale = 0;
  a->AddComponent<BoxCollider2D>()->size = {10, 10};
  GameObject* b = w.CreateObject("b");
  b->SetLayer(player);
  b->transform().SetPosition(Vec2(30, 0));
  b->AddComponent<BoxCollider2D>()->size = {10, 10};
  // Half a second at 120 units a second covers 60 units. If b were solid, a would stop near x =
  // 20, with its right edge against b's left edge at 25.
  a->GetComponent<Rigidbody2D>()->SetVelocity({120, 0});
  for (int i = 0; i < 30; ++i) w.Step();
  EXPECT_GT(a->transform().position().x, 50);
}

TEST_F(PhysicsTest, TwoCollidersSetToIgnoreEachOtherPassThroughWhileOthersStillMeetThem) {
  Rigidbody2D* runner = Body("runner", {0, 0}, {10, 10});
  runner->gravityScale = 0;
  auto* journal = runner->gameObject().AddComponent<Journal>();
  Wall("friend", {40, 0}, {10, 10});
  Wall("stranger", {120, 0}, {10, 10});
  auto* friendCollider = world.Find("friend")->GetComponent<Collider>();
  auto* runnerCollider = runner->gameObject().GetComponent<Collider>();
  // Set while one of them is switched off: kept for when it comes back.
  friendCollider->SetEnabled(false);
  physics.IgnoreCollision(*runnerCollider, *friendCollider);
  friendCollider->SetEnabled(true);
  // Asked with the colliders swapped, because the rule belongs to the pair and not to an order.
  EXPECT_TRUE(physics.GetIgnoreCollision(*friendCollider, *runnerCollider));
  for (int i = 0; i < 60; ++i) {
    // Set again before every step, so that the runner keeps pushing after a contact has stopped
    // it.
    runner->SetVelocity({120, 0});
    world.Step();
  }
  EXPECT_GT(runner->transform().position().x, 50) << "through the friend";
  // The stranger's left edge is 115 and the runner is 5 wide on each side, so it should rest near
  // 110. Unhindered it would reach 120.
  EXPECT_LT(runner->transform().position().x, 116) << "stopped by the stranger";
  EXPECT_EQ(journal->Count("collision enter", "friend"), 0);
  EXPECT_EQ(journal->Count("collision enter", "stranger"), 1);

  physics.IgnoreCollision(*runnerCollider, *friendCollider, false);
  EXPECT_FALSE(physics.GetIgnoreCollision(*runnerCollider, *friendCollider));
}

TEST_F(PhysicsTest, AColliderBelongsToTheObjectOfItsBodyOrElseToItsOwn) {
  Rigidbody2D* hero = Body("hero", {0, 0}, {10, 10});
  GameObject* hitBox = world.CreateObject("hit box", &hero->gameObject());
  // The child has no Rigidbody2D of its own, so its collider is attached to the hero's body and
  // reports the hero's object.
  auto* childCollider = hitBox->AddComponent<BoxCollider2D>();
  BoxCollider2D* wall = Wall("wall", {50, 0}, {10, 10});
  world.Step();
  EXPECT_EQ(&childCollider->bodyObject(), &hero->gameObject());
  EXPECT_EQ(&wall->bodyObject(), &wall->gameObject()) << "a static collider is its own";
}

TEST_F(PhysicsTest, AOneWayFloorIsPassedFromBelowAndStoodOnFromAbove) {
  Wall("floor", {0, 0}, {100, 4});  // "ground"
  Rigidbody2D* hero = Body("hero", {0, -30}, {8, 28});
  auto* journal = hero->gameObject().AddComponent<Journal>();
  // The floor spans y from -2 to 2 and the hero's head starts at -16, so it has to rise through
  // the floor before gravity brings it back.
  hero->SetVelocity({0, 250});
  // The game's rule, switched every frame: solid only while the hero is not rising.
  bool wentThrough = false;
  for (int i = 0; i < 120; ++i) {
    // Decided before the step from the current velocity. Rising ignores the floor, and the first
    // frame without upward speed makes it solid again for the landing.
    physics.IgnoreLayerCollision("player", "ground", hero->velocity().y > 0);
    world.Step();
    // Standing height is 16, so a centre above 20 means that the feet have cleared the floor.
    if (hero->transform().position().y > 20) wentThrough = true;
  }
  EXPECT_TRUE(wentThrough);
  // The floor's top at 2 plus half the hero's height of 28.
  EXPECT_NEAR(hero->transform().position().y, 16, 0.6f) << "standing on the floor's top";
  EXPECT_EQ(hero->velocity(), Vec2(0, 0));
  // The way up must leave no enter; the landing gives the only one.
  EXPECT_EQ(journal->Count("collision enter", "floor"), 1);

  // Switched on while half inside: pushed out smoothly, and a collision begins.
  Rigidbody2D* other = Body("other", {40, 8}, {8, 28});
  auto* otherJournal = other->gameObject().AddComponent<Journal>();
  physics.IgnoreLayerCollision("player", "ground", true);
  // No gravity for the step with the floor ignored, so the body is still at its starting depth
  // when the floor turns solid.
  other->gravityScale = 0;
  world.Step();
  other->gravityScale = kHeroGravity;
  physics.IgnoreLayerCollision("player", "ground", false);
  float fastest = 0;
  for (int i = 0; i < 60; ++i) {
    world.Step();
    fastest = std::max(fastest, std::abs(other->velocity().y));
  }
  EXPECT_NEAR(other->transform().position().y, 16, 0.6f);
  // Covering the 8 units in a single frame would take 480 units a second, so the limit demands a
  // push spread over several frames.
  EXPECT_LT(fastest, 60) << "no violent launch";
  EXPECT_EQ(otherJournal->Count("collision enter", "floor"), 1);
}

TEST_F(PhysicsTest, ChildCollidersRideTheNearestBodyAndTheirTriggersReachItsObject) {
  Rigidbody2D* hero = Body("hero", {0, 0}, {8, 8});
  hero->gravityScale = 0;
  auto* heroJournal = hero->gameObject().AddComponent<Journal>();
  GameObject* sword = world.CreateObject("sword", &hero->gameObject());
  // The blade spans x from 7 to 13 while the target starts at 38, so nothing touches in the first
  // step.
  sword->transform().SetLocalPosition(Vec2(10, 0));
  auto* blade = sword->AddComponent<BoxCollider2D>();
  blade->size = {6, 2};
  blade->isTrigger = true;
  Wall("target", {40, 0}, {4, 4}, "enemy")->gameObject().AddComponent<Journal>();
  world.Step();
  EXPECT_EQ(blade->attachedRigidbody(), hero);
  // Afterwards the blade spans 33 to 39 and reaches into the target. The hero's own box ends at
  // 30, so the enter can only come through the blade.
  hero->SetVelocity({60 * 26, 0});  // 26 units in one frame
  world.Step();
  // The journal sits on the hero and not on the sword: the event goes to the object of the body
  // that carries the collider.
  EXPECT_EQ(heroJournal->Count("trigger enter", "target"), 1);
  EXPECT_NEAR(sword->transform().position().x, 36, 0.1f);
}

}  // namespace
}  // namespace eng::test
