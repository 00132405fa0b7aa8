// A world for the boss triggers: the real hero on a floor, a main camera that follows him and can
// pan, the scene's fight record, a camera point over the arena and a trigger area kept away from
// the hero until a test walks it onto him.
#pragma once

#include "../player/hero_fixture.h"
#include "bosses/boss_fingh_record.h"
#include "engine/render/camera.h"
#include "engine/render/camera_follow.h"

#include <cmath>

namespace game::testing {

class BossTriggerWorld : public HeroWorld {
 protected:
  static constexpr float kCameraZ = -10;

  void SetUp() override {
    HeroWorld::SetUp();
    if (HasFatalFailure()) return;
    Builder();
    MakeHeroOnFloor();
    if (HasFatalFailure()) return;
    camera = Instantiate("world/main_camera", {0, 0});  // the shipped camera, with its pan
    ASSERT_NE(camera, nullptr);
    camera->transform().SetPosition(eng::Vec3(0, 0, kCameraZ));
    follow = camera->GetComponent<eng::CameraFollow>();
    ASSERT_NE(follow, nullptr);
    follow->AddCameraTarget(*heroObject);
    record = world->CreateObject("record")->AddComponent<BossFinghtRecord>();
    point = world->CreateObject("bossCameraPos");
    point->transform().SetPosition(eng::Vec3(300, 80, 0));
    area = world->CreateObject("bossTrigger");
    area->transform().SetPosition(eng::Vec3(600, 0, 0));  // away from the hero until moved
    auto* box = area->AddComponent<eng::BoxCollider2D>();
    box->size = {40, 80};
    box->isTrigger = true;
  }
  void Enter() {
    area->transform().SetPosition(eng::Vec3(X(), 20, 0));
    Step(2);
  }
  void Leave() {
    area->transform().SetPosition(eng::Vec3(600, 0, 0));
    Step(2);
  }
  /// Game seconds of frames.
  void Run(double seconds) { Step(static_cast<int>(std::lround(seconds * 60))); }
  eng::Vec3 CameraAt() const { return camera->transform().position(); }

  eng::GameObject* camera = nullptr;
  eng::CameraFollow* follow = nullptr;
  BossFinghtRecord* record = nullptr;
  eng::GameObject* point = nullptr;
  eng::GameObject* area = nullptr;
};

}  // namespace game::testing
