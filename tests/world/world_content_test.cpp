// The world folder's templates load strictly and place what the game expects.
#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/content/templates.h"
#include "engine/physics/collider2d.h"
#include "engine/render/render_components.h"
#include "world/camera/camera_shake.h"
#include "world/daynight/day_time_manager.h"
#include "world_fixture.h"

namespace game::testing {
namespace {

using WorldContentTest = WorldTest;

// Loads each .yaml template under prefabs/world, failing on a null result or any reported error,
// then instantiates the camera, clock and camera shake templates to check their components. The
// component types are registered before the first load, so that templates naming them can be
// resolved.
TEST_F(WorldContentTest, TheTemplatesLoadAndCarryTheirComponents) {
  eng::RegisterRenderComponents();
  eng::Register<eng::Animator>();
  eng::RegisterAnimationResources();
  eng::Register<eng::BoxCollider2D>();
  auto& templates = world->Service<eng::Templates>();
  for (const std::string& path : eng::Resources::List("prefabs/world", ".yaml")) {
    std::vector<std::string> errors;
    // Not fatal, so one broken template does not hide the errors of those after it.
    EXPECT_NE(templates.Load(path, &errors), nullptr) << path;
    for (auto& e : errors) ADD_FAILURE() << e;
  }
  eng::GameObject* cam = templates.Instantiate("world/MainCamera");
  ASSERT_NE(cam, nullptr);
  EXPECT_TRUE(cam->CompareTag("MainCamera"));
  EXPECT_NE(cam->GetComponent<CamerCtrolMove>(), nullptr);
  EXPECT_FLOAT_EQ(cam->GetComponent<eng::CameraFollow>()->horizontalFollowSmoothness, 0.22f);

  // The fixture's clock-less world: the template's clock becomes the run's clock, stopped at 0.
  eng::GameObject* clock = templates.Instantiate("world/DayTimeManager");
  ASSERT_NE(clock, nullptr);
  // Fatal, because the next lines dereference Instance(). A clock already in the world would make
  // this one give way.
  ASSERT_EQ(DayTimeManager::Instance(), clock->GetComponent<DayTimeManager>());
  // A day of 240 game seconds gives 240 / 24 = 10 seconds an hour.
  EXPECT_FLOAT_EQ(DayTimeManager::Instance()->GetNextHourTime(), 240.0f / 24);
  EXPECT_TRUE(DayTimeManager::Instance()->stopped());
  EXPECT_NE(templates.Instantiate("world/CameraShake")->GetComponent<CameraShake>(), nullptr);
}

}  // namespace
}  // namespace game::testing
