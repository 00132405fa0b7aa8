// A blocking client of the game server's frames for tests: one request, one reply, from any
// loopback address.
#pragma once

#include "services/records/net_codec.h"

#include <asio.hpp>
#include <sys/socket.h>
#include <sys/time.h>

#include <optional>
#include <string>

namespace game::testing {

inline constexpr int kReplyWaitSeconds = 15;  ///< Generous: a test fails rather than hangs.

/// Sends `bytes` as they are and returns the deciphered reply; none when the server closed the
/// connection without a whole reply.
inline std::optional<std::string> SendRaw(int port, const std::string& bytes, const std::string& key,
                                          const std::string& from = "127.0.0.1") {
  using asio::ip::tcp;
  asio::io_context io;
  tcp::socket s(io);
  std::error_code ec;
  s.open(tcp::v4(), ec);
  s.bind(tcp::endpoint(asio::ip::make_address(from), 0), ec);
  s.connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), static_cast<uint16_t>(port)), ec);
  if (ec) return std::nullopt;
  timeval wait{kReplyWaitSeconds, 0};
  setsockopt(s.native_handle(), SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
  asio::write(s, asio::buffer(bytes), ec);
  net::FrameReader reader;
  std::array<char, net::kChunkBytes> chunk{};
  for (;;) {
    const size_t n = s.read_some(asio::buffer(chunk), ec);
    switch (reader.Feed(std::string_view(chunk.data(), n))) {
      case net::FrameReader::Result::Complete: return net::DecodeBody(reader.body(), key);
      case net::FrameReader::Result::Invalid: return std::nullopt;
      case net::FrameReader::Result::NeedMore:
        if (ec) return std::nullopt;
    }
  }
}

inline std::optional<std::string> Exchange(int port, const std::string& json, const std::string& key,
                                           const std::string& from = "127.0.0.1") {
  return SendRaw(port, *net::EncodeFrame(json, key), key, from);
}

}  // namespace game::testing
