// The letter-boxed talks: sliding in, typing, the trade's buttons and decision, sliding out.
#include "story/trade/dialog_receiver.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "services/language_helper.h"
#include "story/story_language.h"
#include "story/story_text.h"

#include <cmath>

namespace game {
namespace {

// An object without a RectTransform counts as 0 high, so the placing sums below treat it as a
// point instead of failing.
float Height(const eng::GameObject& o) {
  auto* rect = o.GetComponent<eng::ui::RectTransform>();
  return rect ? rect->rect().size().y : 0;
}
float Width(const eng::GameObject& o) {
  auto* rect = o.GetComponent<eng::ui::RectTransform>();
  return rect ? rect->rect().size().x : 0;
}

}  // namespace

// Without a LanguageHelper the raw resource name is shown, so a trade text still names its item.
std::string DialogItem::TranslatedName() const {
  LanguageHelper* helper = LanguageHelper::Instance();
  return helper ? helper->TranslateResourceName(Name) : Name;
}

// --- what both talks share ------------------------------------------------------------------------

std::vector<std::string> TradeTalk::Lines(const std::string& resource) {
  std::vector<std::string> lines;
  // An unset script is a quiet empty list, while a named one that can't be read is logged. Callers
  // get no lines in both cases.
  if (resource.empty()) return lines;
  const auto text = eng::Resources::ReadText(resource);
  if (!text) {
    eng::log::Error("trade script '{}' is missing", resource);
    return lines;
  }
  std::string line;
  for (char c : *text) {
    // A break closes a line even when nothing stands before it, so a blank line in the script
    // takes a place in Talks: "a", break, break, "b", break gives "a", "" and "b". Just the empty
    // rest after a final break is dropped.
    if (c == kStoryLineBreak) {
      lines.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// Later marks stay in the words: "Tom:at 5:30" gives "Tom" and "at 5:30". A choice line is found
// this way too, as its speaker part equals kChoiceSpeaker.
std::pair<std::string, std::string> TradeTalk::Cut(const std::string& line) {
  const size_t mark = line.find(kStorySpeakerMark);
  if (mark == std::string::npos) return {"", line};
  return {line.substr(0, mark), line.substr(mark + 1)};
}

void TradeTalk::ShowBarsAndPictures(eng::Component&) {
  eng::SetShown(BlackBar_Top, true);
  eng::SetShown(BlackBar_Bottom, true);
  eng::SetShown(PlayerSprite, true);
  eng::SetShown(NPCSprite, true);
}

void TradeTalk::SlideBars(eng::Component& owner) {
  eng::Scheduler& scheduler = owner.world().scheduler();
  if (BlackBar_Top && BlackBar_Bottom) {
    // Puts the bar's outer edge on the screen's edge, counted from the centre: a bar 100 high goes
    // to (640 - 100) / 2 = 270. The bottom bar gets the same distance mirrored, so both need the
    // same height. If one is missing, neither moves.
    const float y = (kScreenHeight - Height(*BlackBar_Top)) * 0.5f;
    scheduler.LocalMoveY(*BlackBar_Top, y, kSlideSeconds);
    scheduler.LocalMoveY(*BlackBar_Bottom, -y, kSlideSeconds);
  }
}

void TradeTalk::SetTexts(const std::string& name, const std::string& text) {
  if (Text_Name) Text_Name->SetText(name);
  if (Text) Text->SetText(text);
}

// Both strings are taken by value because the routine goes on across its waits and must own what
// it reads.
eng::Routine TradeTalk::TypeOut(std::string speaker, std::string words) {
  SetTexts("", "");
  const std::vector<std::string> steps = TypingSteps(words);
  std::string shown;
  for (size_t i = 0; i < steps.size(); ++i) {
    shown += steps[i];
    SetTexts(speaker, shown);
    // The wait falls between steps, not after the last one: 4 steps at the default 0.2 seconds
    // take 0.6, then the line pause of 0.5 follows.
    if (i + 1 < steps.size()) co_await eng::Seconds(TypeingSpeed);
  }
  // With no words the loop doesn't run, so the speaker's name is put up here and stands alone
  // during the pause.
  if (steps.empty()) SetTexts(speaker, "");
  co_await eng::Seconds(WaitingSpeedBetweenEachLine);
}

void TradeTalk::ShowTexts(bool shown) {
  eng::SetShown(Text, shown);
  eng::SetShown(Text_Name, shown);
  // The card the line is typed on (its parent) comes and goes with it.
  if (Text && Text->transform().parent()) Text->transform().parent()->gameObject().SetActive(shown);
}

// Shared end of both talks. The moves take kFinishSeconds, but finished_ is set within this call,
// so finished() means that the talk has been ended, not that the moves are over.
void TradeTalk::FinishTalk(eng::Component& owner) {
  eng::Scheduler& scheduler = owner.world().scheduler();
  if (BlackBar_Top) scheduler.LocalMoveY(*BlackBar_Top, kTopBarAway, kFinishSeconds);
  if (BlackBar_Bottom) scheduler.LocalMoveY(*BlackBar_Bottom, kBottomBarAway, kFinishSeconds);
  if (PlayerSprite) scheduler.LocalMoveX(PlayerSprite->gameObject(), kPlayerAway, kFinishSeconds);
  if (NPCSprite) scheduler.LocalMoveX(NPCSprite->gameObject(), kNpcAway, kFinishSeconds);
  ShowTexts(false);
  eng::SetShown(PlayerSprite, false);
  eng::SetShown(NPCSprite, false);
  eng::SetShown(BlackBar_Top, false);
  eng::SetShown(BlackBar_Bottom, false);
  finished_ = true;
}

// --- the trade talk -----------------------------------------------------------------------------

void DialogReceiver::Describe(eng::Type<DialogReceiver>& type) {
  type.Base<GamePause>();
  DescribeTalk(type);
  type.Field("Button1", &DialogReceiver::Button1)
      .Field("Button1_Text", &DialogReceiver::Button1_Text)
      .Field("Button2", &DialogReceiver::Button2)
      .Field("Button2_Text", &DialogReceiver::Button2_Text)
      .Field("Button3", &DialogReceiver::Button3)
      .Field("Button3_Text", &DialogReceiver::Button3_Text)
      .Field("ButtonBox", &DialogReceiver::ButtonBox)
      .Field("DecisionBox", &DialogReceiver::DecisionBox)
      .Field("Text_Exchange_Info", &DialogReceiver::Text_Exchange_Info)
      .Field("Script_Deal_Agree", &DialogReceiver::Script_Deal_Agree)
      .Field("Script_Deal_Refuse", &DialogReceiver::Script_Deal_Refuse)
      .Field("Script_Deal_Talk", &DialogReceiver::Script_Deal_Talk)
      .Field("Script_Deal_Talk_Agree", &DialogReceiver::Script_Deal_Talk_Agree)
      .Field("Script_Deal_Talk_Reject", &DialogReceiver::Script_Deal_Talk_Reject)
      .Action("Button_Agree", &DialogReceiver::Button_Agree)
      .Action("Button_Talk", &DialogReceiver::Button_Talk)
      .Action("Button_Refuse", &DialogReceiver::Button_Refuse)
      .Action("Button_Decision_Yex", &DialogReceiver::Button_Decision_Yex)
      .Action("Button_Decision_No", &DialogReceiver::Button_Decision_No);
}

void DialogReceiver::OnCreate() {
  Singleton<DialogReceiver>::OnCreate();
  // A duplicate must leave before it touches the pictures, which the first instance may be using.
  if (isDuplicate()) return;
  for (const auto* picture : {&PlayerSprite, &NPCSprite})
    if (*picture) {
      eng::Transform& t = (*picture)->transform();
      const float half = static_cast<float>(static_cast<int>(kScreenHeight) / 2);
      // Sets just the height and keeps x and z. A picture 300 high goes to 130 - (320 - 300) =
      // 110, and one 50 higher stands 50 higher.
      t.SetLocalPosition(eng::Vec3(t.localPosition().x, kPictureBase - (half - Height((*picture)->gameObject())),
                                   t.localPosition().z));
    }
}

void DialogReceiver::OnStart() {
  Survivor_Item = {};
  Player_Item = {};
  eng::SetShown(ButtonBox, false);
  eng::SetShown(DecisionBox, false);
  Talks = Lines(Script);
}

// A null picture keeps the one already set, but the script is replaced in any case. Talks is read
// anew, which also brings back lines that ContinueTalking has overwritten.
void DialogReceiver::SetDialog(eng::Ref<eng::ui::Image> player, eng::Ref<eng::ui::Image> npc, std::string script) {
  if (player) PlayerSprite = player;
  if (npc) NPCSprite = npc;
  Script = std::move(script);
  Talks = Lines(Script);
}

void DialogReceiver::Show() {
  finished_ = false;
  ShowBarsAndPictures(*this);
  SlideBars(*this);
  eng::Scheduler& scheduler = world().scheduler();
  if (PlayerSprite) {
    eng::GameObject& p = PlayerSprite->gameObject();
    // Leaves kSideMargin between the picture and the screen's side: at a width of 200 the centre
    // goes to -((960 - 200) / 2 - 50) = -330, so the left edge is at -430 and the screen's at
    // -480. The other picture mirrors this.
    scheduler.LocalMoveX(p, -((kScreenWidth - Width(p)) * 0.5f - kSideMargin), kSlideSeconds);
  }
  if (NPCSprite) {
    eng::GameObject& n = NPCSprite->gameObject();
    scheduler.LocalMoveX(n, (kScreenWidth - Width(n)) * 0.5f - kSideMargin, kSlideSeconds);
  }
  // The delay equals the slide time, so the first line starts when bars and pictures have arrived.
  scheduler.DelayedCall(*this, kSlideSeconds, [this] {
    TypeCurrent();
    ShowTexts(true);
  });
}

void DialogReceiver::TypeCurrent() {
  // The old routine is stopped first; otherwise two of them would write into the same text by
  // turns.
  typing_.Stop();
  typing_ = StartRoutine(TypeLine());
}

// Besides building the shown text, this records the trade: "s" groups fill Survivor_Item and "b"
// groups Player_Item, which the buttons and the decision box read later. With two groups of one
// side, the later one stands.
std::string DialogReceiver::TranslateExchange(const std::string& text) {
  std::string out;
  size_t from = 0;
  for (;;) {
    const size_t open = text.find('[', from);
    // Without a "[" close becomes npos as well, so the one test below covers a missing "[" and a
    // missing "]". The rest is then copied as it is.
    const size_t close = open == std::string::npos ? open : text.find(']', open);
    if (close == std::string::npos) {
      out += text.substr(from);
      return out;
    }
    // Copies up to and including the "[". The "]" is put back after the group, so the brackets
    // stay in the shown text.
    out += text.substr(from, open + 1 - from);
    std::vector<std::string> fields;
    std::string field;
    for (char c : text.substr(open + 1, close - open - 1)) {
      if (c == ',') {
        fields.push_back(field);
        field.clear();
      } else {
        field += c;
      }
    }
    // The last field has no comma behind it and is added here. "s,wood,5" makes three fields; an
    // empty group makes one empty field and fails the test below.
    fields.push_back(field);
    if (fields.size() == 3 && (fields[0] == "s" || fields[0] == "b")) {
      DialogItem& item = fields[0] == "s" ? Survivor_Item : Player_Item;
      item.Name = fields[1];
      // A quantity that isn't a number becomes 0.
      item.Qty = std::atoi(fields[2].c_str());
      out += item.TranslatedName() + "x" + std::to_string(item.Qty);
    } else {
      out += text.substr(open + 1, close - open - 1);  // Not an exchange group: shown as written.
    }
    out += ']';
    from = close + 1;
  }
}

// Types one line and then starts the next through TypeCurrent. The chain rests on a choice line or
// while the decision box is open, and a button takes it up again through ContinueTalking.
eng::Routine DialogReceiver::TypeLine() {
  if (TalkLineId < 0 || TalkLineId >= static_cast<int>(Talks.size())) co_return;
  auto [speaker, words] = Cut(Talks[TalkLineId]);
  // TalkLineId stays on the choice line, so the answer picked by a button takes that line's place
  // and the talk goes on from there.
  if (speaker == kChoiceSpeaker) {
    const std::vector<std::string> labels = SplitAlternatives(words);
    const eng::Ref<eng::ui::Text>* texts[] = {&Button1_Text, &Button2_Text, &Button3_Text};
    // Labels past the third are dropped; with fewer than three, the remaining buttons keep their
    // text.
    for (size_t i = 0; i < labels.size() && i < 3; ++i)
      if (*texts[i]) (*texts[i])->SetText(labels[i]);
    eng::SetShown(ButtonBox, true);
    co_return;
  }
  const std::vector<std::string> alternatives = SplitAlternatives(words);
  // The groups are read after the alternative is chosen, so the recorded items are those of the
  // text on screen.
  words = TranslateExchange(alternatives[ChooseAlternative(world().random(), static_cast<int>(alternatives.size()))]);
  co_await TypeOut(speaker, words);
  // Set by Button_Talk: the bargain line has now been typed. Survivor_MakeDecision starts the
  // reply itself, so this routine ends without moving on.
  if (IsCurrentLine_Require_Desicion) {
    Survivor_MakeDecision();
    co_return;
  }
  // While the box waits for yes or no, the line number is held, and the answer goes into the same
  // place in Talks.
  if (DecisionBox && DecisionBox->activeSelf()) co_return;
  ++TalkLineId;
  if (TalkLineId < static_cast<int>(Talks.size())) {
    // typing_ still stands for this very routine, which TypeCurrent stops and replaces, so nothing
    // may follow but the return.
    TypeCurrent();
    co_return;
  }
  TalkLineId = 0;
  Finish();
}

std::string DialogReceiver::Pick(const std::string& pool) {
  // A pool is read in the player's language, as a story text is.
  const std::vector<std::string> lines = Lines(StoryTextResource(pool));
  if (lines.empty()) return {};
  // The index is used unclamped, so Range must leave out its upper bound.
  return lines[static_cast<size_t>(world().random().Range(0, static_cast<int>(lines.size())))];
}

// Overwrites the current entry of Talks, not the script, and types it at once. After it the talk
// moves on to the entry that follows.
void DialogReceiver::ContinueTalking(const std::string& line) {
  if (TalkLineId >= 0 && TalkLineId < static_cast<int>(Talks.size())) Talks[TalkLineId] = line;
  eng::SetShown(ButtonBox, false);
  TypeCurrent();
}

void DialogReceiver::Button_Agree() {
  eng::log::Info("{}x{}", Survivor_Item.TranslatedName(), Survivor_Item.Qty);
  ContinueTalking(Pick(Script_Deal_Agree));
}

void DialogReceiver::Button_Talk() {
  // 80 % of the player's side, to the nearest whole one.
  Player_Item.Qty = static_cast<int>(std::lround(Player_Item.Qty * kBargain));
  // TypeLine looks at this once the line below has been typed, and then opens the decision.
  IsCurrentLine_Require_Desicion = true;
  ContinueTalking(Pick(Script_Deal_Talk) + "(" + Player_Item.TranslatedName() + "X" + std::to_string(Player_Item.Qty) +
                  ")");
}

void DialogReceiver::Button_Refuse() { ContinueTalking(Pick(Script_Deal_Refuse)); }

void DialogReceiver::Button_Decision_Yex() {
  // The box must be hidden before the answer is typed, or TypeLine would hold at this line again.
  eng::SetShown(DecisionBox, false);
  ContinueTalking(Pick(Script_Deal_Agree));
}

void DialogReceiver::Button_Decision_No() {
  eng::SetShown(DecisionBox, false);
  ContinueTalking(Pick(Script_Deal_Refuse));
}

void DialogReceiver::Survivor_MakeDecision() {
  // Cleared before the reply is typed; left set, the reply would itself call for a decision, and
  // so on without end.
  IsCurrentLine_Require_Desicion = false;
  if (Text_Exchange_Info)
    Text_Exchange_Info->SetText(Player_Item.TranslatedName() + "X" + std::to_string(Player_Item.Qty) + kExchangeWord +
                                Survivor_Item.TranslatedName() + "X" + std::to_string(Survivor_Item.Qty));
  eng::SetShown(DecisionBox, true);
  ContinueTalking(Pick(Script_Deal_Talk_Agree));
}

void DialogReceiver::Finish() {
  // Typing stops first, so no later step writes into the texts that FinishTalk hides.
  typing_.Stop();
  FinishTalk(*this);
}

// --- the plain talk -----------------------------------------------------------------------------

void DialogReceiver_Basic::Describe(eng::Type<DialogReceiver_Basic>& type) {
  type.Base<GamePause>();
  DescribeTalk(type);
}

void DialogReceiver_Basic::OnCreate() { Singleton<DialogReceiver_Basic>::OnCreate(); }

// Just stores the script; Show reads its lines.
void DialogReceiver_Basic::SetDialog(eng::Ref<eng::ui::Image> player, eng::Ref<eng::ui::Image> npc, std::string script) {
  if (player) PlayerSprite = player;
  if (npc) NPCSprite = npc;
  Script = std::move(script);
}

void DialogReceiver_Basic::Show() {
  finished_ = false;
  // Its lines are cut from its script as the full talk's are.
  Talks = Lines(Script);
  ShowBarsAndPictures(*this);
  SlideBars(*this);
  eng::Scheduler& scheduler = world().scheduler();
  if (PlayerSprite) {
    eng::GameObject& p = PlayerSprite->gameObject();
    // Moves by the picture's own width from where it stands, unlike the full talk's fixed goal:
    // from kPlayerAway, -640, a picture 200 wide goes to -440.
    scheduler.LocalMoveX(p, p.transform().localPosition().x + Width(p), kSlideSeconds);
  }
  if (NPCSprite) {
    eng::GameObject& n = NPCSprite->gameObject();
    scheduler.LocalMoveX(n, n.transform().localPosition().x - Width(n), kSlideSeconds);
  }
  scheduler.DelayedCall(*this, kSlideSeconds, [this] {
    typing_.Stop();
    typing_ = StartRoutine(TypeLine());
    ShowTexts(true);
  });
}

eng::Routine DialogReceiver_Basic::TypeLine() {
  if (TalkLineId < 0 || TalkLineId >= static_cast<int>(Talks.size())) co_return;
  const auto [speaker, words] = Cut(Talks[TalkLineId]);
  // This talk has no buttons, so a choice line ends the chain untyped, with TalkLineId still on
  // it. ContinueTalking can put another line there.
  if (speaker == kChoiceSpeaker) co_return;
  co_await TypeOut(speaker, words);
  ++TalkLineId;
  if (TalkLineId < static_cast<int>(Talks.size())) {
    typing_ = StartRoutine(TypeLine());
    co_return;
  }
  TalkLineId = 0;
  Finish();
}

void DialogReceiver_Basic::ContinueTalking(const std::string& line) {
  if (TalkLineId >= 0 && TalkLineId < static_cast<int>(Talks.size())) Talks[TalkLineId] = line;
  typing_.Stop();
  typing_ = StartRoutine(TypeLine());
}

void DialogReceiver_Basic::Finish() {
  typing_.Stop();
  FinishTalk(*this);
}

// --- the trader's button ------------------------------------------------------------------------

void TradeOpener::Describe(eng::Type<TradeOpener>& type) {
  type.Field("script", &TradeOpener::script)
      .Field("script_en", &TradeOpener::script_en)
      .Field("script_tw", &TradeOpener::script_tw)
      .Field("playerPicture", &TradeOpener::playerPicture)
      .Field("npcPicture", &TradeOpener::npcPicture)
      .Action("Open", &TradeOpener::Open);
}

void TradeOpener::Open() {
  DialogReceiver* talk = DialogReceiver::Existing();
  if (!talk) {
    eng::log::Error("{}: no trade talk in the scene", Path());
    return;
  }
  const std::string suffix = StoryLanguageSuffix();
  // Any suffix other than the two tested falls back to `script`. SetDialog comes before Show, so
  // that the lines typed are this trader's.
  talk->SetDialog(playerPicture, npcPicture,
                  suffix == kEnglishSuffix ? script_en : suffix == kTraditionalSuffix ? script_tw : script);
  talk->Show();
}

}  // namespace game
