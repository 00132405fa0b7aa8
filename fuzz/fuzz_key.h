// The cipher key of the shipped settings, so enciphered seeds decipher as the game's own would.
#pragma once

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

namespace fuzz {

inline std::string ShippedKey() {
  std::ifstream in(std::string(HOUNDFALL_SOURCE_DIR) + "/content/settings/game_settings.json");
  const auto j = nlohmann::json::parse(in, nullptr, false);
  if (!j.is_object() || !j.contains("encryptKey") || !j["encryptKey"].is_string()) return {};
  return j["encryptKey"].get<std::string>();
}

}  // namespace fuzz
