// The result panel of a boss fight: the boss's name, its health, the time and the grade,
// revealed one after the other while the game stands still; closing it goes on.
#pragma once

#include "bosses/fight_grade.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/render/picture.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

#include <functional>
#include <string>

namespace game {

class FightResult final : public eng::Component {
 public:
  static constexpr double kRevealStepSeconds = 0.5;  ///< Real seconds between the parts shown.
  static constexpr double kGrowSeconds = 0.1;

  static void Describe(eng::Type<FightResult>& type);

  /// Fills the panel before its first frame.
  void Init(float useTime, const std::string& bossName, const std::string& bossHp, SocreStage sStage,
            std::function<void()> callBack);
  /// The close button: time back to normal, the click, then the continuation.
  void CloseLayer();

  eng::PicturePath aSp, bSp, cSp, dSp, sSp;
  eng::Ref<eng::ui::Text> useTimeText, bossNameText, bossHpText;
  eng::Ref<eng::ui::Image> socreImage;
  eng::Ref<eng::ui::Text> gradeText;  ///< The grade's letter on the medal ("S" to "D").
  eng::Ref<eng::GameObject> btnClose;

 protected:
  void OnStart() override;

 private:
  void Paused();
  eng::Routine Reveal();

  std::function<void()> callBack;
};

/// "02:05" for 125 s: whole minutes and seconds, each with at least two digits.
std::string FightClock(float useTime);

}  // namespace game
