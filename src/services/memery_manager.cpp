// Reading, writing and resetting the save file, and the save's look-ups.
#include "services/memery_manager.h"

#include "engine/core/log.h"
#include "engine/platform/data_folder.h"
#include "services/config_manager.h"
#include "services/event_service.h"
#include "services/game_settings.h"
#include "services/records/des_uitl.h"
#include "services/records/digest.h"
#include "services/records/memery_json.h"
#include "services/records/new_game.h"

#include <fstream>
#include <stdexcept>

namespace game {
namespace fs = std::filesystem;
namespace {

const ConfigTables& Tables() { return ConfigManager::Instance()->tables(); }

const std::string& Key() { return GameSettings::Current().encryptKey; }

std::string Trimmed(const std::string& s) {
  const auto b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

/// "MemeryData.txt.unreadable-<seconds>", with "-2", "-3"... when a file of that second is kept
/// already: a broken save kept for mending is never replaced by the next one.
fs::path UnusedAsideName(const fs::path& save, int64_t unixSeconds) {
  const std::string base = save.string() + ".unreadable-" + std::to_string(unixSeconds);
  std::error_code ec;
  fs::path candidate = base;
  for (int n = 2; fs::exists(candidate, ec); ++n) candidate = base + "-" + std::to_string(n);
  return candidate;
}

}  // namespace

MemeryManager::MemeryManager(eng::World& world) : world_(world) {
  const bool loaded = LoadMemeryData();
  if (!loaded) memeryData = FreshMemeryData(Tables());
  CompleteMemeryData(memeryData, Tables());
  SubscribeDayTime();
}

MemeryManager& MemeryManager::Instance() {
  eng::World* world = eng::World::Current();
  if (!world) throw std::logic_error("the save manager needs a world");
  return world->Service<MemeryManager>();
}

fs::path MemeryManager::FilePath() { return eng::DataFolder::Path() / kFileName; }

void MemeryManager::SubscribeDayTime() {
  world_.Service<EventService>().GetEvent<DayTimeEvent>().Subscribe(this, &MemeryManager::UpdateDayTime);
}

std::optional<MemeryData> MemeryManager::ReadFile() {
  const fs::path path = FilePath();
  std::error_code ec;
  if (!fs::exists(path, ec)) {
    std::ofstream create(path);  // An empty file: the next save fills it.
    return std::nullopt;
  }
  std::ifstream in(path);
  if (!in) {
    eng::log::Warn("cannot open the save {}", path.string());
    return std::nullopt;
  }
  // The save is one line; a line split by an editor or a transfer still reads.
  std::string joined, line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();  // Lines ended the Windows way.
    joined += line;
  }
  in.close();
  joined = Trimmed(joined);
  if (joined.empty()) return std::nullopt;
  std::string problem;
  const auto plain = DesUitl::DecryptString(joined, Key());
  if (plain)
    if (auto data = MemeryDataFromJson(*plain, &problem)) return data;
  std::string plainProblem;
  if (auto data = MemeryDataFromJson(joined, &plainProblem)) return data;  // Plain JSON, as older saves are.
  // The reason of the reading that got furthest: the deciphered text, else the file as JSON.
  if (!plain) problem = plainProblem;
  // Neither: keep the file for whoever can mend it, and play on with what is in memory.
  const fs::path aside = UnusedAsideName(path, world_.clock().UnixSeconds());
  fs::rename(path, aside, ec);
  if (ec)
    eng::log::Warn("the save {} is unreadable ({}) and could not be moved aside: {}", path.string(), problem,
                   ec.message());
  else
    eng::log::Warn("the save {} is unreadable ({}); moved to {}", path.string(), problem, aside.string());
  return std::nullopt;
}

bool MemeryManager::LoadMemeryData() {
  auto data = ReadFile();
  if (!data) return false;
  memeryData = std::move(*data);
  // Every load is completed as the first one is: a save without weapon records would otherwise
  // bring the hero in without his gun, blade or bag, and the next save would write that loss.
  CompleteMemeryData(memeryData, Tables());
  return true;
}

bool MemeryManager::SaveMemeryData() {
  const std::string json = MemeryDataToJson(memeryData, ConfigManager::Instance()->EnglishNames());
  auto cipher = DesUitl::EncryptString(json, Key());
  if (!cipher) {
    eng::log::Error("the save was not written: setting \"encryptKey\" is not 8 ASCII characters");
    return WriteFailed();
  }
  std::string problem;
  if (!eng::DataFolder::WriteAtomically(FilePath(), *cipher + "\n", &problem)) {
    eng::log::Error("the save was not written ({}); the previous save is kept", problem);
    return WriteFailed();
  }
  return true;
}

bool MemeryManager::WriteFailed() {
  // The player plays on: he is told, so he does not believe his progress kept.
  ++untoldFailedWrites_;
  world_.Service<EventService>().GetEvent<SaveFailedEvent>().Publish();
  return false;
}

bool MemeryManager::ResetMemeryData() {
  memeryData = NewGameData(Tables());
  SubscribeDayTime();
  return SaveMemeryData();
}

std::optional<MemeryData> MemeryManager::GetDiskMemeryCountData() { return ReadFile(); }

void MemeryManager::ResetCacheMemeryData() {
  if (auto disk = GetDiskMemeryCountData()) {
    memeryData = std::move(*disk);
    CompleteMemeryData(memeryData, Tables());
  } else
    ResetMemeryData();
  // Named by size and fingerprint only: the save is the player's and stays enciphered on disk.
  const std::string json = MemeryDataToJson(memeryData, ConfigManager::Instance()->EnglishNames());
  eng::log::Debug("CacheMemeryData: {} bytes, sha256 {}", json.size(), ShortSha256(json));
}

void MemeryManager::UpdateDayTime(const DayTimeEventName& dten) {
  if (dten.hour != DayTimeEventName::Zero) return;
  world_.Service<EventService>().GetEvent<UIEvent>().Publish(UIEventName(UIEventName::LiveDay));
}

// --- look-ups ---------------------------------------------------------------------------------
namespace {
template <class T>
OrderedDict<T>& Made(std::optional<OrderedDict<T>>& d) {
  if (!d) d.emplace();
  return *d;
}
template <class T>
T* Lookup(std::optional<OrderedDict<T>>& d, std::string_view key) {
  return d ? d->Find(key) : nullptr;
}
}  // namespace

MainMission& MemeryManager::GetMainMission(int missionid) {
  auto& missions = Made(memeryData.missionDic);
  const std::string key = std::to_string(missionid);
  if (MainMission* m = missions.Find(key)) return *m;
  MainMission fresh;
  fresh.missionId = missionid;
  return missions.Set(key, fresh);
}

void MemeryManager::UpdateMainMissionStatus(const MainMission& mm) {
  Made(memeryData.missionDic).Set(std::to_string(mm.missionId), mm);
}

SysMission* MemeryManager::GetSysMission(int missionId) {
  return Lookup(memeryData.sysMissionDic, std::to_string(missionId));
}

void MemeryManager::UpdateSysMission(const SysMission& sm) {
  Made(memeryData.sysMissionDic).Set(std::to_string(sm.missionId), sm);
}

MemeryGearGun* MemeryManager::GetGearGun(std::string_view id) { return Lookup(memeryData.gearGunDic, id); }

void MemeryManager::UpdateGearGun(const MemeryGearGun& mgg) { Made(memeryData.gearGunDic).Set(mgg.gearGunId, mgg); }

PropItem* MemeryManager::GetPropItem(std::string_view itemId) {
  PropItem* p = Lookup(memeryData.propItems, itemId);
  if (p && p->itemNum <= 0) {
    memeryData.propItems->Remove(itemId);
    return nullptr;
  }
  return p;
}

void MemeryManager::AddPropItem(const PropItem& propItem) {
  auto& props = Made(memeryData.propItems);
  const std::string key = std::to_string(propItem.itemId);
  if (PropItem* stored = props.Find(key)) {
    if (stored->itemNum < 0) stored->itemNum = 0;
    stored->itemNum += 1;
    return;
  }
  props.Set(key, propItem);
}

void MemeryManager::SubPropItem(std::string_view itemId, int itemNum) {
  PropItem* p = Lookup(memeryData.propItems, itemId);
  if (!p) return;
  p->itemNum -= itemNum;
  if (p->itemNum <= 0) memeryData.propItems->Remove(itemId);
}

void MemeryManager::UpdateWeaponGun(const Weapon_Gun& gun) {
  Made(memeryData.playerGuns).Set(std::to_string(gun.Item_Id), gun);
}

Weapon_Gun* MemeryManager::GetWeaponGunData(std::string_view id) { return Lookup(memeryData.playerGuns, id); }

void MemeryManager::UpdateWeaponBomb(const Weapon_Bomb& bomb) {
  Made(memeryData.playerBombs).Set(std::to_string(bomb.Item_Id), bomb);
}

Weapon_Bomb* MemeryManager::GetWeaponBombData(std::string_view id) { return Lookup(memeryData.playerBombs, id); }

}  // namespace game
