// The HUD's tiny world with the menus' real content loaded: helpers to click a control as a
// player does (pointer down and up over it) and to write the save the menus read.
#pragma once

#include "enemies/registrations.h"
#include "engine/content/scenes.h"
#include "engine/physics/rigidbody2d.h"
#include "player/registrations.h"
#include "engine/ui/button.h"
#include "services/game_manager.h"
#include "services/records/memery_json.h"
#include "ui/menu_common.h"
#include "ui_fixture.h"

#include <fstream>

namespace game::testing {

class MenusTest : public HudTest {
 protected:
  void SetUp() override {
    // The levels' hero, dog and walkers, beside the HUD's own.
    RegisterPlayerComponents();
    RegisterEnemiesComponents();
    eng::Register<eng::Rigidbody2D>();
    HudTest::SetUp();
  }
  eng::Scenes& scenes() { return world->Service<eng::Scenes>(); }
  /// Loads a scene now and runs frames until its uncover effect is over (clicks are ignored
  /// while an effect runs).
  void Load(const char* scene) {
    ASSERT_TRUE(scenes().LoadNow(scene)) << scene;
    Step();
    for (int i = 0; i < 5 * kFps && SceneEffectRunning(*world); ++i) Step();
  }
  /// The object at `path` from an active root; hidden objects below it count too.
  eng::GameObject* At(const std::string& path) {
    const size_t slash = path.find('/');
    eng::GameObject* root = world->Find(path.substr(0, slash));
    eng::GameObject* o = root && slash != std::string::npos ? root->FindChild(path.substr(slash + 1)) : root;
    EXPECT_NE(o, nullptr) << path;
    return o;
  }
  /// A press and release over the control, a frame each, then one frame more.
  void Click(const std::string& path) {
    if (eng::GameObject* o = At(path)) Click(*o);
  }
  void Click(eng::GameObject& o) {
    PressAndRelease(o);
    Step();
  }
  /// The pointer moves over the control, presses and releases, a frame each: the button's
  /// click falls in the last of the three.
  void PressAndRelease(eng::GameObject& o) {
    const eng::Vec2 at = ScreenCentre(o);
    Mouse(eng::InputEvent::Type::MouseMove, 0, at);
    Step();
    Mouse(eng::InputEvent::Type::MouseDown, 0, at);
    Step();
    Mouse(eng::InputEvent::Type::MouseUp, 0, at);
    Step();
  }
  /// A child of the first active component T's object.
  template <class T>
  eng::GameObject* Under(const char* path) {
    T* c = world->FindObjectOfType<T>();
    EXPECT_NE(c, nullptr);
    eng::GameObject* o = c ? c->gameObject().FindChild(path) : nullptr;
    EXPECT_NE(o, nullptr) << path;
    return o;
  }
  template <class T>
  void ClickUnder(const char* path) {
    if (eng::GameObject* o = Under<T>(path)) Click(*o);
  }
  bool Interactable(const std::string& path) {
    eng::GameObject* o = At(path);
    return o && o->GetComponent<eng::ui::Button>()->interactable;
  }
  /// Writes `data` as the save file (plain JSON, as older saves are) and reads it back in.
  void WriteSave(const MemeryData& data) {
    std::ofstream(MemeryManager::FilePath()) << MemeryDataToJson(data, true);
    ASSERT_TRUE(MemeryManager::Instance().LoadMemeryData());
  }
  /// A save whose progress stands in `scene`.
  MemeryData SaveIn(const std::string& scene) {
    MemeryManager::Instance().ResetMemeryData();
    MemeryData data = MemeryManager::Instance().memeryData;
    data.saveSenceName = scene;
    return data;
  }
  int Tiles() {
    eng::GameObject* effect = world->Find("SceneEffectManager");
    return effect ? static_cast<int>(effect->children().size()) : 0;
  }
};

}  // namespace game::testing
