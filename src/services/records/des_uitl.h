// The text cipher of the save file and the server messages: DES in CBC mode with an all-zero IV
// and PKCS#7 padding over UTF-8, as Base64. The zero IV is kept only because existing save files
// and the server's messages use it; the key comes from the settings, never from code.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

class DesUitl {
 public:
  static constexpr size_t kKeyLength = 8;  ///< ASCII characters; their bytes are the DES key.

  static bool IsValidKey(std::string_view key);
  /// Base64 of the cipher text; nothing when the key is not 8 ASCII characters.
  static std::optional<std::string> EncryptString(std::string_view plain, std::string_view key);
  /// The plain text; nothing when the input is not Base64, not whole blocks, or badly padded.
  static std::optional<std::string> DecryptString(std::string_view base64, std::string_view key);
};

}  // namespace game
