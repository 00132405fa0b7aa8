// Desktop or touch.
#include "ui/screen/plat_tip.h"

#include "engine/core/game_object.h"
#include "services/config_manager.h"

namespace game {

// Reads isPc once at start and activates one of two hint objects while switching the other off;
// without a config the touch hint shows.
void PlatTip::Describe(eng::Type<PlatTip>& type) { type.Field("phoneTip", &PlatTip::phoneTip).Field("pcTip", &PlatTip::pcTip); }

void PlatTip::OnStart() {
  const ConfigManager* config = ConfigManager::Instance();
  const bool pc = config && config->isPc;
  if (pcTip) pcTip->SetActive(pc);
  if (phoneTip) phoneTip->SetActive(!pc);
}

}  // namespace game
