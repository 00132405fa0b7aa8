// The crypt boss's fresh effects, its own camera shake and its instant death.
#include "bosses/bug/bug_boss_cut.h"

#include "engine/content/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/camera_follow.h"

namespace game {

namespace {
constexpr double kRollShakeSeconds = 1;
}  // namespace

void BugBossCut::TakeEffect(const eng::TemplatePath& effect, eng::Vec2 at, eng::Vec3 scale) {
  if (effect.path.empty()) return;
  eng::GameObject* o = world().Service<eng::Templates>().Instantiate(effect.path);
  if (!o) return;
  o->transform().SetLocalScale(scale);
  o->transform().SetPosition(eng::Vec3(at, o->transform().position().z));
}

eng::Routine BugBossCut::RollShake() {
  if (eng::Camera* camera = eng::Camera::main())
    if (auto* follow = camera->gameObject().GetComponent<eng::CameraFollow>()) {
      eng::ShakeSettings shake;
      shake.strength = eng::Vec2(6, 6);
      shake.duration = 1;
      shake.vibrato = 5;
      shake.smoothness = 0.1f;
      shake.randomness = 0.1f;
      shake.randomStartAngle = true;
      follow->Shake(shake);
    }
  co_await eng::Seconds(kRollShakeSeconds);
}

void BugBossCut::PlayeDieEffect() {
  PlayeDieEffectCommon();
  // A copy stays where it died; the original goes with the boss.
  if (dieEffect) world().Instantiate(*dieEffect, transform().position(), 0);
  world().Destroy(bossContiner ? bossContiner.get() : &gameObject());
}

}  // namespace game
