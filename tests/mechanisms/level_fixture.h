// The real hero on a floor in a tiny world with everything a level's mechanisms use registered
// (UI, pools, the world and enemy folders), and helpers to build a hold control around him.
#pragma once

#include "../player/hero_fixture.h"
#include "enemies/registrations.h"
#include "engine/animation/video_player.h"
#include "engine/content/templates.h"
#include "engine/content/terrain.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera_follow.h"
#include "engine/render/light.h"
#include "engine/ui/register.h"
#include "engine/ui/text.h"
#include "mechanisms/hold/gear_open_bar.h"
#include "mechanisms/registrations.h"
#include "services/config_manager.h"
#include "services/game_manager.h"
#include "ui/tip_canvas.h"
#include "world/camera/smooth_camera.h"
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
  void Gold(int gold) { Data().player->Gold.Set(gold); }
  int Gold() { return Data().player->Gold.Get(); }
  /// The words of every floating tip up now.
  std::vector<std::string> Tips() {
    std::vector<std::string> out;
    for (TipCanvas* tip : world->FindObjectsOfType<TipCanvas>())
      if (tip->tipWord) out.push_back(tip->tipWord->text);
    return out;
  }
  void PressE() {
    Key(eng::Key::E, true);
    Frames(1, "");
    Key(eng::Key::E, false);
    Frames(1, "");
  }
};

/// A switch's stage on the touch platform: the game manager, a HUD root named "MainUI" and the
/// main camera following the hero (its look-ahead off, as a scene may start).
class SwitchPieceTest : public LevelPieceTest {
 protected:
  void SetUp() override {
    LevelPieceTest::SetUp();
    if (HasFatalFailure()) return;
    eng::Register<eng::Light>();
    eng::Register<eng::CameraFollow>();
    SetPc(false);
    manager = world->CreateObject("GameManager")->AddComponent<GameManager>();
    hud = world->CreateObject("MainUI");
    eng::GameObject* cam = world->Service<eng::Templates>().Instantiate("world/main_camera", eng::Vec3(0, 40, 0), 0);
    follow = cam->GetComponent<eng::CameraFollow>();
    follow->AddCameraTarget(*heroObject);
    cam->GetComponent<SmoothCamera>()->SetEnabled(false);
  }
  eng::GameObject* Make(const std::string& path, eng::Vec2 at) {
    eng::GameObject* o = world->Service<eng::Templates>().Instantiate(path, eng::Vec3(at, 0), 0);
    EXPECT_NE(o, nullptr) << path;
    return o;
  }

  GameManager* manager = nullptr;
  eng::GameObject* hud = nullptr;
  eng::CameraFollow* follow = nullptr;
};

}  // namespace game::testing
