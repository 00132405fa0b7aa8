// The save-data steps shared by exits, level scripts and story pickups.
#include "mechanisms/exits/level_steps.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "enemies/base_enemy.h"
#include "services/config_manager.h"
#include "services/event_service.h"
#include "services/events.h"
#include "services/lang_text.h"
#include "services/memery_manager.h"
#include "services/sence_manager.h"

namespace game {
bool CompleteSysMission(int id, MissionTip tip) {
  SysMission* sm = MemeryManager::Instance().GetSysMission(id);
  if (!sm || sm->missionStatus != 0) return false;
  SysMission done = *sm;
  done.missionStatus = 1;
  MemeryManager::Instance().UpdateSysMission(done);
  if (tip == MissionTip::Show) SenceManager::Instance()->ShowSysTip(done);
  return true;
}

bool AcceptSysMission(int id, MissionTip tip) {
  if (MemeryManager::Instance().GetSysMission(id)) return false;
  SysMission sm;
  sm.missionId = id;
  MemeryManager::Instance().UpdateSysMission(sm);
  if (tip == MissionTip::Show) SenceManager::Instance()->ShowSysTip(sm);
  return true;
}

void SetMainMissionStatus(int id, int status) {
  MainMission mm = MemeryManager::Instance().GetMainMission(id);
  mm.missionStatus = status;
  MemeryManager::Instance().UpdateMainMissionStatus(mm);
}

std::optional<std::string> ItemName(const Item& item) {
  return LangText{item.CN_Name, item.EN_Name, item.TW_Name}.Current();
}

PlayerBagItemSave* AddToBag(int itemId, int count) {
  auto& bag = MemeryManager::Instance().memeryData.playerBag;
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

void SyncAmmunition(int gunId, PlayerBagItemSave& ammo) {
  MemeryData& data = MemeryManager::Instance().memeryData;
  Weapon_Gun* owned = data.playerGuns ? data.playerGuns->Find(std::to_string(gunId)) : nullptr;
  if (!owned) return;
  const int cap = ConfigManager::Instance()->tables().FindGun(gunId).Bullet_Num.Get();
  if (ammo.Qty.Get() >= cap) ammo.Qty.Set(cap);
  owned->CurBulletNum.Set(ammo.Qty.Get());
  if (owned->Item_Id == data.curWaponId)
    EventService::Instance().GetEvent<UIEvent>().Publish(UIEventName(UIEventName::UpdateBullet));
}

int DestroyAllEnemies(eng::World& world) {
  int destroyed = 0;
  for (BaseEnemy* enemy : world.FindObjectsOfType<BaseEnemy>()) {
    world.Destroy(&enemy->gameObject());
    ++destroyed;
  }
  return destroyed;
}

}  // namespace game
