// The head-icon table.
#include "story/head_icons.h"

#include "story/story_text.h"

#include <initializer_list>

namespace game {
namespace {

// Decides which portrait a speaker shows by testing the start of the speaker's name against an
// ordered table. MatchHeadIcon copies the first matching row into a HeadIcon and adds the
// expression suffix; GameDialog::ShowHeadImg then looks up a picture by base plus suffix. DogSound
// is a separate test that does not use the table and keeps the name's case.
struct Prefix {
  std::string_view text;
  bool trimmed;  ///< Tested after white space is removed from both ends.
};

// One speaker with the spellings that select it. Prefix texts must be in lower case, because they
// are compared with a lower-cased name; the base may have capitals, since ChooseImgIconUS lowers
// the key.
struct Row {
  HeadIconKind kind;
  std::string_view base;
  // Unchanged makes ShowHeadImg leave the portrait's current scale alone instead of resetting it.
  IconMirroring mirroring;
  // The list only points at its array, which lives as long as the object its braces initialise.
  // That holds for the namespace-scope table; a copy of a local Row would dangle.
  std::initializer_list<Prefix> prefixes;
};

// The spaced forms are exact texts, their spaces included.
const Row kRows[] = {
    {HeadIconKind::Portrait, "jack", IconMirroring::Mirrored,
     {{"杰克", false}, {" 杰 克 ", false}, {"jack", true}, {"傑克", false}, {" 傑 克 ", false}}},
    {HeadIconKind::Portrait, "linda", IconMirroring::Unchanged,
     {{"琳达", false}, {" 琳 达 ", false}, {"linda", true}, {"琳達", false}, {" 琳 達 ", false}}},
    {HeadIconKind::Portrait, "shopboss", IconMirroring::Unmirrored,
     {{"肥波", false}, {" 罗 伊 ", false}, {"roy", true}, {" 羅 伊 ", false}}},
    {HeadIconKind::NoIcon, "", IconMirroring::Unchanged,
     {{"神秘声音", false}, {" 神 秘 声 音 ", false}, {"mystery", true}, {"神秘聲音", false}, {" 神 秘 聲 音 ", false}}},
    {HeadIconKind::Portrait, "npc1", IconMirroring::Unmirrored,
     {{"npc1", false}, {" 守 卫 ", false}, {"guard", true}, {" 守 衛 ", false}}},
    {HeadIconKind::Portrait, "blackboss", IconMirroring::Unmirrored,
     {{"史密斯", false}, {" 史 密 斯 ", false}, {"smith", true}}},
    {HeadIconKind::Portrait, "mojo", IconMirroring::Unmirrored, {{"陌陌", false}, {" 沫 沫 ", false}, {"mojo", true}}},
    {HeadIconKind::Portrait, "drw", IconMirroring::Unchanged, {{"dr.w", false}, {" 坤 博 士 ", false}, {"dr", true}}},
    {HeadIconKind::Portrait, "npcNan2", IconMirroring::Unchanged,
     {{"npc2男", false}, {" 幸 存 者 男 ", false}, {"survivor boy", true}, {"surviverboy", true}, {" 倖 存 者 男 ", false}}},
    {HeadIconKind::Portrait, "npcNv2", IconMirroring::Unchanged,
     {{"npc2女", false},
      {" 幸 存 者 女 ", false},
      {" 幸 存 者 男 、女 ", false},
      {" 倖 存 者 女 ", false},
      {" 倖 存 者 男 、女 ", false},
      {"survivor girl", true},
      {"survivergirl", true},
      {"survivers", true}}},
    {HeadIconKind::Portrait, "saDan", IconMirroring::Unchanged, {{"撒旦", false}, {" 撒 旦 ", false}, {"satan", true}}},
    {HeadIconKind::NoIcon, "", IconMirroring::Unchanged,
     {{"众多幸存者", false}, {" 众 多 幸 存 者 ", false}, {"众多倖存者", false}, {" 众 多 倖 存 者 ", false}}},
};

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

}  // namespace

HeadIcon MatchHeadIcon(std::string_view speakerPart) {
  HeadIcon icon;
  if (IsBlankSpeaker(speakerPart)) return icon;
  const std::string form = NameForm(speakerPart);
  // Set before the table is searched, so a speaker without a row still carries an expression.
  icon.suffix = ExpressionSuffix(form);
  const std::string lower = StoryLower(form);
  const std::string_view trimmed = StoryTrim(lower);
  for (const Row& row : kRows)
    for (const Prefix& p : row.prefixes)
      if (StartsWith(p.trimmed ? trimmed : std::string_view(lower), p.text)) {
        // For a name form of "Jack_1" with suffix "_1", the lower-cased "jack_1" matches "jack",
        // and key() becomes "jack_1".
        icon.kind = row.kind;
        icon.base = std::string(row.base);
        icon.mirroring = row.mirroring;
        return icon;
      }
  // The base stays empty here, so key() is the suffix alone; if that is empty too, ShowHeadImg
  // hides the portrait.
  icon.kind = HeadIconKind::Unknown;
  return icon;
}

// Case and the leading space count: " Mojo_0" matches, "mojo_0" does not. An empty result makes
// ShowHeadImg play nothing.
std::string DogSound(std::string_view nameForm) {
  if (StartsWith(nameForm, "陌陌_0") || StartsWith(nameForm, " 沫 沫 _0") || StartsWith(nameForm, " Mojo_0"))
    return kDogBarkSound;
  if (StartsWith(StoryTrim(nameForm), "陌陌_1") || StartsWith(nameForm, " 沫 沫 _1") || StartsWith(nameForm, " Mojo_1"))
    return kDogPlaySound;
  return {};
}

}  // namespace game
