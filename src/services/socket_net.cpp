// The server link's worker: probe, resolve, connect under a timer, send one frame, read one
// frame in chunks; results go back to the main thread through a locked queue.
#include "services/socket_net.h"

#include "engine/core/log.h"
#include "engine/platform/preferences.h"
#include "services/game_settings.h"
#include "services/records/net_codec.h"

#include <asio.hpp>

#include <array>
#include <chrono>
#include <deque>
#include <mutex>
#include <random>
#include <stdexcept>
#include <thread>
#include <vector>

namespace game {
namespace {
using asio::ip::tcp;
constexpr size_t kDeviceIdBytes = 16;

std::chrono::steady_clock::duration ToDuration(double seconds) {
  return std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
}

/// Where a request goes, copied from the settings on the main thread.
struct Target {
  std::string host;
  int port = 0;
  std::string probeHost;
  int probePort = 0;
};

/// A TCP connection opened under a timer that covers both the name look-up and the connect.
struct Dialer {
  explicit Dialer(asio::io_context& io) : resolver(io), socket(io), timer(io) {}

  using Done = std::function<void(const std::error_code&)>;
  /// `keep` holds the owner alive while the work is pending.
  void Open(std::shared_ptr<void> keep, const std::string& host, int port, double seconds, bool logAddresses,
            Done done) {
    timedOut = false;
    timer.expires_after(ToDuration(seconds));
    timer.async_wait([this, keep](const std::error_code& ec) {
      if (ec) return;  // cancelled: the open ended first
      timedOut = true;
      resolver.cancel();
      std::error_code ignored;
      socket.close(ignored);
    });
    resolver.async_resolve(
        host, std::to_string(port),
        [this, keep, logAddresses, done](const std::error_code& ec, const tcp::resolver::results_type& results) {
          if (ec || timedOut) {
            timer.cancel();
            done(timedOut ? asio::error::timed_out : ec);
            return;
          }
          if (logAddresses) {
            for (const auto& entry : results) eng::log::Info("{}", entry.endpoint().address().to_string());
            eng::log::Info("{}", results.begin()->endpoint().address().is_v6() ? "使用ipV6" : "使用ipV4");
          }
          asio::async_connect(socket, results, [this, keep, done](const std::error_code& cec, const tcp::endpoint&) {
            timer.cancel();
            done(timedOut ? asio::error::timed_out : cec);
          });
        });
  }
  void Close() {
    resolver.cancel();
    timer.cancel();
    std::error_code ignored;
    if (socket.is_open()) socket.shutdown(tcp::socket::shutdown_both, ignored);
    socket.close(ignored);
  }

  tcp::resolver resolver;
  tcp::socket socket;
  asio::steady_timer timer;
  bool timedOut = false;
};

}  // namespace

struct SocketNet::Pending {
  std::shared_ptr<NetRequest> request;
  std::string json;
  ReplyHandler onReply;
};

struct SocketNet::Impl {
  /// What the worker finished, for the main thread.
  struct Outcome {
    unsigned long long serial = 0;
    SendStatus status = SendStatus::DisConnect;
    std::string reply;
  };

  /// One request's connection; lives on the worker thread.
  struct Connection : std::enable_shared_from_this<Connection> {
    Connection(Impl& impl, unsigned long long serial, std::string frame, Target target)
        : impl(impl), serial(serial), frame(std::move(frame)), target(std::move(target)), dialer(impl.io) {}

    void Start() {
      if (target.probeHost.empty()) return Connect();
      auto self = shared_from_this();
      dialer.Open(self, target.probeHost, target.probePort, kProbeSeconds, false, [this, self](const std::error_code& ec) {
        if (finished) return;
        if (ec) return Finish(SendStatus::NoNet, {}, "the network probe failed: " + ec.message());
        dialer.Close();
        Connect();
      });
    }

    void Connect() {
      auto self = shared_from_this();
      dialer.Open(self, target.host, target.port, kConnectSeconds, true, [this, self](const std::error_code& ec) {
        if (finished) return;
        if (ec == asio::error::timed_out) return Finish(SendStatus::DisConnect, {}, "连接失败: no connection within 10 s");
        if (ec) return Finish(SendStatus::DisConnect, {}, "出错了 " + ec.message());
        eng::log::Info("连接完成");
        eng::log::Info("开始等待数据");
        dialer.timer.expires_after(ToDuration(kReplySeconds));
        dialer.timer.async_wait([this, self](const std::error_code& tec) {
          if (!tec && !finished) Finish(SendStatus::DisConnect, {}, "no whole reply within 45 s");
        });
        asio::async_write(dialer.socket, asio::buffer(frame), [this, self](const std::error_code& wec, size_t) {
          if (wec && !finished) Finish(SendStatus::DisConnect, {}, "出错了 " + wec.message());
        });
        Read();
      });
    }

