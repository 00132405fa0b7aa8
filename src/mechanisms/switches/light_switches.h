// Two switches with no camera: the lamp switch lights its group of lamps, the camp-fire switch
// lights the fire and lifts the dark mask; and the survivor's cage that opens and reports its end.
#pragma once

#include "engine/core/call.h"
#include "engine/core/handle.h"
#include "engine/core/resources.h"
#include "engine/render/picture.h"
#include "mechanisms/hold/gear_open_bar.h"

#include <functional>

namespace eng {
class Animator;
class Collider;
}  // namespace eng

namespace game {

class GearLampOnOff final : public eng::Component {
 public:
  static constexpr double kLightDelaySeconds = 0.5;
  static void Describe(eng::Type<GearLampOnOff>& type);
  void OpenGear();

  eng::Ref<GearOpenBar> openBar;
  bool isOpened = false;
  eng::PicturePath onSp, offSp;
  eng::Ref<eng::GameObject> lamps;
  float needTime = 3;         ///< Not read.
  eng::TemplatePath tipUi;    ///< Not read.

 protected:
  void OnStart() override;
  void OnUpdate() override;
};

class GearCampFire final : public eng::Component {
 public:
  static constexpr double kFireDelaySeconds = 0.5, kLightDelaySeconds = 1;
  static void Describe(eng::Type<GearCampFire>& type);
  void OpenGear();
  void ShowLight();

  eng::Ref<GearOpenBar> openBar;
  bool isOpened = false;
  eng::Ref<eng::GameObject> campFire;  ///< Its first child is the fire's light.
  eng::Ref<eng::GameObject> mask;
  float needTime = 3;         ///< Not read.
  eng::TemplatePath tipUi;    ///< Not read.

 protected:
  void OnUpdate() override;
};

/// The cage: `OpenCage` plays its opening clip, whose last frame calls `AnimatorCallOver`.
class SurvivorCage final : public eng::Component {
 public:
  static void Describe(eng::Type<SurvivorCage>& type);
  void OpenCage(std::function<void()> action);
  void AnimatorCallOver();

 protected:
  void OnStart() override;

 private:
  eng::Ref<eng::Animator> animator;
  eng::Ref<eng::Collider> cage;
  std::function<void()> callBack;
};

}  // namespace game
