// Places pictures on atlas pages: skyline bottom-left, opening another page when one is full.
#pragma once

#include <string>
#include <vector>

namespace content {

struct PackOptions {
  int max_page = 2048;  // px, the largest page edge
  int padding = 2;      // px of extruded edge kept around every picture (and between it and the page edge)
};

struct PackSize {
  int w = 0, h = 0;  // px of the picture itself, without padding
};

struct PackPlacement {
  int page = 0;
  int x = 0, y = 0;  // px, top-left of the picture itself (the padding lies outside this)
};

struct PackPage {
  int w = 0, h = 0;  // px: the used extent, including the padding of the outermost pictures
};

struct PackResult {
  std::vector<PackPlacement> placements;  // one per input, in input order
  std::vector<PackPage> pages;
};

// The result depends only on the sizes and their order, never on timing. Throws
// std::invalid_argument when a picture (plus padding) is larger than a page or not positive;
// the message gives the size and the limit.
PackResult pack(const std::vector<PackSize>& sizes, const PackOptions& options = {});

}  // namespace content
