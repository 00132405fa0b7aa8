// Pictures by name from an atlas manifest and its page, and from plain PNG files; a missing
// picture is a content error at load and draws nothing.
#include "render_helpers.h"

#include "engine/content/scenes.h"
#include "engine/core/yaml.h"
#include "engine/core/log.h"
#include "engine/render/image_file.h"
#include "engine/render/render_components.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <tuple>

namespace eng {
namespace {

namespace fs = std::filesystem;

// Checks how pictures are found by name, loaded from atlas pages or plain PNG files, and drawn.
// The fixture writes a small content folder, points Resources at it and refreshes Pictures, whose
// static state is shared by the whole process. A test that adds or removes a page file must
// therefore call Pictures::Refresh() before it looks pictures up again. With a raw page beside the
// PNG each picture gets a texture of its own; without a usable one, the pictures of a page share
// the PNG's texture. Log captures check that each problem is reported once.
constexpr int kPageW = 64, kPageH = 32;

class PictureFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // One folder per test and process: ctest runs the tests of this file side by side.
    root = fs::temp_directory_path() /
           ("houndfall_pictures_test_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an earlier run with the same process id may have left behind.
    fs::remove_all(root);
    fs::create_directories(root / "atlases");
    fs::create_directories(root / "Images/Plain");
    // The page: red box at (2, 2) 20 x 10, blue box at (30, 2) 8 x 8, the rest transparent.
    ImagePixels page{kPageW, kPageH, std::vector<uint8_t>(static_cast<size_t>(kPageW) * kPageH * 4, 0)};
    // Fills a box of the page with an opaque colour; `c.a` is ignored. The box must lie inside the
    // page, as nothing is clamped.
    auto paint = [&](int x0, int y0, int w, int h, Color c) {
      for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
          uint8_t* p = &page.rgba[(static_cast<size_t>(y) * kPageW + x) * 4];
          p[0] = static_cast<uint8_t>(c.r * 255), p[1] = static_cast<uint8_t>(c.g * 255);
          p[2] = static_cast<uint8_t>(c.b * 255), p[3] = 255;
        }
    };
    paint(2, 2, 20, 10, {1, 0, 0});
    paint(30, 2, 8, 8, {0, 0, 1});
    // Texel (31, 3) of the page is (1, 1) of the blue box. In a crop with 2 pixels of padding it
    // becomes (3, 3), where the raw page test looks for it.
    page.rgba[(3 * kPageW + 31) * 4 + 3] = 77;  // one translucent texel in the blue box
    ASSERT_TRUE(SavePng(root / "atlases/Prop_0.png", page));
    // Copied after the translucent texel is set, so it matches the saved PNG byte for byte and can
    // serve as the reference for the tests.
    pagePixels = page;
    // The stream is a temporary, so the manifest is flushed and closed at the end of this
    // statement, before the refreshes below. `futureField` stands for a key the reader does not
    // know and must accept.
    std::ofstream(root / "atlases/Prop.json") << R"({
      "format": 1, "atlas": "Prop", "padding": 2,
      "pages": [{"file": "Prop_0.png", "w": 64, "h": 32}],
      "pictures": [
        {"name": "Images/Prop/101", "page": "Prop_0.png", "x": 2, "y": 2, "w": 20, "h": 10,
         "pivot": [0.5, 1.0], "ppu": 4.0, "futureField": true},
        {"name": "Images/Prop/Crates/big", "page": "Prop_0.png", "x": 30, "y": 2, "w": 8, "h": 8,
         "pivot": [0, 0], "ppu": 2.0}
      ]})";
    ImagePixels plain{4, 4, std::vector<uint8_t>(64, 255)};
    ASSERT_TRUE(SavePng(root / "Images/Plain/dot.png", plain));
    // The refreshes come last, once the files exist and the root is set, so that lookups see this
    // test's folder and not the one of an earlier test.
    Resources::SetRoots({root});
    Resources::Refresh();
    Pictures::Refresh();
    RegisterRenderComponents();
  }
  void TearDown() override {
    Pictures::Refresh();
    fs::remove_all(root);
  }
  /// The page's raw file as the content build writes it (`header` replaces its first bytes,
  /// `keep` cuts it to that many bytes).
  void WriteRawPage(std::string header = {}, size_t keep = std::string::npos) const {
    std::string bytes("HFRGBA1\n", 8);
    for (uint32_t v : {uint32_t{kPageW}, uint32_t{kPageH}})
      for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    bytes.append(pagePixels.rgba.begin(), pagePixels.rgba.end());
    // Overwrites as many bytes as `header` holds, so the length of the file does not change; an
    // empty header changes nothing.
    bytes.replace(0, header.size(), header);
    std::ofstream(root / "atlases/Prop_0.rgba", std::ios::binary) << bytes.substr(0, keep);
  }
  /// The page's pixels of a rectangle, rows from the top.
  std::vector<uint8_t> PageRect(int x, int y, int w, int h) const {
    std::vector<uint8_t> out;
    for (int row = y; row < y + h; ++row) {
      const auto* p = &pagePixels.rgba[(static_cast<size_t>(row) * kPageW + x) * 4];
      out.insert(out.end(), p, p + static_cast<size_t>(w) * 4);
    }
    return out;
  }
  fs::path root;
  ImagePixels pagePixels;
};

