// A short fingerprint of a text (the save in the log, say), for telling two apart without showing
// either.
#pragma once

#include <string>
#include <string_view>

namespace game {

/// The first 16 hex digits of the text's SHA-256.
std::string ShortSha256(std::string_view text);

}  // namespace game
