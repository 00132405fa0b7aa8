// The game server's connections and requests: one frame in, one frame out, then the connection
// closes, as the game's server link expects.
#include "game_server.h"

#include "save_store.h"
#include "services/records/config_tables.h"
#include "services/records/memery_json.h"
#include "services/records/net_codec.h"
#include "services/records/new_game.h"

#include <asio.hpp>
#include <spdlog/spdlog.h>

#include <array>
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>
#include <utility>
#include <vector>

namespace game::server {
namespace {
using asio::ip::tcp;

// Gives the file's bytes unchanged. Only a file that cannot be opened gives nullopt; an empty one
// gives an empty string.
std::optional<std::string> ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

int64_t SystemNow() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// The configuration flag is looked at before the model, the same precedence Handle gives it.
const char* ModelName(const net::Request& r) {
  if (r.configuration) return "configuration";
  switch (r.model) {
    case net::Model::Login: return "login";
    case net::Model::Store: return "store";
    case net::Model::Load: return "load";
    case net::Model::Reset: return "reset";
  }
  return "?";
}
}  // namespace

// All network work runs as handlers on io. As long as a single thread runs io they run one at a
// time, which is why the sessions share the store and the tables without a lock.
struct GameServer::Impl {
  explicit Impl(ServerOptions o) : options(std::move(o)), acceptor(io) {
    if (!options.now) options.now = SystemNow;
  }
  // The background thread uses this object, so it must end before the members go; destroying a
  // std::thread that is still joinable would also end the program. After a foreground Run there is
  // nothing to join.
  ~Impl() {
    Stop();
    if (thread.joinable()) thread.join();
  }

  // Checks options and tables, opens the store and only then takes the port, so bad content never
  // leaves a port listening. Success only queues the first accept: nobody is answered until Run or
  // RunInBackground.
  bool Start(std::string* error) {
    auto fail = [&](std::string why) {
      if (error) *error = std::move(why);
      return false;
    };
    if (options.key.size() != 8) return fail("the cipher key must be 8 ASCII characters");
    // The acceptor takes the port as 16 bits: 70000 would quietly become 4464.
    if (options.port < 0 || options.port > 65535) return fail("the port must be from 0 to 65535");
    // Written as a negation so that NaN is refused too, since every comparison with NaN is false.
    if (!(options.idleSeconds > 0)) return fail("the idle time must be above 0 s");
    if (options.loginSeconds <= 0) return fail("the login time must be above 0 s");
    const std::filesystem::path config = options.contentRoot / "config";
    for (const std::string& name : ConfigTables::TableNames(false)) {
      auto text = ReadFile(config / (name + ".json"));
      std::string problem;
      if (!text) return fail((config / (name + ".json")).string() + ": missing");
      if (!tables.Parse(name, *text, &problem)) return fail((config / (name + ".json")).string() + ": " + problem);
    }
    std::vector<std::pair<std::string, std::string>> refresh;
    for (const auto& [member, table] : net::kConfigurationTables)
      refresh.emplace_back(member, *ReadFile(config / (std::string(table) + ".json")));
    // Built once and given to every configuration request, so a table file edited later is not
    // served until the server starts again.
    configurationReply = net::ConfigurationReply(refresh);
    if (!store.Open(options.database, error)) return false;
    std::error_code ec;
    // Port 0 lets the system choose a free port, which port() then reports. A bad address only
    // sets ec, so ec is checked before the endpoint is used.
    const tcp::endpoint endpoint(asio::ip::make_address(options.bindAddress, ec), static_cast<uint16_t>(options.port));
    if (ec) return fail("bad bind address: " + ec.message());
    acceptor.open(endpoint.protocol(), ec);
    // The option must be set before the bind to have effect. Each step runs only if the last one
    // worked, so ec keeps the first failure for the message.
    if (!ec) acceptor.set_option(tcp::acceptor::reuse_address(true), ec);
    if (!ec) acceptor.bind(endpoint, ec);
    if (!ec) acceptor.listen(asio::socket_base::max_listen_connections, ec);
    if (ec) return fail("cannot listen on " + options.bindAddress + ":" + std::to_string(options.port) + ": " + ec.message());
    Accept();
    return true;
  }

