// The tunnel's script in the real Level_1 scene: the start pattern, the map by main mission and
// the petrol blast that ends the enemies.
#include "level_scene_fixture.h"

#include "engine/animation/video_player.h"
#include "engine/content/pool.h"
#include "engine/content/terrain.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/camera_follow.h"
#include "engine/render/render_components.h"
#include "engine/ui/register.h"
#include "enemies/base_enemy.h"
#include "enemies/registrations.h"
#include "enemies/spawners/screen_spawner.h"
#include "levels/level1_spawner.h"
#include "levels/registrations.h"
#include "mechanisms/registrations.h"
#include "rooms/registrations.h"
#include "rooms/spawner_randow_box.h"
#include "services/destination.h"
#include "services/game_manager.h"
#include "services/sence_manager.h"
#include "story/game_dialog.h"
#include "story/registrations.h"
#include "ui/registrations.h"
#include "ui/tip_layer.h"
#include "world/registrations.h"

namespace game::testing {
namespace {

constexpr int kFirstSideMission = 1;  // accepted at the end of the opening

class TunnelTest : public LevelSceneTest {
 protected:
  void LoadTunnel() {
    Load("Level_1");
    script = world->FindObjectOfType<Level1Spawner>();
    ASSERT_NE(script, nullptr);
  }
  bool On(const char* path) { return Shown(script->gameObject(), path); }
  Level1Spawner* script = nullptr;
};

constexpr const char* kMapObjects[] = {
    "statusObj", "nextDoor", "missionWall", "GearScene (2)", "shoe", "boss1Door", "GearScene",
    "missionObjs/bombWall", "missionObjs/Petrol", "missionObjs/tnt", "mapEnemy", "playerWall", "GearScene (3)"};

TEST_F(TunnelTest, TheMapFollowsTheMainMission) {
  const MapCase cases[] = {
      //                   statusObj nextDoor missionWall GearScene(2) shoe boss1Door GearScene
      //                   bombWall drum tnt mapEnemy playerWall GearScene(3)
      {1, 0, "1010001" "111110", false},  // the opening: the walkers placed, the far left closed
      {1, 1, "1010001" "111000", true},
      {1, 2, "0110001" "111000", true},   // only status 2 opens the way on
      // After mission 1 the rubble wall, the drum and the TNT are gone for good.
      {2, 0, "0100001" "000000", true},
      {3, 0, "0110101" "000000", false},
      {3, 1, "0110001" "000000", false},
      {5, 0, "0100001" "000000", true},
      {6, 0, "0101001" "000000", true},
      {8, 0, "0101010" "000000", false},
      {8, 2, "0101001" "000000", true},
      {20, 0, "0101001" "000001", true},
      {20, 1, "0101001" "000000", true},
  };
  for (const MapCase& row : cases) {
    SCOPED_TRACE(::testing::Message() << "main mission " << row.mission << " status " << row.status);
    NewWorld();
    Mission(row.mission, row.status);
    LoadTunnel();
    if (HasFatalFailure()) return;
    ExpectMap(script->gameObject(), kMapObjects, row);
    EXPECT_FALSE(On("luckPlayer1")) << "survivors only at the escort's arrival";
    auto* walkers = script->gameObject().GetComponent<ScreenSpawner>();
    ASSERT_NE(walkers, nullptr);
    EXPECT_TRUE(walkers->isProduceEnemy) << "the screen-edge walkers come at start";
    ASSERT_NE(script->player(), nullptr);
    EXPECT_EQ(script->player()->GetComponent<PlayerController>()->showNoChangeControl, row.mission >= 20)
        << "the pet dog comes along from mission 20";
  }
}

/// Steps until `done` holds, at most `frames` frames; whether it did.
template <class F>
bool StepUntil(eng::World& world, int frames, F done) {
  for (int i = 0; i < frames && !done(); ++i) world.Step();
  return done();
}

/// Reads a dialogue to its end with Space, as a player would.
bool ReadOn(eng::World& world, GameDialog& box) {
  for (int i = 0; i < 3000 && box.isChat(); ++i) {
    if (i % 20 == 0) world.input().Queue({eng::InputEvent::Type::KeyDown, eng::Key::Space});
    if (i % 20 == 1) world.input().Queue({eng::InputEvent::Type::KeyUp, eng::Key::Space});
    world.Step();
  }
  return !box.isChat();
}

TEST_F(TunnelTest, TheOpeningStoryWaitsOutAPauseAndGoesOnAfterIt) {
  constexpr int kPausedFrames = 300;  // 5 s, more than every wait of the opening
  Mission(1, 0);
  LoadTunnel();
  if (HasFatalFailure()) return;
  GameDialog* box = GameDialog::share();
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(StepUntil(*world, 120, [&] { return box->isChat(); })) << "the first dialogue 1 s in";

  // Paused mid-dialogue (the pause layer pauses the game): the story stays where it is.
  GameManager::Instance()->PauseGame();
  Frames(kPausedFrames, "");
  EXPECT_TRUE(box->isChat());
  GameManager::Instance()->ResumeGame();
  ASSERT_TRUE(ReadOn(*world, *box));

  // Paused in the 2 s between the two dialogues: the second waits for the pause to end.
  GameManager::Instance()->PauseGame();
  Frames(kPausedFrames, "");
  EXPECT_FALSE(box->isChat()) << "the second dialogue came under the pause";
  EXPECT_EQ(MemeryManager::Instance().GetSysMission(kFirstSideMission), nullptr);
  GameManager::Instance()->ResumeGame();
  ASSERT_TRUE(StepUntil(*world, 180, [&] { return box->isChat(); })) << "the second dialogue after the pause";
  ASSERT_TRUE(ReadOn(*world, *box));
  Frames(2, "");
  EXPECT_NE(MemeryManager::Instance().GetSysMission(kFirstSideMission), nullptr)
      << "the story went on to the first side mission";
  EXPECT_FALSE(script->gameObject().GetComponent<ScreenSpawner>()->isProduceEnemy) << "the fire guide's walkers only";
}

/// A level script of the test's own, to drive the kit's camera steps in the real tunnel.
class PanProbe final : public LevelScript {
 public:
  std::vector<std::string> log;
  float thereX = 0;
  eng::Routine Run(eng::GameObject* hero) {
    _player = hero;
    co_await Pan(1, eng::Vec3(900, 0, 0));
    log.push_back("there");
    thereX = eng::Camera::main()->transform().position().x;
    co_await PanBack(0.5f);
    log.push_back("back");
  }