    void Read() {
      auto self = shared_from_this();
      dialer.socket.async_read_some(asio::buffer(chunk), [this, self](const std::error_code& ec, size_t n) {
        if (finished) return;
        switch (reader.Feed(std::string_view(chunk.data(), n))) {
          case net::FrameReader::Result::Invalid:
            return Finish(SendStatus::DisConnect, {}, "the reply announces " +
                                                          std::to_string(reader.announced()) +
                                                          " bytes, outside 0 to 8 MB");
          case net::FrameReader::Result::Complete: {
            auto text = net::DecodeBody(reader.body(), impl.key);
            if (!text) return Finish(SendStatus::DisConnect, {}, "the reply is not cipher text of the key");
            return Finish(SendStatus::Over, std::move(*text), {});
          }
          case net::FrameReader::Result::NeedMore:
            if (ec) return Finish(SendStatus::DisConnect, {}, "the connection ended before the whole reply: " + ec.message());
            return Read();
        }
      });
    }

    void Finish(SendStatus status, std::string reply, const std::string& problem) {
      if (finished) return;
      finished = true;
      if (!problem.empty()) eng::log::Warn("server link: {}", problem);
      dialer.Close();
      impl.Push({serial, status, std::move(reply)});
    }

    Impl& impl;
    unsigned long long serial;
    std::string frame;
    Target target;
    Dialer dialer;
    net::FrameReader reader;
    std::array<char, net::kChunkBytes> chunk{};
    bool finished = false;
  };

  /// A probe; lives on the worker thread.
  struct Probe : std::enable_shared_from_this<Probe> {
    Probe(asio::io_context& io, std::shared_ptr<NetProbe> result) : dialer(io), result(std::move(result)) {}
    void Start(const Target& target) {
      auto self = shared_from_this();
      dialer.Open(self, target.probeHost, target.probePort, kProbeSeconds, false, [this, self](const std::error_code& ec) {
        dialer.Close();
        result->state_ = ec ? NetProbe::State::Unreachable : NetProbe::State::Reachable;
      });
    }
    Dialer dialer;
    std::shared_ptr<NetProbe> result;
  };

  Impl() : guard(io.get_executor()) {
    worker = std::thread([this] { io.run(); });
  }
  ~Impl() {
    guard.reset();
    io.stop();
    if (worker.joinable()) worker.join();
  }

  void Push(Outcome o) {
    std::lock_guard lock(mutex);
    outcomes.push_back(std::move(o));
  }
  std::vector<Outcome> Take() {
    std::lock_guard lock(mutex);
    return std::exchange(outcomes, {});
  }

  asio::io_context io;
  asio::executor_work_guard<asio::io_context::executor_type> guard;
  std::mutex mutex;
  std::vector<Outcome> outcomes;

  // Main thread only.
  std::shared_ptr<NetRequest> active;
  ReplyHandler activeHandler;
  std::deque<Pending> waiting;
  unsigned long long nextSerial = 0;

