// The hero in the test yard (content/scenes/tests/Yard.yaml), with the yard's landmarks.
#pragma once

#include "../player/hero_fixture.h"
#include "engine/core/yaml.h"
#include "mechanisms/registrations.h"

namespace game::testing {

class YardTest : public HeroWorld {
 protected:
  // Landmarks of the yard, world units.
  static constexpr float kOneWayFloorX = -150, kOneWayFloorTop = 50;
  static constexpr float kLadderX = -60, kHighFloorTop = 80;
  static constexpr float kPoolLeft = 40, kSwimY = 1;
  static constexpr float kSandLeft = 220, kSandRight = 300, kDeathLine = -30;
  static constexpr float kCrateX = 400;

  void SetUp() override {
    HeroWorld::SetUp();
    if (HasFatalFailure()) return;
    RegisterMechanismsComponents();
    // The walkers belong to the enemies, a later folder: these tests run the yard without them.
    auto file = eng::Scenes::FindScene("Yard");
    ASSERT_TRUE(file.has_value());
    auto doc = eng::LoadYamlFile(*file, "scenes/tests/Yard");
    ASSERT_TRUE(doc);
    eng::Value yard = *doc;
    for (eng::Value& root : yard.Items())
      if (const eng::Value* name = root.Find("name"); name && name->AsString() == "Walkers") root.Erase("children");
    std::vector<std::string> errors;
    ASSERT_TRUE(world->Service<eng::Scenes>().LoadDocument(yard, "Yard", &errors)) << (errors.empty() ? "" : errors.front());
    Bind(world->Find("Player"));
    ASSERT_NE(player, nullptr);
    Frames(30);  // Settle on the ground.
  }
  /// Puts the hero somewhere in the yard, at rest.
  void Place(float x, float y) {
    heroObject->transform().SetPosition(eng::Vec3(x, y, 0));
    player->Body()->SetVelocity({0, 0});
    Frames(20);
  }
  /// Walks towards `x` (HUD frames) until there, within a frame's step.
  bool WalkTo(float x, int limit = 900) {
    for (int i = 0; i < limit; ++i) {
      if (std::fabs(X() - x) < 2) return true;
      WalkFrames(1, x < X() ? -1 : 1);
    }
    return false;
  }
  bool OnGroundAt(float top) const { return std::fabs(Y() - top) < 1 && std::fabs(V().y) < 1; }
};

}  // namespace game::testing
