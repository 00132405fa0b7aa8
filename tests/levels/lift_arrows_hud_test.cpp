// On a phone a lift is driven by the arrows drawn over its cabin, and the HUD keeps its own touch
// controls along the screen's edges. In every shipped scene with a lift, with the hero in the cabin
// at each of its stops and the camera settled, a finger on an arrow must reach the arrow and not
// open the bag or the missions (Level_24's exit lift did, at its top stop against the east wall).
#include "level_scene_fixture.h"

#include "enemies/base_enemy.h"
#include "engine/render/renderer.h"
#include "mechanisms/lifts/gear_electrical_lift.h"
#include "mechanisms/lifts/gear_elevator.h"
#include "mechanisms/lifts/gear_trigger_lift.h"
#include "mechanisms/lifts/player_lift.h"
#include "services/config_manager.h"
#include "services/game_manager.h"
#include "ui/touch/touch_target_size.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <tuple>

namespace game::testing {
namespace {

/// The shipped level scenes whose file places a lift from the lift templates, by scene name.
std::vector<std::string> ScenesWithLifts() {
  std::vector<std::string> scenes;
  for (const auto& entry : fs::directory_iterator(fs::path(HOUNDFALL_SOURCE_DIR) / "content/scenes")) {
    if (!entry.is_regular_file() || entry.path().extension() != ".yaml") continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    if (text.str().find("template: mechanisms/lifts/") != std::string::npos) scenes.push_back(entry.path().stem().string());
  }
  std::sort(scenes.begin(), scenes.end());
  return scenes;
}

/// The stops a lift rides between, in world units. The arrows tried at each are those the lift
/// shows once loaded: the exit lift, the elevator and the five-floor lift keep that set at every
/// stop (they grey an arrow, they do not hide it).
std::vector<eng::Vec3> Stops(PlayerLift& lift) {
  if (auto* l = dynamic_cast<TwoStopLift*>(&lift)) return {l->upPos, l->downPos};
  if (auto* l = dynamic_cast<GearElevator*>(&lift)) return {l->upPos, l->middlePos, l->downPos};
  if (auto* l = dynamic_cast<GearElectricalLift*>(&lift)) {
    if (l->liftId != 1) return {l->upPos, l->leftPos, l->rightPos, l->downPos};
    return {l->upPos, l->middlePos, l->downPos};
  }
  if (auto* l = dynamic_cast<GearTriggerLift*>(&lift)) {
    const std::vector<eng::Vec3> all{l->onePos, l->twoPos, l->threePos, l->fourPos, l->fivePos};
    return {all.begin(), all.begin() + std::clamp(static_cast<int>(l->maxFloor), 1, 5)};
  }
  ADD_FAILURE() << lift.gameObject().Path() << ": a lift whose stops this test does not know";
  return {};
}

class LiftArrowsHudTest : public LevelSceneTest, public ::testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    LevelSceneTest::SetUp();
    if (HasFatalFailure()) return;
    Builder();
  }
};

TEST(LiftScenes, TheShippedLevelsWithLiftsAreFoundFromTheirFiles) {
  const std::vector<std::string> scenes = ScenesWithLifts();
  for (const char* known : {"Level_6", "Level_9", "Level_13", "Level_16", "Level_18", "Level_24"})
    EXPECT_NE(std::find(scenes.begin(), scenes.end(), known), scenes.end()) << known;
}

TEST_P(LiftArrowsHudTest, OnAPhoneNoArrowOfALiftLiesUnderAHudControlAtAnyStop) {
  const std::string& scene = GetParam();
  for (auto [w, h, story] : {std::tuple{1136, 640, true}, std::tuple{2400, 1080, true}, std::tuple{1136, 640, false},
                              std::tuple{2400, 1080, false}}) {
    SCOPED_TRACE(::testing::Message() << scene << " at " << w << "x" << h << (story ? " in the story" : " on its own"));
    TearDown();
    SetUp();
    ConfigManager::Instance()->isPc = false;
    GameManager::Instance()->isStory = story;
    world->Service<eng::Renderer>().SetWindowSize(w, h);
    Load(scene.c_str());
    if (HasFatalFailure()) return;
    eng::GameObject* hero = world->FindWithTag("player");
    ASSERT_NE(hero, nullptr);
    Bind(hero);
    // The lifts and the HUD are what is tried here: the scene's enemies would only hurt him.
    for (BaseEnemy* enemy : world->FindObjectsOfType<BaseEnemy>()) world->Destroy(&enemy->gameObject());
    const std::vector<PlayerLift*> lifts = world->FindObjectsOfType<PlayerLift>();
    ASSERT_FALSE(lifts.empty());
    for (PlayerLift* lift : lifts) {
      eng::GameObject* buttons = lift->gameObject().FindChild("buttons");
      ASSERT_NE(buttons, nullptr) << lift->gameObject().Path();
      for (const eng::Vec3& stop : Stops(*lift)) {
        SCOPED_TRACE(::testing::Message() << lift->gameObject().Path() << " at (" << stop.x << ", " << stop.y << ")");
        lift->transform().SetPosition(eng::Vec3(stop.x, stop.y, lift->transform().position().z));
        heroObject->transform().SetPosition(eng::Vec3(stop.x, stop.y + 1, 0));  // in the cabin
        player->Body()->SetVelocity({0, 0});
        Seconds(3);  // the camera settles
        ASSERT_NEAR(Y(), stop.y, 2) << "standing in the cabin";
        eng::GameObject* hud = world->Find("MainUI");
        ASSERT_NE(hud, nullptr);
        const std::vector<TouchTarget> arrows = TouchTargetsUnder(*buttons), controls = TouchTargetsUnder(*hud);
        ASSERT_GE(arrows.size(), 2u) << "at least up and down";
        ASSERT_FALSE(controls.empty());
        for (const TouchTarget& arrow : arrows) {
          EXPECT_TRUE(arrow.min.x >= 0 && arrow.max.x <= w && arrow.min.y >= 0 && arrow.max.y <= h)
              << arrow.path << " on the screen";
          for (const TouchTarget& control : controls)
            EXPECT_TRUE(control.max.x <= arrow.min.x || arrow.max.x <= control.min.x || control.max.y <= arrow.min.y ||
                        arrow.max.y <= control.min.y)
                << control.path << " covers the lift's " << arrow.path;
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(ShippedScenes, LiftArrowsHudTest, ::testing::ValuesIn(ScenesWithLifts()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace game::testing
