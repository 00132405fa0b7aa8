// Pictures: pixel sizes, the pivot attribute, atlas.yaml, and how an atlas page is composed.
#include "content/picture.h"

#include <nlohmann/json.hpp>

#include "content/atlas.h"
#include "content/error.h"
#include "test_util.h"

namespace content {
namespace {

// Checks the picture half of the content build from SVG text to packed page, handing every input
// over as an in-memory string or raster. SVG snippets wrapped in a bare root element go through
// rasterising and pivot reading, settings text through its parser, and a raster through its cache
// encoding and back. The atlas tests skip the SVG step and build rasters with known pixels, so
// that the PNG, the manifest and the raw page can be compared with their source and with each
// other. Refusals are expected as ContentError, and where the message is examined it must start
// with the name passed in.
std::string svg(const std::string& root_attributes, const std::string& body = "") {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" " + root_attributes + ">" + body + "</svg>";
}

// The pixel box is the size in units times ppu, rounded up, while exact_w keeps the unrounded
// width. A viewBox 10.3 wide at 4 ppu gives 41.2, so w is 42 and exact_w stays 41.2; the atlas
// needs both to place a pivot.
TEST(Rasterise, PixelSizeIsTheSvgSizeInUnitsTimesPpu) {
  const struct {
    const char* name;
    std::string svg;
    double ppu;
    int w, h;
    double exact_w;
  } cases[] = {
      {"viewBox only", svg("viewBox=\"0 0 10 5\""), 4, 40, 20, 40},
      {"width and height win over the viewBox", svg("width=\"6\" height=\"3\" viewBox=\"0 0 60 30\""), 4, 24, 12, 24},
      {"UI art at 2 px per unit", svg("viewBox=\"0 0 10 5\""), 2, 20, 10, 20},
      {"fractions round up", svg("viewBox=\"0 0 10.3 2\""), 4, 42, 8, 41.2},
      {"a sliver is still a pixel", svg("viewBox=\"0 0 0.1 0.1\""), 4, 1, 1, 0.4},
      {"percentages fall back to the viewBox", svg("width=\"100%\" height=\"100%\" viewBox=\"0 0 3 4\""), 4, 12, 16,
       12},
  };
  for (const auto& c : cases) {
    const Raster r = rasterise_svg(c.svg, c.ppu, "x.svg");
    EXPECT_EQ(r.w, c.w) << c.name;
    EXPECT_EQ(r.h, c.h) << c.name;
    EXPECT_NEAR(r.exact_w, c.exact_w, 1e-4) << c.name;  // librsvg keeps sizes in single precision
    // Pixels are packed row after row with no gap at the end of a row, which is what lets the
    // other tests index them as y * w + x.
    EXPECT_EQ(r.pixels.size(), static_cast<std::size_t>(c.w * c.h)) << c.name;
  }
}

TEST(Rasterise, DrawsAtTheRightScale) {
  // A 10×10 unit square with a 5×5 opaque block in its top-left quarter.
  const Raster r =
      rasterise_svg(svg("viewBox=\"0 0 10 10\"", "<rect width=\"5\" height=\"5\" fill=\"#ff0000\"/>"), 4, "x.svg");
  // Alpha is the top byte of an ARGB pixel, so shifting right by 24 leaves a value from 0 to 255.
  auto alpha = [&](int x, int y) { return r.pixels[static_cast<std::size_t>(y * r.w + x)] >> 24; };
  EXPECT_EQ(alpha(0, 0), 255u);
  EXPECT_EQ(alpha(19, 19), 255u);  // last pixel inside 5 units × 4 px
  EXPECT_EQ(alpha(20, 20), 0u);    // first one outside
  // Same row as the block but at the far right: a block stretched across the picture would show up
  // here.
  EXPECT_EQ(alpha(39, 0), 0u);
  EXPECT_EQ(r.pixels[0], 0xffff0000u);  // opaque red in ARGB
}

// Unreadable XML, a missing size, a zero size and an oversized one each get their own wording. The
// last row asks for 9000 units × 4 ppu, which is 36000 pixels across.
TEST(Rasterise, RefusesBrokenOrSizelessPictures) {
  const struct {
    std::string svg;
    const char* expected;
  } cases[] = {
      {"<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 4 4\"><rect", "not a readable SVG"},
      {"this is not XML", "not a readable SVG"},
      {svg(""), "has no size"},
      {svg("viewBox=\"0 0 0 4\""), "has an empty size"},
      {svg("viewBox=\"0 0 9000 10\""), "check its size and units"},
  };
  for (const auto& c : cases) {
    try {
      rasterise_svg(c.svg, 4, "content/Images/A/bad.svg");
      // Reached only when nothing was thrown. It records a failure without leaving the loop, so
      // the remaining rows still run.
      ADD_FAILURE() << "accepted: " << c.svg;
    } catch (const ContentError& e) {
      // rfind with position 0 can only match at the very start, so this is a prefix test: the path
      // has to open the message.
      EXPECT_EQ(std::string(e.what()).rfind("content/Images/A/bad.svg: ", 0), 0u) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
    }
  }
}

// The value may use either quote, a comma or a space between the numbers, and blanks around the
// equals sign. A match inside a comment ahead of the root is skipped: that row holds 1 1 in the
// comment and must still yield 1 0.
TEST(SvgPivot, ReadsTheRootAttributeOnly) {
  const struct {
    std::string svg;
    std::optional<Pivot> expected;
  } cases[] = {
      {svg("data-pivot=\"0.5 1\""), Pivot{0.5, 1}},
      {svg("data-pivot='0, 0.25'"), Pivot{0, 0.25}},
      {"<?xml version=\"1.0\"?>\n<!-- data-pivot=\"1 1\" -->\n" + svg("viewBox=\"0 0 1 1\"\n  data-pivot = \"1 0\""),
       Pivot{1, 0}},
      {svg("viewBox=\"0 0 1 1\""), std::nullopt},
      {svg("", "<g data-pivot=\"0 0\"/>"), std::nullopt},  // not on the root element
      {"<!DOCTYPE svg>" + svg("data-pivot=\"0.1 0.9\""), Pivot{0.1, 0.9}},
  };
  for (const auto& c : cases) EXPECT_EQ(svg_pivot(c.svg, "x.svg"), c.expected) << c.svg;

  // In turn: above the range, too few numbers, not numbers, too many numbers, below the range. A
  // malformed pivot throws, whereas a missing one is just nullopt.
  for (const char* bad : {"1.5 0", "0.5", "a b", "0.5 0.5 0.5", "-0.1 0"}) {
    EXPECT_THROW(svg_pivot(svg(std::string("data-pivot=\"") + bad + "\""), "x.svg"), ContentError) << bad;
  }
}

TEST(AtlasSettings, ParsesAndRefusesWithTheLine) {
  const AtlasSettings s = parse_atlas_settings("ppu: 2\npivot: [0.5, 1]\n", "atlas.yaml");
  EXPECT_EQ(s.ppu, 2.0);
  EXPECT_EQ(s.pivot, (Pivot{0.5, 1}));
  // Empty settings are valid and leave ppu unset, so a caller can tell "not given" from a given
  // value.
  EXPECT_FALSE(parse_atlas_settings("", "atlas.yaml").ppu);

  const struct {
    const char* yaml;
    const char* expected;
  } cases[] = {
      {"ppu: 2\nppm: 3\n", "atlas.yaml:2: unknown setting 'ppm'"},
      {"ppu: 0\n", "atlas.yaml:1: ppu must be above 0"},
      {"ppu: many\n", "atlas.yaml:1: 'ppu' has a value of the wrong kind"},
      {"pivot: [0.5]\n", "atlas.yaml:1: pivot must be [x, y]"},
      {"\npivot: [0.5, 2]\n", "atlas.yaml:2: pivot values must be from 0 to 1"},
      {"- ppu\n", "atlas.yaml: must be a mapping"},
      {"ppu: [\n", "atlas.yaml:2: "},
      {"? [ppu]\n: 2\n", "atlas.yaml:1: setting names are plain words"},
  };
  for (const auto& c : cases) {
    try {
      parse_atlas_settings(c.yaml, "atlas.yaml");
      ADD_FAILURE() << "accepted: " << c.yaml;
    } catch (const ContentError& e) {
      EXPECT_EQ(std::string(e.what()).rfind(c.expected, 0), 0u) << e.what();
    }
  }
}

TEST(RasterCache, RoundTripsAndRejectsDamage) {
  const Raster r = rasterise_svg(svg("viewBox=\"0 0 3 2\"", "<circle cx=\"1\" cy=\"1\" r=\"1\"/>"), 4, "x.svg");
  const std::string bytes = encode_raster(r);
  const Raster back = decode_raster(bytes, "entry");
  EXPECT_EQ(back.w, r.w);
  EXPECT_EQ(back.h, r.h);
  // Compared exactly, not with a tolerance, so the encoding has to keep every bit of the double.
  EXPECT_EQ(back.exact_w, r.exact_w);
  EXPECT_EQ(back.pixels, r.pixels);
  EXPECT_THROW(decode_raster(bytes.substr(0, bytes.size() - 1), "entry"), ContentError);
  // Replaces the first four bytes and keeps the length, so the refusal can't come from a size
  // check as it can in the line above.
  EXPECT_THROW(decode_raster("HFR0" + bytes.substr(4), "entry"), ContentError);
}

// Opaque pictures with a different colour in every pixel, so that each copied or extruded
// pixel can be traced to where it came from.
Raster numbered(int w, int h, std::uint32_t base) {
  Raster r;
  r.w = w;
  r.h = h;
  r.exact_w = w;
  r.exact_h = h;
  // Row and column are folded into one number as y * 16 + x, which is distinct per pixel only
  // while w is at most 16: column 3 of row 2 gives 35.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) r.pixels.push_back(0xff000000u | (base + static_cast<std::uint32_t>(y * 16 + x)));
  return r;
}

TEST(BuildAtlas, CopiesPicturesAndExtrudesTheirEdgesIntoThePadding) {
  test::TempTree tmp;
  // The two bases lie far enough apart that no pixel of one picture can pass for one of the other;
  // the offsets in the 5 × 3 picture end at 36.
  const Raster a = numbered(5, 3, 0x100000);
  const Raster b = numbered(2, 4, 0x200000);
  const PackOptions options{64, 2};
  // The rasters are passed by address, so they must outlive this call.
  const AtlasFiles files =
      build_atlas("Test", {{"Images/Test/a", &a, {0.5, 1}, 4}, {"Images/Test/b", &b, {0, 0}, 2}}, options);
  ASSERT_EQ(files.page_png.size(), 1u);
  tmp.write("page.png", files.page_png[0]);
  const test::Png page = test::load_png(tmp / "page.png");

  const auto manifest = nlohmann::json::parse(files.manifest_json);
  EXPECT_EQ(manifest["format"], 1);
  EXPECT_EQ(manifest["atlas"], "Test");
  EXPECT_EQ(manifest["pages"][0]["w"], page.w);
  EXPECT_EQ(manifest["pages"][0]["h"], page.h);
  ASSERT_EQ(manifest["pictures"].size(), 2u);
  // Listed in the order given to build_atlas; the loop relies on the manifest keeping that order.
  const Raster* rasters[] = {&a, &b};
  for (int i = 0; i < 2; ++i) {
    const auto& m = manifest["pictures"][static_cast<std::size_t>(i)];
    const Raster& r = *rasters[i];
    EXPECT_EQ(m["page"], "Test_0.png");
    EXPECT_EQ(m["w"], r.w);
    EXPECT_EQ(m["h"], r.h);
    // The manifest position is the top-left pixel of the picture itself, not of its padding, so
    // the ring starts at x0 - 2, y0 - 2.
    const int x0 = m["x"], y0 = m["y"];
    // Inside: the picture itself. Padding ring: the nearest edge pixel.
    for (int y = -2; y < r.h + 2; ++y) {
      for (int x = -2; x < r.w + 2; ++x) {
        // Clamping finds the source pixel for any place in the ring. For the 5 × 3 picture, (-2,
        // 4) lies below and left of it and maps to (0, 2), the bottom-left corner.
        const int sx = std::clamp(x, 0, r.w - 1), sy = std::clamp(y, 0, r.h - 1);
        EXPECT_EQ(page.at(x0 + x, y0 + y), r.pixels[static_cast<std::size_t>(sy * r.w + sx)])
            << "picture " << i << " at " << x << "," << y;
      }
    }
  }
  EXPECT_EQ(manifest["pictures"][0]["pivot"], nlohmann::json::array({0.5, 1.0}));
  EXPECT_EQ(manifest["pictures"][1]["ppu"], 2.0);

  // The raw page: its header, then the PNG's pixels as R, G, B, A bytes (these are opaque, so
  // premultiplied and straight agree).
  ASSERT_EQ(files.page_raw.size(), 1u);
  EXPECT_EQ(page_raw_file_name("Test", 0), "Test_0.rgba");
  const std::string& raw = files.page_raw[0];
  ASSERT_EQ(raw.size(), kRawPageHeader + static_cast<std::size_t>(page.w * page.h) * 4);
  EXPECT_EQ(raw.substr(0, 8), std::string(kRawPageMagic, 8));
  // Reads four bytes as a little-endian number whatever the host's byte order, starting from the
  // highest: 40 00 00 00 in hex becomes 64.
  auto u32 = [&](std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(raw[at + static_cast<std::size_t>(i)]);
    return v;
  };
  EXPECT_EQ(u32(8), static_cast<std::uint32_t>(page.w));
  EXPECT_EQ(u32(12), static_cast<std::uint32_t>(page.h));
  // Mismatches are counted and reported once, so a wrong channel order doesn't print a failure for
  // every pixel.
  int differing = 0;
  for (int y = 0; y < page.h; ++y)
    for (int x = 0; x < page.w; ++x) {
      const auto* b = reinterpret_cast<const unsigned char*>(raw.data() + kRawPageHeader) + (y * page.w + x) * 4;
      const std::uint32_t argb = static_cast<std::uint32_t>(b[3]) << 24 | static_cast<std::uint32_t>(b[0]) << 16 |
                                 static_cast<std::uint32_t>(b[1]) << 8 | b[2];
      if (argb != page.at(x, y)) ++differing;
    }
  EXPECT_EQ(differing, 0);
}

TEST(BuildAtlas, PivotIsReexpressedForTheRoundedUpPixelBox) {
  // 41.2 px of SVG drawn into a 42 px box: the pivot at the SVG's right edge is at 41.2/42.
  Raster r = numbered(42, 8, 0);
  // Only the width gets a fraction. exact_h still equals h, so the vertical pivot of 0.5 must come
  // through unchanged while the horizontal one becomes about 0.981.
  r.exact_w = 41.2;
  const AtlasFiles files = build_atlas("T", {{"Images/T/p", &r, {1, 0.5}, 4}}, {});
  const auto pivot = nlohmann::json::parse(files.manifest_json)["pictures"][0]["pivot"];
  EXPECT_NEAR(pivot[0].get<double>(), 41.2 / 42, 1e-6);
  EXPECT_NEAR(pivot[1].get<double>(), 0.5, 1e-9);
}

}  // namespace
}  // namespace content
