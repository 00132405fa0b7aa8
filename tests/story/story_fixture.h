// A tiny real world for the dialogue tests: the game manager, a HUD root "MainUI", the real
// dialogue box template, the real portrait names (with small pictures standing in for the atlas,
// which is not built here), and a preference folder of the test's own.
#pragma once

#include "engine/content/project.h"
#include "engine/content/templates.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/preferences.h"
#include "engine/render/picture.h"
#include "engine/ui/register.h"
#include "services/game_manager.h"
#include "services/game_pause.h"
#include "services/game_settings.h"
#include "story/game_dialog.h"
#include "story/head_icons.h"
#include "story/registrations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace game::testing {
namespace fs = std::filesystem;

/// A pausable component of the level that counts its unpaused frames.
class Walker final : public GamePause {
 public:
  static void Describe(eng::Type<Walker>& type) { type.Base<GamePause>(); }
  int steps = 0;

 protected:
  void OnUpdate() override {
    // `paused` comes from GamePause, so comparing `steps` before and after a stretch of frames
    // tells whether the level really stood still.
    if (!paused) ++steps;
  }
};

// Every test gets its own folder, world and dialogue box. SetUp goes from types to content to
// objects, and each stage relies on the one before it.
class StoryTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;
  static constexpr int kPortraitPixels = 4;

  void SetUp() override {
    eng::ui::RegisterUiComponents();
    RegisterStoryComponents();
    // Process id and test name together keep tests that run side by side out of each other's
    // folder; the removal below clears leftovers if the same name comes up again.
    dir = fs::temp_directory_path() / ("houndfall-story-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    eng::DataFolder::Set(dir);
    // Reloaded only after the folder is switched, so that preferences come from the test's own
    // folder.
    eng::Preferences::Reload();
    eng::Resources::SetRoots({fs::path(HOUNDFALL_SOURCE_DIR) / "content", fs::path(HOUNDFALL_BUILT_CONTENT)});
    ASSERT_TRUE(eng::LoadProject());
    // `Current()` outlives a single test, so it is put back to its defaults before loading.
    GameSettings::Current() = GameSettings{};
    ASSERT_TRUE(GameSettings::Load());
    for (const std::string& path : eng::Resources::List(kHeadIconFolder, ".svg")) {
      auto texture = eng::Texture::FromPixels(kPortraitPixels, kPortraitPixels,
                                              std::vector<uint8_t>(kPortraitPixels * kPortraitPixels * 4, 255));
      eng::Pictures::Add(eng::Pictures::Whole(texture, eng::Pictures::kDefaultPpu, {0.5f, 0.5f}, path));
    }
    world = std::make_unique<eng::World>();
    manager = world->CreateObject("GameManager")->AddComponent<GameManager>();
    hud = world->CreateObject(GameDialog::kHudRootName);
    walker = world->CreateObject("walker")->AddComponent<Walker>();
    // Load errors are reported one by one with their own text, before the null check below can end
    // the setup.
    std::vector<std::string> errors;
    world->Service<eng::Templates>().Load("story/GameDialog", &errors);
    for (auto& e : errors) ADD_FAILURE() << e;
    eng::GameObject* o = world->Service<eng::Templates>().Instantiate("story/GameDialog");
    ASSERT_NE(o, nullptr);
    box = o->GetComponent<GameDialog>();
    ASSERT_NE(box, nullptr);
    // One frame has already run when the test body begins.
    world->Step();
  }
  void TearDown() override {
    // The world goes first, while the folder its components may use still exists.
    world.reset();
    fs::remove_all(dir);
  }

  void Run(double seconds) {
    // Rounded, not cut off: a quotient just under a whole number would otherwise lose a frame.
    // Half a second gives 30 frames, and less than half a frame gives none.
    const int frames = static_cast<int>(std::lround(seconds / kFrame));
    for (int i = 0; i < frames; ++i) world->Step();
  }
  /// The slide-in or slide-out, and a frame to spare.
  void Slide() { Run(GameDialog::kSlideSeconds + 2 * kFrame); }

  enum class Press { Tap, Click, Space };
  // Press and release are queued together before the first step, and a second step follows. Each
  // call therefore costs two frames, which a test that counts time must allow for.
  void Advance(Press press) {
    eng::InputEvent down, up;
    switch (press) {
      case Press::Tap:
        down.type = eng::InputEvent::Type::TouchDown;
        up.type = eng::InputEvent::Type::TouchUp;
        break;
      case Press::Click:
        down.type = eng::InputEvent::Type::MouseDown;
        up.type = eng::InputEvent::Type::MouseUp;
        break;
      case Press::Space:
        down.type = eng::InputEvent::Type::KeyDown;
        up.type = eng::InputEvent::Type::KeyUp;
        down.key = up.key = eng::Key::Space;
        break;
    }
    world->input().Queue(down);
    world->input().Queue(up);
    world->Step();
    world->Step();
  }

  static TextAsset Text(std::string text) { return {"test", std::move(text)}; }
  std::string Content() const { return box->_textContent->text; }
  std::string Name() const { return box->_textName->text; }
  eng::GameObject& BoxObject() const { return box->dialogueBg->gameObject(); }

  fs::path dir;
  std::unique_ptr<eng::World> world;
  // These pointers are borrowed from `world` and must not be used once TearDown has reset it.
  GameManager* manager = nullptr;
  eng::GameObject* hud = nullptr;
  Walker* walker = nullptr;
  GameDialog* box = nullptr;
};

}  // namespace game::testing
