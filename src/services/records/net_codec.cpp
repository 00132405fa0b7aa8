// Frames and messages of the online mode.
#include "services/records/net_codec.h"

#include "services/records/des_uitl.h"
#include "services/records/json_codec.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace game::net {
namespace {
using json_codec::Json;
constexpr int kIndent = 2;  ///< Spaces per level of the indented request text.
constexpr int kByteBits = 8;

/// A status code given as a whole number or as its decimal text.
std::optional<int> WholeNumber(const Json& v) {
  if (v.is_number_integer()) return json_codec::IntegerIn(v);
  if (v.is_number_float()) {
    const double d = v.get<double>();
    // TruncatesToInt is asked first because casting a double outside int's range is undefined. The
    // trunc test then refuses fractions: 2.0 gives 2, 2.5 gives nothing.
    if (json_codec::TruncatesToInt(d) && d == std::trunc(d)) return static_cast<int>(d);
    return std::nullopt;
  }
  if (v.is_string()) {
    const std::string& s = v.get_ref<const std::string&>();
    int out = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // from_chars stops at the first character it can't use, so `end` must reach the end of the
    // string: "2" gives 2, while "2x", " 2" and "+2" give nothing. A number too large for int sets
    // `ec`.
    if (ec == std::errc() && end == s.data() + s.size() && !s.empty()) return out;
  }
  return std::nullopt;
}

/// JSON text of a member sent either as JSON itself or as a string holding JSON text.
std::optional<std::string> JsonText(const Json& v) {
  if (v.is_null()) return std::nullopt;
  // A string's content is returned unquoted and isn't checked to be JSON here.
  if (v.is_string()) return v.get<std::string>();
  return v.dump();
}

// A member of another type reads as empty, just like an absent one, so ParseRequest needs only one
// test for a missing uid.
std::string Text(const Json& j, const char* member) {
  auto it = j.find(member);
  if (it == j.end() || !it->is_string()) return {};
  return it->get<std::string>();
}
}  // namespace

std::optional<std::string> EncodeFrame(std::string_view json, std::string_view key) {
  auto body = DesUitl::EncryptString(json, key);
  // The limit applies to the enciphered body, not to `json`, and is the one Feed enforces, so a
  // frame built here is never too long for the reader. It also keeps the cast to 32 bits lossless.
  if (!body || body->size() > static_cast<size_t>(kMaxFrameBytes)) return std::nullopt;
  const auto n = static_cast<uint32_t>(body->size());
  std::string frame(kPrefixBytes, '\0');
  for (size_t i = 0; i < kPrefixBytes; ++i)
    frame[i] = static_cast<char>((n >> (kByteBits * (kPrefixBytes - 1 - i))) & 0xFF);
  return frame + *body;
}

std::optional<std::string> DecodeBody(std::string_view body, std::string_view key) {
  return DesUitl::DecryptString(body, key);
}

FrameReader::Result FrameReader::Feed(std::string_view chunk) {
  // Once Complete or Invalid, further chunks are ignored until Reset.
  if (state_ != Result::NeedMore) return state_;
  data_.append(chunk);
  if (announced_ < 0 && data_.size() >= kPrefixBytes) {
    uint32_t n = 0;
    // The cast to uint8_t matters where char is signed: a byte of 0x80 or more would otherwise be
    // sign-extended and overwrite the higher bits. The bytes 00 00 01 2C build up to 300.
    for (size_t i = 0; i < kPrefixBytes; ++i) n = (n << kByteBits) | static_cast<uint8_t>(data_[i]);
    const auto length = static_cast<int32_t>(n);  // signed on the wire
    if (length < 0 || length > kMaxFrameBytes) return state_ = Result::Invalid;
    announced_ = length;
  }
  // The prefix may itself arrive in pieces, hence the first test. With 300 announced, the frame is
  // whole at 304 bytes; with 0 announced, it completes at once with an empty body.
  if (announced_ < 0 || data_.size() < kPrefixBytes + static_cast<size_t>(announced_)) return state_;
  body_ = data_.substr(kPrefixBytes, static_cast<size_t>(announced_));
  data_.clear();
  data_.shrink_to_fit();
  return state_ = Result::Complete;
}

// `announced_` must go back to -1, or the next frame's prefix would not be read and its body would
// be cut to the previous length.
void FrameReader::Reset() {
  data_.clear();
  body_.clear();
  announced_ = -1;
  state_ = Result::NeedMore;
}

std::string LoginRequest(std::string_view uid, std::string_view deviceId, int platForm) {
  Json j;
  j["model"] = static_cast<int>(Model::Login);
  j["uid"] = uid;
  j["deviceId"] = deviceId;
  j["platForm"] = platForm;
  return j.dump(kIndent);
}

std::string StoreRequest(std::string_view uid, std::string_view deviceId, std::string_view saveJson) {
  Json j;
  j["model"] = static_cast<int>(Model::Store);
  j["uid"] = uid;
  j["deviceId"] = deviceId;
  // Assigned as a string, the save is escaped inside the request, so the receiver parses twice:
  // the request first, then the text in "useData".
  j["useData"] = saveJson;
  return j.dump(kIndent);
}

std::string ConfigurationRequest(std::string_view userId) {
  Json j;
  j["model"] = static_cast<int>(Model::Store);
  j["userId"] = userId;
  return j.dump(kIndent);
}

