// The hazards' tiny world: the real hero with 1000 health beside hazards made from the shipped
// templates, and the steps the hazard tests share.
#pragma once

#include "level_fixture.h"

#include "engine/content/templates.h"
#include "engine/render/light.h"
#include "services/game_manager.h"

#include <cmath>
#include <string>

namespace game::testing {

class HazardTest : public LevelPieceTest {
 protected:
  void SetUp() override {
    LevelPieceTest::SetUp();
    if (HasFatalFailure()) return;
    eng::Register<eng::Light>();
    manager = world->CreateObject("GameManager")->AddComponent<GameManager>();
    health->hp = health->curHp = kHealth;
  }
  eng::GameObject* Place(const char* hazard, eng::Vec2 at) {
    eng::GameObject* o = world->Service<eng::Templates>().Instantiate(std::string("mechanisms/hazards/") + hazard,
                                                                       eng::Vec3(at, 0), 0);
    EXPECT_NE(o, nullptr) << hazard;
    return o;
  }
  float Lost() const { return kHealth - health->curHp; }
  void Seconds(double s) { Frames(static_cast<int>(std::lround(s * 60))); }
  static void MoveTo(eng::GameObject* o, eng::Vec2 at) { o->transform().SetPosition(eng::Vec3(at, 0)); }

  static constexpr float kHealth = 1000;
  static constexpr eng::Vec2 kAway{160, 0};
  GameManager* manager = nullptr;
};

}  // namespace game::testing
