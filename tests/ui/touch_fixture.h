// Fingers on the real HUD and on a small test canvas: presses, moves and lifts queued as the
// platform queues them, by finger id, and the shots the HUD publishes.
#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "ui_fixture.h"

#include <algorithm>

namespace game::testing {

class TouchTest : public HudTest {
 protected:
  using Type = eng::InputEvent::Type;

  void Finger(Type type, int id, eng::Vec2 at) {
    eng::InputEvent e{type};
    e.fingerId = id;
    e.position = at;
    world->input().Queue(e);
  }
  /// A touch HUD past its first frame, with nothing published yet.
  UIController& TouchHud(const char* templatePath = "ui/MainUI") {
    SetPc(false);
    eng::GameObject* root = world->Service<eng::Templates>().Instantiate(templatePath);
    hud = root;
    Step();
    log.Take();
    return *root->GetComponent<UIController>();
  }
  eng::Vec2 Centre(const char* path) { return ScreenCentre(*Child(path)); }
  static int Count(const std::vector<std::string>& commands, const std::string& which) {
    return static_cast<int>(std::count(commands.begin(), commands.end(), which));
  }
  int TakeFires() { return Count(log.Take(), "Fire"); }

  /// A 200 x 200 control at the centre of a canvas of its own, carrying T.
  template <class T>
  T& MakeControl(eng::Vec2 pivot = {0.5f, 0.5f}) {
    eng::GameObject* canvas = world->CreateObject("test canvas");
    canvas->AddComponent<eng::ui::Canvas>();
    canvas->AddComponent<eng::ui::CanvasScaler>();
    eng::GameObject* control = world->CreateObject("control", canvas);
    auto* rect = control->AddComponent<eng::ui::RectTransform>();
    rect->SetSizeDelta({kControlSize, kControlSize});
    rect->SetPivot(pivot);
    control->AddComponent<eng::ui::Image>();
    return *control->AddComponent<T>();
  }
  static constexpr float kControlSize = 200;
};

}  // namespace game::testing
