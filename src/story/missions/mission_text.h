// A side mission's name and description in the player's language, from its table record.
#pragma once

#include "services/lang_text.h"
#include "services/records/config_records.h"

namespace game {

inline LangText MissionName(const MissionAttribute& conf) { return {conf.CN_Name, conf.EN_Name, conf.TW_Name}; }
inline LangText MissionDescription(const MissionAttribute& conf) {
  return {conf.CN_Desc, conf.EN_Desc, conf.TW_Desc};
}

}  // namespace game
