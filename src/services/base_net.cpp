// The save requests and the scene-name banner.
#include "services/base_net.h"

#include "engine/content/scenes.h"
#include "engine/content/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "services/config_manager.h"
#include "services/game_settings.h"
#include "services/lang_text.h"
#include "services/memery_manager.h"
#include "services/net_requests.h"
#include "services/pop_up_interfaces.h"

namespace game {
namespace {
constexpr eng::Color kSceneNameColor{1, 0.92f, 0.016f, 1};  // yellow
}  // namespace

void BaseNet::Describe(eng::Type<BaseNet>& type) {
  type.Base<GamePause>()
      .Action("LoadResetMemeryData", &BaseNet::LoadResetMemeryData)
      .Action("LoadMemeryData", &BaseNet::LoadMemeryData)
      .Action("UpdateMemeryData", &BaseNet::UpdateMemeryData)
      .Action("UpdateBuyShopData", &BaseNet::UpdateBuyShopData);
}

// Stamps the start of the request in world time, also offline; the log line is written in online
// mode alone.
void BaseNet::BeginRequest(const char* what) {
  startSendTime = static_cast<float>(world().time().time);
  if (GameSettings::Current().isNet) eng::log::Info("{}: to the game server", what);
}

// Pattern of the four requests. Online, the method returns at once; the first callback finishes
// the job and the second calls the same method again, which also renews startSendTime. Offline,
// the work is done on the spot and the over-call runs before the method returns. Callers should
// therefore set their data before the request and put what follows into the over-call, not after
// the call.
void BaseNet::LoadResetMemeryData() {
  BeginRequest("LoadResetMemeryData");
  if (GameSettings::Current().isNet) {
    StartOnlineSaveRequest(*this, OnlineSave::Reset, sendTimeOut, [this] { LoadResetOverCall(); },
                           [this] { LoadResetMemeryData(); });
    return;
  }
  MemeryManager::Instance().ResetMemeryData();
  LoadResetOverCall();
}

// Ends in LoadNetOverCall, not LoadResetOverCall, so a subclass can treat loaded and reset data
// differently.
void BaseNet::LoadMemeryData() {
  BeginRequest("LoadMemeryData");
  if (GameSettings::Current().isNet) {
    StartOnlineSaveRequest(*this, OnlineSave::Load, sendTimeOut, [this] { LoadNetOverCall(); },
                           [this] { LoadMemeryData(); });
    return;
  }
  MemeryManager::Instance().LoadMemeryData();
  LoadNetOverCall();
}

// Whatever is to be stored must be in memeryData before this call, as TiggerBossShow does with its
// scene and position.
void BaseNet::UpdateMemeryData() {
  eng::log::Info("连接上传数据");
  BeginRequest("UpdateMemeryData");
  if (GameSettings::Current().isNet) {
    StartOnlineSaveRequest(*this, OnlineSave::Store, sendTimeOut, [this] { UpdateMemeryDataOverCall(); },
                           [this] { UpdateMemeryData(); });
    return;
  }
  MemeryManager::Instance().SaveMemeryData();
  UpdateMemeryDataOverCall();
}

// Offline this is the same store as UpdateMemeryData; online the request kind differs. Both end in
// UpdateMemeryDataOverCall, so a subclass that uses both cannot tell there which one finished.
void BaseNet::UpdateBuyShopData() {
  BeginRequest("UpdateBuyShopData");
  if (GameSettings::Current().isNet) {
    StartOnlineSaveRequest(*this, OnlineSave::BuyShopStore, sendTimeOut, [this] { UpdateMemeryDataOverCall(); },
                           [this] { UpdateBuyShopData(); });
    return;
  }
  MemeryManager::Instance().SaveMemeryData();
  UpdateMemeryDataOverCall();
}

// Compares scene names in lower case, so a table row "level_4" fits the scene "Level_4". The first
// fitting row decides and ends the search; a scene without a row shows no banner and logs nothing.
void BaseNet::ShowMapName(eng::Vec3 startPos) {
  const std::string scene = eng::ToLower(world().Service<eng::Scenes>().current());
  for (const SenceItem& item : ConfigManager::Instance()->tables().sencenames) {
    if (eng::ToLower(item.senceName) != scene) continue;
    auto words = LangText{item.cnDesc, item.enDesc, item.twDesc}.Current();
    // A row with no words for the current language ends the search before a banner is created, so
    // no empty one is left in the world.
    if (!words) return;
    eng::GameObject* banner = world().Service<eng::Templates>().Instantiate(kSceneNameTip);
    if (!banner) return;
    if (auto* tip = banner->GetComponent<ISenceNameTip>())
      tip->ShowSenceName(startPos, *words, kSceneNameColor, kSceneNameFontSize, kSceneNameSeconds);
    else
      eng::log::Error("{}: the scene-name banner has no ISenceNameTip", banner->Path());
    return;
  }
}

}  // namespace game
