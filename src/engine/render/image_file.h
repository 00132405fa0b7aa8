// Reading and writing PNG files as RGBA pixels (inside engine/render only).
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

}  // namespace eng
