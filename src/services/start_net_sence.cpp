// The online start scene's probe, login, retries and scene load.
#include "services/start_net_sence.h"

#include "engine/content/scenes.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "engine/platform/preferences.h"
#include "services/config_manager.h"
#include "services/lang_button.h"
#include "services/memery_manager.h"
#include "services/no_net_layer.h"
#include "services/records/memery_json.h"
#include "services/records/net_codec.h"
#include "services/records/new_game.h"
#include "services/socket_net.h"

#include <stdexcept>

namespace game {
namespace {
enum Moment { kStartText, kAnsweredText, kNoNetText, kMomentCount };
/// By moment: the Chinese and English texts of the scene's label; other languages keep the
/// scene's text. The pop-up's tips are its own, in all three languages.
constexpr const char* kTexts[kMomentCount][2] = {
    {"正在进行连网", "Loading...."},
    {"正在进行加载", "Loading...."},
    {"没有可访问的网络", "NO NET"},
};
constexpr size_t kLoggedReplyChars = 200;
}  // namespace

void StartNetSence::Describe(eng::Type<StartNetSence>& type) {
  type.Base<BaseNet>()
      .Field("sps", &StartNetSence::sps)
      .Field("loadBg", &StartNetSence::loadBg)
      .Field("percentText", &StartNetSence::percentText)
      .Field("percentBar", &StartNetSence::percentBar)
      .Field("sceneName", &StartNetSence::sceneName)
      .Action("LoginGame", &StartNetSence::LoginGame)
      .Action("StartLoadSence", &StartNetSence::StartLoadSence)
      .Action("SetLoadingPercentage", &StartNetSence::SetLoadingPercentage);
}

void StartNetSence::SetText(int moment) {
  const int column = language == Lang_Button::kChinese ? 0 : language == Lang_Button::kEnglish ? 1 : -1;
  if (column >= 0 && percentText) percentText->SetText(kTexts[moment][column]);
}

void StartNetSence::OnStart() {
  language = eng::ToLower(eng::Preferences::GetString(Lang_Button::kLanguagePreference));
  if (loadBg && !sps.empty()) loadBg->sprite = sps[world().random().Range(0, static_cast<int>(sps.size()))];
  SetText(kStartText);
  StartRoutine(Begin(), "Begin");
}

eng::Routine StartNetSence::Begin() {
  probe_ = SocketNet::GetInstance().IsConnectInternet();
  // Only `this` is captured: GCC 12 destroys the closure of a co_await expression twice, so a
  // shared_ptr captured by copy would be released once too often and the probe freed in use.
  co_await eng::Until([this] { return probe_->done(); });
  if (probe_->state() != NetProbe::State::Reachable) {
    ShowRetry(NoNetLayer::kUnavailableText.CurrentOrEmpty());
    co_return;
  }
  eng::GameObject& background = loadBg ? loadBg->gameObject() : gameObject();
  world()
      .scheduler()
      .LocalMoveY(background, background.transform().localPosition().y + kBackgroundRise, kBackgroundSeconds)
      .SetEase(eng::Ease::Linear);
  co_await eng::Seconds(kLoginDelaySeconds);
  LoginGame();
}

void StartNetSence::LoginGame() {
  SendLogin();
  if (!wait_.running()) wait_ = StartRoutine(LoginWait(), "LoginWait");
}

void StartNetSence::SendLogin() {
  eng::log::Info("开始请求数据");
  const std::string uid = SocketNet::GetMacAddress();
  eng::Ref<StartNetSence> self(this);
  loginTaken_ = false;
  login_ = SocketNet::GetInstance().SendMessage(net::LoginRequest(uid, uid, SocketNet::PlatformNumber()),
                                                [self](const std::string& reply) {
                                                  if (self) self->loginTaken_ = self->LoginGameOver(reply);
                                                });
  maxSendTime = static_cast<float>(world().time().time);
  loginSentAt_ = std::chrono::steady_clock::now();
}

void StartNetSence::ShowRetry(const std::string& tip) {
  eng::Ref<StartNetSence> self(this);
  NoNetLayer::Show(world(), [self] { if (self) self->LoginGame(); }, tip);
}

bool StartNetSence::LoginGameOver(const std::string& param) {
  std::string problem;
  auto reply = net::ParseReply(param, &problem);
  if (!reply) throw std::runtime_error(problem);
  if (reply->statusCode != net::kStatusOk) {
    eng::log::Info("返回出错 =={}", param.substr(0, kLoggedReplyChars));
    return reply->statusCode == net::kStatusNoSave;  // a new player: the local save stays
  }
  if (!reply->useData) return true;
  auto data = MemeryDataFromJson(*reply->useData, &problem);
  if (!data) throw std::runtime_error("the login's save data does not read: " + problem);
  CompleteMemeryData(*data, ConfigManager::Instance()->tables());
  MemeryManager::Instance().memeryData = std::move(*data);
  return true;
}

bool StartNetSence::IsConnectOver() {
  if (!login_) return true;
  const std::chrono::duration<double> real = std::chrono::steady_clock::now() - loginSentAt_;
  if (!login_->ended() && world().time().time - maxSendTime > maxSendTimeOut && real.count() > maxSendTimeOut) {
    eng::log::Info("连接超时 ，重新连接");
    SocketNet::GetInstance().Abandon(login_);
  }
  return login_->ended();
}

eng::Routine StartNetSence::LoginWait() {
  for (int failures = 1;; ++failures) {
    eng::log::Info("协程运行");
    co_await eng::Until([this] { return IsConnectOver(); });
    const SendStatus status = login_ ? login_->status() : SendStatus::DisConnect;
    if (status == SendStatus::Over && loginTaken_) break;
    // No network is the player's to mend, and a server that keeps failing is not asked for ever:
    // both wait for the pop-up's button, which starts a new wait.
    if (status == SendStatus::NoNet) {
      SetText(kNoNetText);
      ShowRetry(NoNetLayer::kUnavailableText.CurrentOrEmpty());
      co_return;
    }
    if (failures >= kLoginAttempts) {
      ShowRetry(NoNetLayer::kTimeoutText.CurrentOrEmpty());
      co_return;
    }
    co_await eng::RealSeconds(kRetryPauseSeconds);
    SendLogin();
  }
  SetText(kAnsweredText);
  LoadLoginOverCall();
}

bool StartNetSence::IsGetMemeryData() {
  // The save manager reads the file when it is made and a login only ever replaces its data
  // whole, so once it exists it holds data.
  MemeryManager::Instance();
  return true;
}

void StartNetSence::LoadLoginOverCall() { StartRoutine(DataCheck(), "DataCheck"); }

eng::Routine StartNetSence::DataCheck() {
  co_await eng::Until([this] { return IsGetMemeryData(); });
  StartLoadSence();
}

void StartNetSence::StartLoadSence() {
  checkDataTime = static_cast<float>(world().time().time);
  StartRoutine(Loading(), "Loading");
}

void StartNetSence::SetLoadingPercentage(float percent) {
  if (percentBar) percentBar->SetFillAmount(percent / kFullPercent);
}

eng::Routine StartNetSence::Loading() {
  SetText(kStartText);
  shown_ = 0;
  SetLoadingPercentage(0);
  auto load = world().Service<eng::Scenes>().LoadAsync(sceneName);
  if (load->failed()) {
    eng::log::Error("Start_NetSence: no scene '{}' to load", sceneName);
    co_return;
  }
  load->allowActivation = false;
  while (load->progress() < kFullLoadProgress) {
    const int target = static_cast<int>(load->progress() * kFullPercent);
    if (shown_ < target) SetLoadingPercentage(static_cast<float>(++shown_));
    co_await eng::NextFrame();
  }
  while (shown_ < kFullPercent) {
    SetLoadingPercentage(static_cast<float>(++shown_));
    co_await eng::NextFrame();
  }
  load->allowActivation = true;
}

}  // namespace game
