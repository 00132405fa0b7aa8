// The shared test world for the side-mission banner and the mission book row: the game's
// managers from their real template (so the scene manager knows the banner's template from
// content) and the real HUD.
#pragma once

#include "engine/content/project.h"
#include "engine/content/templates.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/preferences.h"
#include "engine/render/picture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/register.h"
#include "engine/ui/ui_system.h"
#include "services/config_manager.h"
#include "services/event_service.h"
#include "services/events.h"
#include "services/game_manager.h"
#include "services/game_settings.h"
#include "services/memery_manager.h"
#include "services/registrations.h"
#include "services/sence_manager.h"
#include "story/registrations.h"
#include "ui/registrations.h"
#include "ui/ui_controller.h"
#include "test_world.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace game::testing {
namespace fs = std::filesystem;

class MissionsTest : public TestWorld {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  void SetUp() override {
    TestWorld::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_NE(Instantiate("GameManagers"), nullptr);
    ConfigManager::Instance()->isPc = false;
    errorsBefore = eng::log::ErrorCount();
  }
  void RegisterComponents() override {
    TestWorld::RegisterComponents();
    eng::Resources::RegisterKind("template", [](const std::string& p) { return eng::Templates::Exists(p); });
  }

  static int Frames(double seconds) { return static_cast<int>(std::lround(seconds / kFrame)); }
  void Run(double seconds) { Step(Frames(seconds)); }

  /// The real HUD template.
  eng::GameObject& MakeHud() {
    eng::GameObject* root = Instantiate("ui/MainUI");
    EXPECT_NE(root, nullptr);
    return *root;
  }
  /// A screen canvas at the design size, standing in for the mission book.
  eng::GameObject& MakeBook() {
    eng::GameObject* book = world->CreateObject("book");
    book->AddComponent<eng::ui::Canvas>();
    book->AddComponent<eng::ui::CanvasScaler>()->matchWidthOrHeight = 1;
    return *book;
  }

  /// The window pixel at the centre of a UI object.
  eng::Vec2 ScreenCentre(eng::GameObject& o) {
    auto corners = o.GetComponent<eng::ui::RectTransform>()->WorldCorners();
    return world->Service<eng::ui::UiSystem>().WorldToScreen((corners[0] + corners[2]) * 0.5f);
  }
  /// A left click there, as the platform delivers it.
  void ClickAt(eng::GameObject& o) {
    const eng::Vec2 at = ScreenCentre(o);
    using Type = eng::InputEvent::Type;
    for (Type type : {Type::MouseMove, Type::MouseDown, Type::MouseUp}) {
      eng::InputEvent e{type};
      e.button = 0;
      e.position = at;
      world->input().Queue(e);
      Step();
    }
  }

  MemeryData& save() { return MemeryManager::Instance().memeryData; }
  MemeryPlayer& player() {
    if (!save().player) save().player.emplace();
    return *save().player;
  }
  /// A copy: tests replace the tables.
  MissionAttribute TableMission(int id) { return *ConfigManager::Instance()->tables().FindMission(id); }
  /// A side mission in the save.
  void SaveMission(int id, int status, bool received = false) {
    SysMission sm;
    sm.missionId = id;
    sm.missionStatus = status;
    sm.received = received;
    MemeryManager::Instance().UpdateSysMission(sm);
  }
  int NewErrors() const { return eng::log::ErrorCount() - errorsBefore; }

  int errorsBefore = 0;
};

}  // namespace game::testing