  // Worker thread only (the key is written by the main thread before each post).
  std::string key;
  std::shared_ptr<Connection> current;
  std::thread worker;
};

SocketNet::SocketNet(eng::World& world) : world_(world), impl_(std::make_unique<Impl>()) {
  phaseId_ = world_.OnPhase(eng::Phase::Input, [this] { Poll(); });
}

SocketNet::~SocketNet() {
  world_.RemovePhase(phaseId_);
  impl_.reset();  // joins the worker before anything it uses goes
}

SocketNet& SocketNet::GetInstance() {
  eng::World* world = eng::World::Current();
  if (!world) throw std::logic_error("the server link needs a world");
  return world->Service<SocketNet>();
}

std::shared_ptr<const NetRequest> SocketNet::SendMessage(std::string json, ReplyHandler onReply) {
  auto request = std::make_shared<NetRequest>();
  request->serial_ = ++impl_->nextSerial;
  status_ = SendStatus::Start;
  Pending pending{request, std::move(json), std::move(onReply)};
  if (impl_->active) {
    eng::log::Info("正在进行中请求中");
    impl_->waiting.push_back(std::move(pending));
  } else {
    Begin(std::move(pending));
  }
  return request;
}

void SocketNet::Begin(Pending pending) {
  impl_->active = pending.request;
  impl_->activeHandler = std::move(pending.onReply);
  status_ = SendStatus::Start;
  const GameSettings& settings = GameSettings::Current();
  auto frame = net::EncodeFrame(pending.json, settings.encryptKey);
  if (!frame) {
    eng::log::Error("出错了: the request could not be enciphered (is the key setting 8 ASCII characters?)");
    End(pending.request, SendStatus::DisConnect);
    return;
  }
  Target target{settings.serverHost, settings.serverPort, settings.probeHost, settings.probePort};
  const unsigned long long serial = pending.request->serial_;
  Impl* impl = impl_.get();
  asio::post(impl->io, [impl, key = settings.encryptKey, serial, frame = std::move(*frame), target]() mutable {
    impl->key = std::move(key);
    impl->current = std::make_shared<Impl::Connection>(*impl, serial, std::move(frame), std::move(target));
    impl->current->Start();
  });
}

void SocketNet::End(const std::shared_ptr<NetRequest>& request, SendStatus status) {
  request->status_ = status;
  if (impl_->active != request) return;
  impl_->active.reset();
  impl_->activeHandler = nullptr;
  status_ = status;
  StartNext();
}

void SocketNet::StartNext() {
  if (impl_->active || impl_->waiting.empty()) return;
  Pending next = std::move(impl_->waiting.front());
  impl_->waiting.pop_front();
  Begin(std::move(next));
}

void SocketNet::Abandon(const std::shared_ptr<const NetRequest>& request) {
  if (!request || request->ended()) return;
  for (auto it = impl_->waiting.begin(); it != impl_->waiting.end(); ++it)
    if (it->request == request) {
      auto waiting = it->request;
      impl_->waiting.erase(it);
      waiting->status_ = SendStatus::DisConnect;
      return;
    }
  if (impl_->active != request) return;
  const unsigned long long serial = request->serial_;
  Impl* impl = impl_.get();
  asio::post(impl->io, [impl, serial] {
    if (impl->current && impl->current->serial == serial) impl->current->Finish(SendStatus::DisConnect, {}, {});
  });
  End(impl_->active, SendStatus::DisConnect);
}

void SocketNet::Closed() {
  if (impl_->active) Abandon(impl_->active);
}

void SocketNet::Poll() {
  for (Impl::Outcome& o : impl_->Take()) {
    std::shared_ptr<NetRequest> request = impl_->active;
    if (!request || request->serial_ != o.serial) continue;  // ended meanwhile (a time-out)
    if (o.status == SendStatus::Over) {
      request->reply_ = std::move(o.reply);
      if (ReplyHandler handler = impl_->activeHandler) {
        try {
          handler(request->reply_);
        } catch (const std::exception& e) {
          eng::log::Error("server link: the reply handler failed: {}", e.what());
          End(request, SendStatus::DisConnect);
          continue;
        }
      }
    }
    End(request, o.status);
  }
}

std::shared_ptr<const NetProbe> SocketNet::IsConnectInternet() {
  auto result = std::make_shared<NetProbe>();
  const GameSettings& settings = GameSettings::Current();
  if (settings.probeHost.empty()) {
    result->state_ = NetProbe::State::Reachable;
    return result;
  }
  Target target{settings.serverHost, settings.serverPort, settings.probeHost, settings.probePort};
  Impl* impl = impl_.get();
  asio::post(impl->io, [impl, result, target] {
    std::make_shared<Impl::Probe>(impl->io, result)->Start(target);
  });
  return result;
}

std::string SocketNet::GetMacAddress() {
  std::string id = eng::Preferences::GetString(kDevicePreference);
  if (id.empty()) {
    std::random_device source;
    static constexpr char kHex[] = "0123456789abcdef";
    constexpr unsigned kNibble = 4, kLowNibble = 0xF;
    for (size_t i = 0; i < kDeviceIdBytes; ++i) {
      const unsigned byte = source() & 0xFF;
      id += kHex[byte >> kNibble];
      id += kHex[byte & kLowNibble];
    }
    eng::Preferences::SetString(kDevicePreference, id);
  }
  eng::log::Info("user_id={}", net::ShortHash(id));
  return id;
}

int SocketNet::PlatformNumber() {
  const std::string& platform = GameSettings::Current().platform;
  if (platform == "android") return net::kPlatformAndroid;
  if (platform == "ios") return net::kPlatformIos;
#if defined(_WIN32)
  return net::kPlatformWindows;
#elif defined(__APPLE__)
  return net::kPlatformMac;
#else
  return net::kPlatformLinux;
#endif
}

}  // namespace game
