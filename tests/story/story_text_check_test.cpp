// The content check of the story texts: one text's format, and a folder's languages.
#include "story/story_text_check.h"
#include "story_fixture.h"

#include <algorithm>

namespace game::testing {
namespace {

// The portraits the format check may find. Jack has expressions 0 and 1 and Linda only 0, which is
// why "[Jack_7]" and "[Linda_1]" are faults below. Names are in lower case here, while the
// head-icon table writes keys such as "npcNan2_1".
const std::vector<std::string> kIcons{"jack_0", "jack_1", "linda_0", "shopboss_0", "npcnan2_1",
                                      "mojo_0", "mojo_1", "mojo_2"};

// These texts touch the edges of the rules without crossing them: two colour spans in one line, a
// full-width colon that does not count as a separator, a speaker with no portrait, and "[Jack]"
// without a digit, which passes although no plain "jack" is listed.
TEST(StoryTextCheck, AWellFormedTextHasNoProblems) {
  struct Case {
    const char* text;
    size_t limit;
  };
  const Case cases[] = {
      {"[杰克_1]:你好|嗨\n:旁白，带<color=yellow>颜色</color>和<color=red>两段</color>。\n"
       "[Roy_0]:Hi\n[神秘声音]:谁？\n[Jack]:no digit\n[SurviverBoy_1]:Tom",
       kChineseAlternativeLimit},
      {"[杰克_1]:你好|嗨\n:旁白，带<color=yellow>颜色</color>和<color=red>两段</color>。\n"
       "[ Mojo_0]:Woof!",
       40},
      // The dog forms that bark, and an expression that has no sound to lose.
      {"[陌陌_0]:汪\n[陌陌_1]:汪\n[ 沫 沫 _0]:汪\n[ Mojo_1]:Woof\n[Mojo_2]:...", kChineseAlternativeLimit},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Each problem becomes a failure of its own, so one run lists all of them with their lines.
    for (auto& p : CheckStoryTextFormat(c.text, kIcons, c.limit)) ADD_FAILURE() << p.line << ": " << p.what;
  }
}

TEST(StoryTextCheck, FlagsEachFault) {
  struct Case {
    const char* text;
    int line;
    const char* fragment;
  };
  // In "\xC3\x28" the first byte announces a two-byte character, but 0x28 cannot continue one. In
  // ":a</color>b<color=red>c" the counts of opening and closing tags agree, so only their order
  // gives the fault away.
  const Case cases[] = {
      {"[Jack_0]:one\r\n[Jack_0]:two", 1, "carriage return"},
      {"[Jack_0]:one\n", 0, "line break after the last line"},
      {"[Jack_0]:one\nno colon here", 2, "no ':'"},
      {"Jack:hello", 1, "has no '['"},
      {"[Jack_0]:it is 6:30", 1, "second ':'"},
      {":<color=red>a</color><color=red>b</color><color=red>c</color>", 1, "3 colour spans"},
      {":a</color>b", 1, "without its <color>"},
      {":a</color>b<color=red>c", 1, "without its <color>"},
      {":<color=red>never closed", 1, "never closed"},
      {":<color=red", 1, "an unfinished <color> tag"},
      {"[Jack_0]:yes||no", 1, "empty text or '|' alternative"},
      {"[Jack_0]:yes|<color=red></color>", 1, "empty text or '|' alternative"},  // shows nothing
      {"[Jack_0]:", 1, "empty text"},
      {"[Jack_7]:no such face", 1, "no portrait Images/Head_Icon/jack_7"},
      {"[Linda_1]:x", 1, "no portrait Images/Head_Icon/linda_1"},
      {"[Tom_0]:who", 1, "matches no row"},
      {"[Mojo_0]:Woof", 1, "dog line '[Mojo_0]' plays no sound (English needs '[ Mojo_0]' with the leading space)"},
      {"[Mojo_1]:Woof", 1, "dog line '[Mojo_1]' plays no sound (English needs '[ Mojo_1]'"},
      {"[Jack_0]:\xC3\x28", 0, "UTF-8"},
      {"[Jack_0]:\xE0\x80\xAF", 0, "UTF-8"},  // overlong "/"
      {"[Jack_0]:\xED\xA0\x80", 0, "UTF-8"},  // a surrogate
      {"[Jack_0]:\xF4\x90\x80\x80", 0, "UTF-8"},  // above U+10FFFF
      {"[Jack_0]:\xE4\xBD", 0, "UTF-8"},      // cut in the middle of a character
      {"", 0, "empty text"},
  };
  for (const Case& c : cases) {
    const auto problems = CheckStoryTextFormat(c.text, kIcons, kChineseAlternativeLimit);
    // A text may have further problems; the expected one only has to be among them, with both its
    // line and its wording right.
    const bool found = std::any_of(problems.begin(), problems.end(), [&](const StoryTextProblem& p) {
      return p.line == c.line && p.what.find(c.fragment) != std::string::npos;
    });
    // PrintToString escapes control characters and broken bytes, which keeps the failure message
    // readable.
    EXPECT_TRUE(found) << "expected '" << c.fragment << "' on line " << c.line << " for "
                       << ::testing::PrintToString(std::string(c.text));
  }
}

// With a limit of 4, "<color=yellow>abcd</color>" counts as 4 because tags take no room on screen.
// In "abcde|abc" each alternative is measured alone, so only the first, with 5, is reported.
TEST(StoryTextCheck, FlagsOverlongAlternativesButNotTheirColourTags) {
  EXPECT_TRUE(CheckStoryTextFormat(":<color=yellow>abcd</color>|abcd", kIcons, 4).empty());
  const auto problems = CheckStoryTextFormat(":abcde|abc", kIcons, 4);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].what.find("5 characters"), std::string::npos);
  // Four characters, but twelve bytes in UTF-8; a count of bytes would flag this line.
  EXPECT_EQ(CheckStoryTextFormat(":一二三四", kIcons, 4).size(), 0u);  // counted in characters
}

