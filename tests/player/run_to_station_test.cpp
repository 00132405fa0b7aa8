// The scripted run to the station after the tunnel's blast: he runs right on his own, takes no
// commands, and no enemy in the way can hold him, until the next scene says he is alive.
#include "hero_fixture.h"

#include "engine/physics/rigidbody2d.h"

namespace game::testing {
namespace {

class RunToStationTest : public HeroWorld {};

TEST_F(RunToStationTest, HeRunsRightThroughAnEnemyInTheWayUntilTheNextSceneStarts) {
  MakeHeroOnFloor();
  if (HasFatalFailure()) return;
  // A standing body on the enemy layer just ahead of him, as a walker in the way would be.
  eng::GameObject* blocker = world->CreateObject("walker");
  blocker->SetLayer(eng::Layers::Index("enemy"));
  blocker->transform().SetPosition(eng::Vec3(40, 20, 0));
  blocker->AddComponent<eng::BoxCollider2D>()->size = {20, 40};
  blocker->AddComponent<eng::Rigidbody2D>()->bodyType = eng::BodyType::Static;
  Frames(10);
  const float start = X();

  EventService::Instance().GetEvent<EscapeHoleEvent>().Publish();
  Frames(120, ControlPlayerEvent::MoveLeft);  // commands are ignored during the run
  EXPECT_GT(X(), 70) << "he ran past the walker at x 40 from x " << start;
  const int player = eng::Layers::Index("player"), enemy = eng::Layers::Index("enemy");
  EXPECT_TRUE(eng::Physics2D::Of(*world).GetIgnoreLayerCollision(player, enemy));

  Send(ControlPlayerEvent::PlayerAlive);
  EXPECT_FALSE(eng::Physics2D::Of(*world).GetIgnoreLayerCollision(player, enemy)) << "enemies stop him again";
  const float stopped = X();
  Frames(30);
  EXPECT_NEAR(X(), stopped, 2) << "the run is over";
}

}  // namespace
}  // namespace game::testing
