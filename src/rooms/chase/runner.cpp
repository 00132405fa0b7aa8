// The chase runners' countdowns and the rain that starts them.
#include "rooms/chase/runner.h"

#include "enemies/spawners/enemy_runner.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/layers.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/config_manager.h"
#include "services/sound_manager.h"
#include "story/game_dialog.h"
#include "story/story_language.h"
#include "ui/game_over_layer.h"

#include <algorithm>
#include <fmt/format.h>

namespace game {

// A runner whose component is disabled is passed over for both orders, so it keeps whatever state
// it had and neither starts nor stops with the rest.
void MoveEnemyRunners(eng::World& world, bool run) {
  for (EnemyRunner* runner : world.FindObjectsOfType<EnemyRunner>()) {
    if (!runner->enabled()) continue;
    if (run) runner->StartMove();
    else runner->StopMove();
  }
}

// --- Runner ---------------------------------------------------------------------------------------

void Runner::Describe(eng::Type<Runner>& type) {
  // The actions are bound by name for callers outside this class, so AddTime can be reached
  // without PcCheck and has to test the area itself.
  type.Base<GamePause>()
      .Required("gameOverPrefab", &Runner::gameOverPrefab)
      .Field("maxTime", &Runner::maxTime)
      .Field("addTime", &Runner::addTime)
      .Field("curTime", &Runner::curTime)
      .Field("timeIsOver", &Runner::timeIsOver)
      .Required("hpText", &Runner::hpText)
      .Required("hpImage", &Runner::hpImage)
      .Required("pointA", &Runner::pointA)
      .Required("pointB", &Runner::pointB)
      .Field("moveSpeed", &Runner::moveSpeed)
      .Field("isMove", &Runner::isMove)
      .Action("StartMove", &Runner::StartMove)
      .Action("StartTime", &Runner::StartTime)
      .Action("AddTime", &Runner::AddTime);
}

// The bar's holder is hidden here and stays so until StartTime; the text gets its starting number
// now because ShowTime first runs only with the countdown.
void Runner::OnStart() {
  anim_.Reset(gameObject().GetComponent<eng::Animator>());
  rbody_.Reset(gameObject().GetComponent<eng::Rigidbody2D>());
  if (anim_) anim_->SetBool(kWalk, false);
  if (hpImage && hpImage->transform().parent()) hpImage->transform().parent()->gameObject().SetActive(false);
  if (hpText) hpText->SetText(kStartText);
}

void Runner::OnUpdate() {
  // The velocity is zeroed on each paused frame since the body would otherwise keep the one last
  // set; isMove is left alone, so the walk resumes by itself on the first frame after the pause.
  if (paused) {
    if (anim_) anim_->SetBool(kWalk, false);
    if (rbody_) rbody_->SetVelocity({0, 0});
    return;
  }
  // The key is read before the isMove test, so time can be added to a runner that has not begun to
  // walk.
  if (ConfigManager::Instance()->isPc) PcCheck();
  if (!isMove) return;
  if (anim_) anim_->SetBool(kWalk, true);
  if (rbody_) rbody_->SetVelocity({-moveSpeed, 0});
}

// curTime is filled before the routine starts, as SubTime's loop tests it first and the bar would
// otherwise show an old value.
void Runner::StartTime() {
  if (hpImage && hpImage->transform().parent()) hpImage->transform().parent()->gameObject().SetActive(true);
  curTime = maxTime;
  ShowTime();
  ShowBar();
  StartRoutine(SubTime(), "SubTime");
}

// Without both corners there is no area, so the answer is false and no time can be added.
bool Runner::CheckReachOpenArea() const {
  if (!pointA || !pointB) return false;
  const eng::Vec3 a = pointA->transform().position(), b = pointB->transform().position();
  // Any of the hero's colliders on the layer counts, not only the first found.
  for (const eng::Collider* hit :
       eng::Physics2D::Of(world()).OverlapAreaAll({a.x, a.y}, {b.x, b.y}, eng::Layers::Mask({"player"})))
    if (hit->gameObject().tag() == "player") return true;
  return false;
}

void Runner::PcCheck() {
  if (world().input().GetKeyDown(eng::Key::E) && CheckReachOpenArea()) AddTime();
}

// The sum is capped: with the defaults, 12 becomes 17 and 18 becomes 20, not 23. The display is
// refreshed even when the countdown was already full.
void Runner::AddTime() {
  if (!CheckReachOpenArea()) return;
  if (curTime < maxTime) curTime = std::min(curTime + addTime, maxTime);
  ShowTime();
  ShowBar();
}

// The value 0 still counts as alive, so the defaults give 21 unpaused steps: 20 falls to 0 after
// twenty, and the next makes it -1 and fails the mission. A step that ends during a pause takes
// nothing off, and the loop simply waits again.
eng::Routine Runner::SubTime() {
  while (curTime >= 0) {
    co_await eng::Seconds(1);
    if (!paused) {
      curTime -= 1;
      ShowTime();
    }
    if (curTime >= 0) {
      ShowBar();
    } else {
      ShowGameOver();
      co_return;
    }
  }
}

void Runner::ShowTime() {
  if (hpText) hpText->SetText(fmt::format("{}", curTime));
}

// The fill is the share left, 15 of 20 giving 0.75; a maxTime of 0 is kept out of the division.
void Runner::ShowBar() {
  if (hpImage && maxTime > 0) hpImage->SetFillAmount(curTime / maxTime);
}

void Runner::ShowGameOver() { OpenMissionFailed(world(), gameOverPrefab, Path()); }

// --- TriggerRain ----------------------------------------------------------------------------------

void TriggerRain::Describe(eng::Type<TriggerRain>& type) {
  type.Field("rainSound", &TriggerRain::rainSound)
      .Required("rainPs", &TriggerRain::rainPs)
      .Field("isShow", &TriggerRain::isShow)
      .Action("ShowStory", &TriggerRain::ShowStory)
      .Action("ShowDialogOver", &TriggerRain::ShowDialogOver);
}

// isShow is set before the story opens, so a second collider of the hero entering later cannot
// open it again.
void TriggerRain::OnTriggerEnter(eng::Collider& other) {
  // Exactly "player": the dog and anything else pass under it.
  if (other.gameObject().tag() != "player" || isShow) return;
  if (rainPs) rainPs->SetActive(true);
  if (rainSound)
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayAudioEffect(*rainSound);
  isShow = true;
  ShowStory();
}

// The enemy runners are stopped before the dialogue opens and set going again by its closing
// callback. The callback holds a handle, not a bare pointer, because the trigger may be gone by
// the time the dialogue ends.
void TriggerRain::ShowStory() {
  MoveEnemyRunners(world(), false);
  eng::Ref<TriggerRain> self(this);
  OpenStory(LoadStoryText(kStory), [self] {
    if (self) self->ShowDialogOver();
  });
}

void TriggerRain::ShowDialogOver() {
  StartRoutine(StartSubHp(), "StartSubHp");
  MoveEnemyRunners(world(), true);
}

// The runners are gathered once, as handles, since one may be destroyed during the waits; it is
// then skipped, though its gap is still waited out. Gaps add up: draws of 2, 0 and 5 start three
// runners at 2, 2 and 7 seconds. Range leaves out its upper bound, hence the + 1.
eng::Routine TriggerRain::StartSubHp() {
  std::vector<eng::Ref<Runner>> runners;
  for (Runner* runner : world().FindObjectsOfType<Runner>()) runners.emplace_back(runner);
  for (eng::Ref<Runner>& runner : runners) {
    co_await eng::Seconds(world().random().Range(0, kMaxGap + 1));
    if (runner) runner->StartTime();
  }
}

}  // namespace game
