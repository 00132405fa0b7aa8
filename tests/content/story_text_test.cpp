// Checks the story texts of content/Dialog_Text against the rules of the dialogue box:
// LF-only lines without a final line break, a ":" on every line, a speaker part that is blank
// or holds "[", no second ASCII ":" (the box drops what follows it), at most two balanced colour
// spans, no empty "|" alternative, short lines, valid UTF-8, a Chinese and an English file for
// every text, speakers the head-icon table recognises (dog lines that really bark) and, when
// content/Images/Head_Icon exists, a portrait for every speaker and expression.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Problem {
  int line = 0;  // 1-based; 0 for the whole file
  std::string what;
};

// ---------------------------------------------------------------- UTF-8

// Returns the number of code points, or nothing when `s` is not valid UTF-8 (overlong forms,
// surrogates and values above U+10FFFF are invalid).
std::optional<size_t> Utf8Length(std::string_view s) {
  size_t count = 0;
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    size_t extra = 0;
    uint32_t cp = 0;
    if (c < 0x80) {
      cp = c;
    } else if ((c & 0xE0) == 0xC0) {
      extra = 1;
      cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      extra = 2;
      cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      extra = 3;
      cp = c & 0x07;
    } else {
      return std::nullopt;
    }
    if (i + extra >= s.size() && extra > 0) return std::nullopt;  // cut short
    for (size_t k = 1; k <= extra; ++k) {
      const auto cc = static_cast<unsigned char>(s[i + k]);
      if ((cc & 0xC0) != 0x80) return std::nullopt;
      cp = (cp << 6) | (cc & 0x3F);
    }
    static constexpr uint32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
    i += extra + 1;
    ++count;
  }
  return count;
}

// ---------------------------------------------------------------- head-icon table

std::string AsciiLower(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

std::string_view Trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t");
  return s.substr(first, last - first + 1);
}

bool IsBlank(std::string_view s) { return Trim(s).empty(); }

enum class IconKind { kBlank, kPortrait, kNoIcon, kUnknown };

struct Speaker {
  IconKind kind = IconKind::kBlank;
  std::string nameForm;  // text after the first "[" up to the next "[" or the end
  std::string base;      // icon base for kPortrait ("jack", "shopboss", ...)
  std::string suffix;    // first "_digit" of the name form, or empty
};

struct IconRow {
  IconKind kind;
  const char* base;
  std::vector<std::pair<std::string, bool>> prefixes;  // prefix, tested on the trimmed form
};

// The rows of the dialogue box, in order; the first match wins.
const std::vector<IconRow>& IconTable() {
  static const std::vector<IconRow> rows = {
      {IconKind::kPortrait, "jack",
       {{"杰克", false}, {" 杰 克 ", false}, {"jack", true}, {"傑克", false}, {" 傑 克 ", false}}},
      {IconKind::kPortrait, "linda",
       {{"琳达", false}, {" 琳 达 ", false}, {"linda", true}, {"琳達", false}, {" 琳 達 ", false}}},
      {IconKind::kPortrait, "shopboss",
       {{"肥波", false}, {" 罗 伊 ", false}, {"roy", true}, {" 羅 伊 ", false}}},
      {IconKind::kNoIcon, "",
       {{"神秘声音", false},
        {" 神 秘 声 音 ", false},
        {"mystery", true},
        {"神秘聲音", false},
        {" 神 秘 聲 音 ", false}}},
      {IconKind::kPortrait, "npc1",
       {{"npc1", false}, {" 守 卫 ", false}, {"guard", true}, {" 守 衛 ", false}}},
      {IconKind::kPortrait, "blackboss", {{"史密斯", false}, {" 史 密 斯 ", false}, {"smith", true}}},
      {IconKind::kPortrait, "mojo", {{"陌陌", false}, {" 沫 沫 ", false}, {"mojo", true}}},
      {IconKind::kPortrait, "drw", {{"dr.w", false}, {" 坤 博 士 ", false}, {"dr", true}}},
      {IconKind::kPortrait, "npcNan2",
       {{"npc2男", false}, {" 幸 存 者 男 ", false}, {"surviverboy", true}, {" 倖 存 者 男 ", false}}},
      {IconKind::kPortrait, "npcNv2",
       {{"npc2女", false},
        {" 幸 存 者 女 ", false},
        {" 幸 存 者 男 、女 ", false},
        {" 倖 存 者 女 ", false},
        {" 倖 存 者 男 、女 ", false},
        {"survivergirl", true},
        {"survivers", true}}},
      {IconKind::kPortrait, "saDan", {{"撒旦", false}, {" 撒 旦 ", false}, {"satan", true}}},
      {IconKind::kNoIcon, "",
       {{"众多幸存者", false},
        {" 众 多 幸 存 者 ", false},
        {"众多倖存者", false},
        {" 众 多 倖 存 者 ", false}}},
  };
  return rows;
}

