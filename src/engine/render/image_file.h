// Reading and writing PNG files as RGBA pixels, and reading rectangles of raw atlas pages (inside
// engine/render only).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace eng {

struct ImagePixels {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  ///< R, G, B, A bytes, rows from the top.
};

bool LoadPng(const std::filesystem::path& file, ImagePixels& out, std::string* error);
bool SavePng(const std::filesystem::path& file, const ImagePixels& image);

/// A raw atlas page, written by the content build beside its PNG (the same pixels): 8 bytes
/// "HFRGBA1\n", its width and height (32 bits each, little-endian), then R, G, B, A bytes, rows
/// from the top. Read by rectangles at the speed of a copy, so a picture costs its own pixels only.
class RawPage {
 public:
  /// Opens and checks the file (header, size); false with `error` set when it is not a raw page.
  bool Open(const std::filesystem::path& file, std::string* error);
  int width() const { return width_; }
  int height() const { return height_; }
  /// The w x h pixels at (x, y) from the top left; false when the rectangle leaves the page or
  /// the file cannot be read.
  bool Read(int x, int y, int w, int h, ImagePixels& out, std::string* error) const;

 private:
  std::filesystem::path file_;
  int width_ = 0, height_ = 0;
};

}  // namespace eng
