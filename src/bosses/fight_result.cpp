// The result panel's texts, its entrance and its staged reveal.
#include "bosses/fight_result.h"

#include "engine/core/game_object.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "player/base_player.h"
#include "services/lang_text.h"
#include "ui/menu_common.h"

#include <cstdio>

namespace game {

// Fills the result panel of a fight, grows it in, freezes the game and reveals its parts in turn.
// Init sets the texts, medal and closing callback; OnStart hides the parts and starts the growth,
// whose end runs Paused, which stops time and starts Reveal. CloseLayer sets time running again
// and removes the panel. The time scale belongs to the whole world, so each way out must put it
// back to 1. FightClock drops fractions: 125.9 seconds gives "02:05".
std::string FightClock(float useTime) {
  const int minutes = static_cast<int>(useTime / 60);
  const int seconds = static_cast<int>(useTime) % 60;
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%02d:%02d", minutes, seconds);
  return buffer;
}

void FightResult::Describe(eng::Type<FightResult>& type) {
  type.Field("aSp", &FightResult::aSp)
      .Field("bSp", &FightResult::bSp)
      .Field("cSp", &FightResult::cSp)
      .Field("dSp", &FightResult::dSp)
      .Field("sSp", &FightResult::sSp)
      .Field("useTimeText", &FightResult::useTimeText)
      .Field("bossNameText", &FightResult::bossNameText)
      .Field("bossHpText", &FightResult::bossHpText)
      .Field("socreImage", &FightResult::socreImage)
      .Field("gradeText", &FightResult::gradeText)
      .Field("btnClose", &FightResult::btnClose)
      .Action("CloseLayer", &FightResult::CloseLayer);
}

void FightResult::Init(float useTime, const std::string& bossName, const std::string& bossHp, SocreStage sStage,
                       std::function<void()> then) {
  const eng::PicturePath* picture = nullptr;
  const char* letter = "";  // the medals' pictures alone do not tell one grade from another
  switch (sStage) {
    case SocreStage::S: picture = &sSp; letter = "S"; break;
    case SocreStage::A: picture = &aSp; letter = "A"; break;
    case SocreStage::B: picture = &bSp; letter = "B"; break;
    case SocreStage::C: picture = &cSp; letter = "C"; break;
    case SocreStage::D: picture = &dSp; letter = "D"; break;
    case SocreStage::None: break;  // the template's own picture stays
  }
  if (gradeText) gradeText->SetText(letter);
  if (picture && socreImage) {
    socreImage->sprite = *picture;
  }
  const std::string clock = FightClock(useTime);
  const LangText timeLabel{"击杀用时:", "TIME:", "擊殺用時:"};
  const LangText hpLabel{"BOSS血量:", "BOSS HP:", "BOSS血量:"};
  // When Current gives no text for the language, the cn label is used, so the time is never shown
  // without a label.
  if (useTimeText) useTimeText->SetText(timeLabel.Current().value_or(timeLabel.cn) + clock);
  if (bossHpText) bossHpText->SetText(hpLabel.Current().value_or(hpLabel.cn) + bossHp);
  if (bossNameText) bossNameText->SetText(bossName);
  // Kept until CloseLayer; an empty function is allowed and simply not called.
  callBack = std::move(then);
}

void FightResult::OnStart() {
  // Starts at zero so that the scaling to 1 below shows as growth.
  gameObject().transform().SetLocalScale(0.0f);
  for (eng::Component* part : {static_cast<eng::Component*>(bossHpText.get()),
                               static_cast<eng::Component*>(useTimeText.get()),
                               static_cast<eng::Component*>(socreImage.get())})
    if (part) part->gameObject().SetActive(false);
  if (btnClose) btnClose->SetActive(false);
  world()
      .scheduler()
      .Scale(gameObject(), 1.0f, kGrowSeconds)
      .SetEase(eng::Ease::InOutElastic)
      .SetTarget(this)
      .OnComplete([this] { Paused(); });
}

void FightResult::Paused() {
  // Time stops only after the panel has reached full size, as this runs on completion of the
  // scaling.
  world().SetTimeScale(0);
  if (!world().FindObjectOfType<BasePlayer>()) {
    // Nobody left to go on with: the game must not stay frozen.
    world().SetTimeScale(1);
    world().Destroy(&gameObject());
    return;
  }
  StartRoutine(Reveal(), "Reveal");
}

eng::Routine FightResult::Reveal() {
  for (eng::GameObject* part : {bossHpText ? &bossHpText->gameObject() : nullptr,
                                useTimeText ? &useTimeText->gameObject() : nullptr,
                                socreImage ? &socreImage->gameObject() : nullptr, btnClose.get()}) {
    // Counts real seconds, because the time scale is 0 here and a wait in game time would not end.
    // The wait comes before each part, set or not, so the close button appears after four steps.
    co_await eng::RealSeconds(kRevealStepSeconds);
    if (part) part->SetActive(true);
  }
}

void FightResult::CloseLayer() {
  // Restored first, so the callback runs with game time moving again.
  world().SetTimeScale(1);
  PlayMenuClick();
  // The callback is a member of this panel, so it is called before the panel is destroyed.
  if (callBack) callBack();
  world().Destroy(&gameObject());
}

}  // namespace game