Speaker ClassifySpeaker(std::string_view speakerPart) {
  Speaker s;
  if (IsBlank(speakerPart)) return s;
  const auto open = speakerPart.find('[');
  if (open == std::string_view::npos) {
    s.kind = IconKind::kUnknown;
    return s;
  }
  std::string_view form = speakerPart.substr(open + 1);
  form = form.substr(0, form.find('['));
  s.nameForm = std::string(form);
  for (size_t i = 0; i + 1 < form.size(); ++i) {
    if (form[i] == '_' && form[i + 1] >= '0' && form[i + 1] <= '9') {
      s.suffix = std::string(form.substr(i, 2));
      break;
    }
  }
  const std::string lower = AsciiLower(form);
  const std::string trimmed(Trim(lower));
  for (const IconRow& row : IconTable()) {
    for (const auto& [prefix, useTrimmed] : row.prefixes) {
      const std::string& tested = useTrimmed ? trimmed : lower;
      if (tested.rfind(prefix, 0) == 0) {
        s.kind = row.kind;
        s.base = row.base;
        return s;
      }
    }
  }
  s.kind = IconKind::kUnknown;
  return s;
}

// Whether a Mojo line with the expression _0 or _1 plays its dog sound (the box tests the name
// form as written: "陌陌_0", " 沫 沫 _0", " Mojo_0"; for _1 also "陌陌_1" after trimming).
bool DogLinePlaysSound(const Speaker& s) {
  const std::string& f = s.nameForm;
  auto starts = [&](std::string_view p) { return std::string_view(f).substr(0, p.size()) == p; };
  if (s.suffix == "_0") return starts("陌陌_0") || starts(" 沫 沫 _0") || starts(" Mojo_0");
  if (s.suffix == "_1") {
    const std::string_view t = Trim(f);
    return t.substr(0, std::string_view("陌陌_1").size()) == "陌陌_1" || starts(" 沫 沫 _1") ||
           starts(" Mojo_1");
  }
  return true;
}

// ---------------------------------------------------------------- one text

struct Limits {
  size_t maxChars;  // visible code points per alternative, colour tags excluded
};

std::string StripColourTags(std::string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size();) {
    if (s.substr(i, 6) == "<color" || s.substr(i, 8) == "</color>") {
      const auto end = s.find('>', i);
      if (end == std::string_view::npos) break;
      i = end + 1;
    } else {
      out += s[i++];
    }
  }
  return out;
}

// Colour spans: "<color…>" and "</color>" must alternate, starting with an opening tag and
// ending closed; at most two spans (the box types only the first and the last span whole).
std::optional<std::string> CheckColourTags(std::string_view text) {
  int spans = 0;
  bool open = false;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text.substr(i, 8) == "</color>") {
      if (!open) return "a </color> without an opening <color> tag";
      open = false;
    } else if (text.substr(i, 6) == "<color") {
      if (open) return "a <color> tag inside another colour span";
      if (text.find('>', i) == std::string_view::npos) return "an unfinished <color> tag";
      open = true;
      ++spans;
    }
  }
  if (open) return "a <color> span that is never closed";
  if (spans > 2) return std::to_string(spans) + " colour spans (at most 2)";
  return std::nullopt;
}

