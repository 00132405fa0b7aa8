// Texts.
#include "content/text.h"

#include <cstdint>

#include "content/error.h"
#include "content/process.h"

namespace content {

// Names and produces the Traditional Chinese counterpart of a text. traditional_variant maps a
// source path to its _tw path and gives nothing for other files. derive_traditional checks the
// bytes with valid_utf8, then passes them to opencc through a file in the scratch folder, whose
// fixed name means concurrent calls need separate folders.
std::optional<fs::path> traditional_variant(const fs::path& rel) {
  if (rel.extension() != ".txt") return std::nullopt;
  const std::string stem = rel.stem().string();
  for (const char* suffix : {"_en", "_tw"}) {
    if (stem.size() > 3 && stem.compare(stem.size() - 3, 3, suffix) == 0) return std::nullopt;
  }
  return rel.parent_path() / (stem + "_tw.txt");
}

// The lead byte gives the number n of continuation bytes, each adding six bits: E4 B8 AD goes 0x4,
// 0x138, 0x4E2D. Empty input is valid.
bool valid_utf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    std::size_t n;
    std::uint32_t cp;
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c & 0xe0) == 0xc0) {
      n = 1;
      cp = c & 0x1f;
    } else if ((c & 0xf0) == 0xe0) {
      n = 2;
      cp = c & 0x0f;
    } else if ((c & 0xf8) == 0xf0) {
      n = 3;
      cp = c & 0x07;
    } else {
      return false;
    }
    if (i + n >= s.size()) return false;  // cut off mid-character
    for (std::size_t k = 1; k <= n; ++k) {
      const auto d = static_cast<unsigned char>(s[i + k]);
      if ((d & 0xc0) != 0x80) return false;
      cp = (cp << 6) | (d & 0x3f);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
    static const std::uint32_t min_for_length[] = {0, 0x80, 0x800, 0x10000};
    // For example, C0 AF decodes to 0x2F, below the two-byte minimum of 0x80.
    if (cp < min_for_length[n] || (cp >= 0xd800 && cp <= 0xdfff) || cp > 0x10ffff) return false;
    i += n + 1;
  }
  return true;
}

void derive_traditional(std::string_view text, const fs::path& file, const fs::path& scratch, const fs::path& out) {
  if (!valid_utf8(text)) throw error_in(file, "is not valid UTF-8 (texts are UTF-8)");
  const fs::path in = scratch / "simplified.txt";
  write_file_atomic(in, text);
  run_checked({"opencc", "-c", kOpenccConfig, "-i", in.string(), "-o", out.string()}, file.string());
  // A zero exit status alone does not prove that the output file exists.
  if (!fs::is_regular_file(out)) throw error_in(file, "opencc wrote nothing");
}

}  // namespace content
