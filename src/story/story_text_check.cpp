// Checking the story texts.
#include "story/story_text_check.h"

#include "engine/core/resources.h"
#include "story/head_icons.h"
#include "story/story_language.h"
#include "story/story_text.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <iterator>
#include <map>
#include <optional>

namespace game {
namespace {

/// The box types the first and the last colour span whole; a third shows its tags half typed.
constexpr int kMaxColourSpans = 2;
// Used for listing and reading alike, so a story file with another extension does not count as
// present.
constexpr const char* kTextExtension = ".txt";
/// The dog's expressions that come with a sound: _0 barks, _1 plays.
constexpr std::string_view kDogBase = "mojo";
constexpr std::string_view kDogSoundSuffixes[] = {"_0", "_1"};

/// The code points of `s`, or nothing when it is not valid UTF-8 (overlong forms, surrogates and
/// values above U+10FFFF included): the box would show such a text garbled.
std::optional<size_t> CountCharacters(std::string_view s) {
  // By the count of continuation bytes: the lead byte's value bits, the smallest value allowed.
  static constexpr uint32_t kLeadBits[] = {0x7F, 0x1F, 0x0F, 0x07};
  // Rejects overlong forms: the bytes C0 80 decode to 0, which is below the 0x80 that a two-byte
  // form must reach.
  static constexpr uint32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  size_t count = 0;
  for (size_t i = 0; i < s.size(); ++count) {
    const auto lead = static_cast<unsigned char>(s[i]);
    size_t extra = 0;
    if (lead >= 0x80) {
      // The masks look at the lead's high bits. A stray continuation byte (0x80 to 0xBF) or a lead
      // from 0xF8 up matches none of them and makes the text invalid.
      if ((lead & 0xE0) == 0xC0)
        extra = 1;
      else if ((lead & 0xF0) == 0xE0)
        extra = 2;
      else if ((lead & 0xF8) == 0xF0)
        extra = 3;
      else
        return std::nullopt;
    }
    uint32_t cp = lead & kLeadBits[extra];
    // i + extra is the last byte of the character, so this must come before the loop that reads
    // the continuation bytes.
    if (i + extra >= s.size() && extra > 0) return std::nullopt;  // cut short
    for (size_t k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(s[i + k]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      // Each continuation byte adds six bits. For "杰" (E6 9D B0) cp goes from 0x6 to 0x19D to
      // 0x6770.
      cp = (cp << 6) | (next & 0x3F);
    }
    if (cp < kSmallest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
    i += extra + 1;
  }
  return count;
}

/// What the box shows of an alternative: its text without the colour tags.
std::string WithoutColourTags(std::string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size();) {
    if (s.substr(i, kStoryColourOpen.size()) == kStoryColourOpen ||
        s.substr(i, kStoryColourClose.size()) == kStoryColourClose) {
      // Skips to the end of the tag, whatever its attributes, so "<color=red>你好</color>" counts as
      // two characters. An opening tag without ">" drops the rest of the string.
      const size_t end = s.find('>', i);
      if (end == std::string_view::npos) break;
      i = end + 1;
    } else {
      out += s[i++];
    }
  }
  return out;
}

// Returns the first problem found, or nothing. Spans may follow each other but not nest, so one
// flag is enough to track them, and the count is judged only once all tags are known to pair up.
std::optional<std::string> CheckColourSpans(std::string_view text) {
  bool open = false;
  int spans = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text.substr(i, kStoryColourClose.size()) == kStoryColourClose) {
      if (!open) return "a </color> without its <color>";
      open = false;
    } else if (text.substr(i, kStoryColourOpen.size()) == kStoryColourOpen) {
      if (open) return "a <color> inside another colour span";
      // Looks for any later ">", so this reports only a tag with none after it in the whole text
      // part.
      if (text.find('>', i) == std::string_view::npos) return "an unfinished <color> tag";
      open = true;
      ++spans;
    }
  }
  if (open) return "a <color> span that is never closed";
  if (spans > kMaxColourSpans) return std::to_string(spans) + " colour spans (at most 2 are typed whole)";
  return std::nullopt;
}

/// The box plays the dog's sound only for the name forms DogSound knows; "[Mojo_0]" stays silent.
bool IsSilentDogLine(const HeadIcon& icon, std::string_view speaker) {
  if (icon.base != kDogBase) return false;
  const bool hasSound = std::find(std::begin(kDogSoundSuffixes), std::end(kDogSoundSuffixes), icon.suffix) !=
                        std::end(kDogSoundSuffixes);
  // Only the expressions listed above are expected to make a sound; another expression of the dog
  // is left alone. DogSound gets the raw name form, so white space after the bracket still counts.
  return hasSound && DogSound(NameForm(speaker)).empty();
}

// Only `key` is lowered here, so `iconNames` must already be lower-cased. A name matches when it
// begins with the key.
bool HasIcon(const std::vector<std::string>& iconNames, const std::string& key) {
  const std::string lower = StoryLower(key);
  return std::any_of(iconNames.begin(), iconNames.end(),
                     [&](const std::string& n) { return n.compare(0, lower.size(), lower) == 0; });
}

std::string Lower(std::string_view s) { return eng::ToLower(s); }

/// The resource paths of the story texts present, lower-cased as the index keeps them, mapped to
/// the file's own spelling.
std::map<std::string, std::string> PresentTexts() {
  std::map<std::string, std::string> present;
  for (const std::string& key : eng::Resources::List(kStoryTextFolder, kTextExtension)) {
    // The key itself stands in when the lookup finds no file, so every listed text still gets a
    // name for the messages.
    std::string shown = key;
    if (auto file = eng::Resources::Find(key, {kTextExtension})) {
      const std::filesystem::path f = *file;
      // Built from the file's direct parent folder and its stem, which fits texts lying one folder
      // below the story folder, such as "Dialog_Text/Level_3/story_9".
      shown = std::string(kStoryTextFolder) + "/" + f.parent_path().filename().generic_string() + "/" +
              f.stem().generic_string();
    }
    present.emplace(key, shown);
  }
  return present;
}

// Cuts at most one language suffix, so "story_9_en" and "story_9_tw" both come back to "story_9".
// A key that is nothing but a suffix stays as it is, so the result is not empty.
std::string WithoutLanguage(const std::string& key) {
  for (const char* suffix : {kEnglishSuffix, kTraditionalSuffix}) {
    const std::string s(suffix);
    if (key.size() > s.size() && key.compare(key.size() - s.size(), s.size(), s) == 0)
      return key.substr(0, key.size() - s.size());
  }
  return key;
}

}  // namespace

