// The second walker: a companion that walks left, right and stops on the same movement
// commands as the hero, also when the hero cannot (on a ladder, frozen), and stands during a
// game pause.
#pragma once

#include "engine/core/handle.h"
#include "services/events.h"
#include "services/game_pause.h"

#include <string>

namespace eng {
class Animator;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace eng

namespace game {

class JackController final : public GamePause, public IEventMesage {
 public:
  static constexpr const char* kWalkParameter = "walk";

  static void Describe(eng::Type<JackController>& type);

  void ControllJackAction(const std::string& arg);
  void Move_Left();
  void Move_Right();
  void Move_Stop();
  void SubscribeEvent() override;
  void UnSubscribeEvent() override;

  float currentMoveSpeed() const { return curMoveSpeed; }

  float controlSpeed = 0;  ///< Walking speed, units per second.

 protected:
  void OnCreate() override;
  void OnEnable() override { SubscribeEvent(); }
  void OnDisable() override { UnSubscribeEvent(); }
  void OnUpdate() override;

 private:
  float curMoveSpeed = 0;  ///< Signed, units per second.
  eng::Ref<eng::Animator> anim;
  eng::Ref<eng::SpriteRenderer> sp;
  eng::Ref<eng::Rigidbody2D> rbody;
};

}  // namespace game
