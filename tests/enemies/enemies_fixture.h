// The shared test world for enemy tests: a flat ground, and stand-ins for the coin and the
// game-over layer.
#pragma once

#include "enemies/base_enemy.h"
#include "enemies/registrations.h"
#include "enemies/walkers/walkers.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/content/pool.h"
#include "engine/content/project.h"
#include "engine/content/templates.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/physics/physics2d.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/preferences.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "player/base_player.h"
#include "player/i_be_attatck.h"
#include "player/registrations.h"
#include "services/game_settings.h"
#include "services/memery_manager.h"
#include "services/registrations.h"

#include "services/pop_up_interfaces.h"
#include "test_world.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace game::testing {
namespace fs = std::filesystem;

/// The dropped coin's stand-in: counts the throws ("Reset") of its copies.
class CoinProbe final : public eng::Component {
 public:
  static void Describe(eng::Type<CoinProbe>& type) { type.Action("Reset", &CoinProbe::Reset); }
  void Reset() { ++throws; }
  int throws = 0;
};

/// The game-over layer's stand-in.
class GameOverProbe final : public eng::Component {
 public:
  static void Describe(eng::Type<GameOverProbe>&) {}
};

/// Hears the side-mission tip being asked for.
/// The side-mission tip as the scene manager makes it from its template: it keeps what it showed.
class TipProbe final : public eng::Component, public ISysMissionTip {
 public:
  static void Describe(eng::Type<TipProbe>&) {}
  void Init(const SysMission& mission) override { shown = mission; }
  SysMission shown;
};

/// A simple target of enemy blows (a survivor, a machine).
class StrikeProbe final : public eng::Component, public IBeAttatck {
 public:
  static void Describe(eng::Type<StrikeProbe>&) {}
  void BeAttack(float attackNum) override { taken.push_back(attackNum); }
  std::vector<float> taken;
};

class EnemiesTest : public TestWorld {
 protected:
  static constexpr float kGroundTop = 0;
  static constexpr float kFrame = 1.0f / 60;

  // The stand-ins, and silent copies of the sounds that the tests' enemies and coins play, before
  // the game's content.
  EnemiesTest() : TestWorld({fs::path(HOUNDFALL_TEST_DATA) / "fixture", fs::path(HOUNDFALL_TEST_DATA) / "sounds"}) {}

  void SetUp() override {
    TestWorld::SetUp();
    if (HasFatalFailure()) return;
    eng::GameObject* ground = world->CreateObject("ground");
    ground->SetTag("ground");
    ground->SetLayer(eng::Layers::Index("ground"));
    ground->transform().SetPosition(eng::Vec2(0, kGroundTop - 10));
    ground->AddComponent<eng::BoxCollider2D>()->size = {4000, 20};
  }
  void RegisterComponents() override {
    TestWorld::RegisterComponents();
    eng::Resources::RegisterKind("template", [](const std::string& p) { return eng::Templates::Exists(p); });
    eng::Register<CoinProbe>();
    eng::Register<GameOverProbe>();
    eng::Register<TipProbe>();
    eng::Register<StrikeProbe>();
  }

  eng::Pool& pool() { return world->Service<eng::Pool>(); }
  eng::Physics2D& physics() { return eng::Physics2D::Of(*world); }
  MemeryData& save() { return MemeryManager::Instance().memeryData; }

  /// An enemy from the pool, standing on the ground at x.
  template <class T = BaseEnemy>
  T* Spawn(const std::string& templateName, float x) {
    eng::GameObject* o = pool().Spawn(templateName, eng::Vec3(x, kGroundTop, 0));
    EXPECT_NE(o, nullptr) << templateName;
    T* e = o ? o->GetComponent<T>() : nullptr;
    EXPECT_NE(e, nullptr) << templateName;
    return e;
  }
  /// A stand-in target of the layer "player" (a box on a body, no hero behind it).
  eng::GameObject* Dummy(const std::string& name, float x) {
    eng::GameObject* o = world->CreateObject(name);
    o->SetLayer(eng::Layers::Index("player"));
    o->transform().SetPosition(eng::Vec2(x, kGroundTop));
    auto* rb = o->AddComponent<eng::Rigidbody2D>();
    rb->gravityScale = 30;
    rb->freezeRotation = true;
    auto* box = o->AddComponent<eng::BoxCollider2D>();
    box->size = {12, 28};
    box->offset = {0, 14};
    return o;
  }
  /// The real hero from his template, counted by GameOverProbe when he dies.
  BasePlayer* Hero(float x) {
    eng::GameObject* o = Instantiate("TestHero", {x, kGroundTop});
    return o ? o->GetComponent<BasePlayer>() : nullptr;
  }
  int Coins() {
    int n = 0;
    for (CoinProbe* c : world->FindObjectsOfType<CoinProbe>()) n += c->throws;
    return n;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world->Step();
  }
  void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
  /// Steps until `done` holds or `maxSeconds` pass; returns the frames it took (-1: never).
  template <class F>
  int FramesUntil(F done, double maxSeconds) {
    const int most = static_cast<int>(maxSeconds * 60);
    for (int i = 1; i <= most; ++i) {
      world->Step();
      if (done()) return i;
    }
    return -1;
  }
};

}  // namespace game::testing
