// The real hero on a floor in a tiny world with everything a level's mechanisms use registered
// (UI, pools, the world and enemy folders), and helpers to build a hold control around him.
#pragma once

#include "../player/hero_fixture.h"
#include "enemies/registrations.h"
#include "engine/animation/video_player.h"
#include "engine/content/terrain.h"
#include "engine/physics/collider2d.h"
#include "engine/ui/register.h"
#include "mechanisms/hold/gear_open_bar.h"
#include "mechanisms/registrations.h"
#include "services/config_manager.h"
#include "ui/registrations.h"
#include "world/registrations.h"

namespace game::testing {

class LevelPieceTest : public HeroWorld {
 protected:
  void SetUp() override {
    HeroWorld::SetUp();
    if (HasFatalFailure()) return;
    eng::Register<eng::CircleCollider2D>();
    eng::Register<eng::VideoPlayer>();
    eng::Register<eng::Terrain>();
    eng::ui::RegisterUiComponents();
    RegisterWorldComponents();
    RegisterEnemiesComponents();
    RegisterUiGameComponents();
    RegisterMechanismsComponents();
    MakeHeroOnFloor();
    Frames(20);  // Settle.
  }
  void SetPc(bool pc) { ConfigManager::Instance()->isPc = pc; }

  /// A hold control whose reach area spans x from `left` to `right` (y -4 to 40).
  GearOpenBar* MakeOpenBar(float left, float right, const std::string& condition = "") {
    eng::GameObject* o = world->CreateObject("openBar");
    eng::GameObject* bar = world->CreateObject("bar", o);
    eng::GameObject* a = world->CreateObject("pointA", o);
    eng::GameObject* b = world->CreateObject("pointB", o);
    a->transform().SetPosition(eng::Vec3(left, -4, 0));
    b->transform().SetPosition(eng::Vec3(right, 40, 0));
    auto* control = o->AddComponent<GearOpenBar>();
    control->bar.Reset(bar);
    control->pointA.Reset(a);
    control->pointB.Reset(b);
    control->condition = condition;
    control->tipUi = eng::TemplatePath{"ui/tipCanvas"};
    return control;
  }
  void Key(eng::Key key, bool down) {
    eng::InputEvent e;
    e.type = down ? eng::InputEvent::Type::KeyDown : eng::InputEvent::Type::KeyUp;
    e.key = key;
    world->input().Queue(e);
  }
  MemeryData& Data() { return MemeryManager::Instance().memeryData; }
};

}  // namespace game::testing
