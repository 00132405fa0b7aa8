// A tiny real world with the real hero: the shipped tables and layers, a data folder of the
// test's own, and helpers that publish commands as the HUD does, one movement command a frame.
#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/audio/audio_source.h"
#include "engine/content/project.h"
#include "engine/content/scenes.h"
#include "engine/content/templates.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/physics/physics2d.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/sprite_renderer.h"
#include "player/base_player.h"
#include "player/player_anim_controller.h"
#include "player/player_controller.h"
#include "player/player_effects.h"
#include "player/registrations.h"
#include "services/event_service.h"
#include "services/events.h"
#include "services/game_settings.h"
#include "services/memery_manager.h"
#include "services/registrations.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace game::testing {
namespace fs = std::filesystem;

inline void RegisterHeroWorld() {
  // Pictures are the content build's; these worlds never draw, so the picture kind stays unchecked.
  eng::Register<eng::Rigidbody2D>();
  eng::Register<eng::BoxCollider2D>();
  eng::Register<eng::Animator>();
  eng::RegisterAnimationResources();
  eng::Register<eng::AudioSource>();
  eng::Register<eng::SpriteRenderer>();
  eng::Register<eng::Light>();  // the hero's lamp
  eng::Register<eng::Camera>();
  RegisterServiceComponents();
  RegisterPlayerComponents();
}

class HeroWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterHeroWorld();
    dir = fs::temp_directory_path() / ("houndfall-hero-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    eng::DataFolder::Set(dir);
    eng::Preferences::Reload();
    eng::Resources::SetRoots({fs::path(HOUNDFALL_SOURCE_DIR) / "tests/player/fixture", fs::path(HOUNDFALL_SOURCE_DIR) / "content"});
    GameSettings::Current() = GameSettings{};
    ASSERT_TRUE(GameSettings::Load());
    ASSERT_TRUE(eng::LoadProject());
    world = std::make_unique<eng::World>();
    eng::log::ResetErrorCount();
  }
  void TearDown() override {
    world.reset();
    fs::remove_all(dir);
  }

  /// Ends this world and begins another (the save manager and the bus go with it).
  void NewWorld() {
    world.reset();
    world = std::make_unique<eng::World>();
  }
  /// The hero alone, standing on a floor at y 0 (for health tests).
  void MakeHeroOnFloor(const char* hero = "prefabs/player/Player") {
    eng::GameObject* floor = world->CreateObject("floor");
    floor->SetTag("ground");
    floor->SetLayer(eng::Layers::Index("ground"));
    floor->transform().SetPosition(eng::Vec3(0, -10, 0));
    floor->AddComponent<eng::BoxCollider2D>()->size = {400, 20};
    MakeHero({0, 0}, hero);
  }
  void MakeHero(eng::Vec2 at, const char* hero_ = "prefabs/player/Player") {
    eng::GameObject* hero = world->Service<eng::Templates>().Instantiate(hero_, eng::Vec3(at, 0), 0);
    ASSERT_NE(hero, nullptr);
    Bind(hero);
  }
  void Bind(eng::GameObject* hero) {
    heroObject = hero;
    player = hero->GetComponent<PlayerController>();
    health = hero->GetComponent<BasePlayer>();
    anim = hero->GetComponent<PlayerAnimController>();
  }

  static void Send(const std::string& command) {
    EventService::Instance().GetEvent<ControlPlayerEvent>().Publish(command);
  }
  /// `n` frames, each with `command` published first (the HUD's held direction or "Stop").
  void Frames(int n, const std::string& command = "Stop") {
    for (int i = 0; i < n; ++i) {
      if (!command.empty()) Send(command);
      world->Step();
    }
  }
  /// Frames with `command` until `done` holds (at most `limit`); true when it did.
  template <class F>
  bool FramesUntil(const std::string& command, F done, int limit = 600) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      Frames(1, command);
    }
    return done();
  }
  /// One walk frame as the HUD sends it: the direction, then the sideways ladder exit.
  void WalkFrames(int n, int direction) {
    for (int i = 0; i < n; ++i) {
      Send(direction < 0 ? ControlPlayerEvent::MoveLeft : ControlPlayerEvent::MoveRight);
      Send(direction < 0 ? ControlPlayerEvent::MoveOutLeftLadder : ControlPlayerEvent::MoveOutRightLader);
      world->Step();
    }
  }
  float X() const { return heroObject->transform().position().x; }
  float Y() const { return heroObject->transform().position().y; }
  eng::Vec2 V() const { return player->Body()->velocity(); }
  MemeryPlayer& Saved() { return *MemeryManager::Instance().memeryData.player; }
  static constexpr float kFrame = 1.0f / 60;

  fs::path dir;
  std::unique_ptr<eng::World> world;
  eng::Ref<eng::GameObject> heroObject;
  PlayerController* player = nullptr;
  BasePlayer* health = nullptr;
  PlayerAnimController* anim = nullptr;
};

}  // namespace game::testing