  // One async_accept takes one connection, so the handler queues the next one itself. A failed
  // accept goes on the same way while the acceptor is open; once it is closed the chain ends.
  void Accept() {
    acceptor.async_accept([this](const std::error_code& ec, tcp::socket socket) {
      if (ec) {
        if (ec != asio::error::operation_aborted) spdlog::warn("accept: {}", ec.message());
        if (acceptor.is_open()) Accept();
        return;
      }
      // No list of sessions is kept: each lives through the `self` copies in its pending handlers
      // and is freed with the last of them.
      std::make_shared<Session>(*this, std::move(socket))->Start();
      Accept();
    });
  }

  // May be called from a thread other than the one in io.run. It does not wait for open sessions,
  // so a reply still being written can be cut short.
  void Stop() {
    asio::post(io, [this] {
      std::error_code ignored;
      acceptor.close(ignored);
    });
    io.stop();
  }

  /// One connection: the request frame, its answer, the close.
  struct Session : std::enable_shared_from_this<Session> {
    Session(Impl& server, tcp::socket s) : server(server), socket(std::move(s)), timer(server.io) {
      std::error_code ec;
      auto remote = socket.remote_endpoint(ec);
      // The address without its port, because Handle compares it across connections and each
      // connection usually has a new port.
      peer = ec ? std::string() : remote.address().to_string();
    }
    void Start() {
      auto self = shared_from_this();
      // Set once and not moved on by later reads, so it limits the whole exchange: with 10 s, a
      // peer that sends bytes at 3 s and 8 s is still closed at 10 s.
      timer.expires_after(std::chrono::duration_cast<std::chrono::steady_clock::duration>(
          std::chrono::duration<double>(server.options.idleSeconds)));
      timer.async_wait([this, self](const std::error_code& ec) {
        // An error here means Close cancelled the timer.
        if (ec) return;
        spdlog::info("dropped a peer silent for {} s", server.options.idleSeconds);
        Close();
      });
      Read();
    }
    void Read() {
      auto self = shared_from_this();
      socket.async_read_some(asio::buffer(chunk), [this, self](const std::error_code& ec, size_t n) {
        // The bytes are fed before ec is looked at: a read error matters only while the frame is
        // incomplete.
        switch (reader.Feed(std::string_view(chunk.data(), n))) {
          case net::FrameReader::Result::Invalid:
            spdlog::warn("refused a frame announcing {} bytes", reader.announced());
            return Close();
          case net::FrameReader::Result::NeedMore:
            if (ec) return Close();  // gone before the whole request (a probe, or a broken peer)
            return Read();
          case net::FrameReader::Result::Complete:
            break;
        }
        auto text = net::DecodeBody(reader.body(), server.options.key);
        if (!text) {
          // A frame that does not decipher gets no reply at all, whereas deciphered text that is
          // no valid request gets a status from Handle.
          spdlog::warn("refused a frame that is not cipher text of the key");
          return Close();
        }
        Reply(server.Handle(*text, peer));
      });
    }
    void Reply(const std::string& json) {
      auto frame = net::EncodeFrame(json, server.options.key);
      if (!frame) return Close();
      // The write does not copy its buffer, so the frame must stay in a member until the handler
      // runs.
      out = std::move(*frame);
      auto self = shared_from_this();
      asio::async_write(socket, asio::buffer(out), [this, self](const std::error_code&, size_t) { Close(); });
    }
    // Can run twice: when the timer closes the socket, the pending read ends with an error and
    // calls this again. Hence the open check and the ignored errors. Cancelling the timer also
    // drops its hold on the session, which would otherwise last until the deadline.
    void Close() {
      timer.cancel();
      std::error_code ignored;
      if (socket.is_open()) socket.shutdown(tcp::socket::shutdown_both, ignored);
      socket.close(ignored);
    }

    Impl& server;
    tcp::socket socket;
    asio::steady_timer timer;
    std::string peer;
    net::FrameReader reader;
    std::array<char, net::kChunkBytes> chunk{};
    std::string out;
  };