std::vector<Problem> CheckStoryText(std::string_view bytes, const Limits& limits) {
  std::vector<Problem> problems;
  if (!Utf8Length(bytes)) {
    problems.push_back({0, "not valid UTF-8"});
    return problems;
  }
  if (bytes.empty()) {
    problems.push_back({0, "empty text"});
    return problems;
  }
  if (bytes.back() == '\n') problems.push_back({0, "ends with a line break"});
  int lineNo = 0;
  size_t start = 0;
  while (start <= bytes.size()) {
    const size_t end = std::min(bytes.find('\n', start), bytes.size());
    const std::string_view line = bytes.substr(start, end - start);
    ++lineNo;
    start = end + 1;
    if (end == bytes.size() && line.empty() && lineNo > 1) break;  // reported as a final break
    if (line.find('\r') != std::string_view::npos) {
      problems.push_back({lineNo, "contains a carriage return (CR)"});
    }
    const auto colon = line.find(':');
    if (colon == std::string_view::npos) {
      problems.push_back({lineNo, "no ':' between speaker and text"});
      continue;
    }
    const std::string_view speaker = line.substr(0, colon);
    const std::string_view text = line.substr(colon + 1);
    if (!IsBlank(speaker) && speaker.find('[') == std::string_view::npos) {
      problems.push_back({lineNo, "speaker part '" + std::string(speaker) + "' has no '['"});
    }
    if (text.find(':') != std::string_view::npos) {
      problems.push_back({lineNo, "a second ':' in the text (the box drops what follows; use '：')"});
    }
    if (auto colour = CheckColourTags(text)) problems.push_back({lineNo, *colour});
    size_t altStart = 0;
    while (altStart <= text.size()) {
      const size_t altEnd = std::min(text.find('|', altStart), text.size());
      const std::string_view alt = text.substr(altStart, altEnd - altStart);
      const std::string visible = StripColourTags(alt);
      if (IsBlank(visible)) {
        problems.push_back({lineNo, "an empty text or '|' alternative"});
      } else if (const auto n = Utf8Length(visible); n && *n > limits.maxChars) {
        problems.push_back({lineNo, "an alternative of " + std::to_string(*n) +
                                        " characters (at most " + std::to_string(limits.maxChars) +
                                        "): " + visible});
      }
      altStart = altEnd + 1;
    }
  }
  return problems;
}

// Speaker parts of every line of a text (lines without ':' are skipped).
std::vector<std::pair<int, std::string>> SpeakerParts(std::string_view bytes) {
  std::vector<std::pair<int, std::string>> out;
  std::istringstream in{std::string(bytes)};
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    const auto colon = line.find(':');
    if (colon != std::string::npos) out.emplace_back(lineNo, line.substr(0, colon));
  }
  return out;
}

// ---------------------------------------------------------------- the content folder

const fs::path& DialogRoot() {
  static const fs::path root = fs::path(HOUNDFALL_SOURCE_DIR) / "content" / "Dialog_Text";
  return root;
}

struct TextFile {
  fs::path path;
  std::string rel;   // "Level_3/story_9_en.txt"
  std::string key;   // "Level_3/story_9"
  std::string lang;  // "zh", "en" or "tw"
  std::string bytes;
};

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

