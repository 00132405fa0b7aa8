// The JSON text of the saved game, member for member as the save file and the server hold it.
#pragma once

#include "services/records/memery_records.h"

#include <optional>
#include <string>
#include <string_view>

namespace game {

/// Compact JSON of `data`. `englishNames` decides the read-only "Name" and "Desc" written with
/// weapon and item records (GameSetting::EnglishNames).
std::string MemeryDataToJson(const MemeryData& data, bool englishNames);
/// The data of a JSON text; members it lacks keep their new-record values, unknown ones are
/// ignored. Nothing, with the reason in `error`, when the text is not such JSON.
std::optional<MemeryData> MemeryDataFromJson(std::string_view json, std::string* error = nullptr);

/// JSON of one bag entry (debugging aid), and back.
std::string BagEntryToJson(const PlayerBagItemSave& entry);
std::optional<PlayerBagItemSave> BagEntryFromJson(std::string_view json);

}  // namespace game
