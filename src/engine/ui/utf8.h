// UTF-8 text as code points and back; malformed bytes read as U+FFFD so nothing ever throws.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace eng::ui {

inline constexpr char32_t kReplacementChar = 0xFFFD;

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
void AppendUtf8(std::string& out, char32_t c);

}  // namespace eng::ui
