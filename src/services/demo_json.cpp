// The save's JSON round trip, written to the log.
#include "services/demo_json.h"

#include "engine/core/log.h"
#include "services/config_manager.h"
#include "services/memery_manager.h"
#include "services/records/memery_json.h"

namespace game {

constexpr int kDemoItemId = 1;

void DemoJson::OnStart() {
  MemeryData& data = MemeryManager::Instance().memeryData;
  // This works on the live save data, not on a copy: an absent bag becomes a present but empty
  // one, and it stays so after the demo.
  if (!data.playerBag || data.playerBag->empty()) data.playerBag.emplace();
  PlayerBagItemSave entry;
  entry.Item_Id = kDemoItemId;
  const std::string entryJson = BagEntryToJson(entry);
  auto back = BagEntryFromJson(entryJson);
  // An entry that does not read back is logged as item -1; otherwise the number should equal
  // kDemoItemId.
  eng::log::Debug("bag entry {} reads back as item {}", entryJson, back ? back->Item_Id : -1);
  const std::string all = MemeryDataToJson(data, ConfigManager::Instance()->EnglishNames());
  eng::log::Debug("{}", all);
  if (!MemeryDataFromJson(all)) eng::log::Warn("the save's JSON does not read back");
}

}  // namespace game
