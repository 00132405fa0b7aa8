// The save base's online requests and how their replies are applied.
#include "services/net_requests.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "services/config_manager.h"
#include "services/memery_manager.h"
#include "services/no_net_layer.h"
#include "services/records/memery_json.h"
#include "services/records/net_codec.h"
#include "services/records/new_game.h"
#include "services/socket_net.h"

#include <stdexcept>

namespace game {
namespace {
constexpr size_t kLoggedReplyChars = 200;  ///< A refused reply is logged up to this length.

eng::Routine OnlineSaveRoutine(eng::Component& owner, OnlineSave kind, double timeoutSeconds,
                               std::function<void()> hook, std::function<void()> retry) {
  eng::World& world = owner.world();
  SocketNet& link = SocketNet::GetInstance();
  auto refused = std::make_shared<bool>(false);
  eng::World* where = &world;
  auto request = link.SendMessage(OnlineSaveRequestText(world, kind), [where, kind, refused](const std::string& reply) {
    *refused = !ApplyOnlineSaveReply(*where, kind, reply);
  });
  const double start = world.time().time;
  co_await eng::Until([&] { return request->ended() || world.time().time - start > timeoutSeconds; });
  if (!request->ended()) {
    eng::log::Info("连接超时 ，重新连接");
    link.Abandon(request);
  }
  const SendStatus status = request->status();
  const bool store = kind == OnlineSave::Store || kind == OnlineSave::BuyShopStore;
  if (status == SendStatus::Over && !(store && *refused)) {
    if (hook) hook();
    co_return;
  }
  // A refused store is no save: the player retries rather than moving on as if it were kept.
  const LangText& tip = status == SendStatus::NoNet ? NoNetLayer::kUnavailableText : NoNetLayer::kTimeoutText;
  eng::Ref<eng::Component> self(&owner);
  NoNetLayer::Show(world, [self, retry] { if (self && retry) retry(); }, tip.CurrentOrEmpty());
}
}  // namespace

std::string OnlineSaveRequestText(eng::World& world, OnlineSave kind) {
  const std::string uid = SocketNet::GetMacAddress();
  switch (kind) {
    case OnlineSave::Reset: return net::ResetRequest(uid);
    case OnlineSave::Load: return net::LoadRequest(uid);
    case OnlineSave::Store:
      if (auto* clock = world.FindObjectOfType<IDayClock>()) MemeryManager::Instance().memeryData.curHour = clock->CurrentHour();
      [[fallthrough]];
    case OnlineSave::BuyShopStore: {
      const MemeryData& data = MemeryManager::Instance().memeryData;
      return net::StoreRequest(uid, uid, MemeryDataToJson(data, ConfigManager::Instance()->EnglishNames()));
    }
  }
  return {};
}

bool ApplyOnlineSaveReply(eng::World& world, OnlineSave kind, const std::string& reply) {
  std::string problem;
  auto parsed = net::ParseReply(reply, &problem);
  if (!parsed) throw std::runtime_error(problem);
  if (parsed->statusCode != net::kStatusOk) {
    eng::log::Info("返回出错 =={}", reply.substr(0, kLoggedReplyChars));
    return false;
  }
  if (kind != OnlineSave::Reset && kind != OnlineSave::Load) return true;
  if (!parsed->useData) throw std::runtime_error("the reply carries no save data");
  auto data = MemeryDataFromJson(*parsed->useData, &problem);
  if (!data) throw std::runtime_error("the reply's save data does not read: " + problem);
  CompleteMemeryData(*data, ConfigManager::Instance()->tables());
  MemeryManager& saves = MemeryManager::Instance();
  saves.memeryData = std::move(*data);
  if (kind == OnlineSave::Load) {
    if (auto* clock = world.FindObjectOfType<IDayClock>()) clock->SetHour(saves.memeryData.curHour);
    const auto& player = saves.memeryData.player;
    eng::log::Info("curHp={}", player ? player->CurHp.Get() : 0);
  }
  return true;
}

eng::RoutineHandle StartOnlineSaveRequest(eng::Component& owner, OnlineSave kind, double timeoutSeconds,
                                          std::function<void()> hook, std::function<void()> retry) {
  return owner.StartRoutine(OnlineSaveRoutine(owner, kind, timeoutSeconds, std::move(hook), std::move(retry)));
}

}  // namespace game