TEST(TextureOpaque, OnlyRectanglesWithoutATranslucentPixelAreOpaque) {
  // 4 x 2, every pixel opaque but (3, 1), half transparent.
  std::vector<uint8_t> px(4 * 2 * 4, 255);
  // The alpha byte of (3, 1) is at (1 * 4 + 3) * 4 + 3 = 31, the last byte of the 32.
  px[(1 * 4 + 3) * 4 + 3] = 128;
  auto t = Texture::FromPixels(4, 2, px);
  const struct {
    int x, y, w, h;
    bool opaque;
  } cases[] = {
      {0, 0, 3, 2, true},    // left of the translucent pixel
      {0, 0, 4, 1, true},    // above it
      {2, 1, 2, 1, false},   // holding it
      {-5, -5, 20, 20, false},  // clamped to the whole texture, which holds it
      {1, 0, 0, 2, false},   // empty
  };
  for (const auto& c : cases) EXPECT_EQ(t->Opaque(c.x, c.y, c.w, c.h), c.opaque) << c.x << "," << c.y << " " << c.w << "x" << c.h;
  px[(1 * 4 + 3) * 4 + 3] = 255;
  t->Update(4, 2, px);  // forgets what it remembered
  // The clamped case above already got false for this same area, so an answer kept across Update
  // would fail here.
  EXPECT_TRUE(t->Opaque(0, 0, 4, 2));
}

TEST_F(PictureFiles, AtlasPicturesHaveTheirRectPivotAndScale) {
  auto prop = Pictures::Find("images/prop/101");  // letter case is ignored
  ASSERT_NE(prop, nullptr);
  EXPECT_EQ(prop->name, "Images/Prop/101");
  EXPECT_EQ(prop->x, 2);
  EXPECT_EQ(prop->w, 20);
  EXPECT_EQ(prop->h, 10);
  // The manifest gives the pivot as a fraction from the top left: (0.5, 1.0) of 20 x 10 pixels is
  // (10, 10), the bottom centre. Divided by the ppu of 4, the size is 5 x 2.5 units.
  EXPECT_EQ(prop->pivot, Vec2(10, 10));
  EXPECT_EQ(prop->size(), Vec2(5, 2.5f));
  EXPECT_EQ(prop->localMin(), Vec2(-2.5f, 0)) << "pivot at the bottom centre";
  EXPECT_EQ(prop->localMax(), Vec2(2.5f, 2.5f));
  ASSERT_NE(prop->texture, nullptr);
  EXPECT_EQ(prop->texture->width(), kPageW);
  EXPECT_EQ(prop->texture->AlphaAt(3, 3), 1);
  // x = 25 lies in the transparent gap between the red box, which ends at 21, and the blue one,
  // which starts at 30.
  EXPECT_EQ(prop->texture->AlphaAt(25, 3), 0);
  auto crate = Pictures::Find("Images/Prop/Crates/big");
  ASSERT_NE(crate, nullptr);
  EXPECT_EQ(crate->texture, prop->texture) << "one page, loaded once";
  EXPECT_EQ(crate->size(), Vec2(4, 4));

  auto dot = Pictures::Find("Images/Plain/dot");
  ASSERT_NE(dot, nullptr);
  // No manifest covers this file; 4 pixels making 1 unit shows a default of 4 pixels a unit.
  EXPECT_EQ(dot->size(), Vec2(1, 1));
  EXPECT_TRUE(Pictures::Exists("Images/Plain/DOT"));
  EXPECT_FALSE(Pictures::Exists("Images/Prop/999"));
  EXPECT_TRUE(Resources::Exists("picture", "Images/Prop/101"));
  EXPECT_FALSE(Resources::Exists("picture", "Images/Prop/999"));
}

