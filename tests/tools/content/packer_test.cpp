// The atlas packer: every picture on a page, inside it, apart from the others by the padding.
#include "content/packer.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>

namespace content {
namespace {

struct Cell {
  int page, x0, y0, x1, y1;  // px, half-open, padding included
};

// Checks the packer's promises for one result.
void expect_valid(const std::vector<PackSize>& sizes, const PackOptions& o, const PackResult& r) {
  ASSERT_EQ(r.placements.size(), sizes.size());
  std::vector<Cell> cells;
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    const PackPlacement& p = r.placements[i];
    ASSERT_GE(p.page, 0);
    ASSERT_LT(p.page, static_cast<int>(r.pages.size()));
    cells.push_back(
        {p.page, p.x - o.padding, p.y - o.padding, p.x + sizes[i].w + o.padding, p.y + sizes[i].h + o.padding});
  }
  std::vector<PackPage> extent(r.pages.size());
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const Cell& c = cells[i];
    const PackPage& page = r.pages[static_cast<std::size_t>(c.page)];
    EXPECT_GE(c.x0, 0) << "picture " << i << " pokes out left";
    EXPECT_GE(c.y0, 0) << "picture " << i << " pokes out top";
    EXPECT_LE(c.x1, page.w) << "picture " << i << " pokes out right";
    EXPECT_LE(c.y1, page.h) << "picture " << i << " pokes out bottom";
    extent[static_cast<std::size_t>(c.page)].w = std::max(extent[static_cast<std::size_t>(c.page)].w, c.x1);
    extent[static_cast<std::size_t>(c.page)].h = std::max(extent[static_cast<std::size_t>(c.page)].h, c.y1);
    for (std::size_t j = 0; j < i; ++j) {
      const Cell& d = cells[j];
      const bool overlap = c.page == d.page && c.x0 < d.x1 && d.x0 < c.x1 && c.y0 < d.y1 && d.y0 < c.y1;
      EXPECT_FALSE(overlap) << "pictures " << i << " and " << j << " (with padding) overlap on page " << c.page;
    }
  }
  for (std::size_t p = 0; p < r.pages.size(); ++p) {
    EXPECT_LE(r.pages[p].w, o.max_page);
    EXPECT_LE(r.pages[p].h, o.max_page);
    // Pages are cropped to what is on them, and none is empty.
    EXPECT_EQ(r.pages[p].w, extent[p].w) << "page " << p;
    EXPECT_EQ(r.pages[p].h, extent[p].h) << "page " << p;
  }
}

std::vector<PackSize> repeat(int count, PackSize s) {
  return std::vector<PackSize>(static_cast<std::size_t>(count), s);
}

struct PackCase {
  const char* name;
  std::vector<PackSize> sizes;
  PackOptions options;
  int pages;             // expected page count
  bool at_most = false;  // pages is only an upper bound (for sizes not made to tile)
};

class PackerCases : public ::testing::TestWithParam<PackCase> {};

TEST_P(PackerCases, PlacesEveryPictureWithinPagesWithoutOverlap) {
  const PackCase& c = GetParam();
  const PackResult r = pack(c.sizes, c.options);
  expect_valid(c.sizes, c.options, r);
  if (c.at_most) {
    EXPECT_LE(static_cast<int>(r.pages.size()), c.pages);
  } else {
    EXPECT_EQ(static_cast<int>(r.pages.size()), c.pages);
  }
  // The same input gives the same layout (the build packs on whichever thread is free).
  const PackResult again = pack(c.sizes, c.options);
  for (std::size_t i = 0; i < c.sizes.size(); ++i) {
    EXPECT_EQ(again.placements[i].page, r.placements[i].page);
    EXPECT_EQ(again.placements[i].x, r.placements[i].x);
    EXPECT_EQ(again.placements[i].y, r.placements[i].y);
  }
}

std::vector<PackSize> mixed_sizes() {
  std::mt19937 rng(20240611);
  std::uniform_int_distribution<int> edge(1, 300);
  std::vector<PackSize> out;
  for (int i = 0; i < 400; ++i) out.push_back({edge(rng), edge(rng)});
  return out;
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, PackerCases,
    ::testing::Values(PackCase{"single", {{40, 20}}, {}, 1}, PackCase{"one_pixel", {{1, 1}}, {}, 1},
                      // 1020 + 2×2 padding = 1024: four tile a page exactly, a fifth needs another.
                      PackCase{"four_quarters_fill_a_page", repeat(4, {1020, 1020}), {}, 1},
                      PackCase{"fifth_quarter_opens_a_page", repeat(5, {1020, 1020}), {}, 2},
                      PackCase{"largest_allowed", repeat(2, {2044, 2044}), {}, 2},
                      // Padded to 2048×14, 14×2034 and 2034×2034: together exactly one page.
                      PackCase{"tall_and_wide_tile_exactly", {{2044, 10}, {10, 2030}, {2030, 2030}}, {}, 1},
                      PackCase{"no_padding_exact_grid", repeat(16, {512, 512}), {2048, 0}, 1},
                      PackCase{"wide_padding", repeat(9, {20, 20}), {256, 8}, 1},
                      PackCase{"many_small", repeat(1000, {12, 30}), {}, 1},
                      PackCase{"small_pages_overflow", repeat(10, {60, 60}), {128, 2}, 3},  // four 64 px cells a page
                      // About 9.5 Mpx of padded cells: 3 pages are needed; 4 means the skyline fills at least ~75%.
                      PackCase{"mixed_random", mixed_sizes(), {}, 4, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Packer, RefusesPicturesThatCannotFit) {
  const struct {
    PackSize size;
    const char* why;
  } cases[] = {
      {{2045, 10}, "too wide once padded"},
      {{10, 2045}, "too tall once padded"},
      {{0, 10}, "empty"},
      {{10, -1}, "negative"},
  };
  for (const auto& c : cases) {
    EXPECT_THROW(pack({{5, 5}, c.size}), std::invalid_argument) << c.why;
  }
  try {
    pack({{3000, 16}});
    FAIL() << "no exception";
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("3000x16"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("2044x2044"), std::string::npos) << e.what();
  }
}

TEST(Packer, EmptyInputMakesNoPages) {
  const PackResult r = pack({});
  EXPECT_TRUE(r.pages.empty());
  EXPECT_TRUE(r.placements.empty());
}

}  // namespace
}  // namespace content