bool EndsWith(std::string_view s, std::string_view suffix) {
  return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

const std::vector<TextFile>& AllTexts() {
  static const std::vector<TextFile> files = [] {
    std::vector<TextFile> out;
    if (!fs::is_directory(DialogRoot())) return out;
    for (const auto& entry : fs::recursive_directory_iterator(DialogRoot())) {
      if (!entry.is_regular_file() || entry.path().extension() != ".txt") continue;
      TextFile f;
      f.path = entry.path();
      f.rel = fs::relative(entry.path(), DialogRoot()).generic_string();
      std::string stem = f.rel.substr(0, f.rel.size() - 4);
      f.lang = "zh";
      if (EndsWith(stem, "_en")) {
        f.lang = "en";
        stem.resize(stem.size() - 3);
      } else if (EndsWith(stem, "_tw")) {
        f.lang = "tw";
        stem.resize(stem.size() - 3);
      }
      f.key = stem;
      f.bytes = ReadAll(entry.path());
      out.push_back(std::move(f));
    }
    std::sort(out.begin(), out.end(),
              [](const TextFile& a, const TextFile& b) { return a.rel < b.rel; });
    return out;
  }();
  return files;
}

Limits LimitsFor(const TextFile& f) { return f.lang == "en" ? Limits{90} : Limits{36}; }

// Every story text the game opens, by level folder.
const std::vector<std::string>& RequiredTexts() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    auto add = [&](const std::string& level, std::initializer_list<const char*> list) {
      for (const char* n : list) out.push_back(level + "/" + n);
    };
    add("Level_1", {"story_1", "story_2", "story_2_1", "story_8", "story_27", "story_开枪对话"});
    add("Level_2", {"story_3", "story_4", "story_5", "story_6", "story_7", "story_11", "story_14",
                    "story_21", "story_23", "story_25", "story_25_7_5", "story_26", "story_29",
                    "story_31", "story_34", "story_35", "story_36", "story_37", "story_38",
                    "story_39", "story_40", "story_custom", "story_wall_tip", "story_石门提示",
                    "tiggerTipMission2", "tiggerTipMission3"});
    add("Level_3", {"blackBossStory", "story_9", "story_10", "story_15", "story_16", "story_16_1",
                    "story_17", "story_18", "story_24", "story_30", "story_31", "story_32",
                    "story_33", "story_34", "story_35", "story_36", "story_37", "story_木材"});
    add("Level_5", {"story_13", "story_22", "story_28", "story_32", "story_33", "story_33_1",
                    "story_34", "story_35", "story_custom_交谈", "wordAsset"});
    add("Level_6", {"alert", "story_12"});
    add("Level_11", {"story_19", "story_20", "story_35", "story_36", "story_37", "story_38",
                     "story_39", "story_石子水"});
    add("Level_12", {"story_1"});
    for (const char* level : {"Level_15", "Level_17", "Level_21", "Level_27"}) add(level, {"story"});
    add("Level_25", {"story", "storyOver"});
    add("Level_26", {"story_1", "story_2"});
    for (const char* level : {"Level_29", "Level_31", "Level_34", "Level_37"}) add(level, {"story1"});
    for (const char* level : {"Level_32", "Level_39", "Level_41"}) add(level, {"story1", "story2"});
    return out;
  }();
  return names;
}

void Report(const TextFile& f, const Problem& p) {
  ADD_FAILURE() << "content/Dialog_Text/" << f.rel << ":" << p.line << ": " << p.what;
}

// ================================================================ the checker itself

TEST(StoryTextChecker, AcceptsAWellFormedText) {
  const std::string good =
      "[杰克_1]:你好|嗨\n:旁白，带<color=yellow>颜色</color>和<color=red>两段</color>。\n"
      "[ Mojo_0]:Woof!";
  EXPECT_TRUE(CheckStoryText(good, Limits{40}).empty());
}