TEST_F(PictureFiles, WithARawPageEachPictureHoldsOnlyItsOwnPixelsAndDrawsTheSame) {
  WriteRawPage();
  // SetUp refreshed before the raw page existed, so it has to be done again.
  Pictures::Refresh();
  auto prop = Pictures::Find("Images/Prop/101");
  auto crate = Pictures::Find("Images/Prop/Crates/big");
  ASSERT_NE(prop, nullptr);
  ASSERT_NE(crate, nullptr);
  // Each with the manifest's 2 pixels of padding round it (the page's repeated edge texels).
  for (const auto& [pic, x, y] : {std::tuple{prop, 2, 2}, std::tuple{crate, 30, 2}}) {
    SCOPED_TRACE(pic->name);
    ASSERT_NE(pic->texture, nullptr);
    // The position is now within the picture's own crop, where the padding puts it at (2, 2). For
    // the crate that replaces the page's (30, 2), and its crop is the 12 x 12 pixels from (28, 0).
    EXPECT_EQ(pic->x, 2);
    EXPECT_EQ(pic->y, 2);
    EXPECT_EQ(pic->texture->width(), pic->w + 4);
    EXPECT_EQ(pic->texture->height(), pic->h + 4);
    EXPECT_EQ(pic->texture->pixels(), PageRect(x - 2, y - 2, pic->w + 4, pic->h + 4));
  }
  EXPECT_EQ(prop->pivot, Vec2(10, 10)) << "the pivot stays in the picture's own pixels";
  EXPECT_FLOAT_EQ(crate->texture->AlphaAt(3, 3), 77 / 255.0f);
  EXPECT_EQ(Pictures::Find("images/prop/101"), prop) << "read once";

  World world;
  world.Service<Renderer>().OpenHeadless(test::kShotWidth, test::kShotHeight);
  test::MakeCamera(world);
  GameObject* crateObject = world.CreateObject("crate");
  crateObject->AddComponent<SpriteRenderer>()->picture.path = "Images/Prop/101";
  crateObject->transform().SetLocalScale(8.0f);
  world.Step();
  world.Step();
  EXPECT_TRUE(test::Near(test::At(world, {0, 10}), {1, 0, 0}));
  // The sprite is 40 units wide, so x = 19 is just inside its right edge. If the whole 24-pixel
  // crop were stretched over it, this probe would read column 23, which is transparent padding.
  EXPECT_TRUE(test::Near(test::At(world, {19, 10}), {1, 0, 0}));
  EXPECT_TRUE(test::Near(test::At(world, {0, -5}), {0, 0, 0}));
}

