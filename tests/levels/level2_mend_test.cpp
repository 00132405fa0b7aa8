// The mend mission in the real Level_2 scene: one build routine per wall however the scene wakes
// them, the end in stage 1, E held and released, where enemies are placed, and one game-over
// layer for any number of lethal blows.
#include "level_scene_fixture.h"

#include "engine/core/input.h"
#include "engine/physics/collider2d.h"
#include "enemies/spawners/screen_spawner.h"
#include "levels/level2_spawner.h"
#include "rooms/mend/shop_room_spawner.h"
#include "rooms/mend/shop_wall.h"
#include "services/config_manager.h"
#include "ui/game_over_layer.h"

namespace game::testing {
namespace {

class MendTest : public LevelSceneTest {
 protected:
  void SetUp() override {
    LevelSceneTest::SetUp();
    if (HasFatalFailure()) return;
    Mission(15, 0);
    MainMission two = MemeryManager::Instance().GetMainMission(2);
    two.missionStatus = 4;
    MemeryManager::Instance().UpdateMainMissionStatus(two);
    Load("Level_2");
    mend = world->FindObjectOfType<ShopRoomSpawner>();
    ASSERT_NE(mend, nullptr);
    ASSERT_TRUE(mend->wallLeft && mend->wallRight);
    left = mend->wallLeft.get();
    right = mend->wallRight.get();
  }
  void Start() {
    mend->StartMendMission();
    Step(2);
  }
  static bool Hit(ShopWall* wall) { return wall->gameObject().GetComponent<eng::Collider>()->enabled(); }
  void Key(eng::InputEvent::Type type) {
    world->input().Queue({type, eng::Key::E});
    Step(2);
  }
  float PlacedX(bool fromLeft, float cameraX) {
    eng::Transform& camera = eng::Camera::main()->transform();
    camera.SetPosition(eng::Vec3(cameraX, 0, camera.position().z));
    eng::GameObject* dummy = world->CreateObject("dummy");
    if (fromLeft) mend->ProduceLeft(*dummy, 1);
    else mend->ProduceRight(*dummy, 1);
    return dummy->transform().position().x;
  }

  ShopRoomSpawner* mend = nullptr;
  ShopWall *left = nullptr, *right = nullptr;
};

TEST_F(MendTest, WallsBuiltBeforeStageTwoEndTheMendAndEachBuildsAtItsOwnPace) {
  Start();
  EXPECT_FALSE(left->isGood);
  EXPECT_TRUE(Hit(left) && Hit(right));
  // The walls woke after the start (their group was shown by it): still one unit a second.
  Step(600);
  EXPECT_NEAR(left->tempBuildTime, 10, 1);
  EXPECT_NEAR(right->tempBuildTime, 10, 1);
  left->AddBuilding();
  Step(7 * 60);  // the step under way ends first, then ten units a second
  ASSERT_TRUE(left->isGood);
  EXPECT_FALSE(Hit(left)) << "a whole wall is struck no more";
  EXPECT_TRUE(mend->startMendMission) << "the other wall still stands open";
  right->AddBuilding();
  Step(7 * 60);
  EXPECT_TRUE(right->isGood);
  EXPECT_FALSE(mend->startMendMission);
  EXPECT_TRUE(mend->isStartStage1);
  EXPECT_FALSE(mend->isStartStage2) << "done in stage 1";
  EXPECT_EQ(MemeryManager::Instance().memeryData.curMissionId, 16);
  ASSERT_NE(MemeryManager::Instance().GetSysMission(31), nullptr);
  EXPECT_EQ(MemeryManager::Instance().GetSysMission(31)->missionStatus, 1);
  for (ShopWall* wall : {left, right}) {
    EXPECT_FALSE(Hit(wall));
    EXPECT_FALSE(wall->wall->activeSelf());
  }
  auto* script = world->FindObjectOfType<Level2Spawner>();
  EXPECT_TRUE(Shown(script->gameObject(), "map/工厂门"));
  EXPECT_TRUE(Shown(script->gameObject(), "map/PuzzleDoor"));
}

TEST_F(MendTest, EHeldInTheAreaBuildsFastUntilReleasedThere) {
  ConfigManager::Instance()->isPc = true;
  Start();
  eng::GameObject* hero = world->FindObjectOfType<Level2Spawner>()->player();
  ASSERT_NE(hero, nullptr);
  const float at = left->gameObject().transform().position().x;
  hero->transform().SetPosition(eng::Vec3(at + 15, -40, 0));
  Step(3);
  ASSERT_TRUE(left->CheckReachOpenArea());
  Key(eng::InputEvent::Type::KeyDown);
  EXPECT_FLOAT_EQ(left->addRate, ShopWall::kHeldRate);
  EXPECT_EQ(right->addRate, 0) << "only the wall he stands at";
  hero->transform().SetPosition(eng::Vec3(at + 150, -40, 0));
  Step(3);
  Key(eng::InputEvent::Type::KeyUp);
  EXPECT_FLOAT_EQ(left->addRate, ShopWall::kHeldRate) << "released outside: still fast";
  hero->transform().SetPosition(eng::Vec3(at + 15, -40, 0));
  Step(3);
  Key(eng::InputEvent::Type::KeyDown);
  Key(eng::InputEvent::Type::KeyUp);
  EXPECT_EQ(left->addRate, 0);
}

TEST_F(MendTest, EnemiesComeFromOutsideTheMarkersAndFromTheSideWithRoom) {
  // leftX -720, rightX 680; markers at -470 and -90; 250 from the view's centre.
  struct Case {
    bool fromLeft;
    float cameraX, x;
  } cases[] = {
      {true, -300, -540},   {false, -300, -40},  // room on both sides
      {true, -200, -510},   {false, -400, -50},  // the view near a wall: just past its marker
      {true, -600, -50},    {false, 500, -510},  // no room on one side: all from the other
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(PlacedX(c.fromLeft, c.cameraX), c.x) << c.cameraX << (c.fromLeft ? " left" : " right");
  // A street too short for either side: the side with more room, outside its marker.
  mend->leftX = -400;
  mend->rightX = -200;
  EXPECT_FLOAT_EQ(PlacedX(true, -250), -510);
  EXPECT_FLOAT_EQ(PlacedX(false, -250), -510);
  EXPECT_FLOAT_EQ(PlacedX(true, -340), -50) << "more room on the right";
}

TEST_F(MendTest, AFallenWallOpensOneMissionFailedLayer) {
  Start();
  left->BeAttack(left->hp);
  left->BeAttack(10);
  right->BeAttack(right->hp);
  Step(3);
  const auto layers = world->FindObjectsOfType<GameOverLayer>();
  ASSERT_EQ(layers.size(), 1u);
  EXPECT_TRUE(layers[0]->isMissionOver);
  ASSERT_TRUE(layers[0]->playerDieImg);
  EXPECT_FALSE(layers[0]->playerDieImg->gameObject().activeSelf());
  EXPECT_TRUE(GameManager::Instance()->paused);
  EXPECT_FALSE(world->FindObjectOfType<ScreenSpawner>() && world->FindObjectOfType<ScreenSpawner>()->enabled());
  EXPECT_EQ(eng::log::ErrorCount(), 0);
}

}  // namespace
}  // namespace game::testing
