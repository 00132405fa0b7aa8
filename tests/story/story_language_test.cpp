// Story texts in the player's language, by the preference "curLan".
#include "engine/platform/preferences.h"
#include "story/story_language.h"
#include "story_fixture.h"

namespace game::testing {
namespace {

using LanguageTest = StoryTest;

// "EN" and "Tw" show that case is ignored. A code without a variant, such as "fr", gives the path
// with no suffix, the same as "cn".
TEST_F(LanguageTest, CurLanPicksTheVariantAndAnythingElseGivesChinese) {
  struct Case {
    const char* curLan;
    const char* resource;
  };
  const Case cases[] = {
      {"en", "Dialog_Text/Level_1/story_1_en"}, {"EN", "Dialog_Text/Level_1/story_1_en"},
      {"tw", "Dialog_Text/Level_1/story_1_tw"}, {"Tw", "Dialog_Text/Level_1/story_1_tw"},
      {"cn", "Dialog_Text/Level_1/story_1"},    {"fr", "Dialog_Text/Level_1/story_1"},
      {"", "Dialog_Text/Level_1/story_1"},
  };
  for (const Case& c : cases) {
    eng::Preferences::SetString("curLan", c.curLan);
    EXPECT_EQ(StoryTextResource("Dialog_Text/Level_1/story_1"), c.resource) << c.curLan;
  }
  // A preference that was never stored is a case of its own, apart from one holding an unknown
  // code.
  eng::Preferences::DeleteKey("curLan");
  EXPECT_EQ(StoryTextResource("Dialog_Text/Level_1/story_1"), "Dialog_Text/Level_1/story_1");
}

TEST_F(LanguageTest, LoadingReadsTheChosenFileAndAnOwnTextServesChinese) {
  const fs::path root = dir / "content";
  fs::create_directories(root / "Dialog_Text" / "Level_9");
  std::ofstream(root / "Dialog_Text" / "Level_9" / "story.txt") << "[杰克_0]:你好";
  std::ofstream(root / "Dialog_Text" / "Level_9" / "story_en.txt") << "[Jack_0]:Hello";
  // The test's folder becomes the only root, so the real content cannot answer for these names.
  eng::Resources::SetRoots({root});

  eng::Preferences::SetString("curLan", "en");
  EXPECT_EQ(LoadStoryText("Dialog_Text/Level_9/story").text, "[Jack_0]:Hello");
  EXPECT_EQ(StoryTextOrOwn("Dialog_Text/Level_9/story", ":own").text, "[Jack_0]:Hello");
  eng::Preferences::SetString("curLan", "cn");
  EXPECT_EQ(LoadStoryText("Dialog_Text/Level_9/story").text, "[杰克_0]:你好");
  // Under Chinese the caller's own text wins even though story.txt exists; under English the file
  // won above.
  EXPECT_EQ(StoryTextOrOwn("Dialog_Text/Level_9/story", ":own").text, ":own");

  // Only the increase is compared, so earlier log entries do not matter. A missing variant does
  // not fall back to Chinese: the asset keeps the name it looked for, its text is empty and one
  // error is logged.
  const int errors = eng::log::ErrorCount();
  eng::Preferences::SetString("curLan", "tw");
  const TextAsset missing = LoadStoryText("Dialog_Text/Level_9/story");
  EXPECT_EQ(missing.name, "Dialog_Text/Level_9/story_tw");
  EXPECT_TRUE(missing.text.empty());
  EXPECT_EQ(eng::log::ErrorCount(), errors + 1);
}

}  // namespace
}  // namespace game::testing
