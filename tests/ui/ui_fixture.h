// The shared test world for the HUD (the real MainUI, the pop-ups, the test levels, with the UI
// tests' templates first among the roots), and helpers to press keys and touch the
// screen as the platform does and to hear the commands the HUD publishes.
#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/audio/audio_source.h"
#include "engine/content/project.h"
#include "engine/content/templates.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/preferences.h"
#include "engine/render/render_components.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/register.h"
#include "engine/ui/ui_system.h"
#include "services/config_manager.h"
#include "services/event_service.h"
#include "services/events.h"
#include "services/game_settings.h"
#include "services/hud_player.h"
#include "services/memery_manager.h"
#include "services/registrations.h"
#include "ui/registrations.h"
#include "ui/ui_controller.h"
#include "test_world.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace game::testing {
namespace fs = std::filesystem;

/// Writes down every command published to the player.
class CommandLog final : public EventOwner {
 public:
  void Listen() { EventService::Instance().GetEvent<ControlPlayerEvent>().Subscribe(this, &CommandLog::On); }
  void On(const std::string& command) { commands.push_back(command); }
  /// The commands since the last call.
  std::vector<std::string> Take() { return std::exchange(commands, {}); }
  std::vector<std::string> commands;
};

/// A stand-in for the player's controller as the HUD sees it.
class FakeHudPlayer final : public eng::Component, public IHudPlayer {
 public:
  static void Describe(eng::Type<FakeHudPlayer>&) {}
  bool ShowNoChangeControl() const override { return noChange; }
  bool PlayerControlled() const override { return player; }
  bool DogControlled() const override { return !player; }
  bool DogSits() const override { return sits; }
  void ToggleDebug() override { isDebug = !isDebug; }
  bool noChange = false, player = true, sits = false, isDebug = false;
};

class HudTest : public TestWorld {
 protected:
  static constexpr int kFps = 60;

  HudTest() : TestWorld({fs::path(HOUNDFALL_TEST_DATA) / "fixture"}) {}

  void SetUp() override {
    TestWorld::SetUp();
    if (HasFatalFailure()) return;
    errorsBefore = eng::log::ErrorCount();
    log.Listen();
  }
  void RegisterComponents() override {
    TestWorld::RegisterComponents();
    eng::Resources::RegisterKind("template", [](const std::string& p) { return eng::Templates::Exists(p); });
    eng::Register<FakeHudPlayer>();
  }

  void SetPc(bool pc) { ConfigManager::Instance()->isPc = pc; }
  MemeryData& save() { return MemeryManager::Instance().memeryData; }
  MemeryPlayer& player() { return *save().player; }

  /// The real HUD template, shown.
  UIController& MakeHud() {
    eng::GameObject* root = Instantiate("ui/MainUI");
    EXPECT_NE(root, nullptr);
    hud = root;
    return *root->GetComponent<UIController>();
  }
  eng::GameObject* Child(const char* path) { return hud->FindChild(path); }

  void KeyDown(eng::Key k) { world->input().Queue({eng::InputEvent::Type::KeyDown, k}); }
  void KeyUp(eng::Key k) { world->input().Queue({eng::InputEvent::Type::KeyUp, k}); }
  void Mouse(eng::InputEvent::Type type, int button, eng::Vec2 at = {0, 0}) {
    eng::InputEvent e{type};
    e.button = button;
    e.position = at;
    world->input().Queue(e);
  }
  /// The window pixel at the centre of a UI object.
  eng::Vec2 ScreenCentre(eng::GameObject& o) {
    auto corners = o.GetComponent<eng::ui::RectTransform>()->WorldCorners();
    return world->Service<eng::ui::UiSystem>().WorldToScreen((corners[0] + corners[2]) * 0.5f);
  }
  void Touch(eng::InputEvent::Type type, eng::Vec2 at) {
    eng::InputEvent e{type};
    e.fingerId = 0;
    e.position = at;
    world->input().Queue(e);
  }

  CommandLog log;
  eng::GameObject* hud = nullptr;
  int errorsBefore = 0;
};

}  // namespace game::testing