// Only the tail is lowered and compared, so the answer is the same for an index key and for the
// file's own spelling. A resource shorter than the suffix counts as Chinese.
size_t AlternativeLimit(std::string_view resource) {
  const std::string_view english(kEnglishSuffix);
  const bool isEnglish = resource.size() >= english.size() &&
                         Lower(resource.substr(resource.size() - english.size())) == english;
  return isEnglish ? kEnglishAlternativeLimit : kChineseAlternativeLimit;
}

std::vector<StoryTextProblem> CheckStoryTextFormat(std::string_view text, const std::vector<std::string>& iconNames,
                                                   size_t alternativeLimit) {
  std::vector<StoryTextProblem> problems;
  // Broken encoding ends the check at once, because the character counts further down need valid
  // text.
  if (!CountCharacters(text)) return {{0, "not valid UTF-8"}};
  if (text.empty()) return {{0, "an empty text"}};
  // Needs the empty-text return above, as back() on an empty view is undefined.
  if (text.back() == kStoryLineBreak) problems.push_back({0, "a line break after the last line"});
  const auto lines = ParseStoryText(text);
  // A final line break is reported once, not again as an empty last line.
  const size_t count = text.back() == kStoryLineBreak ? lines.size() - 1 : lines.size();
  for (size_t i = 0; i < count; ++i) {
    const int n = static_cast<int>(i) + 1;
    const auto& pieces = lines[i];
    // Joins the pieces again so that a carriage return is found in any of them, including those
    // after a second ":" that the later checks do not look at.
    const std::string whole = [&] {
      std::string s;
      for (size_t k = 0; k < pieces.size(); ++k) s += (k ? ":" : "") + pieces[k];
      return s;
    }();
    if (whole.find('\r') != std::string::npos) problems.push_back({n, "a carriage return (save with LF line ends)"});
    if (pieces.size() < 2) {
      problems.push_back({n, "no ':' after a speaker part"});
      // The checks below read pieces[1], which such a line does not have.
      continue;
    }
    const std::string& speaker = pieces[0];
    if (pieces.size() > 2) problems.push_back({n, "a second ':' (the box drops what follows; use '：')"});
    // Run on the whole text part before it is cut at "|", so tags are paired across alternatives,
    // not within each one.
    if (auto colour = CheckColourSpans(pieces[1])) problems.push_back({n, *colour});
    for (const std::string& alternative : SplitAlternatives(pieces[1])) {
      // Tags are removed before measuring. An alternative made of tags alone is therefore reported
      // as empty, and the length compared with the limit is what the player sees.
      const std::string shown = WithoutColourTags(alternative);
      if (StoryTrim(shown).empty()) {
        problems.push_back({n, "an empty text or '|' alternative"});
      } else if (const size_t length = CountCharacters(shown).value_or(0); length > alternativeLimit) {
        problems.push_back({n, "an alternative of " + std::to_string(length) + " characters (at most " +
                                   std::to_string(alternativeLimit) + "): " + shown});
      }
    }
    // Narration has no portrait, so the speaker checks below do not apply to it.
    if (IsBlankSpeaker(speaker)) continue;
    if (speaker.find('[') == std::string::npos) {
      problems.push_back({n, "speaker part '" + speaker + "' has no '['"});
      // One message is enough for such a speaker; the dog and portrait checks are left out.
      continue;
    }
    const HeadIcon icon = MatchHeadIcon(speaker);
    if (IsSilentDogLine(icon, speaker))
      problems.push_back({n, "dog line '" + speaker + "' plays no sound (English needs '[ Mojo" + icon.suffix +
                                 "]' with the leading space)"});
    // An icon kind that is neither Unknown nor Portrait passes without a message, since it needs
    // no portrait file.
    if (icon.kind == HeadIconKind::Unknown)
      problems.push_back({n, "speaker '" + speaker + "' matches no row of the portrait table"});
    else if (icon.kind == HeadIconKind::Portrait && !HasIcon(iconNames, icon.key()))
      problems.push_back({n, "no portrait " + std::string(kHeadIconFolder) + "/" + icon.key() + " for '" + speaker + "'"});
  }
  return problems;
}

