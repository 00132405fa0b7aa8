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

#include <chrono>
#include <stdexcept>

namespace game {
namespace {
constexpr size_t kLoggedReplyChars = 200;  ///< A refused reply is logged up to this length.

/// A login whose reply is not applied: the progress in memory, which the retried request carries
/// or replaces, stays as it is.
void SendRelogin() {
  const std::string uid = SocketNet::GetMacAddress();
  SocketNet::GetInstance().SendMessage(net::LoginRequest(uid, uid, SocketNet::PlatformNumber()));
}

eng::Routine OnlineSaveRoutine(eng::Component& owner, OnlineSave kind, double timeoutSeconds,
                               std::function<void()> hook, std::function<void()> retry) {
  eng::World& world = owner.world();
  SocketNet& link = SocketNet::GetInstance();
  struct Answer {
    bool taken = false;
    int statusCode = -1;
  };
  auto answer = std::make_shared<Answer>();
  eng::World* where = &world;
  auto request = link.SendMessage(OnlineSaveRequestText(world, kind), [where, kind, answer](const std::string& reply) {
    answer->taken = ApplyOnlineSaveReply(*where, kind, reply, &answer->statusCode);
  });
  // The time-out needs as much game time (none passes while paused) as real time, which is what
  // the network takes: without a window frames run back to back, many game seconds a second.
  const double start = world.time().time;
  const auto startedAt = std::chrono::steady_clock::now();
  auto timedOut = [&] {
    const std::chrono::duration<double> real = std::chrono::steady_clock::now() - startedAt;
    return world.time().time - start > timeoutSeconds && real.count() > timeoutSeconds;
  };
  co_await eng::Until([&] { return request->ended() || timedOut(); });
  if (!request->ended()) {
    eng::log::Info("连接超时 ，重新连接");
    link.Abandon(request);
  }
  const SendStatus status = request->status();
  if (status == SendStatus::Over && answer->taken) {
    if (hook) hook();
    co_return;
  }
  // A reply not taken is no save, no load and no new game: the player retries rather than moving
  // on as if it were done (a refused load would go on with older data, which the next store
  // would then write over the server's).
  const LangText& tip = status == SendStatus::NoNet ? NoNetLayer::kUnavailableText : NoNetLayer::kTimeoutText;
  // A refusal is answered the same until the device logs in again.
  const bool loginFirst = status == SendStatus::Over && answer->statusCode == net::kStatusRefused;
  eng::Ref<eng::Component> self(&owner);
  NoNetLayer::Show(
      world,
      [self, retry, loginFirst] {
        if (!self || !retry) return;
        if (loginFirst) SendRelogin();
        retry();
      },
      tip.CurrentOrEmpty());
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

bool ApplyOnlineSaveReply(eng::World& world, OnlineSave kind, const std::string& reply, int* statusCode) {
  std::string problem;
  auto parsed = net::ParseReply(reply, &problem);
  if (!parsed) throw std::runtime_error(problem);
  if (statusCode) *statusCode = parsed->statusCode.value_or(-1);
  if (parsed->statusCode != net::kStatusOk) {
    eng::log::Info("返回出错 =={}", reply.substr(0, kLoggedReplyChars));
    return kind == OnlineSave::Load && parsed->statusCode == net::kStatusNoSave;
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
