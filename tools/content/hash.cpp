// SHA-256 through nettle.
#include "content/hash.h"

#include <nettle/sha2.h>

#include <cstdio>

namespace content {

// Wraps nettle's SHA-256 to turn a series of fields into one hex key. Each add feeds the running
// hash, with numbers first turned into text, and hex ends it; the order of the calls is therefore
// part of the key.
struct KeyBuilder::State {
  sha256_ctx ctx;
};

KeyBuilder::KeyBuilder() : state_(std::make_unique<State>()) { sha256_init(&state_->ctx); }
KeyBuilder::~KeyBuilder() = default;

KeyBuilder& KeyBuilder::add(std::string_view field) {
  // 8-byte little-endian length first: "ab"+"c" and "a"+"bc" must not give the same key.
  std::uint8_t len[8];
  std::uint64_t n = field.size();
  for (auto& b : len) {
    b = static_cast<std::uint8_t>(n & 0xff);
    n >>= 8;
  }
  sha256_update(&state_->ctx, sizeof len, len);
  sha256_update(&state_->ctx, field.size(), reinterpret_cast<const std::uint8_t*>(field.data()));
  return *this;
}

KeyBuilder& KeyBuilder::add(double number) {
  char text[40];
  // 17 significant digits tell any two different doubles apart: 0.1 becomes "0.10000000000000001".
  std::snprintf(text, sizeof text, "%.17g", number);
  return add(std::string_view(text));
}

KeyBuilder& KeyBuilder::add(std::int64_t number) { return add(std::to_string(number)); }

static std::string to_hex(const std::uint8_t* digest, std::size_t size) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  out.reserve(size * 2);
  for (std::size_t i = 0; i < size; ++i) {
    // High half first, so the byte 0x3f gives "3f".
    out += digits[digest[i] >> 4];
    out += digits[digest[i] & 15];
  }
  return out;
}

std::string KeyBuilder::hex() {
  std::uint8_t digest[SHA256_DIGEST_SIZE];
  // Nettle resets the context here, so a second call to hex would not return the same key.
  sha256_digest(&state_->ctx, sizeof digest, digest);
  return to_hex(digest, sizeof digest);
}

// Hashes the bare bytes without a length in front, so the result differs from a KeyBuilder given
// the same bytes as one field.
std::string sha256_hex(std::string_view bytes) {
  sha256_ctx ctx;
  sha256_init(&ctx);
  sha256_update(&ctx, bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data()));
  std::uint8_t digest[SHA256_DIGEST_SIZE];
  sha256_digest(&ctx, sizeof digest, digest);
  return to_hex(digest, sizeof digest);
}

}  // namespace content
