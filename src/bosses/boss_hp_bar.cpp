// The boss bar's block counting and its two trailing fills.
#include "bosses/boss_hp_bar.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "ui/ui_controller.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace game {

namespace {
/// The block image and its breaking state machine sit on the slot's first child.
eng::GameObject* BlockOf(const eng::Ref<eng::GameObject>& slot) {
  // An unset slot or one without a child gives null, and each caller tests for it, so a missing
  // picture does not upset the block count.
  if (!slot || slot->transform().childCount() == 0) return nullptr;
  return &slot->transform().GetChild(0)->gameObject();
}
}  // namespace

// Writes the shortest text that reads back as the same float: 1500 gives "1500" and 12.5 gives
// "12.5". UpdateHPBar parses this text to learn the previous health, so it must stay readable by
// strtod.
std::string HealthText(float value) {
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

void BossHpBar::Describe(eng::Type<BossHpBar>& type) {
  type.Implements<IBossHpBar>();
  type.Field("hpBar", &BossHpBar::hpBar)
      .Field("hpBar_Yello", &BossHpBar::hpBar_Yello)
      .Field("curHp", &BossHpBar::curHp)
      .Field("maxHp", &BossHpBar::maxHp)
      .Field("hpPerBlock", &BossHpBar::hpPerBlock)
      .Field("bloodBlocks", &BossHpBar::bloodBlocks)
      .Field("sp", &BossHpBar::sp)
      .Field("inMainUIpos", &BossHpBar::inMainUIpos)
      .Field("isNeedReSet", &BossHpBar::isNeedReSet)
      .Action("PlayFillHp", &BossHpBar::PlayFillHp)
      .Action("HideLastBlock", &BossHpBar::HideLastBlock);
}

void BossHpBar::OnStart() {
  // Under the HUD's root, first among its siblings so the rest of the HUD is drawn over it.
  auto* hud = world().FindObjectOfType<UIController>();
  if (!hud) {
    eng::log::Error("BossHpBar: no HUD in the scene to place the boss bar under");
    return;
  }
  eng::Transform& t = gameObject().transform();
  // The parent is set before the position because a local position is measured from the parent.
  t.SetParent(&hud->gameObject().transform(), false);
  t.SetLocalPosition(inMainUIpos);
  if (auto* rect = gameObject().GetComponent<eng::ui::RectTransform>())
    rect->SetAnchoredPosition(eng::Vec2(inMainUIpos.x, inMainUIpos.y));
  if (!isNeedReSet) t.SetLocalScale(eng::Vec3(1, 1, 1));
  t.SetAsFirstSibling();
}

void BossHpBar::Init(float maxHpValue, float curHpValue) {
  // Until PlayFillHp sets this again, UpdateHPBar returns at once and hits leave the prepared bar
  // untouched.
  isStart = false;
  if (curHp) curHp->SetText("");
  if (maxHp) maxHp->SetText("");
  _curHp = curHpValue;
  _maxHp = maxHpValue;
  const int per = hpPerBlock > 0 ? hpPerBlock : 1;
  const int n = static_cast<int>(curHpValue);
  const int q = n / per, r = n % per;
  // Rounds up, so a started block counts as a whole one. With 1200 health and 500 per block, q is
  // 2 and r is 200: three blocks stand and the damage counter starts at 300.
  _bloodBlocks = q + (r > 0 ? 1 : 0);
  // The partial last block counts as already damaged by its missing part.
  _curDamageCounter = r != 0 ? per - r : 0;
  for (const auto& slot : bloodBlocks) {
    if (eng::GameObject* block = BlockOf(slot)) {
      block->transform().SetLocalScale(eng::Vec3(1, 1, 1));
      if (auto* image = block->GetComponent<eng::ui::Image>()) image->color = eng::Color::White();
    }
    if (slot) slot->SetActive(false);
  }
  // Running tweens and waiting starts are both cancelled before the fills are emptied; one left
  // over from an earlier use would go on writing to the fill afterwards.
  redTween.Kill();
  yellowTween.Kill();
  redDelay.Kill();
  yellowDelay.Kill();
  if (auto* red = Fill(hpBar)) red->SetFillAmount(0);
  if (auto* yellow = Fill(hpBar_Yello)) yellow->SetFillAmount(0);
}

// Needs Init first, which supplies the two health values and the block count used here. The
// current health text must be written before any update, since UpdateHPBar reads it back.
void BossHpBar::PlayFillHp() {
  isStart = true;
  if (curHp) curHp->SetText(HealthText(_curHp));
  if (maxHp) maxHp->SetText("/" + HealthText(_maxHp));
  if (auto* red = Fill(hpBar)) red->SetFillAmount(0);
  if (auto* yellow = Fill(hpBar_Yello)) yellow->SetFillAmount(0);
  SetBlocks(_bloodBlocks);
  // The entrance: yellow leads, red follows half a second later.
  TweenFill(hpBar_Yello, yellowTween, 1, 0, true);
  TweenFill(hpBar, redTween, 1, _hpBarYellowDelay, false);
}

void BossHpBar::SetBlocks(int number) { StartRoutine(RevealBlocks(number), "RevealBlocks"); }

// Every slot costs one step, also those past the number, which are switched off rather than on.
// Five slots therefore take one second whatever the number is.
eng::Routine BossHpBar::RevealBlocks(int number) {
  for (size_t i = 0; i < bloodBlocks.size(); ++i) {
    co_await eng::Seconds(kRevealStepSeconds);
    const auto& slot = bloodBlocks[i];
    StandBlock(slot);
    if (slot) slot->SetActive(static_cast<int>(i) < number);
  }
}

// Undoes what breaking did to a block, but leaves the slot's active state to the caller. IsPlaying
// is cleared because HideLastBlock had set it to start the break.
void BossHpBar::StandBlock(const eng::Ref<eng::GameObject>& slot) {
  eng::GameObject* block = BlockOf(slot);
  if (!block) return;
  block->transform().SetLocalScale(eng::Vec3(1, 1, 1));
  if (auto* image = block->GetComponent<eng::ui::Image>()) {
    image->sprite = sp;
    image->color = eng::Color::White();
  }
  if (auto* animator = block->GetComponent<eng::Animator>()) {
    animator->SetBool("IsPlaying", false);
    animator->Play("Default");
  }
}

void BossHpBar::StandBlocksFor(float health) {
  // Healing: as many blocks as the health fills, and the counter of the last one, as at the start.
  const int per = hpPerBlock > 0 ? hpPerBlock : 1;
  // Negative health counts as zero, so the block count and the counter below never go negative.
  const int n = health > 0 ? static_cast<int>(health) : 0;
  const int wanted = n / per + (n % per > 0 ? 1 : 0);
  while (_bloodBlocks > wanted) HideLastBlock();
  // Blocks beyond the available slots are still counted, only not drawn; the count then stays
  // right when later damage brings it back into the row.
  for (; _bloodBlocks < wanted; ++_bloodBlocks) {
    if (_bloodBlocks >= static_cast<int>(bloodBlocks.size())) continue;
    const auto& slot = bloodBlocks[static_cast<size_t>(_bloodBlocks)];
    StandBlock(slot);
    if (slot) slot->SetActive(true);
  }
  // The missing part of the last block: 1200 health with 500 per block gives 3 * 500 - 1200 = 300,
  // and exactly 1000 gives 0.
  _curDamageCounter = wanted * per - n;
}

void BossHpBar::UpdateHPBar(float curHpValue) {
  if (!isStart) return;
  _curHp = curHpValue;
  // The previous health comes from the displayed text, not from _curHp, which was just
  // overwritten. Without a text object it counts as 0, so any health of 1 or more takes the
  // healing branch.
  const int shownBefore = curHp ? static_cast<int>(std::strtod(curHp->text.c_str(), nullptr)) : 0;
  if (static_cast<int>(curHpValue) > shownBefore) {
    StandBlocksFor(curHpValue);
  } else {
    // Whole points lost are added to the counter. From 1200 to 900 with the counter at 300 it
    // reaches 600: one block breaks, 100 remains, and the fill below becomes 400 / 500 = 0.8.
    _curDamageCounter += shownBefore - static_cast<int>(curHpValue);
    if (_curDamageCounter >= hpPerBlock) {
      // One block per update: a counter still over a block breaks the next one next time.
      _curDamageCounter -= hpPerBlock;
      HideLastBlock();
    }
  }
  const float shown = curHpValue < 0 ? 0 : curHpValue;
  if (curHp) curHp->SetText(HealthText(shown));
  // Zero health needs its own case: when the last block breaks exactly, the counter is back at 0
  // and the formula alone would show a full bar.
  const float target =
      shown > 0 ? static_cast<float>(hpPerBlock - _curDamageCounter) / static_cast<float>(hpPerBlock) : 0.0f;
  TweenFill(hpBar, redTween, target, 0, false);
  TweenFill(hpBar_Yello, yellowTween, target, _hpBarYellowDelay, false);
}

// Starts the break animation of the last counted block and lowers the count. The slot stays active
// so the animation can be seen, and the count drops even when the block has no slot or animator.
void BossHpBar::HideLastBlock() {
  if (_bloodBlocks <= 0) return;
  const int index = _bloodBlocks - 1;
  if (index < static_cast<int>(bloodBlocks.size()))
    if (eng::GameObject* block = BlockOf(bloodBlocks[index]))
      if (auto* animator = block->GetComponent<eng::Animator>()) animator->SetBool("IsPlaying", true);
  --_bloodBlocks;
  eng::log::Debug("play ani");
}

eng::ui::Image* BossHpBar::Fill(const eng::Ref<eng::GameObject>& holder) const {
  return holder ? holder->GetComponent<eng::ui::Image>() : nullptr;
}

void BossHpBar::TweenFill(const eng::Ref<eng::GameObject>& holder, eng::Tween& running, float target, double delay,
                          bool eased) {
  eng::ui::Image* image = Fill(holder);
  if (!image) return;
  // The delay handle is chosen by comparing addresses, so callers must pass the member redTween or
  // yellowTween itself, not a copy.
  eng::Tween& pending = &running == &redTween ? redDelay : yellowDelay;
  // A start still waiting would otherwise fire after this one and pull the fill back to an
  // outdated target.
  pending.Kill();
  // The old tween is killed when the new one starts, not when it is requested, so a delayed yellow
  // fill finishes its earlier movement meanwhile. The reference to running stays valid because it
  // is a member of this component.
  auto start = [this, image, target, eased, &running] {
    // The newer tween of a fill replaces the older, from the value the fill has now.
    running.Kill();
    running = world()
                  .scheduler()
                  .To<float>(
                      image, [image] { return image->fillAmount(); },
                      [image](const float& v) { image->SetFillAmount(v); }, target, _hpBarMovingSpeed)
                  .SetEase(eased ? eng::Ease::OutQuad : eng::Ease::Linear);
  };
  if (delay <= 0)
    start();
  else
    pending = world().scheduler().DelayedCall(*this, delay, start);
}

}  // namespace game
