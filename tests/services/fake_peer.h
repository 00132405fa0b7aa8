// A scripted peer of the server link on a loopback port, for tests of the link and of what
// uses it: each connection's request is read and deciphered, then handed to the script.
#pragma once

#include "services/game_settings.h"
#include "services/records/net_codec.h"

#include <asio.hpp>

#include <array>
#include <atomic>
#include <functional>
#include <string>
#include <thread>

namespace game::testing {

/// A peer on a loopback port that runs `script` on each connection, one after another.
class FakePeer {
 public:
  using tcp = asio::ip::tcp;
  using Script = std::function<void(tcp::socket&, const std::string& request)>;
  explicit FakePeer(Script script) : acceptor_(io_, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)) {
    script_ = std::move(script);
    thread_ = std::thread([this] { Serve(); });
  }
  ~FakePeer() {
    stopping_ = true;
    // A blocking accept does not see the acceptor closing: a last connection wakes it.
    std::error_code ignored;
    asio::io_context io;
    tcp::socket wake(io);
    wake.connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), static_cast<uint16_t>(port())), ignored);
    thread_.join();
  }
  int port() const { return acceptor_.local_endpoint().port(); }
  int connections() const { return connections_.load(); }

  /// Reads one whole request frame and deciphers it.
  static std::string ReadRequest(tcp::socket& s) {
    net::FrameReader reader;
    std::array<char, net::kChunkBytes> chunk{};
    for (;;) {
      std::error_code ec;
      const size_t n = s.read_some(asio::buffer(chunk), ec);
      if (reader.Feed(std::string_view(chunk.data(), n)) == net::FrameReader::Result::Complete)
        return net::DecodeBody(reader.body(), GameSettings::Current().encryptKey).value_or("");
      if (ec) return {};
    }
  }

 private:
  void Serve() {
    while (!stopping_) {
      std::error_code ec;
      tcp::socket s(io_);
      acceptor_.accept(s, ec);
      if (ec || stopping_) return;
      ++connections_;
      const std::string request = ReadRequest(s);
      script_(s, request);
      s.close(ec);
    }
  }

  asio::io_context io_;
  tcp::acceptor acceptor_;
  Script script_;
  std::thread thread_;
  std::atomic<bool> stopping_{false};
  std::atomic<int> connections_{0};
};

}  // namespace game::testing
