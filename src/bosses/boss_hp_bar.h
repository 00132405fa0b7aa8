// The boss health bar on the HUD: a row of blocks, a red bar for what is left of the current
// block and a yellow bar trailing it by half a second, with the current and the maximum health.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/core/tween.h"
#include "engine/render/picture.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/hud_interfaces.h"

#include <string>
#include <vector>

namespace game {

class BossHpBar final : public eng::Component, public IBossHpBar {
 public:
  static constexpr double kRevealStepSeconds = 0.2;  ///< Game seconds per block slot of the reveal.

  static void Describe(eng::Type<BossHpBar>& type);

  /// Prepares a hidden, empty, silent bar for a boss.
  void Init(float maxHp, float curHp);
  /// The entrance: texts, blocks appearing one by one, both fills rising to full.
  void PlayFillHp();
  /// Shows a new current health; nothing before `PlayFillHp`.
  void UpdateHPBar(float curHp);
  /// The block reveal alone, for `number` blocks.
  void SetBlocks(int number);
  /// Breaks the rightmost standing block.
  void HideLastBlock();

  int standingBlocks() const { return _bloodBlocks; }
  int damageCounter() const { return _curDamageCounter; }
  float shownHp() const { return _curHp; }
  bool started() const { return isStart; }

  eng::Ref<eng::GameObject> hpBar;        ///< Carries the red fill.
  eng::Ref<eng::GameObject> hpBar_Yello;  ///< Carries the yellow fill, drawn behind the red.
  eng::Ref<eng::ui::Text> curHp;
  eng::Ref<eng::ui::Text> maxHp;
  int hpPerBlock = 500;  ///< Health per block.
  std::vector<eng::Ref<eng::GameObject>> bloodBlocks;  ///< Slots, left to right.
  eng::PicturePath sp;                                  ///< A whole block.
  eng::Vec3 inMainUIpos{18, 280, 0};                    ///< Local position under the HUD.
  bool isNeedReSet = false;                             ///< Keeps the template's own scale.

 protected:
  void OnStart() override;

 private:
  eng::ui::Image* Fill(const eng::Ref<eng::GameObject>& holder) const;
  void TweenFill(const eng::Ref<eng::GameObject>& holder, eng::Tween& running, float target, double delay,
                 bool eased);
  eng::Routine RevealBlocks(int number);
  /// A slot's block whole again: its picture, size, colour and unbroken state.
  void StandBlock(const eng::Ref<eng::GameObject>& slot);
  /// Blocks and counter matching `health`, returning broken blocks.
  void StandBlocksFor(float health);

  float _curHp = 0;
  float _maxHp = 0;
  int _curDamageCounter = 0;
  int _bloodBlocks = 0;
  float _hpBarMovingSpeed = 0.5f;  ///< Seconds of every fill tween.
  float _hpBarYellowDelay = 0.5f;  ///< Seconds the trailing bar waits.
  bool isStart = false;
  eng::Tween redTween, yellowTween, redDelay, yellowDelay;
};

/// The shortest decimal form of a health value: whole values without a decimal point.
std::string HealthText(float value);

}  // namespace game
