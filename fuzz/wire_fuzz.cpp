// Fuzzes the online mode's wire: bytes as frames (cut into chunks as a socket would hand them),
// the deciphered body, and any text as a request and as a reply with its save and tables.
#include "fuzz_key.h"
#include "services/records/config_tables.h"
#include "services/records/memery_json.h"
#include "services/records/net_codec.h"

namespace {
const std::string& Key() {
  static const std::string key = fuzz::ShippedKey();
  return key;
}

void Messages(std::string_view json) {
  if (auto request = game::net::ParseRequest(json)) {
    if (request->model == game::net::Model::Store) (void)game::MemeryDataFromJson(request->useData);
  }
  if (auto reply = game::net::ParseReply(json)) {
    if (reply->useData) (void)game::MemeryDataFromJson(*reply->useData);
    game::ConfigTables tables;
    for (const auto& [member, table] : game::net::kConfigurationTables)
      if (const std::string* text = reply->Table(member)) (void)tables.Parse(table, *text, nullptr);
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const std::string_view all(reinterpret_cast<const char*>(bytes), size);
  // The first byte sets the chunk size, 1 to 256 bytes.
  const size_t chunk = size ? static_cast<size_t>(bytes[0]) + 1 : 1;
  game::net::FrameReader reader;
  auto result = game::net::FrameReader::Result::NeedMore;
  for (size_t at = 1; at < size && result == game::net::FrameReader::Result::NeedMore; at += chunk)
    result = reader.Feed(all.substr(at, chunk));
  if (result == game::net::FrameReader::Result::Complete)
    if (auto text = game::net::DecodeBody(reader.body(), Key())) Messages(*text);
  Messages(all);
  return 0;
}