  /// The reply text of one request from `peer`.
  std::string Handle(const std::string& json, const std::string& peer) {
    std::string problem;
    auto request = net::ParseRequest(json, &problem);
    if (!request) {
      spdlog::warn("malformed request: {}", problem);
      return net::StatusReply(net::kStatusMalformed);
    }
    const int64_t now = options.now();
    const std::string who = net::ShortHash(request->uid);
    if (request->configuration) return configurationReply;
    if (request->model == net::Model::Login) {
      // A later store is matched by device id, so an empty one recorded here would match a store
      // that names no device.
      if (request->deviceId.empty()) return net::StatusReply(net::kStatusMalformed);
      if (!store.RecordLogin({request->uid, request->deviceId, peer, request->platForm, now}))
        return net::StatusReply(net::kStatusServerFault);
      auto save = store.LoadSave(request->uid);
      spdlog::info("login {} (platform {}): {}", who, request->platForm, save ? "save answered" : "new player");
      return save ? net::StatusReply(net::kStatusOk, save) : net::StatusReply(net::kStatusNoSave);
    }
    // Models 2 to 4 only for a uid that logged in lately: a store from that login's device, a
    // load or reset (which carry no device) from that login's peer.
    auto login = store.FindLogin(request->uid);
    // With loginSeconds 600 and a login at 1000, requests from 1000 to 1600 pass and 1601 is too
    // late. If the clock is set back to 990, the difference is negative and only the last test
    // refuses it.
    const bool recent = login && now - login->at <= options.loginSeconds && now >= login->at;
    const bool allowed = recent && (request->model == net::Model::Store ? login->deviceId == request->deviceId
                                                                         : login->peer == peer);
    if (!allowed) {
      spdlog::warn("refused a {} for {}: {}", ModelName(*request), who, !login ? "never logged in"
                                                                          : !recent ? "login expired"
                                                                                    : "another device or peer");
      // The peer gets the same status for all three reasons; only the log tells them apart.
      return net::StatusReply(net::kStatusRefused);
    }
    switch (request->model) {
      case net::Model::Store: {
        std::string why;
        // Parsed only as a check; what is stored is the text as it was received.
        if (!MemeryDataFromJson(request->useData, &why)) {
          spdlog::warn("refused a store for {}: the save is not save data ({})", who, why);
          return net::StatusReply(net::kStatusMalformed);
        }
        if (!store.StoreSave(request->uid, request->useData, now)) return net::StatusReply(net::kStatusServerFault);
        return net::StatusReply(net::kStatusOk);
      }
      case net::Model::Load: {
        auto save = store.LoadSave(request->uid);
        return save ? net::StatusReply(net::kStatusOk, save) : net::StatusReply(net::kStatusNoSave);
      }
      case net::Model::Reset: {
        // The same text is stored and answered, so player and server begin from an identical save.
        const std::string fresh = MemeryDataToJson(NewGameData(tables), tables.gameSetting.EnglishNames());
        if (!store.StoreSave(request->uid, fresh, now)) return net::StatusReply(net::kStatusServerFault);
        spdlog::info("new game for {}", who);
        return net::StatusReply(net::kStatusOk, fresh);
      }
      case net::Model::Login: break;
    }
    return net::StatusReply(net::kStatusMalformed);
  }

  ServerOptions options;
  // Declared before the acceptor so that it outlives it. Handlers still pending are destroyed with
  // it, after the store and tables are gone, so a Session's destructor must not use those.
  asio::io_context io;
  tcp::acceptor acceptor;
  ConfigTables tables;
  std::string configurationReply;
  SaveStore store;
  std::thread thread;
};

GameServer::GameServer(ServerOptions options) : impl_(std::make_unique<Impl>(std::move(options))) {}
// Defined here because unique_ptr needs the complete Impl to delete it.
GameServer::~GameServer() = default;

bool GameServer::Start(std::string* error) { return impl_->Start(error); }
// Asks the socket itself, so it throws unless Start has opened the acceptor.
int GameServer::port() const { return impl_->acceptor.local_endpoint().port(); }
// Blocks until Stop. Start must come first: without a queued accept, run() returns at once.
void GameServer::Run() { impl_->io.run(); }
// Call it once only: assigning over a thread that is still joinable ends the program.
void GameServer::RunInBackground() {
  impl_->thread = std::thread([impl = impl_.get()] { impl->io.run(); });
}
void GameServer::Stop() { impl_->Stop(); }

}  // namespace game::server