TEST_F(PictureFiles, ABrokenRawPageIsToldOnceAndThePngPageServesInstead) {
  const struct {
    const char* what;
    std::string header;
    size_t keep;
  } cases[] = {
      {"another format", "PNGRGBA1", std::string::npos},
      {"cut short", "", 16 + kPageW * 4 * 3},
      {"sizes that do not match its bytes", std::string("HFRGBA1\n\x40\0\0\0\x40\0\0\0", 16), std::string::npos},
      {"no pixels at all", "", 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteRawPage(c.header, c.keep);
    Pictures::Refresh();
    // Starts before the first Find, since the raw page is read and reported during the lookups.
    log::Capture capture;
    auto prop = Pictures::Find("Images/Prop/101");
    auto crate = Pictures::Find("Images/Prop/Crates/big");
    ASSERT_NE(prop, nullptr);
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(prop->texture, crate->texture) << "the PNG page, shared";
    EXPECT_EQ(prop->texture->pixels(), pagePixels.rgba);
    EXPECT_EQ(prop->x, 2);
    // The PNG can still serve, so the report must not be logged as an error.
    EXPECT_TRUE(capture.errors.empty()) << capture.errors;
    const std::string told = "Prop_0.rgba";
    EXPECT_NE(capture.lines.find(told), std::string::npos) << capture.lines;
    // The first and last match being the same means the name occurs once, although both lookups
    // needed the page.
    EXPECT_EQ(capture.lines.find(told), capture.lines.rfind(told)) << "once for the page: " << capture.lines;
  }
}

#ifdef HOUNDFALL_BUILT_CONTENT
TEST(ShippedPages, EveryRawPageHoldsThePixelsOfItsPng) {
  int pages = 0;
  for (const auto& f : fs::directory_iterator(fs::path(HOUNDFALL_BUILT_CONTENT) / "atlases")) {
    if (f.path().extension() != ".png") continue;
    SCOPED_TRACE(f.path().filename().string());
    ImagePixels png, raw;
    std::string error;
    ASSERT_TRUE(LoadPng(f.path(), png, &error)) << error;
    RawPage page;
    ASSERT_TRUE(page.Open(fs::path(f.path()).replace_extension(".rgba"), &error)) << error;
    ASSERT_EQ(page.width(), png.width);
    ASSERT_EQ(page.height(), png.height);
    ASSERT_TRUE(page.Read(0, 0, png.width, png.height, raw, &error)) << error;
    // Compared inside EXPECT_TRUE so that a mismatch does not print two whole pages of bytes.
    EXPECT_TRUE(raw.rgba == png.rgba);
    ++pages;
  }
  // Without this, a folder holding no PNG would pass with nothing compared.
  EXPECT_GT(pages, 0);
}
#endif

TEST_F(PictureFiles, AMissingPageIsFoundByItsManifestAndToldOnceHoweverManySpritesAsk) {
  EXPECT_TRUE(Pictures::MissingPages().empty());
  fs::remove(root / "atlases/Prop_0.png");
  Pictures::Refresh();
  const std::vector<std::string> missing = Pictures::MissingPages();
  // Two pictures lie on the lost page, yet it gives one entry, which names the page and a picture
  // on it.
  ASSERT_EQ(missing.size(), 1u);
  EXPECT_NE(missing[0].find("Prop_0.png"), std::string::npos) << missing[0];
  EXPECT_NE(missing[0].find("Images/Prop/101"), std::string::npos) << missing[0];

  World world;
  world.Service<Renderer>().OpenHeadless(test::kShotWidth, test::kShotHeight);
  test::MakeCamera(world);
  // Three sprites over two pictures, one of them used twice, drawn for 5 frames: 15 chances to
  // repeat a message.
  for (const char* name : {"Images/Prop/101", "Images/Prop/Crates/big", "Images/Prop/101"})
    world.CreateObject("crate")->AddComponent<SpriteRenderer>()->picture.path = name;
  log::Capture capture;
  for (int frame = 0; frame < 5; ++frame) world.Step();
  // The page once; each picture on it once: not once per sprite per frame.
  EXPECT_NE(capture.errors.find("picture page"), std::string::npos) << capture.errors;
  EXPECT_EQ(capture.errors.find("picture page"), capture.errors.rfind("picture page")) << capture.errors;
  EXPECT_EQ(capture.errors.find("'Images/Prop/101'"), capture.errors.rfind("'Images/Prop/101'")) << capture.errors;
}

TEST_F(PictureFiles, SpritesDrawAtlasPicturesAndAMissingOneIsAnErrorNamingIt) {
  World world;
  world.Service<Renderer>().OpenHeadless(test::kShotWidth, test::kShotHeight);
  test::MakeCamera(world);
  std::vector<std::string> errors;
  const Value doc = ParseYaml(R"(
- name: crate
  at: [0, 0]
  SpriteRenderer: {picture: Images/Prop/101}
- name: ghost
  SpriteRenderer: {picture: Images/Prop/999}
)", "pictures.yaml");
  EXPECT_FALSE(world.Service<Scenes>().LoadDocument(doc, "pictures", &errors));
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors.front().find("Images/Prop/999"), std::string::npos) << errors.front();
  EXPECT_NE(errors.front().find("pictures.yaml:6"), std::string::npos) << errors.front();

  GameObject* crate = world.CreateObject("crate");
  auto* sprite = crate->AddComponent<SpriteRenderer>();
  sprite->picture.path = "Images/Prop/101";
  crate->transform().SetLocalScale(8.0f);  // 40 x 20 units, standing on y = 0
  GameObject* ghost = world.CreateObject("ghost");
  ghost->AddComponent<SpriteRenderer>()->picture.path = "Images/Prop/999";
  log::Capture capture;
  world.Step();
  world.Step();
  EXPECT_TRUE(test::Near(test::At(world, {0, 10}), {1, 0, 0}));
  EXPECT_TRUE(test::Near(test::At(world, {0, -5}), {0, 0, 0}));
  // Only the crate made above is drawn: the ghost has no picture, and a crate left over from the
  // failed load would make a second quad.
  EXPECT_EQ(world.Service<Renderer>().stats().quads, 1);
  EXPECT_TRUE(capture.Contains("unknown picture 'Images/Prop/999'"));
  EXPECT_EQ(capture.errors.find("999"), capture.errors.rfind("999")) << "logged once, not every frame";
}

}  // namespace
}  // namespace eng
