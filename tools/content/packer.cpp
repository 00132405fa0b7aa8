// Skyline bottom-left packing.
#include "content/packer.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <stdexcept>

namespace content {

namespace {

// A page's skyline: the filled height over consecutive runs of columns (y grows downwards).
struct Segment {
  int x, y, w;
};

class Skyline {
 public:
  explicit Skyline(int size) : size_(size), segments_{{0, 0, size}} {}

  // Lowest (then leftmost) spot for a w×h cell, or false if none is left.
  bool find(int w, int h, int& best_x, int& best_y, std::size_t& best_index) const {
    int best = std::numeric_limits<int>::max();
    bool found = false;
    for (std::size_t i = 0; i < segments_.size(); ++i) {
      const int x = segments_[i].x;
      if (x + w > size_) break;
      // The cell rests on the highest segment it spans.
      int y = 0;
      int covered = 0;
      for (std::size_t j = i; covered < w; ++j) {
        y = std::max(y, segments_[j].y);
        covered += segments_[j].w;
      }
      if (y + h > size_) continue;
      if (y < best || (y == best && x < best_x)) {
        best = y;
        best_x = x;
        best_y = y;
        best_index = i;
        found = true;
      }
    }
    return found;
  }

  void place(std::size_t index, int x, int y, int w, int h) {
    segments_.insert(segments_.begin() + static_cast<std::ptrdiff_t>(index), Segment{x, y + h, w});
    // Trim or drop the segments now under the new one.
    const int right = x + w;
    std::size_t i = index + 1;
    while (i < segments_.size() && segments_[i].x < right) {
      Segment& s = segments_[i];
      const int end = s.x + s.w;
      if (end <= right) {
        segments_.erase(segments_.begin() + static_cast<std::ptrdiff_t>(i));
      } else {
        s.w = end - right;
        s.x = right;
        break;
      }
    }
    // Merge neighbours of equal height so the search stays short.
    for (std::size_t k = 0; k + 1 < segments_.size();) {
      if (segments_[k].y == segments_[k + 1].y) {
        segments_[k].w += segments_[k + 1].w;
        segments_.erase(segments_.begin() + static_cast<std::ptrdiff_t>(k + 1));
      } else {
        ++k;
      }
    }
  }

 private:
  int size_;
  std::vector<Segment> segments_;
};

}  // namespace

PackResult pack(const std::vector<PackSize>& sizes, const PackOptions& options) {
  if (options.max_page <= 0 || options.padding < 0 || 2 * options.padding >= options.max_page) {
    throw std::invalid_argument("pack: bad page size or padding");
  }
  const int pad2 = 2 * options.padding;
  const int largest = options.max_page - pad2;
  for (const auto& s : sizes) {
    if (s.w <= 0 || s.h <= 0) {
      throw std::invalid_argument("picture size " + std::to_string(s.w) + "x" + std::to_string(s.h) + " px is empty");
    }
    if (s.w > largest || s.h > largest) {
      throw std::invalid_argument("picture is " + std::to_string(s.w) + "x" + std::to_string(s.h) + " px; at most " +
                                  std::to_string(largest) + "x" + std::to_string(largest) + " px fits an atlas page");
    }
  }

  // Tall ones first fills the skyline evenly; ties broken by index keep the result stable.
  std::vector<std::size_t> order(sizes.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    if (sizes[a].h != sizes[b].h) return sizes[a].h > sizes[b].h;
    return sizes[a].w > sizes[b].w;
  });

  PackResult result;
  result.placements.resize(sizes.size());
  std::vector<Skyline> skylines;
  for (std::size_t item : order) {
    const int w = sizes[item].w + pad2;
    const int h = sizes[item].h + pad2;
    int x = 0, y = 0;
    std::size_t index = 0;
    std::size_t page = 0;
    while (page < skylines.size() && !skylines[page].find(w, h, x, y, index)) ++page;
    if (page == skylines.size()) {
      skylines.emplace_back(options.max_page);
      result.pages.push_back({});
      skylines.back().find(w, h, x, y, index);  // always fits an empty page (checked above)
    }
    skylines[page].place(index, x, y, w, h);
    result.placements[item] = {static_cast<int>(page), x + options.padding, y + options.padding};
    PackPage& p = result.pages[page];
    p.w = std::max(p.w, x + w);
    p.h = std::max(p.h, y + h);
  }
  return result;
}

}  // namespace content