// Built once on the first call and kept for the whole run, so the returned reference stays valid.
// A text that the game newly opens belongs in this list: otherwise its absence is noticed only if
// at least one of its languages is present.
const std::vector<std::string>& StoryTextsOpened() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    auto add = [&](const std::string& level, std::initializer_list<const char*> list) {
      for (const char* n : list) out.push_back(std::string(kStoryTextFolder) + "/" + level + "/" + n);
    };
    add("Level_1", {"story_1", "story_2", "story_2_1", "story_8", "story_27", "story_开枪对话"});
    add("Level_2", {"story_3", "story_4", "story_5", "story_6", "story_7", "story_11", "story_14", "story_21",
                    "story_23", "story_25", "story_25_7_5", "story_26", "story_29", "story_31", "story_34",
                    "story_35", "story_36", "story_37", "story_38", "story_39", "story_40", "story_custom",
                    "story_wall_tip", "story_石门提示", "tiggerTipMission2", "tiggerTipMission3"});
    add("Level_3", {"blackBossStory", "story_9", "story_10", "story_15", "story_16", "story_16_1", "story_17",
                    "story_18", "story_24", "story_30", "story_31", "story_32", "story_33", "story_34", "story_35",
                    "story_36", "story_37", "story_木材"});
    add("Level_5", {"story_13", "story_22", "story_28", "story_32", "story_33", "story_33_1", "story_34", "story_35",
                    "story_custom_交谈", "wordAsset"});
    add("Level_6", {"alert", "story_12"});
    add("Level_11",
        {"story_19", "story_20", "story_35", "story_36", "story_37", "story_38", "story_39", "story_石子水"});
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

// Works in two passes: first it reports languages that are missing, then it checks the format of
// each text present. Both walk sorted maps, so the messages come in a stable order.
std::vector<std::string> CheckStoryTexts() {
  std::vector<std::string> problems;
  const auto present = PresentTexts();
  // One message instead of three for each text on the list.
  if (present.empty()) return {"no story texts under " + std::string(kStoryTextFolder)};

  std::vector<std::string> icons;
  for (const char* kind : {".svg", ".png"})
    for (const std::string& path : eng::Resources::List(kHeadIconFolder, kind))
      icons.push_back(StoryLower(path.substr(path.rfind('/') + 1)));

  // Every language of every text the game opens and of every text present.
  std::map<std::string, std::string> bases;  // lower-cased base -> how to name it
  // The opened names go in first and emplace keeps an existing entry, so messages use the spelling
  // of the list over that of the file.
  for (const std::string& name : StoryTextsOpened()) bases.emplace(Lower(name), name);
  // A translation alone is enough to demand the others: if only "story_2_en" exists, "story_2" and
  // "story_2_tw" are reported as missing.
  for (const auto& [key, shown] : present) bases.emplace(WithoutLanguage(key), WithoutLanguage(shown));
  for (const auto& [base, shown] : bases)
    for (const char* suffix : {"", kEnglishSuffix, kTraditionalSuffix})
      if (!present.count(base + suffix)) problems.push_back(shown + suffix + ": missing (story text '" + shown + "')");

  for (const auto& [key, shown] : present) {
    const auto text = eng::Resources::ReadText(key, {kTextExtension});
    if (!text) continue;
    // The key still carries its language suffix, so an English text is measured against 90
    // characters and the others against 36.
    for (const StoryTextProblem& p : CheckStoryTextFormat(*text, icons, AlternativeLimit(key)))
      problems.push_back(shown + ":" + std::to_string(p.line) + ": " + p.what);
  }
  return problems;
}

}  // namespace game