// The limit follows the suffix of the resource name, whatever its case. Traditional Chinese shares
// the limit of the text without a suffix.
TEST(StoryTextCheck, ChineseAlternativesHold36CharactersAndEnglishOnes90) {
  EXPECT_EQ(AlternativeLimit("Dialog_Text/Level_1/story_1"), 36u);
  EXPECT_EQ(AlternativeLimit("Dialog_Text/Level_1/story_1_tw"), 36u);
  EXPECT_EQ(AlternativeLimit("Dialog_Text/Level_1/story_1_en"), 90u);
  EXPECT_EQ(AlternativeLimit("dialog_text/level_1/story_1_EN"), 90u);
  auto repeat = [](std::string_view s, size_t n) {
    std::string out;
    for (size_t i = 0; i < n; ++i) out += s;
    return out;
  };
  // The limits are inclusive: 36 passes and 37 gives one problem. The same holds for English at 90
  // and 91, where the 19 characters of the colour tags around the 90 letters are left out of the
  // count.
  EXPECT_TRUE(CheckStoryTextFormat(":" + repeat("好", 36), kIcons, kChineseAlternativeLimit).empty());
  EXPECT_EQ(CheckStoryTextFormat(":" + repeat("好", 37), kIcons, kChineseAlternativeLimit).size(), 1u);
  EXPECT_TRUE(CheckStoryTextFormat(":<color=red>" + repeat("a", 90) + "</color>", kIcons, kEnglishAlternativeLimit)
                  .empty());
  EXPECT_EQ(CheckStoryTextFormat(":" + repeat("a", 91), kIcons, kEnglishAlternativeLimit).size(), 1u);
}

using StoryFolderCheck = StoryTest;

// Builds a small content folder with known faults and looks for each in the report. Good texts
// stand beside the faulty ones, so that a check which flags too much fails as well.
TEST_F(StoryFolderCheck, NamesMissingLanguagesAndFormatProblemsByResourceAndLine) {
  const fs::path root = dir / "content";
  const fs::path level = root / "Dialog_Text" / "Level_1";
  fs::create_directories(level);
  fs::create_directories(root / "Dialog_Text" / "Level_34");
  fs::create_directories(root / "Images" / "Head_Icon");
  // Only jack_0 and mojo_0 have portraits, so "[傑克_1]" in story_1_tw is the line without a
  // picture.
  std::ofstream(root / "Images" / "Head_Icon" / "jack_0.svg") << "<svg/>";
  std::ofstream(root / "Images" / "Head_Icon" / "mojo_0.svg") << "<svg/>";
  std::ofstream(level / "story_1.txt") << "[杰克_0]:好";
  // The final line break is the fault planted here.
  std::ofstream(level / "story_1_en.txt") << "[Jack_0]:Fine\n";
  std::ofstream(level / "story_1_tw.txt") << "[傑克_1]:好";
  // One language on disk is enough for the check to expect the others, so both Chinese forms must
  // be reported missing.
  std::ofstream(level / "extra_en.txt") << ":only English";
  // Each language's longest alternative, then one character more.
  const std::string hao36 = [] {
    std::string s;
    for (int i = 0; i < 36; ++i) s += "好";
    return s;
  }();
  std::ofstream(level / "long.txt") << ":" << hao36 << "\n:" << hao36 << "好";
  std::ofstream(level / "long_tw.txt") << ":" << hao36 << "\n:" << hao36 << "好";
  std::ofstream(level / "long_en.txt") << ":" << std::string(90, 'a') << "\n:" << std::string(91, 'a');
  // The quiz's text is checked like every other.
  std::ofstream(root / "Dialog_Text" / "Level_34" / "story1_en.txt") << "[Mojo_0]:Woof";
  eng::Resources::SetRoots({root});

  const auto problems = CheckStoryTexts();
  // Looks for a part of a message, so the colon after the resource matters: "story_1:1" cannot
  // match a message about "story_1_en:1".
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
  EXPECT_TRUE(has("Dialog_Text/Level_1/long:2: an alternative of 37 characters (at most 36)"));
  EXPECT_TRUE(has("Dialog_Text/Level_1/long_tw:2: an alternative of 37 characters (at most 36)"));
  EXPECT_TRUE(has("Dialog_Text/Level_1/long_en:2: an alternative of 91 characters (at most 90)"));
  EXPECT_FALSE(has("long:1"));
  EXPECT_FALSE(has("long_tw:1"));
  EXPECT_FALSE(has("long_en:1"));
  EXPECT_TRUE(has("Dialog_Text/Level_34/story1_en:1: dog line '[Mojo_0]' plays no sound"));
  // Pins the size of the list of texts the game opens; adding or dropping a story text changes
  // this number.
  EXPECT_EQ(StoryTextsOpened().size(), 89u);
}

}  // namespace
}  // namespace game::testing