TEST(StoryTextChecker, FlagsEachFormatFault) {
  struct Case {
    const char* text;
    int line;
    const char* fragment;
  };
  const Case cases[] = {
      {"[Jack_0]:one\r\n[Jack_0]:two", 1, "carriage return"},
      {"[Jack_0]:one\n", 0, "ends with a line break"},
      {"[Jack_0]:one\nno colon here", 2, "no ':'"},
      {"Jack:hello", 1, "has no '['"},
      {"[Jack_0]:it is 6:30", 1, "second ':'"},
      {":<color=red>a</color><color=red>b</color><color=red>c</color>", 1, "3 colour spans"},
      {":a</color>b<color=red>c", 1, "without an opening"},
      {":<color=red>never closed", 1, "never closed"},
      {"[Jack_0]:yes||no", 1, "empty text or '|' alternative"},
      {"[Jack_0]:", 1, "empty text"},
      {"[Jack_0]:\xC3\x28", 0, "UTF-8"},
      {"[Jack_0]:\xE0\x80\xAF", 0, "UTF-8"},  // overlong "/"
      {"[Jack_0]:\xED\xA0\x80", 0, "UTF-8"},  // a surrogate
      {"[Jack_0]:\xE4\xBD", 0, "UTF-8"},      // cut in the middle of a character
      {"", 0, "empty text"},
  };
  for (const Case& c : cases) {
    const auto problems = CheckStoryText(c.text, Limits{40});
    const bool found = std::any_of(problems.begin(), problems.end(), [&](const Problem& p) {
      return p.line == c.line && p.what.find(c.fragment) != std::string::npos;
    });
    EXPECT_TRUE(found) << "expected '" << c.fragment << "' on line " << c.line << " for: "
                       << testing::PrintToString(std::string(c.text));
  }
}

TEST(StoryTextChecker, FlagsOverlongAlternativesButNotTheirColourTags) {
  EXPECT_TRUE(CheckStoryText(":<color=yellow>abcd</color>|abcd", Limits{4}).empty());
  const auto problems = CheckStoryText(":abcde|abc", Limits{4});
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].what.find("5 characters"), std::string::npos);
  EXPECT_EQ(CheckStoryText(":一二三四", Limits{4}).size(), 0u);  // counted in characters
}

TEST(StoryTextChecker, ClassifiesSpeakersLikeTheDialogueBox) {
  auto key = [](std::string_view part) {
    const Speaker s = ClassifySpeaker(part);
    return s.base + s.suffix;
  };
  EXPECT_EQ(key("[杰克_1]"), "jack_1");
  EXPECT_EQ(key("[Jack]"), "jack");
  EXPECT_EQ(key("[Satans_0]"), "saDan_0");
  EXPECT_EQ(key("[ Mojo_0]"), "mojo_0");
  EXPECT_EQ(key("[ 坤 博 士 _1]"), "drw_1");
  EXPECT_EQ(key("[Dr. Kun_0]"), "drw_0");
  EXPECT_EQ(key("[ 守 衛 _0]"), "npc1_0");  // the Traditional Chinese form
  EXPECT_EQ(ClassifySpeaker("[神秘声音]").kind, IconKind::kNoIcon);
  EXPECT_EQ(ClassifySpeaker("  ").kind, IconKind::kBlank);
  // Spaced forms are exact: without the leading space "坤 博 士" matches no row.
  EXPECT_EQ(ClassifySpeaker("[坤 博 士 _0]").kind, IconKind::kUnknown);
  EXPECT_EQ(ClassifySpeaker("[Survivor boy_0]").kind, IconKind::kUnknown);
}

TEST(StoryTextChecker, KnowsWhichDogLinesBark) {
  EXPECT_TRUE(DogLinePlaysSound(ClassifySpeaker("[陌陌_0]")));
  EXPECT_TRUE(DogLinePlaysSound(ClassifySpeaker("[陌陌_1]")));
  EXPECT_TRUE(DogLinePlaysSound(ClassifySpeaker("[ Mojo_1]")));
  EXPECT_FALSE(DogLinePlaysSound(ClassifySpeaker("[Mojo_0]")));  // needs the leading space
}

// ================================================================ the texts of the game

