// The muzzle flash (GunFireEffect) and its twin that freezes with a game pause (ClokEffect): a
// picture chosen at random, shown for its live time, then back to the pool.
#pragma once

#include "engine/core/component.h"
#include "engine/render/picture.h"
#include "engine/render/sprite_renderer.h"
#include "services/game_pause.h"

#include <string>
#include <vector>

namespace game {

/// The shared steps. Every enable starts the flash afresh, so a reused one shows its whole time.
template <class Base>
class ShortFlash : public Base {
 public:
  float liveTime = 0.05f;  ///< Seconds shown.
  std::vector<eng::PicturePath> sps;
  double startedAt() const { return startTime; }

 protected:
  static void DescribeFlash(auto& type) {
    type.Field("liveTime", &ShortFlash::liveTime).Field("sps", &ShortFlash::sps);
  }
  void OnCreate() override {
    Base::OnCreate();
    sp.Reset(this->gameObject().template GetComponent<eng::SpriteRenderer>());
  }
  void OnEnable() override;
  /// Back to the pool once the live time has passed.
  void Expire();

 private:
  double startTime = 0;
  eng::Ref<eng::SpriteRenderer> sp;
};

class GunFireEffect final : public ShortFlash<eng::Component> {
 public:
  static void Describe(eng::Type<GunFireEffect>& type) { DescribeFlash(type); }

 protected:
  void OnUpdate() override { Expire(); }
};

class ClokEffect final : public ShortFlash<GamePause> {
 public:
  static void Describe(eng::Type<ClokEffect>& type) {
    type.Base<GamePause>().Field("poolName", &ClokEffect::poolName);
    DescribeFlash(type);
  }

 protected:
  void OnUpdate() override {
    if (!paused) Expire();
  }

 private:
  std::string poolName;  ///< Not read.
};

}  // namespace game
