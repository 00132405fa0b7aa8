/*
 * Runs two bomb panels: one whose button starts the bomb's countdown, and one where the player
 * cuts a blue or a red wire. Starting the countdown also spends the trap switch and arms the
 * defuse switch before the panel shrinks away. The blue wire stops the timer, blinks the remaining
 * time and closes; the red one races a displayed clock down to zero and then has the level end the
 * game. Both panels look up the level's countdown in the world when they need it.
 * `showTimeCoroutine` holds the one routine that writes the clock text, so it is stopped before
 * another display takes over.
 */
#include "puzzles/panels/bomb_panels.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "engine/platform/preferences.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "puzzles/hosts/puzzle_host.h"
#include "services/game_manager.h"
#include "services/lang_button.h"

#include <cmath>
#include <fmt/format.h>

namespace game {

// --- shared ---------------------------------------------------------------------------------------

void BombPanel::Describe(eng::Type<BombPanel>& type) { type.Base<PuzzlePanel>().Field("showTip", &BombPanel::showTip); }

// `what` completes the logged sentence, as in "to show" or "to stop". Callers must still test the
// result for null.
IBombCountdownLevel* BombPanel::Countdown(const char* what) {
  IBombCountdownLevel* level = world().FindObjectOfType<IBombCountdownLevel>();
  if (!level) eng::log::Error("{}: no bomb countdown in the scene to {}", gameObject().Path(), what);
  return level;
}

void BombPanel::StartRefresh() {
  // Stopping the old routine first keeps two of them from writing the same text.
  showTimeCoroutine.Stop();
  showTimeCoroutine = StartRoutine(Refresh(), "showTime");
}

// Waits before it writes, so the text already on show stays for the first interval. The loop has
// no end of its own: whoever closes the panel or changes the display must stop it.
eng::Routine BombPanel::Refresh() {
  for (;;) {
    co_await eng::RealSeconds(kRefreshSeconds);
    if (IBombCountdownLevel* level = Countdown("show"); level && showTip) showTip->SetText(level->GetLeftTime());
  }
}

// --- the time trap --------------------------------------------------------------------------------

void GearTimeTrapPanel::Describe(eng::Type<GearTimeTrapPanel>& type) {
  type.Base<BombPanel>()
      .Field("btn_back", &GearTimeTrapPanel::btn_back)
      .Field("btn_bomb", &GearTimeTrapPanel::btn_bomb)
      .Field("isStartTime", &GearTimeTrapPanel::isStartTime)
      .Action("ClickBomb", &GearTimeTrapPanel::ClickBomb)
      .Action("ClickBack", &GearTimeTrapPanel::ClickBack);
}

void GearTimeTrapPanel::OnStart() {
  // "cn" (or anything else) keeps the layout's own tip.
  const std::string lan = eng::ToLower(eng::Preferences::GetString(Lang_Button::kLanguagePreference));
  if (showTip && lan == "en") showTip->SetText("Don't <color=red>click</color>");
  if (showTip && lan == "tw") showTip->SetText("不要<color=red>點</color>");
  // Looks the level up directly instead of through Countdown, so opening the panel without one
  // logs no error. If the bomb is already running, its button is disabled and the clock replaces
  // the tip at the first refresh.
  if (IBombCountdownLevel* level = world().FindObjectOfType<IBombCountdownLevel>(); level && level->BombTimeRunning()) {
    if (btn_bomb) btn_bomb->interactable = false;
    StartRefresh();
  }
}

void GearTimeTrapPanel::ClickBomb() {
  // `closing_` matters as well as `isStartTime`: after ClickBack the panel is still there while it
  // shrinks, and a click then must not start the bomb.
  if (isStartTime || closing_) return;
  isStartTime = true;
  if (btn_bomb) btn_bomb->interactable = false;
  if (btn_back) btn_back->interactable = false;
  // A missing switch is logged and the rest goes on, so the countdown still starts.
  if (auto* trap = world().FindObjectOfType<GearTimeTrapOnOff>())
    trap->HideControl(true);
  else
    eng::log::Error("{}: no time trap switch to leave spent", gameObject().Path());
  StartRefresh();
  if (IBombCountdownLevel* level = Countdown("start")) level->StartGearBombTime();
  // Armed with its bar shown, as a re-armed switch: on a phone the bar is what the finger holds.
  if (auto* defuse = world().FindObjectOfType<GearBombOnOff>())
    defuse->ReArm();
  else
    eng::log::Error("{}: no defuse switch to arm", gameObject().Path());
  closing_ = true;
  // The shrink ends later, so the callback tests a reference to the panel instead of relying on
  // `this`.
  eng::Ref<GearTimeTrapPanel> self(this);
  ShrinkAway([self] {
    if (self) self->ClosePanel();
  });
}

// Re-arms the trap switch where ClickBomb spends it, and leaves the countdown untouched.
void GearTimeTrapPanel::ClickBack() {
  if (closing_) return;
  closing_ = true;
  if (auto* trap = world().FindObjectOfType<GearTimeTrapOnOff>()) trap->ReArm();
  eng::Ref<GearTimeTrapPanel> self(this);
  ShrinkAway([self] {
    if (self) self->ClosePanel();
  });
  eng::log::Info("返回");
}

void GearTimeTrapPanel::ClosePanel() {
  // Stopped before closing so that no refresh runs on a panel on its way out.
  showTimeCoroutine.Stop();
  Close(0);
}

// --- the wires ------------------------------------------------------------------------------------

void GearRemoveBombPanel::Describe(eng::Type<GearRemoveBombPanel>& type) {
  type.Base<BombPanel>()
      .Field("btn_red_line", &GearRemoveBombPanel::btn_red_line)
      .Field("btn_blue_line", &GearRemoveBombPanel::btn_blue_line)
      .Field("shearObj", &GearRemoveBombPanel::shearObj)
      .Field("shearCloseSp", &GearRemoveBombPanel::shearCloseSp)
      .Field("cutSound", &GearRemoveBombPanel::cutSound)
      .Field("fastTatalTime", &GearRemoveBombPanel::fastTatalTime)
      .Action("ClickRedLine", &GearRemoveBombPanel::ClickRedLine)
      .Action("ClickBlueLine", &GearRemoveBombPanel::ClickBlueLine)
      .Action("ClickBack", &GearRemoveBombPanel::ClickBack);
}

// Drops fractions and turns zero or less into 00:00: 75.9 gives 01:15. Minutes are not wrapped
// into hours, so 6000 gives 100:00.
std::string GearRemoveBombPanel::GetStringTime(float t) {
  const int whole = t > 0 ? static_cast<int>(t) : 0;
  return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

// Big steps first, single seconds at the end: 100 goes 85, 70, 55, 45, 35, 25, 20, then 19 and on
// down to 0. The limits are strict, so exactly 60 steps by 10, 30 by 5 and 20 by 1.
float GearRemoveBombPanel::FastStep(float t) {
  if (t > 60) return 15;
  if (t > 30) return 10;
  if (t > 20) return 5;
  return 1;
}

void GearRemoveBombPanel::OnStart() {
  // The clock shows the time from the first frame, not only after the first refresh.
  if (IBombCountdownLevel* level = Countdown("show"); level && showTip) showTip->SetText(level->GetLeftTime());
  StartRefresh();
}

// Only logs: the panel stays open and the countdown runs on.
void GearRemoveBombPanel::ClickBack() { eng::log::Info("返回"); }

void GearRemoveBombPanel::Cut(bool blue) {
  // The wires stay pressable through the shears' animation: only the first cut counts.
  if (cut_ || closed_) return;
  cut_ = true;
  if (btn_red_line) btn_red_line->interactable = false;
  if (btn_blue_line) btn_blue_line->interactable = false;
  eng::log::Info("{}", blue ? "剪断蓝线 过关炸弹 撤除" : "剪断红线 炸炸炸");
  // Stopped before the animation, so the countdown does not go on while the shears are shown. The
  // refresh routine runs until the chosen outcome stops it.
  if (IBombCountdownLevel* level = Countdown("stop")) level->StopTimer();
  if (cutSound)
    if (auto* source = cutSound->GetComponent<eng::AudioSource>()) source->Play();
  ShowShearAnim(blue);
  eng::Ref<GearRemoveBombPanel> self(this);
  // The outcome waits for the shears. Unscaled time lets the delay pass even while the game's time
  // is stopped.
  world().scheduler().DelayedCall(*this, kShearSeconds, [self, blue] {
    if (!self) return;
    if (blue)
      self->ShowStopTimer();
    else
      self->ShowFastTimer();
    self->ShowClosedShear();
  }).SetUnscaled();
}

// Takes the wire's local position as its centre. For a wire at (100, 50) sized 40 by 20, blue puts
// the shears at (80, 40) and red at (120, 40). Being local, these positions match only if wire and
// shears have the same parent. Without a rect the size is zero and the shears sit on the wire's
// own position.
void GearRemoveBombPanel::ShowShearAnim(bool isRight) {
  eng::ui::Button* wire = isRight ? btn_blue_line.get() : btn_red_line.get();
  if (!shearObj || !wire) return;
  shearObj->SetActive(true);
  const eng::Vec3 at = wire->transform().localPosition();
  eng::Vec2 size{0, 0};
  if (auto* rect = wire->gameObject().GetComponent<eng::ui::RectTransform>()) size = rect->rect().size();
  // The blue wire's lower left corner, the red one's lower right.
  const float x = isRight ? at.x - size.x / 2 : at.x + size.x / 2;
  shearObj->transform().SetLocalPosition(eng::Vec3(x, at.y - size.y / 2, 0));
}

void GearRemoveBombPanel::ShowClosedShear() {
  if (!shearObj) return;
  if (auto* image = shearObj->GetComponent<eng::ui::Image>(); image && !shearCloseSp.empty()) image->sprite = shearCloseSp;
  // Delayed so that the closed shears are seen for a moment before they go.
  world().Destroy(shearObj.get(), kShearSeconds);
}

void GearRemoveBombPanel::ShowStopTimer() {
  // A later refresh would write over the final time set below.
  showTimeCoroutine.Stop();
  // With no text to blink there is no tween to end the panel, so it closes here.
  if (!showTip) {
    ClosePanel();
    return;
  }
  if (IBombCountdownLevel* level = Countdown("show")) showTip->SetText(level->GetLeftTime());
  showTip->color = eng::Color{1, 0.92f, 0.02f, 1};
  eng::Ref<eng::ui::Text> tip(showTip.get());
  eng::Color clear = tip->color;
  // Same colour with zero alpha: the blink fades the text without changing its hue.
  clear.a = 0;
  eng::Ref<GearRemoveBombPanel> self(this);
  world()
      .scheduler()
      .To<eng::Color>(
          tip.get(), [tip] { return tip ? tip->color : eng::Color::White(); },
          [tip](const eng::Color& c) {
            if (tip) tip->color = c;
          },
          clear, kBlinkSeconds)
      .SetLoops(kBlinks)
      .SetUnscaled()
      .OnComplete([self] {
        // Closing hangs on the end of the last blink, so the tween must be allowed to complete.
        if (self) self->ClosePanel();
      });
}

void GearRemoveBombPanel::ShowFastTimer() {
  showTimeCoroutine.Stop();
  if (showTip) showTip->color = eng::Color{1, 0.1f, 0.1f, 1};
  const IBombCountdownLevel* level = Countdown("race");
  // The race starts from the bomb's total time, not from what was left at the cut. Without a level
  // it starts at 0, so the first step shows 00:00 and ends.
  fastTatalTime = level ? level->BombTotalTime() : 0;
  showTimeCoroutine = StartRoutine(FastCountdown(), "fastTime");
}

eng::Routine GearRemoveBombPanel::FastCountdown() {
  for (;;) {
    co_await eng::RealSeconds(kFastStepSeconds);
    if (showTip) showTip->SetText(GetStringTime(fastTatalTime));
    // Tested after writing and before subtracting, so 00:00 is shown before the loop ends. A
    // fraction such as 0.5 takes one more step, to -0.5, which also reads 00:00.
    if (fastTatalTime <= 0) break;
    fastTatalTime -= FastStep(fastTatalTime);
  }
  // The panel goes at once; the bomb a moment later, whatever became of the panel.
  eng::World& w = world();
  w.scheduler().FreeDelayedCall(kExplodeAfter, [&w] {
    if (IBombCountdownLevel* level = w.FindObjectOfType<IBombCountdownLevel>())
      level->GameOverByTimeLimit();
    else
      eng::log::Error("no bomb countdown in the scene to set off");
  }).SetUnscaled();
  ClosePanel();
}

void GearRemoveBombPanel::ClosePanel() {
  if (closed_) return;
  // Makes a second call do nothing and also shuts out Cut, so the switch is spent and the game
  // resumed once.
  closed_ = true;
  if (auto* defuse = world().FindObjectOfType<GearBombOnOff>())
    defuse->HideControl(true);
  else
    eng::log::Error("{}: no defuse switch to leave spent", gameObject().Path());
  // When FastCountdown calls this, the routine stopped here is the one running, so ClosePanel has
  // to stay its last statement.
  showTimeCoroutine.Stop();
  if (GameManager* gm = GameManager::Instance()) gm->ResumeGame();
  // Hidden at once, destroyed a little later.
  gameObject().SetActive(false);
  world().Destroy(&gameObject(), kDestroySeconds);
}

}  // namespace game
