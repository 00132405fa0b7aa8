// SHA-256 cache keys built from length-prefixed fields, so that no two field lists collide.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace content {

class KeyBuilder {
 public:
  KeyBuilder();
  ~KeyBuilder();
  KeyBuilder(const KeyBuilder&) = delete;
  KeyBuilder& operator=(const KeyBuilder&) = delete;

  KeyBuilder& add(std::string_view field);
  KeyBuilder& add(double number);  // as "%.17g", so equal numbers give equal keys
  KeyBuilder& add(std::int64_t number);
  std::string hex();  // 64 lower-case hex digits; the builder is spent after this

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// Hex SHA-256 of raw bytes (no field framing).
std::string sha256_hex(std::string_view bytes);

}  // namespace content
