// A level scene loaded whole, with the real hero and every component content may name, and the
// save's main mission set before it loads.
#pragma once

#include "../player/hero_fixture.h"

#include "engine/animation/video_player.h"
#include "engine/content/terrain.h"
#include "engine/physics/collider2d.h"
#include "engine/render/render_components.h"
#include "engine/ui/register.h"
#include "enemies/registrations.h"
#include "levels/registrations.h"
#include "mechanisms/registrations.h"
#include "puzzles/registrations.h"
#include "rooms/registrations.h"
#include "rooms/spawner_randow_box.h"
#include "services/memery_manager.h"
#include "services/registrations.h"
#include "shop/registrations.h"
#include "story/game_dialog.h"
#include "story/registrations.h"
#include "ui/registrations.h"
#include "world/registrations.h"

#include <cstring>
#include <span>
#include <string>
#include <vector>

namespace game::testing {

/// What a level shows for one main mission and status ('1' shown, '0' hidden), in the order of
/// the level test's list of objects, and whether the reward boxes still come.
struct MapCase {
  int mission, status;
  const char* shown;
  bool boxes;
};

class LevelSceneTest : public HeroWorld {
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
    RegisterShopComponents();
    RegisterPuzzlesComponents();
    RegisterRoomsComponents();
    RegisterLevelsComponents();
  }
  /// Whether a dialogue is open.
  bool Talking() const { return GameDialog::share() && GameDialog::share()->isChat(); }
  /// Game seconds of frames.
  void Seconds(double s) { Frames(static_cast<int>(s * 60), ""); }
  /// Reads the open dialogue to its end with Space, as a player would.
  void ReadThrough() {
    for (int i = 0; i < 4000 && Talking(); ++i) {
      if (i % 20 == 0) world->input().Queue({eng::InputEvent::Type::KeyDown, eng::Key::Space});
      if (i % 20 == 1) world->input().Queue({eng::InputEvent::Type::KeyUp, eng::Key::Space});
      world->Step();
    }
    ASSERT_FALSE(Talking());
    Frames(2, "");
  }
  /// The current main mission `id` at `status`, before a load.
  void Mission(int id, int status) {
    auto& memory = MemeryManager::Instance();
    memory.memeryData.curMissionId = id;
    MainMission mission = memory.GetCurMainMission();
    mission.missionStatus = status;
    memory.UpdateMainMissionStatus(mission);
  }
  void Load(const char* scene) {
    std::vector<std::string> errors;
    ASSERT_TRUE(world->Service<eng::Scenes>().LoadNow(scene, &errors)) << (errors.empty() ? "" : errors.front());
    world->Step();
    world->Step();
  }
  /// The loaded level's `objects` (paths below `root`) and its reward boxes as `row` says.
  void ExpectMap(eng::GameObject& root, std::span<const char* const> objects, const MapCase& row) {
    ASSERT_EQ(std::strlen(row.shown), objects.size()) << "one mark for each object";
    for (size_t i = 0; i < objects.size(); ++i) EXPECT_EQ(Shown(root, objects[i]), row.shown[i] == '1') << objects[i];
    auto* boxes = world->FindObjectOfType<SpawnerRandowBox>();
    ASSERT_NE(boxes, nullptr);
    EXPECT_EQ(boxes->showBox, row.boxes) << "reward boxes";
  }
  bool Shown(eng::GameObject& root, const char* path) {
    eng::GameObject* go = root.FindChild(path);
    EXPECT_NE(go, nullptr) << path;
    return go && go->activeSelf();
  }
};

}  // namespace game::testing
