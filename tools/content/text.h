// Texts: Traditional Chinese (_tw) derived from Simplified Chinese sources with OpenCC.
#pragma once

#include <optional>
#include <string_view>

#include "content/files.h"

namespace content {

// For "Story/intro.txt" gives "Story/intro_tw.txt"; nothing for files that are not Simplified
// Chinese sources (not .txt, or already an _en or _tw variant).
std::optional<fs::path> traditional_variant(const fs::path& rel);

bool valid_utf8(std::string_view bytes);

// Converts `text` (the bytes of `file`) with OpenCC's s2twp (Taiwan wording and phrases) into `out`.
void derive_traditional(std::string_view text, const fs::path& file, const fs::path& scratch, const fs::path& out);

constexpr const char* kOpenccConfig = "s2twp.json";

}  // namespace content
