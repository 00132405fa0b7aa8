// DES-CBC with a zero IV and PKCS#7, Base64 coded, over Nettle (byte for byte what
// `openssl enc -des-cbc -iv 0000000000000000 -base64 -A` reads and writes).
#include "services/records/des_uitl.h"

#include <nettle/base64.h>
#include <nettle/cbc.h>
#include <nettle/des.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace game {
namespace {

bool SetKey(des_ctx& ctx, std::string_view key) {
  if (!DesUitl::IsValidKey(key)) return false;
  // A weak key still enciphers; the file format must accept whatever key the settings give.
  des_set_key(&ctx, reinterpret_cast<const uint8_t*>(key.data()));
  return true;
}

}  // namespace

bool DesUitl::IsValidKey(std::string_view key) {
  return key.size() == kKeyLength &&
         std::all_of(key.begin(), key.end(), [](char c) { return c > 0 && c < 127; });
}

std::optional<std::string> DesUitl::EncryptString(std::string_view plain, std::string_view key) {
  des_ctx ctx;
  if (!SetKey(ctx, key)) return std::nullopt;
  const size_t pad = DES_BLOCK_SIZE - plain.size() % DES_BLOCK_SIZE;
  std::vector<uint8_t> buffer(plain.begin(), plain.end());
  buffer.insert(buffer.end(), pad, static_cast<uint8_t>(pad));
  uint8_t iv[DES_BLOCK_SIZE] = {};
  cbc_encrypt(&ctx, reinterpret_cast<nettle_cipher_func*>(des_encrypt), DES_BLOCK_SIZE, iv, buffer.size(),
              buffer.data(), buffer.data());
  std::string out(BASE64_ENCODE_RAW_LENGTH(buffer.size()), '\0');
  base64_encode_raw(reinterpret_cast<char*>(out.data()), buffer.size(), buffer.data());
  return out;
}

std::optional<std::string> DesUitl::DecryptString(std::string_view base64, std::string_view key) {
  des_ctx ctx;
  if (!SetKey(ctx, key)) return std::nullopt;
  // Only the standard alphabet with padding: Nettle's decoder would skip white space and more.
  if (base64.empty() || base64.size() % 4 != 0) return std::nullopt;
  for (size_t i = 0; i < base64.size(); ++i) {
    const char c = base64[i];
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
                        c == '/';
    const bool padding = c == '=' && i + 2 >= base64.size();
    if (!letter && !padding) return std::nullopt;
  }
  std::vector<uint8_t> buffer(BASE64_DECODE_LENGTH(base64.size()));
  base64_decode_ctx b64;
  base64_decode_init(&b64);
  size_t length = buffer.size();
  if (!base64_decode_update(&b64, &length, buffer.data(), base64.size(), base64.data()) ||
      !base64_decode_final(&b64))
    return std::nullopt;
  buffer.resize(length);
  if (buffer.empty() || buffer.size() % DES_BLOCK_SIZE != 0) return std::nullopt;
  uint8_t iv[DES_BLOCK_SIZE] = {};
  cbc_decrypt(&ctx, reinterpret_cast<nettle_cipher_func*>(des_decrypt), DES_BLOCK_SIZE, iv, buffer.size(),
              buffer.data(), buffer.data());
  const uint8_t pad = buffer.back();
  if (pad == 0 || pad > DES_BLOCK_SIZE) return std::nullopt;
  for (size_t i = buffer.size() - pad; i < buffer.size(); ++i)
    if (buffer[i] != pad) return std::nullopt;
  return std::string(buffer.begin(), buffer.end() - pad);
}

}  // namespace game
