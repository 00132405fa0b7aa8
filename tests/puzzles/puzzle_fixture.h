// The real hero on a floor with the shipped puzzle templates, the camera and a HUD root, and
// helpers to lay a panel's pieces and to step game time.
#pragma once

#include "../mechanisms/level_fixture.h"

#include "engine/content/templates.h"
#include "engine/render/camera_follow.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "puzzles/drag/drag_drop.h"
#include "puzzles/panels/puzzle_panel.h"
#include "puzzles/registrations.h"
#include "services/game_manager.h"
#include "services/registrations.h"
#include "story/registrations.h"
#include "ui/touch/touch_target_size.h"
#include "world/camera/smooth_camera.h"

#include <cmath>
#include <string>
#include <vector>

namespace game::testing {

class PuzzleWorld : public LevelPieceTest {
 protected:
  void SetUp() override {
    LevelPieceTest::SetUp();
    if (HasFatalFailure()) return;
    eng::Register<eng::CameraFollow>();
    RegisterServiceComponents();
    RegisterStoryComponents();
    RegisterPuzzlesComponents();
    SetPc(false);
    manager = world->CreateObject("GameManager")->AddComponent<GameManager>();
    hud = world->CreateObject("MainUI");
    eng::GameObject* cam = Make("world/main_camera", {0, 40});
    follow = cam->GetComponent<eng::CameraFollow>();
    follow->AddCameraTarget(*heroObject);
    Frames(2);
  }
  eng::GameObject* Make(const std::string& path, eng::Vec2 at) {
    eng::GameObject* o = world->Service<eng::Templates>().Instantiate(path, eng::Vec3(at, 0), 0);
    EXPECT_NE(o, nullptr) << path;
    return o;
  }
  /// Steps game time by `seconds` (60 frames a second).
  void Seconds(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60)), ""); }
  /// The window point of a UI object's centre.
  eng::Vec2 ScreenOf(eng::GameObject& o) {
    const eng::Vec3 p = o.transform().position();
    return world->Service<eng::ui::UiSystem>().WorldToScreen(eng::Vec2(p.x, p.y));
  }
  /// Puts the piece under `from` (a path in `panel`) into the slot `to`, as a drop there does.
  void Lay(eng::GameObject& panel, const std::string& from, const std::string& to) {
    eng::GameObject* piece = panel.FindChild(from);
    eng::GameObject* slot = panel.FindChild(to);
    ASSERT_TRUE(piece && slot) << from << " -> " << to;
    piece->GetComponent<DragDropUI>()->DropAt(ScreenOf(*slot));
  }
  /// A UI object's rectangle in window pixels.
  eng::ui::UiRect ScreenBox(eng::GameObject& o) {
    return world->Service<eng::ui::UiSystem>().ScreenBox(*o.GetComponent<eng::ui::RectTransform>());
  }
  /// Every control of a shown panel that takes a finger (`controls` of them) covers a fingertip,
  /// inside the panel's window and clear of each other and of every holder (paths in the panel)
  /// but the one it lies in.
  void ExpectFingertipsApart(eng::GameObject& panel, const std::vector<std::string>& holders, size_t controls) {
    const std::vector<TouchTarget> targets = TouchTargetsUnder(panel);
    ASSERT_EQ(targets.size(), controls);
    const auto frame = ScreenBox(*panel.FindChild("window"));
    for (size_t i = 0; i < targets.size(); ++i) {
      const TouchTarget& t = targets[i];
      const eng::ui::UiRect box{t.min, t.max};
      EXPECT_GE(t.shortDp, TouchTargetSize::kFingerDp - 0.01f) << t.path;
      EXPECT_TRUE(t.min.x >= frame.min.x && t.min.y >= frame.min.y && t.max.x <= frame.max.x && t.max.y <= frame.max.y)
          << t.path << " inside the window";
      for (size_t j = i + 1; j < targets.size(); ++j)
        EXPECT_FALSE(box.Overlaps({targets[j].min, targets[j].max})) << t.path << " overlaps " << targets[j].path;
      for (const std::string& path : holders) {
        eng::GameObject* holder = panel.FindChild(path);
        ASSERT_NE(holder, nullptr) << path;
        if (holder == t.control->parent()) continue;
        EXPECT_FALSE(box.Overlaps(ScreenBox(*holder))) << t.path << " overlaps " << path;
      }
    }
  }
  bool Paused() const { return player->paused; }
  /// A puzzle switch with host `H` opening the panel template `panel`, at the origin.
  template <class H>
  H* MakeHost(const char* panel) {
    eng::GameObject* post = Make("puzzles/puzzleSwitch", {0, 0});
    auto* host = post->AddComponent<H>();
    host->openBar = post->FindChild("openBar")->GetComponent<GearOpenBar>();
    host->puzzlePanel = eng::TemplatePath{panel};
    return host;
  }

  GameManager* manager = nullptr;
  eng::GameObject* hud = nullptr;
  eng::CameraFollow* follow = nullptr;
};

}  // namespace game::testing
