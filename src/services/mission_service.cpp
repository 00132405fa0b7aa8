// The mission service: every write of mission state goes through here.
#include "services/mission_service.h"

#include "engine/core/log.h"
#include "engine/core/run_context.h"
#include "services/config_manager.h"
#include "services/event_service.h"
#include "services/events.h"
#include "services/lang_text.h"
#include "services/main_chain.h"
#include "services/memery_manager.h"
#include "services/sence_manager.h"

namespace game {

namespace {
// Fetched anew for each use, and throws std::logic_error when there is no current world.
MemeryManager& Save() { return MemeryManager::Instance(); }
/// A table a test put in place of the shipped one, for this run.
struct ChainInUse {
  // Borrowed, not owned: the table must stay alive until UseChain is given another one or null.
  // Null means the shipped table.
  const MainChain* chain = nullptr;
};
ChainInUse& InUse() { return eng::RunContext::Current().Part<ChainInUse>(); }
}  // namespace

int MissionService::CurrentId() { return Save().memeryData.curMissionId; }

// Makes the record when the save has none for the current mission, unlike StatusOf, which only
// reads.
const MainMission& MissionService::Current() { return Save().GetCurMainMission(); }

// A mission without a record counts as status 0, and asking does not add one to the save.
int MissionService::StatusOf(int mainId) {
  const auto& missions = Save().memeryData.missionDic;
  const MainMission* m = missions ? missions->Find(std::to_string(mainId)) : nullptr;
  return m ? m->missionStatus : 0;
}

// Moves only the current id; the status recorded for that mission stays as it was.
void MissionService::SetMission(int id) { Save().memeryData.curMissionId = id; }

// Changes a copy of the whole record and stores it back, so the other fields, such as pickBox,
// keep their values. This alters the data in memory, not the file.
void MissionService::SetStatus(int mainId, int status) {
  MainMission mm = Save().GetMainMission(mainId);
  mm.missionStatus = status;
  Save().UpdateMainMissionStatus(mm);
}

void MissionService::SetCurrent(int id, int status) {
  SetMission(id);
  SetStatus(id, status);
}

void MissionService::SetBoxPicked(int mainId, bool picked) {
  MainMission mm = Save().GetMainMission(mainId);
  mm.pickBox = picked;
  Save().UpdateMainMissionStatus(mm);
}

const SysMission* MissionService::Side(int id) { return Save().GetSysMission(id); }

// Any record blocks a second acceptance, a completed one too, so finished side missions are not
// reset. The tip comes after the record is stored.
bool MissionService::AcceptSide(int id, MissionTip tip) {
  if (Save().GetSysMission(id)) return false;
  SysMission sm;
  sm.missionId = id;
  Save().UpdateSysMission(sm);
  if (tip == MissionTip::Show) SenceManager::Instance()->ShowSysTip(sm);
  return true;
}

// Only the step from status 0 to 1 succeeds; a repeat returns false and shows no tip.
bool MissionService::CompleteSide(int id, MissionTip tip) {
  SysMission* sm = Save().GetSysMission(id);
  if (!sm || sm->missionStatus != 0) return false;
  SysMission done = *sm;
  done.missionStatus = 1;
  Save().UpdateSysMission(done);
  if (tip == MissionTip::Show) SenceManager::Instance()->ShowSysTip(done);
  return true;
}

// Replaces the stored number; it does not add to it.
bool MissionService::SetSideCount(int id, int count) {
  SysMission* sm = Save().GetSysMission(id);
  if (!sm) return false;
  SysMission counted = *sm;
  counted.missionNum = count;
  Save().UpdateSysMission(counted);
  return true;
}

bool MissionService::MarkSideReceived(int id) {
  SysMission* sm = Save().GetSysMission(id);
  if (!sm) return false;
  SysMission paid = *sm;
  paid.received = true;
  Save().UpdateSysMission(paid);
  return true;
}

const MainChain& MissionService::Chain() {
  const MainChain* chain = InUse().chain;
  return chain ? *chain : MainChain::Shipped();
}

void MissionService::UseChain(const MainChain* chain) { InUse().chain = chain; }

// Leaves the status aside and gives the `next` of the first fitting step in table order.
std::optional<int> MissionService::NextOf(std::string_view happening, int mainId) {
  for (const ChainStep& step : Chain().steps())
    if (step.mission == mainId && step.on == happening && step.next) return step.next;
  return std::nullopt;
}

bool MissionService::Raise(std::string_view happening) { return RaiseFor(happening, CurrentId()); }

bool MissionService::RaiseFor(std::string_view happening, int mainId) {
  const MainChain& chain = Chain();
  // Asked first so that a name the table lacks is logged as an error, while a happening that does
  // not fit the present status just returns false.
  if (!chain.Raises(happening)) {
    eng::log::Error("\"{}\" happened, but no step of {} answers it", happening, MainChain::kFile);
    return false;
  }
  // The step is chosen once, before any write. If it moves the status from 1 to 2, a step for the
  // same happening at 2 waits for the next raise.
  const ChainStep* step = chain.Find(happening, mainId, StatusOf(mainId));
  if (!step) return false;
  if (step->set) SetStatus(step->mission, *step->set);
  if (step->next) SetMission(*step->next);
  // Accepting comes before completing, because CompleteSide needs a record: a side mission in both
  // lists is taken and finished in one raise.
  for (int id : step->accept) AcceptSide(id);
  for (int id : step->complete) CompleteSide(id);
  for (const ChainAward& award : step->awards) Grant(award.item, award.count);
  return true;
}

std::optional<std::string> MissionService::ItemName(const Item& item) {
  return LangText{item.CN_Name, item.EN_Name, item.TW_Name}.Current();
}

// The item's record is needed only for a new entry; one already in the bag is raised without it.
// Null means nothing was added. The pointer leads into the save's bag, so it should not be kept
// across a load or reset.
PlayerBagItemSave* MissionService::AddToBag(int itemId, int count) {
  auto& bag = Save().memeryData.playerBag;
  if (!bag) bag.emplace();
  const std::string key = std::to_string(itemId);
  if (PlayerBagItemSave* entry = bag->Find(key)) {
    entry->Get(count);
    return entry;
  }
  const Item* item = ConfigManager::Instance()->tables().FindItem(itemId);
  if (!item) {
    eng::log::Warn("item {} has no record; nothing added to the bag", itemId);
    return nullptr;
  }
  PlayerBagItemSave entry(item);
  entry.Qty.Set(count);
  return &bag->Set(std::to_string(item->Item_Id), entry);
}

void MissionService::SyncAmmunition(int gunId, PlayerBagItemSave& ammo) {
  MemeryData& data = Save().memeryData;
  Weapon_Gun* owned = data.playerGuns ? data.playerGuns->Find(std::to_string(gunId)) : nullptr;
  // For a gun the player does not own, the bag's count stays as it is, without the cap.
  if (!owned) return;
  const int cap = ConfigManager::Instance()->tables().FindGun(gunId).Bullet_Num.Get();
  // With a cap of 90 and a clip of 12, 100 rounds become 90 and the reserve 78. With 5 rounds in
  // the bag the difference is -7, and the reserve is held at 0.
  if (ammo.Qty.Get() >= cap) ammo.Qty.Set(cap);
  // The bag holds clip + reserve: the rounds beyond the clip are the reserve.
  owned->CurBulletNum.Set(std::max(0, ammo.Qty.Get() - owned->CurClipNum.Get()));
  if (owned->Item_Id == data.curWaponId)
    EventService::Instance().GetEvent<UIEvent>().Publish(UIEventName(UIEventName::UpdateBullet));
}

PlayerBagItemSave* MissionService::Grant(int itemId, int count) {
  PlayerBagItemSave* entry = AddToBag(itemId, count);
  // Ammunition has its gun's id times the factor as its item id, so the division gives the gun
  // back. Comparing Item_Id confirms that the record found really is that gun's. The sync runs
  // after the bag is changed because it works from the new quantity.
  if (entry && itemId % kAmmunitionFactor == 0) {
    const int gunId = itemId / kAmmunitionFactor;
    if (ConfigManager::Instance()->tables().FindGun(gunId).Item_Id == gunId) SyncAmmunition(gunId, *entry);
  }
  return entry;
}

}  // namespace game
