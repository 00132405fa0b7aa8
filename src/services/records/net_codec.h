// The online mode's wire: frames (a 4-byte big-endian length, then the Base64 text of the
// DES-enciphered UTF-8 JSON) and the request and reply messages, shared by the game and the
// game server so both read and write them the same way.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game::net {

inline constexpr int kDefaultPort = 1314;
inline constexpr size_t kPrefixBytes = 4;
/// Longest body either side accepts, bytes; a longer announced length ends the request.
inline constexpr int32_t kMaxFrameBytes = 8 * 1024 * 1024;
/// Bytes asked of the socket per receive.
inline constexpr size_t kChunkBytes = 1024;

/// The request kinds, by their "model" number. The configuration request is a Store-numbered
/// request that carries "userId" instead of "uid".
enum class Model { Login = 1, Store = 2, Load = 3, Reset = 4 };

/// Reply status codes. Only 0 is named by the protocol; the others are the game server's.
inline constexpr int kStatusOk = 0;
inline constexpr int kStatusNoSave = 1;     ///< No save stored for the uid: the client keeps its own.
inline constexpr int kStatusRefused = 2;    ///< The uid has not logged in from this device and peer.
inline constexpr int kStatusMalformed = 3;  ///< The request deciphered but is not one the server knows.
inline constexpr int kStatusServerFault = 4;

/// The configuration reply's members and the tables they refresh, in the order they are swapped.
inline constexpr std::array<std::pair<const char*, const char*>, 6> kConfigurationTables = {{
    {"itemConfs", "items"},
    {"shopItemConfs", "shop_item"},
    {"weaponBomConfs", "weapon_bomb"},
    {"weaponGunConfs", "weapon_gun"},
    {"weaponStellConfs", "weapon_stell"},
    {"weaponAttributeConfs", "weapon_attribute"},
}};

// ---- frames ---------------------------------------------------------------------------------

/// The whole frame of `json`; nothing when `key` is not a cipher key.
std::optional<std::string> EncodeFrame(std::string_view json, std::string_view key);
/// The JSON text of a frame's body; nothing when it is not Base64 of cipher text under `key`.
std::optional<std::string> DecodeBody(std::string_view body, std::string_view key);

/// Puts one frame together from chunks of any size. Bytes after the announced length are dropped.
class FrameReader {
 public:
  enum class Result { NeedMore, Complete, Invalid };

  /// Adds a chunk. Invalid (for good) when the prefix announces a length below 0 or above
  /// kMaxFrameBytes; Complete once the whole body is in.
  Result Feed(std::string_view chunk);
  /// The body, once Complete.
  const std::string& body() const { return body_; }
  /// The announced length; -1 until the prefix is read.
  int64_t announced() const { return announced_; }
  void Reset();

 private:
  std::string data_;  ///< Prefix bytes, then body bytes, received so far.
  std::string body_;
  int64_t announced_ = -1;
  Result state_ = Result::NeedMore;
};

// ---- messages -------------------------------------------------------------------------------

/// The platform numbers sent with the login.
inline constexpr int kPlatformAndroid = 11;
inline constexpr int kPlatformIos = 8;
inline constexpr int kPlatformWindows = 2;
inline constexpr int kPlatformMac = 1;
inline constexpr int kPlatformLinux = 13;

/// Request texts, members in the protocol's order, indented.
std::string LoginRequest(std::string_view uid, std::string_view deviceId, int platForm);
/// `saveJson` is the save data's JSON text; it travels as a JSON string.
std::string StoreRequest(std::string_view uid, std::string_view deviceId, std::string_view saveJson);
std::string ConfigurationRequest(std::string_view userId);
std::string LoadRequest(std::string_view uid);
std::string ResetRequest(std::string_view uid);

/// A request as the server reads it.
struct Request {
  Model model = Model::Login;
  bool configuration = false;  ///< Model 2 with "userId" and no "uid".
  std::string uid, deviceId, userId;
  int platForm = 0;
  std::string useData;  ///< The save's JSON text (store).
};
/// Nothing, with the reason in `error`, when `json` is not a request of the protocol.
std::optional<Request> ParseRequest(std::string_view json, std::string* error = nullptr);

/// A reply as the client reads it.
struct Reply {
  std::optional<int> statusCode;  ///< None when absent or neither a whole number nor its text.
  /// The save's JSON text, whether sent as a JSON string or as the object; none when absent or null.
  std::optional<std::string> useData;
  /// The configuration tables' JSON texts by member, for the members present (array or string).
  std::vector<std::pair<std::string, std::string>> tables;
  const std::string* Table(std::string_view member) const;
};
/// Nothing, with the reason in `error`, when `json` is not a JSON object.
std::optional<Reply> ParseReply(std::string_view json, std::string* error = nullptr);

/// Reply texts the server sends. `saveJson` goes out as a JSON string; none leaves "useData" out.
std::string StatusReply(int statusCode, const std::optional<std::string>& saveJson = std::nullopt);
/// The configuration reply, `tables` being (member, JSON array text) pairs. Throws
/// std::invalid_argument when a table is not JSON.
std::string ConfigurationReply(const std::vector<std::pair<std::string, std::string>>& tables);

/// A short, stable hash of an identifier for the log, so the identifier itself is never written.
std::string ShortHash(std::string_view text);

}  // namespace game::net
