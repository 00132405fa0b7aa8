// The fight record's count and the opening of the result panel.
#include "bosses/boss_fingh_record.h"

#include "bosses/fight_grade.h"
#include "bosses/fight_result.h"
#include "engine/content/templates.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "services/config_manager.h"
#include "services/lang_text.h"

namespace game {

void BossFinghtRecord::Describe(eng::Type<BossFinghtRecord>& type) {
  type.Base<BaseNet>()
      .Field("useTime", &BossFinghtRecord::useTime)
      .Field("bossName", &BossFinghtRecord::bossName)
      .Field("bossName_EN", &BossFinghtRecord::bossName_EN)
      .Field("bossName_TW", &BossFinghtRecord::bossName_TW)
      .Field("bossHp", &BossFinghtRecord::bossHp)
      .Field("bossId", &BossFinghtRecord::bossId)
      .Field("needTime", &BossFinghtRecord::needTime)
      .Action("StartRecordFight", &BossFinghtRecord::StartRecordFight)
      .Action("ShowPassTip", &BossFinghtRecord::ShowPassTip);
}

void BossFinghtRecord::StartRecordFight() {
  // A second start would add a second count and double the time.
  if (isStartRecord) return;
  isStartRecord = true;
  useTime = 0;
  StartRoutine(CountTime(), "CountTime");
}

eng::Routine BossFinghtRecord::CountTime() {
  // Real seconds: the pauses of dialogues and the slowed death of the boss do not stretch them;
  // the second under way when the record stops counts in full.
  while (isStartRecord) {
    co_await eng::RealSeconds(1);
    useTime += 1;
  }
}

void BossFinghtRecord::StopRecordFight(std::function<void()> callSaveAction) {
  isStartRecord = false;
  callAction = std::move(callSaveAction);
  world().scheduler().DelayedCall(*this, needTime, [this] { ShowPassTip(); });
}

void BossFinghtRecord::ShowPassTip() {
  eng::GameObject* panel = world().Service<eng::Templates>().Instantiate(kResultTemplate);
  FightResult* result = panel ? panel->GetComponent<FightResult>() : nullptr;
  if (!result) {
    eng::log::Error("BossFinghtRecord: the template \"{}\" has no FightResult", kResultTemplate);
    if (callAction) callAction();
    return;
  }
  const ConfigManager* config = ConfigManager::Instance();
  const bool isPc = config && config->isPc;
  const LangText name{bossName, bossName_EN, bossName_TW};
  result->Init(useTime, name.Current().value_or(bossName), std::to_string(bossHp),
               GradeFight(bossId, isPc, useTime), callAction);
}

}  // namespace game
