// Doses left, read from the save data every frame (a few look-ups: the bag is a small map).
#include "ui/hud_medicine_count.h"

#include "engine/ui/text.h"
#include "services/memery_manager.h"

#include <algorithm>
#include <string>

namespace game {

void HudMedicineCount::Describe(eng::Type<HudMedicineCount>& type) { type.Field("count", &HudMedicineCount::count); }

int HudMedicineCount::Doses() {
  const auto& data = MemeryManager::Instance().memeryData;
  if (!data.curMedicine || !data.playerBag) return 0;
  const PlayerBagItemSave* entry = data.playerBag->Find(std::to_string(data.curMedicine->Item_Id));
  return entry ? std::max(entry->Qty.Get(), 0) : 0;
}

void HudMedicineCount::OnUpdate() {
  if (!count) return;
  const std::string shown = std::to_string(Doses());
  if (count->text != shown) count->text = shown;
}

}  // namespace game
