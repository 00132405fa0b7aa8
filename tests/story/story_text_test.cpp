// The story text format: cutting lines and speakers, names and expressions, alternatives and
// their odds, typing steps, the head-icon table and the dog sounds.
#include "engine/core/random.h"
#include "story/head_icons.h"
#include "story/story_text.h"

#include <gtest/gtest.h>

#include <array>

namespace game::testing {
namespace {

// Each case follows the first line through the whole chain: cut the text into lines, split off the
// speaker, then derive the shown name, the name form and the expression from the speaker part.
TEST(StoryTextFormat, CutsLinesAtLineFeedsAndSpeakersAtEveryColon) {
  struct Case {
    const char* text;
    size_t lines;
    const char* speaker;  ///< Of the first line.
    // Runs from the first ':' to the second, if there is one: "[Jack_0]:at 6:30 sharp" keeps only
    // "at 6".
    const char* textPart;
    const char* shown;
    // What follows the first '[' up to the next '[', with the closing bracket kept: "[A_1[B_2]"
    // gives "A_1", while "[Jack_0]" gives "Jack_0]". DogSound matches on this form, bracket
    // included.
    const char* nameForm;
    // The first underscore with its digit: "Dr. Kun_1_2]" gives "_1", although the shown name
    // loses both.
    const char* suffix;
  };
  const Case cases[] = {
      {"[杰克_1]:你好|嗨", 1, "[杰克_1]", "你好|嗨", "[杰克]", "杰克_1]", "_1"},
      {":旁白", 1, "", "旁白", "", "", ""},
      {"  :旁白", 1, "  ", "旁白", "  ", "", ""},
      {"[Jack_0]:at 6:30 sharp", 1, "[Jack_0]", "at 6", "[Jack]", "Jack_0]", "_0"},  // after a 2nd ':' is lost
      {"[Roy]:全角：冒号", 1, "[Roy]", "全角：冒号", "[Roy]", "Roy]", ""},
      {"[Jack_0]:one\r\n[Linda_2]:two", 2, "[Jack_0]", "one\r", "[Jack]", "Jack_0]", "_0"},  // CR stays
      {"[A_1[B_2]:x", 1, "[A_1[B_2]", "x", "[A[B]", "A_1", "_1"},
      {"[Dr. Kun_1_2]:x", 1, "[Dr. Kun_1_2]", "x", "[Dr. Kun]", "Dr. Kun_1_2]", "_1"},
      {"just words", 1, "", "just words", "", "", ""},  // no ':' reads as narration
      {"", 1, "", "", "", "", ""},
      {"[Jack_0]:a\n", 2, "[Jack_0]", "a", "[Jack]", "Jack_0]", "_0"},  // a final break makes an empty line
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto lines = ParseStoryText(c.text);
    // Asserted before `lines[0]` is read; even a text without characters must give one line.
    ASSERT_EQ(lines.size(), c.lines);
    const StoryLine line = ReadStoryLine(lines[0]);
    EXPECT_EQ(line.speakerPart, c.speaker);
    EXPECT_EQ(line.textPart, c.textPart);
    EXPECT_EQ(ShownName(line.speakerPart), c.shown);
    EXPECT_EQ(NameForm(line.speakerPart), c.nameForm);
    EXPECT_EQ(ExpressionSuffix(NameForm(line.speakerPart)), c.suffix);
  }
}

// The speaker and its colon go, but the break between lines stays. A line without a colon is kept
// whole.
TEST(StoryTextFormat, AWholeStoryShownAtOnceLeavesItsSpeakersOut) {
  EXPECT_EQ(SpokenLines("[Mystery voice]:Welcome, Jack.\n[Mystery voice]:Do you dare?"), "Welcome, Jack.\nDo you dare?");
  EXPECT_EQ(SpokenLines("just words"), "just words");
}

// DialogName drops the expression as ShownName does, and also the spaces next to the brackets. "[
// 坤 博 士 _1]" keeps the spaces between its characters, and a speaker of bare spaces without
// brackets is left as it is.
TEST(StoryTextFormat, TheBoxShowsNamesWithoutTheSpacesInsideTheirBrackets) {
  // The dog's English lines are written "[ Mojo_0]" so that they bark; the box shows "[Mojo]".
  const std::pair<const char*, const char*> cases[] = {
      {"[ Mojo_0]", "[Mojo]"}, {"[ 坤 博 士 _1]", "[坤 博 士]"}, {"[Jack_0]", "[Jack]"},
      {"[A_1[ B_2]", "[A[B]"}, {"  ", "  "}, {"[ ]", "[]"}};
  for (const auto& [speaker, shown] : cases) EXPECT_EQ(DialogName(speaker), shown) << speaker;
}

// Each step is what the box adds at one tick of typing. A span added whole never shows half a tag
// on screen.
TEST(StoryTextFormat, TypesTheFirstAndLastColourSpanWholeAndEverythingElseACharacterAtATime) {
  using Steps = std::vector<std::string>;
  struct Case {
    const char* text;
    Steps steps;
  };
  // With a single span the first and the last are the same one. With three, the middle one takes
  // 20 steps (11 for its opening tag, 1 for the letter, 8 for its closing tag), so that text has
  // 22 steps in all.
  const Case cases[] = {
      {"a<color=red>XY</color>b", {"a", "<color=red>XY</color>", "b"}},
      {"<color=#ff0>A</color>和<color=red>B</color>",
       {"<color=#ff0>A</color>", "和", "<color=red>B</color>"}},
      {"你好", {"你", "好"}},
      {"", {}},
      // A middle span is typed with its tags a character at a time.
      {"<color=red>A</color><color=red>B</color><color=red>C</color>",
       [] {
         Steps s{"<color=red>A</color>"};
         for (char c : std::string("<color=red>B</color>")) s.emplace_back(1, c);
         s.emplace_back("<color=red>C</color>");
         return s;
       }()},
      // Unbalanced: the closing tag ends before the opening one; typed as text, and typing ends.
      {"</color>x<color=red", [] {
         Steps s;
         for (char c : std::string("</color>x<color=red")) s.emplace_back(1, c);
         return s;
       }()},
      {"<color=red>never closed", [] {
         Steps s;
         for (char c : std::string("<color=red>never closed")) s.emplace_back(1, c);
         return s;
       }()},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TypingSteps(c.text), c.steps) << c.text;
    // Whatever the tags look like, the steps joined together must give back the text, with nothing
    // lost or repeated.
    std::string joined;
    for (auto& s : TypingSteps(c.text)) joined += s;
    EXPECT_EQ(joined, c.text);
  }
}

TEST(StoryTextFormat, TheLastAlternativeIsTwiceAsLikelyAsEachOther) {
  // A fixed seed makes every run draw the same numbers, so the test cannot fail by chance on some
  // runs only.
  eng::Random random(7);
  constexpr int kDraws = 30000;
  for (int count : {1, 2, 3, 4}) {
    std::array<int, 4> seen{};
    for (int i = 0; i < kDraws; ++i) {
      const int k = ChooseAlternative(random, count);
      // The bounds are asserted first because `k` is used as an index into `seen` just below.
      ASSERT_GE(k, 0);
      ASSERT_LT(k, count);
      ++seen[static_cast<size_t>(k)];
    }
    for (int k = 0; k < count; ++k) {
      // With n alternatives the last has two shares and each other one, n + 1 in all. Three
      // alternatives give 1/4, 1/4 and 1/2.
      const double expected = count == 1 ? 1.0 : (k == count - 1 ? 2.0 : 1.0) / (count + 1);
      // With 30000 draws the standard deviation of a share is below 0.003, so 0.015 leaves ample
      // room for chance and still tells one share from two.
      EXPECT_NEAR(seen[static_cast<size_t>(k)] / double(kDraws), expected, 0.015) << count << " alternatives, #" << k;
    }
  }
  EXPECT_EQ(SplitAlternatives("你好|嗨"), (std::vector<std::string>{"你好", "嗨"}));
  EXPECT_EQ(SplitAlternatives("one"), (std::vector<std::string>{"one"}));
}

// A portrait's key is the base name of the matching row plus the expression: "[Roy_1]" gives
// "shopboss" and "_1". Without an expression the base stands alone, as in "jack".
TEST(HeadIcons, TheTableFindsBaseExpressionAndMirroringFirstMatchFirst) {
  using K = HeadIconKind;
  using M = IconMirroring;
  struct Case {
    const char* speaker;
    K kind;
    const char* key;
    M mirroring;
  };
  // NoIcon is a speaker the table knows and shows without a portrait, Unknown is one that no row
  // matches, and Blank is a speaker part with nothing but spaces in it.
  const Case cases[] = {
      {"[杰克_1]", K::Portrait, "jack_1", M::Mirrored},
      {"[ 杰 克 _0]", K::Portrait, "jack_0", M::Mirrored},
      {"[  Jack_2]", K::Portrait, "jack_2", M::Mirrored},  // English forms are trimmed
      {"[jack]", K::Portrait, "jack", M::Mirrored},
      {"[Jack]", K::Portrait, "jack", M::Mirrored},
      {"[傑克_0]", K::Portrait, "jack_0", M::Mirrored},
      {"[琳达_1]", K::Portrait, "linda_1", M::Unchanged},
      {"[Linda_0]", K::Portrait, "linda_0", M::Unchanged},
      {"[肥波_0]", K::Portrait, "shopboss_0", M::Unmirrored},
      {"[Roy_1]", K::Portrait, "shopboss_1", M::Unmirrored},
      {"[神秘声音]", K::NoIcon, "", M::Unchanged},
      {"[Mystery voice]", K::NoIcon, "", M::Unchanged},
      {"[ 守 衛 _1]", K::Portrait, "npc1_1", M::Unmirrored},
      {"[ 守 衛 _0]", K::Portrait, "npc1_0", M::Unmirrored},  // the Traditional Chinese form
      {"[Guard_0]", K::Portrait, "npc1_0", M::Unmirrored},
      {"[史密斯_1]", K::Portrait, "blackboss_1", M::Unmirrored},
      {"[ Mojo_0]", K::Portrait, "mojo_0", M::Unmirrored},
      {"[ 坤 博 士 _1]", K::Portrait, "drw_1", M::Unchanged},
      {"[Dr. Kun_0]", K::Portrait, "drw_0", M::Unchanged},
      {"[Survivor Boy_1]", K::Portrait, "npcNan2_1", M::Unchanged},
      {"[Survivor Girl_0]", K::Portrait, "npcNv2_0", M::Unchanged},
      {"[ 幸 存 者 女 _1]", K::Portrait, "npcNv2_1", M::Unchanged},
      {"[ 幸 存 者 男 、女 _0]", K::Portrait, "npcNan2_0", M::Unchanged},  // the boy's row comes first
      {"[Survivers_0]", K::Portrait, "npcNv2_0", M::Unchanged},
      {"[Satans_0]", K::Portrait, "saDan_0", M::Unchanged},
      {"[众多幸存者]", K::NoIcon, "", M::Unchanged},
      {"[Tom_2]", K::Unknown, "_2", M::Unchanged},
      {"[坤 博 士 _0]", K::Unknown, "_0", M::Unchanged},  // spaced forms are exact
      {"[Survivor_0]", K::Unknown, "_0", M::Unchanged},  // a survivor with no face of his own
      {"   ", K::Blank, "", M::Unchanged},
      {"  ", K::Blank, "", M::Unchanged},
      {"", K::Blank, "", M::Unchanged},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.speaker);
    const HeadIcon icon = MatchHeadIcon(c.speaker);
    EXPECT_EQ(icon.kind, c.kind);
    // The key is compared only for these two kinds. An unknown speaker has no base name, so its
    // key is the bare expression, such as "_2".
    if (c.kind == K::Portrait || c.kind == K::Unknown) {
      EXPECT_EQ(icon.key(), c.key);
    }
    EXPECT_EQ(icon.mirroring, c.mirroring);
  }
}

// The match is on the exact name form, spaces and closing bracket included: " Mojo_0]" barks and
// "Mojo_0]" is silent. Expression 0 gives the bark, 1 the play sound and 2 nothing. The story text
// check reports the silent dog lines because of this.
TEST(HeadIcons, OnlyTheWrittenDogFormsBark) {
  struct Case {
    const char* nameForm;
    const char* sound;
  };
  const Case cases[] = {
      {"陌陌_0]", kDogBarkSound},   {" 沫 沫 _0]", kDogBarkSound}, {" Mojo_0]", kDogBarkSound},
      {"Mojo_0]", ""},              {" 陌陌_1]", kDogPlaySound},   {"陌陌_1]", kDogPlaySound},
      {" 沫 沫 _1]", kDogPlaySound}, {" Mojo_1]", kDogPlaySound},  {"Mojo_1]", ""},
      {"陌陌_2]", ""},              {"杰克_0]", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(DogSound(c.nameForm), c.sound) << c.nameForm;
}

}  // namespace
}  // namespace game::testing
