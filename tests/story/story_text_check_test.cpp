// The content check of the story texts: one text's format, and a folder's languages.
#include "story/story_text_check.h"
#include "story_fixture.h"

#include <algorithm>

namespace game::testing {
namespace {

const std::vector<std::string> kIcons{"jack_0", "jack_1", "linda_0", "shopboss_0", "npcnan2_1"};

TEST(StoryTextCheck, AWellFormedTextHasNoProblems) {
  const char* good =
      "[杰克_1]:你好|嗨\n:旁白，带<color=yellow>颜色</color>和<color=red>两段</color>。\n"
      "[Roy_0]:Hi\n[神秘声音]:谁？\n[Jack]:no digit\n[SurviverBoy_1]:Tom";
  const auto problems = CheckStoryTextFormat(good, kIcons);
  for (auto& p : problems) ADD_FAILURE() << p.line << ": " << p.what;
}

TEST(StoryTextCheck, FlagsEachFault) {
  struct Case {
    const char* text;
    int line;
    const char* fragment;
  };
  const Case cases[] = {
      {"[Jack_0]:one\r\n[Jack_0]:two", 1, "carriage return"},
      {"[Jack_0]:one\n", 0, "line break after the last line"},
      {"[Jack_0]:one\nno colon here", 2, "no ':'"},
      {"Jack:hello", 1, "has no '['"},
      {"[Jack_0]:it is 6:30", 1, "second ':'"},
      {":<color=red>a</color><color=red>b</color><color=red>c</color>", 1, "3 colour spans"},
      {":a</color>b", 1, "without its <color>"},
      {":<color=red>never closed", 1, "never closed"},
      {"[Jack_0]:yes||no", 1, "empty text or '|'"},
      {"[Jack_7]:no such face", 1, "no portrait Images/Head_Icon/jack_7"},
      {"[Linda_1]:x", 1, "no portrait Images/Head_Icon/linda_1"},
      {"[Tom_0]:who", 1, "matches no row"},
      {"", 0, "empty text"},
  };
  for (const Case& c : cases) {
    const auto problems = CheckStoryTextFormat(c.text, kIcons);
    const bool found = std::any_of(problems.begin(), problems.end(), [&](const StoryTextProblem& p) {
      return p.line == c.line && p.what.find(c.fragment) != std::string::npos;
    });
    EXPECT_TRUE(found) << "expected '" << c.fragment << "' on line " << c.line << " for "
                       << ::testing::PrintToString(std::string(c.text));
  }
}

using StoryFolderCheck = StoryTest;

TEST_F(StoryFolderCheck, NamesMissingLanguagesAndFormatProblemsByResourceAndLine) {
  const fs::path root = dir / "content";
  const fs::path level = root / "Dialog_Text" / "Level_1";
  fs::create_directories(level);
  fs::create_directories(root / "Images" / "Head_Icon");
  std::ofstream(root / "Images" / "Head_Icon" / "jack_0.svg") << "<svg/>";
  std::ofstream(level / "story_1.txt") << "[杰克_0]:好";
  std::ofstream(level / "story_1_en.txt") << "[Jack_0]:Fine\n";
  std::ofstream(level / "story_1_tw.txt") << "[傑克_1]:好";
  std::ofstream(level / "extra_en.txt") << ":only English";
  eng::Resources::SetRoots({root});

  const auto problems = CheckStoryTexts();
  auto has = [&](const std::string& fragment) {
    return std::any_of(problems.begin(), problems.end(),
                       [&](const std::string& p) { return p.find(fragment) != std::string::npos; });
  };
  EXPECT_TRUE(has("Dialog_Text/Level_1/story_1_en:0: a line break after the last line"));
  EXPECT_TRUE(has("Dialog_Text/Level_1/story_1_tw:1: no portrait Images/Head_Icon/jack_1"));
  EXPECT_TRUE(has("Dialog_Text/Level_1/extra: missing"));
  EXPECT_TRUE(has("Dialog_Text/Level_1/extra_tw: missing"));
  EXPECT_TRUE(has("Dialog_Text/Level_1/story_2_en: missing"));  // a text the game opens
  EXPECT_TRUE(has("Dialog_Text/Level_34/story1_tw: missing"));
  EXPECT_FALSE(has("Dialog_Text/Level_1/story_1: missing"));
  EXPECT_FALSE(has("Dialog_Text/Level_1/story_1_tw: missing"));
  EXPECT_FALSE(has("story_1:1"));  // the Chinese text is well formed
  EXPECT_EQ(StoryTextsOpened().size(), 89u);
}

}  // namespace
}  // namespace game::testing