 protected:
  LevelStyle Style() const override { return {"Probe", nullptr, LevelForm::Untouched}; }
  void OnEnable() override {}  // the steps alone, without the camera step and the start pattern
  void OnStart() override {}
};

TEST_F(TunnelTest, TheKitsCameraPanIsAwaitedThereAndBack) {
  Mission(2, 0);
  LoadTunnel();
  if (HasFatalFailure()) return;
  auto* probe = world->CreateObject("probe")->AddComponent<PanProbe>();
  probe->StartRoutine(probe->Run(script->player()));
  eng::Camera* camera = eng::Camera::main();
  ASSERT_NE(camera, nullptr);
  Frames(30, "");
  EXPECT_TRUE(probe->log.empty()) << "half way there";
  Frames(40, "");
  ASSERT_EQ(probe->log, (std::vector<std::string>{"there"}));
  EXPECT_FLOAT_EQ(probe->thereX, 900) << "the step after the pan runs when the camera is there";
  Frames(60, "");
  EXPECT_EQ(probe->log, (std::vector<std::string>{"there", "back"}));
  auto* follow = world->FindObjectOfType<eng::CameraFollow>();
  EXPECT_TRUE(follow->IsCameraTarget(*script->player())) << "the camera follows the hero again";
  EXPECT_FLOAT_EQ(follow->horizontalFollowSmoothness, eng::CameraFollow::kGameSmoothness);
}

TEST_F(TunnelTest, EscortArrivalMovesTheMissionOnOnce) {
  Mission(8, 1);
  LoadTunnel();
  if (HasFatalFailure()) return;
  EXPECT_EQ(MemeryManager::Instance().GetMainMission(8).missionStatus, 2);
  EXPECT_TRUE(On("luckPlayer1"));
  EXPECT_TRUE(On("luckPlayer2"));
  EXPECT_FALSE(On("nextDoor")) << "the door waits for the escort's end";

  // The escort's last words read on (Space, as a player would): the two run to the hero and are gone.
  eng::Ref<eng::GameObject> first(script->gameObject().FindChild("luckPlayer1")),
      second(script->gameObject().FindChild("luckPlayer2"));
  GameDialog* box = GameDialog::share();
  ASSERT_NE(box, nullptr);
  bool opened = false;
  bool awarded = false;
  for (int i = 0; i < 3000 && (first || second); ++i) {
    opened = opened || box->isChat();
    // The award pop-up stops time until it is closed.
    if (auto* award = world->FindObjectOfType<TipLayer>(); award && i % 20 == 10) {
      awarded = true;
      award->CloseLayer();
    }
    if (i % 20 == 0) world->input().Queue({eng::InputEvent::Type::KeyDown, eng::Key::Space});
    if (i % 20 == 1) world->input().Queue({eng::InputEvent::Type::KeyUp, eng::Key::Space});
    world->Step();
  }
  EXPECT_TRUE(opened) << "the escort's end was told";
  EXPECT_TRUE(awarded) << "the escort's award was shown";
  EXPECT_FALSE(first) << "the first survivor reached the hero and went";
  EXPECT_FALSE(second);
}

TEST_F(TunnelTest, TheHeroIsBuiltAtTheReturnPosition) {
  Mission(2, 0);
  LoadTunnel();
  if (HasFatalFailure()) return;
  ASSERT_NE(script->player(), nullptr) << "the game manager built the hero";
  EXPECT_EQ(world->FindObjectsOfType<PlayerController>().size(), 1u) << "no hero of the scene's own";
  // The tunnel has no back marker of its own: its entry serves as both.
  const auto back = MarkerPosition("Level_1", kEntryMarker);
  ASSERT_TRUE(back) << "the tunnel's default marker";
  EXPECT_FLOAT_EQ(script->player()->transform().position().x, back->x);
  EXPECT_EQ(SenceManager::Instance()->GetPlayerPos("Level_1").x, back->x) << "the return position is remembered";
  auto* follow = world->FindObjectOfType<eng::CameraFollow>();
  ASSERT_NE(follow, nullptr);
  EXPECT_TRUE(follow->IsCameraTarget(*script->player()));
}

TEST_F(TunnelTest, InStoryModeTheHeroComesBackWhereHeLeft) {
  constexpr float kLeftAtX = 590;
  Mission(2, 0);
  // The scene manager outlives scene loads: a first load makes it, the exit remembered a place.
  LoadTunnel();
  if (HasFatalFailure()) return;
  SenceManager::Instance()->UpdateBackPos("Level_1", eng::Vec3(kLeftAtX, -40, 0));
  SenceManager::Instance()->goNextSence = true;
  std::vector<std::string> errors;
  ASSERT_TRUE(world->Service<eng::Scenes>().LoadNow("Level_1", &errors));
  world->Step();
  world->Step();
  script = world->FindObjectOfType<Level1Spawner>();
  ASSERT_NE(script, nullptr);
  ASSERT_NE(script->player(), nullptr);
  EXPECT_FLOAT_EQ(script->player()->transform().position().x, kLeftAtX);
}

TEST_F(TunnelTest, ThePetrolBlastEmptiesEvenPooledEnemiesButASpawnHealsAgain) {
  Mission(2, 0);
  LoadTunnel();
  if (HasFatalFailure()) return;
  auto& pool = world->Service<eng::Pool>();
  eng::GameObject* waiting = pool.Spawn("enemies/MaleEnemy", eng::Vec3(-300, -40, 0));
  ASSERT_NE(waiting, nullptr);
  world->Step();
  pool.Despawn(waiting);
  world->Step();
  auto* pooled = waiting->GetComponent<BaseEnemy>();
  ASSERT_NE(pooled, nullptr);
  ASSERT_GT(pooled->curHp, 0);
  const auto placed = world->FindObjectsOfType<BaseEnemy>();
  EventService::Instance().GetEvent<GearPetrolEvent>().Publish();
  auto* follow = world->FindObjectOfType<eng::CameraFollow>();
  ASSERT_NE(follow, nullptr);
  EXPECT_TRUE(follow->shaking()) << "the tunnel's camera shake answers the blast";
  EXPECT_EQ(follow->shake.strength, eng::Vec2(30, 10)) << "with the TNT's shake";
  EXPECT_EQ(pooled->curHp, 0) << "the waiting copy is emptied too";
  for (BaseEnemy* enemy : placed) EXPECT_EQ(enemy->curHp, 0);
  eng::GameObject* again = pool.Spawn("enemies/MaleEnemy", eng::Vec3(-300, -40, 0));
  ASSERT_EQ(again, waiting) << "the pool hands the same copy back";
  world->Step();
  EXPECT_EQ(pooled->curHp, pooled->hp) << "its own re-initialisation heals it";
  // The subscription ended at the first blast: a second blast leaves the healed copy alone.
  EventService::Instance().GetEvent<GearPetrolEvent>().Publish();
  EXPECT_EQ(pooled->curHp, pooled->hp);
}

}  // namespace
}  // namespace game::testing
