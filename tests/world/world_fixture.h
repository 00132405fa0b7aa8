// The shared test world for the camera and clock tests, with a main camera (its follow and pan)
// and the game manager.
#pragma once

#include "engine/content/project.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "engine/render/camera_follow.h"
#include "engine/render/picture.h"
#include "services/event_base.h"
#include "services/event_service.h"
#include "services/events.h"
#include "services/game_manager.h"
#include "services/game_settings.h"
#include "world/camera/camer_ctrol_move.h"
#include "world/registrations.h"
#include "test_world.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace game::testing {
namespace fs = std::filesystem;

// Builds a fresh world for each test: SetUp adds the game manager, then one tagged camera object
// carrying camera, follow and pan, and keeps pointers to them. Tests move time on with Run or
// single steps and read the result through CameraAt and the bus. No clock is created here, so a
// test that needs one adds its own.
class WorldTest : public TestWorld {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  void SetUp() override {
    TestWorld::SetUp();
    // A fatal failure in the base SetUp only returns from that function, so without this check the
    // code below would go on with a world that may not exist.
    if (HasFatalFailure()) return;
    manager = world->CreateObject("GameManager")->AddComponent<GameManager>();
    eng::GameObject* cam = world->CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition(eng::Vec3(0, 0, kCameraZ));
    camera = cam->AddComponent<eng::Camera>();
    follow = cam->AddComponent<eng::CameraFollow>();
    pan = cam->AddComponent<CamerCtrolMove>();
  }

  /// Whole frames for `seconds` of real time.
  void Run(double seconds) {
    // Rounds, since 1/60 has no exact binary form and truncating could lose a frame: 0.9 seconds
    // gives 54 frames.
    const int frames = static_cast<int>(std::lround(seconds / kFrame));
    for (int i = 0; i < frames; ++i) world->Step();
  }
  eng::Vec3 CameraAt() const { return camera->transform().position(); }
  EventService& bus() { return world->Service<EventService>(); }

  static constexpr float kCameraZ = -10;
  // Not owned: these point into the world and dangle once a test resets it.
  GameManager* manager = nullptr;
  eng::Camera* camera = nullptr;
  eng::CameraFollow* follow = nullptr;
  CamerCtrolMove* pan = nullptr;
};

}  // namespace game::testing