std::string LoadRequest(std::string_view uid) {
  Json j;
  j["model"] = static_cast<int>(Model::Load);
  j["uid"] = uid;
  return j.dump(kIndent);
}

std::string ResetRequest(std::string_view uid) {
  Json j;
  j["model"] = static_cast<int>(Model::Reset);
  j["uid"] = uid;
  return j.dump(kIndent);
}

std::optional<Request> ParseRequest(std::string_view json, std::string* error) {
  auto fail = [&](const char* why) -> std::optional<Request> {
    if (error) *error = why;
    return std::nullopt;
  };
  if (json_limits::TooDeep(json)) return fail(json_limits::kTooDeepMessage);
  // With exceptions turned off, a syntax error gives a discarded value, which the next line tests.
  Json j = Json::parse(json, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return fail("not a JSON object");
  auto model = j.find("model");
  if (model == j.end()) return fail("no \"model\"");
  auto number = WholeNumber(*model);
  // The range test works because the Model values run from 1 to 4 without gaps; a kind added after
  // Reset needs the upper bound moved.
  if (!number || *number < static_cast<int>(Model::Login) || *number > static_cast<int>(Model::Reset))
    return fail("unknown \"model\"");
  Request r;
  r.model = static_cast<Model>(*number);
  r.uid = Text(j, "uid");
  r.deviceId = Text(j, "deviceId");
  r.userId = Text(j, "userId");
  // This must come before the uid check, which would otherwise refuse every configuration request
  // for having no uid.
  if (r.model == Model::Store && r.uid.empty() && j.contains("userId")) {
    r.configuration = true;
    return r;
  }
  if (r.uid.empty()) return fail("no \"uid\"");
  if (r.model == Model::Login) {
    auto p = j.find("platForm");
    if (p != j.end()) {
      auto platForm = WholeNumber(*p);
      // A number that is fractional or too large for int is refused, but a non-number that can't
      // be read, such as null or "abc", falls back to 0. The text "11" is read as 11.
      if (!platForm && p->is_number()) return fail("\"platForm\" out of range");
      r.platForm = platForm.value_or(0);
    }
  }
  if (r.model == Model::Store) {
    auto data = j.find("useData");
    if (data == j.end()) return fail("a store without \"useData\"");
    auto text = JsonText(*data);
    // A null "useData" is refused like a missing one.
    if (!text) return fail("a store without \"useData\"");
    r.useData = std::move(*text);
  }
  return r;
}

// The pointer refers into `tables`, so it holds only while this Reply lives and its list is
// unchanged.
const std::string* Reply::Table(std::string_view member) const {
  for (const auto& [name, text] : tables)
    if (name == member) return &text;
  return nullptr;
}

std::optional<Reply> ParseReply(std::string_view json, std::string* error) {
  if (json_limits::TooDeep(json)) {
    if (error) *error = json_limits::kTooDeepMessage;
    return std::nullopt;
  }
  Json j = Json::parse(json, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    if (error) *error = "the reply is not a JSON object";
    return std::nullopt;
  }
  Reply r;
  // A missing or unreadable status doesn't fail the parse, so callers must check that `statusCode`
  // is set before using it.
  if (auto it = j.find("statusCode"); it != j.end()) r.statusCode = WholeNumber(*it);
  if (auto it = j.find("useData"); it != j.end()) r.useData = JsonText(*it);
  // Walking the fixed list rather than the reply keeps `tables` in the list's order whatever order
  // the members arrive in; unlisted and null members are left out.
  for (const auto& [member, table] : kConfigurationTables) {
    (void)table;
    if (auto it = j.find(member); it != j.end())
      if (auto text = JsonText(*it)) r.tables.emplace_back(member, std::move(*text));
  }
  return r;
}

std::string StatusReply(int statusCode, const std::optional<std::string>& saveJson) {
  Json j;
  j["statusCode"] = statusCode;
  if (saveJson) j["useData"] = *saveJson;
  return j.dump();
}

std::string ConfigurationReply(const std::vector<std::pair<std::string, std::string>>& tables) {
  Json j;
  j["statusCode"] = kStatusOk;
  for (const auto& [member, text] : tables) {
    // Text nested too deep is turned into the same discarded value as a syntax error, so one test
    // below covers both and the deep text is never parsed.
    Json table = json_limits::TooDeep(text) ? Json(Json::value_t::discarded) : Json::parse(text, nullptr, false);
    if (table.is_discarded()) throw std::invalid_argument("table " + member + " is not JSON");
    j[member] = std::move(table);
  }
  return j.dump();
}

std::string ShortHash(std::string_view text) {
  // 32-bit FNV-1a: enough to tell players apart in a log, useless as the identifier itself.
  constexpr uint32_t kOffset = 2166136261u;
  constexpr uint32_t kPrime = 16777619u;
  uint32_t h = kOffset;
  for (char c : text) {
    // Going through uint8_t keeps the hash the same whether char is signed or not.
    h ^= static_cast<uint8_t>(c);
    h *= kPrime;
  }
  // Eight hex digits, zero-padded, and the terminating null.
  char out[9];
  std::snprintf(out, sizeof out, "%08x", h);
  return out;
}

}  // namespace game::net
