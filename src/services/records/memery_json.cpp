// The save data as JSON text and back.
#include "services/records/memery_json.h"

#include "services/records/json_codec.h"

namespace game {
using json_codec::Json;

std::string MemeryDataToJson(const MemeryData& data, bool englishNames) {
  return json_codec::Writer{englishNames}(data).dump();
}

std::optional<MemeryData> MemeryDataFromJson(std::string_view json, std::string* error) {
  try {
    const Json j = json_codec::Parse(json);
    MemeryData data;
    json_codec::Read(j, data);
    return data;
  } catch (const std::exception& e) {
    // A std::exception thrown by Parse or Read ends here as an empty result. The half-filled
    // `data` is local to the try block, so a partly read save never reaches the caller.
    if (error) *error = e.what();
    return std::nullopt;
  }
}

std::string BagEntryToJson(const PlayerBagItemSave& entry) { return json_codec::Writer{}(entry).dump(); }

std::optional<PlayerBagItemSave> BagEntryFromJson(std::string_view json) {
  try {
    PlayerBagItemSave entry;
    json_codec::Read(json_codec::Parse(json), entry);
    return entry;
  } catch (const std::exception&) {
    // The reason is dropped because this function has no `error` parameter; the caller learns only
    // that no entry was read.
    return std::nullopt;
  }
}

}  // namespace game
