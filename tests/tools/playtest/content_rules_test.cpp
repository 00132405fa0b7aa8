// The content rules of `playtest check` on tiny broken templates: a caption that spills out of its
// box in one language, and a required link left empty.
#include "app/registrations.h"
#include "engine/content/required_fields.h"
#include "engine/content/scenes.h"
#include "engine/content/templates.h"
#include "engine/ui/canvas.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/render/picture.h"
#include "text_rules.h"

#include <gtest/gtest.h>

namespace playtest {
namespace {

/// A button whose layer the code opens with no fallback.
class PauseButtonStandIn : public eng::Component {
 public:
  static void Describe(eng::Type<PauseButtonStandIn>& type) {
    type.Required("layer", &PauseButtonStandIn::layer).Field("caption", &PauseButtonStandIn::caption);
  }
  eng::TemplatePath layer;
  std::string caption;
};

class ContentRulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app::RegisterComponents();
    eng::Register<PauseButtonStandIn>();
    eng::Resources::SetRoots({std::string(HOUNDFALL_TEST_DATA) + "/fixture"});
  }
  eng::GameObject* Load(const char* path) {
    std::vector<std::string> errors;
    eng::GameObject* o = world.Service<eng::Templates>().Load(path, &errors);
    EXPECT_TRUE(errors.empty()) << errors.front();
    return o;
  }
  /// Puts a picture of `w` × `h` RGBA pixels (2 to a unit) under `name`, as a panel's art.
  static void AddPicture(const std::string& name, int w, int h, const std::vector<uint8_t>& rgba) {
    auto picture = std::make_shared<eng::Picture>();
    picture->name = name;
    picture->texture = eng::Texture::FromPixels(w, h, rgba);
    picture->w = w;
    picture->h = h;
    picture->ppu = 2;
    eng::Pictures::Add(picture);
  }
  eng::World world;
};

TEST_F(ContentRulesTest, ATextThatSpillsOutOfItsBoxIsNamedWithItsLanguage) {
  eng::GameObject* captions = Load("prefabs/rules/captions");
  ASSERT_NE(captions, nullptr);
  const auto found = TextsThatOverflow(*captions, "prefabs/rules/captions");
  ASSERT_EQ(found.size(), 2u) << ::testing::PrintToString(found);
  EXPECT_NE(found[0].find("prefabs/rules/captions: captions/language [en]: \"Language settings\""), std::string::npos)
      << found[0];
  EXPECT_NE(found[0].find("in a box of 90 × 30"), std::string::npos) << found[0];
  // Hidden, and sized from the design-size canvas it is stretched over.
  EXPECT_NE(found[1].find("captions/help panel/words [all]"), std::string::npos) << found[1];
  EXPECT_NE(found[1].find("in a box of 100 × 40"), std::string::npos) << found[1];
}

TEST_F(ContentRulesTest, ATextThatFitsItsBoxButRunsOntoItsPanelsFrameIsNamed) {
  // A 40 × 20 picture: a light frame 8 pixels wide around a dark middle.
  constexpr int kW = 40, kH = 20, kFrame = 8;
  std::vector<uint8_t> rgba;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const bool frame = x < kFrame || x >= kW - kFrame || y < kFrame / 2 || y >= kH - kFrame / 2;
      const uint8_t v = frame ? 200 : 30;
      rgba.insert(rgba.end(), {v, v, v, 255});
    }
  AddPicture("rules/framed", kW, kH, rgba);
  eng::GameObject* framed = Load("prefabs/rules/framedPanel");
  ASSERT_NE(framed, nullptr);
  const auto found = TextsThatOverflow(*framed, "prefabs/rules/framedPanel");
  ASSERT_EQ(found.size(), 1u) << ::testing::PrintToString(found);
  EXPECT_NE(found[0].find("framed/panel/long [all]: \"Restart the game and lose it\" runs onto the frame of framed/panel"),
            std::string::npos)
      << found[0];
}

TEST_F(ContentRulesTest, ATextNearARoundedCornerIsJudgedOnTheFrameBesideItsOwnLines) {
  // 48 × 48: a dark outline 2 pixels wide; a lit band (rows 2 to 7) over a dark middle; below the
  // band a light frame 2 pixels wide inside the outline that widens to 16 at row 8 (the corner).
  constexpr int kSize = 48;
  std::vector<uint8_t> rgba;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const int in = std::min(x, kSize - 1 - x);  // from the nearer side
      const int frame = 4 + 2 * std::max(0, 16 - y);
      uint8_t v = 30;
      if (in < 2 || y < 2 || y >= kSize - 2)
        v = 10;
      else if (y < 8)
        v = 110;
      else if (in < frame)
        v = 200;
      rgba.insert(rgba.end(), {v, v, v, 255});
    }
  AddPicture("rules/rounded", kSize, kSize, rgba);
  eng::GameObject* rounded = Load("prefabs/rules/roundedPanel");
  ASSERT_NE(rounded, nullptr);
  const auto found = TextsThatOverflow(*rounded, "prefabs/rules/roundedPanel");
  ASSERT_EQ(found.size(), 1u) << ::testing::PrintToString(found);
  EXPECT_NE(found[0].find("rounded/panel/top [all]: \"Top\" runs onto the frame of rounded/panel"), std::string::npos)
      << found[0];
}

TEST_F(ContentRulesTest, ARequiredLinkLeftEmptyIsNamedAndAHiddenOneThatIsSetIsNot) {
  eng::GameObject* buttons = Load("prefabs/rules/pauseButtons");
  ASSERT_NE(buttons, nullptr);
  const auto found = eng::UnsetRequiredFields(*buttons, "prefabs/rules/pauseButtons");
  ASSERT_EQ(found.size(), 1u) << ::testing::PrintToString(found);
  EXPECT_EQ(found[0], "prefabs/rules/pauseButtons: buttons/pause: PauseButtonStandIn.layer is required but left empty");
}

TEST_F(ContentRulesTest, ATextTooCloseToItsPanelsColourIsNamedWithBothColours) {
  EXPECT_NEAR(ContrastRatio(eng::Color::Black(), eng::Color::White()), 21, 0.01);
  EXPECT_NEAR(ContrastRatio(eng::Color::White(), eng::Color::White()), 1, 0.01);
  eng::GameObject* panels = Load("prefabs/rules/panels");
  ASSERT_NE(panels, nullptr);
  const auto found = TextsHardToRead(*panels, "prefabs/rules/panels");
  ASSERT_EQ(found.size(), 2u) << ::testing::PrintToString(found);
  EXPECT_NE(found[0].find("panels/light panel/white: #ffffff text on the #e9e2d0 panel is 1.3:1"), std::string::npos)
      << found[0];
  EXPECT_NE(found[1].find("panels/dark panel/mixed: #202020 text on the #15171c panel"), std::string::npos) << found[1];
}

TEST_F(ContentRulesTest, AHudTextIsReadAgainstTheLevelBehindItUnlessItHasAnOutline) {
  ASSERT_TRUE(world.Service<eng::Scenes>().LoadNow("WhiteSky"));
  const auto found = HudTextsHardToReadOverLevel(world, "scene WhiteSky");
  ASSERT_EQ(found.size(), 1u) << ::testing::PrintToString(found);
  EXPECT_NE(found[0].find("hud/bare: #ffffff text over the level's #ffffff is 1.0:1"), std::string::npos) << found[0];
  // The frame it was judged on stays the level's: the HUD is shown again.
  EXPECT_TRUE(world.FindObjectOfType<eng::ui::Canvas>()->gameObject().activeSelf());
}

}  // namespace
}  // namespace playtest
