// A paid repair.
#include "mechanisms/mend_payment.h"

#include "engine/content/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "services/event_service.h"
#include "services/events.h"
#include "services/lang_text.h"
#include "services/memery_manager.h"
#include "ui/tip_canvas.h"

#include <string>

namespace game {
namespace {

void Tip(eng::World& world, const eng::TemplatePath& tip, eng::Vec3 at, const std::string& words, int fontSize,
         bool coin) {
  if (tip.empty()) return;
  eng::GameObject* o = world.Service<eng::Templates>().Instantiate(tip.path, at, 0);
  if (auto* canvas = o ? o->GetComponent<TipCanvas>() : nullptr)
    canvas->ShowTip(at, words, eng::Color::White(), fontSize, kMendTipSeconds, coin, kMendTipRise);
}

}  // namespace

bool PayForMend(eng::World& world, const eng::TemplatePath& tip, eng::Vec3 at, int price) {
  MemeryManager& memory = MemeryManager::Instance();
  if (memory.memeryData.player && memory.memeryData.player->Gold.Get() > price) {
    memory.memeryData.player->Gold.Add(-price);
    EventService::Instance().GetEvent<UIGoldEvent>().Publish();
    Tip(world, tip, at, "-" + std::to_string(price), kMendCostFontSize, true);
    return true;
  }
  Tip(world, tip, at, LangText{"金币不足", "Gold is not enough.", "金幣不足"}.CurrentOrEmpty(), kMendRefuseFontSize, false);
  return false;
}

}  // namespace game