TEST(StoryTexts, FolderHoldsEveryTextTheGameOpens) {
  ASSERT_TRUE(fs::is_directory(DialogRoot())) << DialogRoot() << " is missing";
  std::set<std::pair<std::string, std::string>> present;
  for (const TextFile& f : AllTexts()) present.insert({f.key, f.lang});
  for (const std::string& name : RequiredTexts()) {
    EXPECT_TRUE(present.count({name, "zh"})) << "missing content/Dialog_Text/" << name << ".txt";
    EXPECT_TRUE(present.count({name, "en"})) << "missing content/Dialog_Text/" << name << "_en.txt";
  }
}

TEST(StoryTexts, FollowTheDialogueFormat) {
  ASSERT_FALSE(AllTexts().empty()) << "no story texts under " << DialogRoot();
  for (const TextFile& f : AllTexts()) {
    for (const Problem& p : CheckStoryText(f.bytes, LimitsFor(f))) Report(f, p);
  }
}

TEST(StoryTexts, ComeInChineseAndEnglishPairs) {
  ASSERT_FALSE(AllTexts().empty());
  std::map<std::string, std::set<std::string>> langs;
  for (const TextFile& f : AllTexts()) langs[f.key].insert(f.lang);
  for (const auto& [key, have] : langs) {
    if (!have.count("zh")) {
      ADD_FAILURE() << "content/Dialog_Text/" << key << ".txt is missing (an "
                    << (have.count("en") ? "_en" : "_tw") << " variant exists)";
    }
    if (!have.count("en")) ADD_FAILURE() << "content/Dialog_Text/" << key << "_en.txt is missing";
  }
}

TEST(StoryTexts, UseSpeakersTheIconTableKnows) {
  for (const TextFile& f : AllTexts()) {
    for (const auto& [line, part] : SpeakerParts(f.bytes)) {
      const Speaker s = ClassifySpeaker(part);
      if (s.kind == IconKind::kUnknown && part.find('[') != std::string::npos) {
        Report(f, {line, "speaker '" + part + "' matches no row of the head-icon table"});
      }
      if (s.base == "mojo" && !DogLinePlaysSound(s)) {
        Report(f, {line, "dog line '" + part + "' plays no sound (English needs '[ Mojo_" +
                             s.suffix.substr(1) + "]' with the leading space)"});
      }
    }
  }
}

TEST(StoryTexts, HaveAPortraitForEverySpeakerAndExpression) {
  const fs::path icons = fs::path(HOUNDFALL_SOURCE_DIR) / "content" / "Images" / "Head_Icon";
  if (!fs::is_directory(icons)) GTEST_SKIP() << "content/Images/Head_Icon does not exist yet";
  std::vector<std::string> pictures;
  for (const auto& entry : fs::recursive_directory_iterator(icons)) {
    if (entry.is_regular_file()) pictures.push_back(AsciiLower(entry.path().stem().string()));
  }
  // One report per missing picture, naming its first use and how often it is used.
  struct Use {
    std::string where;
    int count = 0;
  };
  std::map<std::string, Use> missing;
  for (const TextFile& f : AllTexts()) {
    for (const auto& [line, part] : SpeakerParts(f.bytes)) {
      const Speaker s = ClassifySpeaker(part);
      if (s.kind != IconKind::kPortrait) continue;
      // The box shows the first picture whose lower-cased name starts with base + suffix.
      const std::string wanted = AsciiLower(s.base + s.suffix);
      const bool found = std::any_of(pictures.begin(), pictures.end(), [&](const std::string& p) {
        return p.rfind(wanted, 0) == 0;
      });
      if (found) continue;
      Use& use = missing[s.base + s.suffix];
      if (use.count++ == 0) {
        use.where = "content/Dialog_Text/" + f.rel + ":" + std::to_string(line) + " ('" + part + "')";
      }
    }
  }
  for (const auto& [picture, use] : missing) {
    ADD_FAILURE() << "no portrait Head_Icon/" << picture << " (any picture format) for " << use.count
                  << " line(s), first at " << use.where;
  }
}

}  // namespace
