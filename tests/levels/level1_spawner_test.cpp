// The tunnel's script in the real Level_1 scene: the start pattern, the map by main mission and
// the petrol blast that ends the enemies.
#include "../player/hero_fixture.h"

#include "engine/animation/video_player.h"
#include "engine/content/pool.h"
#include "engine/content/terrain.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera_follow.h"
#include "engine/render/render_components.h"
#include "engine/ui/register.h"
#include "enemies/base_enemy.h"
#include "enemies/registrations.h"
#include "levels/level1_spawner.h"
#include "levels/registrations.h"
#include "mechanisms/registrations.h"
#include "rooms/registrations.h"
#include "rooms/spawner_randow_box.h"
#include "services/game_manager.h"
#include "services/sence_manager.h"
#include "story/game_dialog.h"
#include "story/registrations.h"
#include "ui/registrations.h"
#include "ui/tip_layer.h"
#include "world/registrations.h"

namespace game::testing {
namespace {

class TunnelTest : public HeroWorld {
 protected:
  void SetUp() override {
    HeroWorld::SetUp();
    if (HasFatalFailure()) return;
    eng::Resources::SetRoots({fs::path(HOUNDFALL_SOURCE_DIR) / "tests/player/fixture",
                              fs::path(HOUNDFALL_SOURCE_DIR) / "content", fs::path(HOUNDFALL_BUILT_CONTENT)});
    eng::Register<eng::CircleCollider2D>();
    eng::Register<eng::PolygonCollider2D>();
    eng::Register<eng::EdgeCollider2D>();
    eng::Register<eng::VideoPlayer>();
    eng::Register<eng::AudioListener>();
    eng::RegisterAudioResources();
    eng::RegisterRenderComponents();
    eng::ui::RegisterUiComponents();
    eng::Register<eng::Terrain>();
    RegisterWorldComponents();
    RegisterEnemiesComponents();
    RegisterUiGameComponents();
    RegisterMechanismsComponents();
    RegisterStoryComponents();
    RegisterRoomsComponents();
    RegisterLevelsComponents();
  }
  void Mission(int id, int status) {
    auto& memory = MemeryManager::Instance();
    memory.memeryData.curMissionId = id;
    MainMission mission = memory.GetCurMainMission();
    mission.missionStatus = status;
    memory.UpdateMainMissionStatus(mission);
  }
  void LoadTunnel() {
    std::vector<std::string> errors;
    ASSERT_TRUE(world->Service<eng::Scenes>().LoadNow("Level_1", &errors)) << (errors.empty() ? "" : errors.front());
    world->Step();
    world->Step();
    script = world->FindObjectOfType<Level1Spawner>();
    ASSERT_NE(script, nullptr);
  }
  bool On(const char* path) {
    eng::GameObject* go = script->gameObject().FindChild(path);
    EXPECT_NE(go, nullptr) << path;
    return go && go->activeSelf();
  }
  Level1Spawner* script = nullptr;
};

struct MapRow {
  int mission, status;
  bool statusObj, nextDoor, missionWall, deepCache, shoe, boss1Door, gears, boxes;
};

TEST_F(TunnelTest, TheMapFollowsTheMainMission) {
  const MapRow rows[] = {
      // mission status statusObj nextDoor missionWall GearScene(2) shoe boss1Door GearScene boxes
      // Mission 1 leaves "GearScene (2)" as the scene has it (hidden).
      {1, 1, true, false, true, false, false, false, true, true},
      {1, 2, false, true, true, false, false, false, true, true},
      {2, 0, false, true, false, false, false, false, true, true},
      {3, 0, false, true, true, false, true, false, true, false},
      {3, 1, false, true, true, false, false, false, true, false},
      {5, 0, false, true, false, false, false, false, true, true},
      {6, 0, false, true, false, true, false, false, true, true},
      {8, 0, false, true, false, true, false, true, false, false},
      {8, 2, false, true, false, true, false, false, true, true},
  };
  for (const MapRow& row : rows) {
    SCOPED_TRACE(::testing::Message() << "main mission " << row.mission << " status " << row.status);
    NewWorld();
    Mission(row.mission, row.status);
    LoadTunnel();
    if (HasFatalFailure()) return;
    EXPECT_EQ(On("statusObj"), row.statusObj);
    EXPECT_EQ(On("nextDoor"), row.nextDoor);
    EXPECT_EQ(On("missionWall"), row.missionWall);
    EXPECT_EQ(On("GearScene (2)"), row.deepCache);
    EXPECT_EQ(On("shoe"), row.shoe);
    EXPECT_EQ(On("boss1Door"), row.boss1Door);
    EXPECT_EQ(On("GearScene"), row.gears);
    auto* boxes = world->FindObjectOfType<SpawnerRandowBox>();
    ASSERT_NE(boxes, nullptr);
    EXPECT_EQ(boxes->showBox, row.boxes) << "reward boxes";
    EXPECT_FALSE(On("luckPlayer1")) << "survivors only at the escort's arrival";
  }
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
  eng::Ref<eng::GameObject> first(script->luckPlayer1.get()), second(script->luckPlayer2.get());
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
  EXPECT_FLOAT_EQ(script->player()->transform().position().x, script->backPlayerPos.x);
  EXPECT_EQ(SenceManager::Instance()->GetPlayerPos("Level_1").x, script->backPlayerPos.x)
      << "the return position is remembered";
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
