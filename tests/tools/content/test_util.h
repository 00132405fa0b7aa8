// Helpers for the content build tests: scratch content trees, PNG and audio inspection.
#pragma once

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "content/files.h"
#include "content/process.h"

namespace content::test {

// A folder of its own under the system temp dir, named after the running test, removed afterwards.
class TempTree {
 public:
  TempTree() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    for (char& c : name)
      if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    root_ = fs::temp_directory_path() / unique_name("houndfall-content-" + name + "-");
    fs::create_directories(root_);
  }
  ~TempTree() {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }
  TempTree(const TempTree&) = delete;
  TempTree& operator=(const TempTree&) = delete;

  const fs::path& root() const { return root_; }
  fs::path operator/(const fs::path& rel) const { return root_ / rel; }
  void write(const fs::path& rel, const std::string& text) const { write_file_atomic(root_ / rel, text); }

 private:
  fs::path root_;
};

// The pixels of a PNG file, as cairo reads it.
struct Png {
  int w = 0, h = 0;
  std::vector<std::uint32_t> argb;  // premultiplied ARGB32, as cairo holds it
  std::uint8_t alpha(int x, int y) const {
    return static_cast<std::uint8_t>(argb[static_cast<std::size_t>(y * w + x)] >> 24);
  }
  std::uint32_t at(int x, int y) const { return argb[static_cast<std::size_t>(y * w + x)]; }
};

inline Png load_png(const fs::path& file) {
  Png png;
  cairo_surface_t* s = cairo_image_surface_create_from_png(file.c_str());
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(s);
    ADD_FAILURE() << "cannot read PNG " << file;
    return png;
  }
  png.w = cairo_image_surface_get_width(s);
  png.h = cairo_image_surface_get_height(s);
  const int stride = cairo_image_surface_get_stride(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  png.argb.resize(static_cast<std::size_t>(png.w * png.h));
  for (int y = 0; y < png.h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
    for (int x = 0; x < png.w; ++x) png.argb[static_cast<std::size_t>(y * png.w + x)] = row[x];
  }
  cairo_surface_destroy(s);
  return png;
}

// Duration in seconds as soxi reports it (from the Ogg stream's own sample count).
inline double audio_seconds(const fs::path& file) {
  const ProcessResult r = run_process({"soxi", "-D", file.string()});
  EXPECT_EQ(r.exit_code, 0) << r.output;
  return std::stod(r.output);
}

// Peak amplitude (0..1) of [from, from + length) seconds of an audio file.
inline double peak(const fs::path& file, double from, double length) {
  const ProcessResult r =
      run_process({"sox", file.string(), "-n", "trim", std::to_string(from), std::to_string(length), "stat"});
  EXPECT_EQ(r.exit_code, 0) << r.output;
  double result = 0;
  for (const char* label : {"Maximum amplitude:", "Minimum amplitude:"}) {
    const auto at = r.output.find(label);
    if (at == std::string::npos) {
      ADD_FAILURE() << "no '" << label << "' in sox output: " << r.output;
      return 0;
    }
    result = std::max(result, std::abs(std::stod(r.output.substr(at + std::strlen(label)))));
  }
  return result;
}

// Every file under `root`, including hidden ones, relative and sorted.
inline std::vector<std::string> all_files(const fs::path& root) {
  std::vector<std::string> out;
  if (!fs::exists(root)) return out;
  for (const auto& e : fs::recursive_directory_iterator(root))
    if (e.is_regular_file()) out.push_back(fs::relative(e.path(), root).generic_string());
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace content::test
