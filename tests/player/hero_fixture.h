// The shared test world with the real hero (the player tests' templates first among the roots),
// and helpers that publish commands as the HUD does, one movement command a frame.
#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/audio/audio_source.h"
#include "engine/content/project.h"
#include "engine/content/scenes.h"
#include "engine/content/templates.h"
#include "engine/content/terrain.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/physics/physics2d.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "engine/render/camera_follow.h"
#include "engine/render/light.h"
#include "engine/render/sprite_renderer.h"
#include "player/base_player.h"
#include "player/player_anim_controller.h"
#include "player/player_controller.h"
#include "player/player_effects.h"
#include "player/registrations.h"
#include "services/event_service.h"
#include "services/events.h"
#include "services/game_manager.h"
#include "services/game_settings.h"
#include "services/memery_manager.h"
#include "services/registrations.h"
#include "test_world.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace game::testing {
namespace fs = std::filesystem;

class HeroWorld : public TestWorld {
 protected:
  HeroWorld() : TestWorld({fs::path(HOUNDFALL_SOURCE_DIR) / "tests/player/fixture"}) {}

  /// The hero alone, standing on a floor at y 0 (for health tests).
  void MakeHeroOnFloor(const char* hero = nullptr) {
    eng::GameObject* floor = world->CreateObject("floor");
    floor->SetTag("ground");
    floor->SetLayer(eng::Layers::Index("ground"));
    floor->transform().SetPosition(eng::Vec3(0, -10, 0));
    floor->AddComponent<eng::BoxCollider2D>()->size = {400, 20};
    MakeHero({0, 0}, hero);
  }
  /// The shipped hero as the game builds him (the game manager's builder, armed from the save);
  /// `hero_` names a test's own template instead.
  void MakeHero(eng::Vec2 at, const char* hero_ = nullptr) {
    eng::GameObject* hero = hero_ ? Instantiate(hero_, at) : Builder().GetPlayer(eng::Vec3(at, 0));
    ASSERT_NE(hero, nullptr);
    Bind(hero);
  }
  /// The game manager that builds the hero, with the player template of the shipped managers.
  GameManager& Builder() {
    if (GameManager* existing = GameManager::Instance()) return *existing;
    auto* manager = world->CreateObject("GameManager")->AddComponent<GameManager>();
    eng::GameObject* shipped = world->Service<eng::Templates>().Load("GameManagers");
    EXPECT_NE(shipped, nullptr);
    if (shipped) manager->playerPreafab = shipped->GetComponent<GameManager>()->playerPreafab;
    return *manager;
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

  eng::Ref<eng::GameObject> heroObject;
  PlayerController* player = nullptr;
  BasePlayer* health = nullptr;
  PlayerAnimController* anim = nullptr;
};

}  // namespace game::testing
