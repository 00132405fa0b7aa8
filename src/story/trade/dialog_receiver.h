// The letter-boxed talk with a survivor: black bars slide in, the two pictures slide in from the
// sides and the script's lines type themselves. The full widget adds the trade: choice buttons
// (agree, bargain, refuse), the items of a proposed exchange and a decision box. The exchange is
// only shown; nothing in the bag changes.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "services/singleton.h"

#include <string>
#include <vector>

namespace game {

/// One side of an exchange.
struct DialogItem {
  std::string Name;  ///< The resource's name ("wood").
  int Qty = 0;
  std::string TranslatedName() const;
};

/// What both talks share: the bars, the pictures, the typed line and the finish.
class TradeTalk {
 public:
  static constexpr double kDefaultTyping = 0.2, kDefaultLinePause = 0.5;
  static constexpr double kSlideSeconds = 0.5, kFinishSeconds = 0.3;
  static constexpr float kPictureBase = 130;
  static constexpr float kSideMargin = 50;
  static constexpr float kScreenWidth = 960, kScreenHeight = 640;  ///< The canvas design size.
  static constexpr float kTopBarAway = 423, kBottomBarAway = -413;
  static constexpr float kPlayerAway = -640, kNpcAway = 669;
  static constexpr const char* kChoiceSpeaker = "[c]";

  eng::Ref<eng::ui::Image> PlayerSprite, NPCSprite;
  eng::Ref<eng::GameObject> BlackBar_Top, BlackBar_Bottom;
  eng::Ref<eng::ui::Text> Text, Text_Name;
  std::string Script;  ///< The conversation's text resource.
  std::vector<std::string> Talks;
  int TalkLineId = 0;
  float TypeingSpeed = static_cast<float>(kDefaultTyping);
  float WaitingSpeedBetweenEachLine = static_cast<float>(kDefaultLinePause);

  bool finished() const { return finished_; }

 protected:
  template <class T>
  static void DescribeTalk(eng::Type<T>& type) {
    type.Field("PlayerSprite", &T::PlayerSprite)
        .Field("NPCSprite", &T::NPCSprite)
        .Field("BlackBar_Top", &T::BlackBar_Top)
        .Field("BlackBar_Bottom", &T::BlackBar_Bottom)
        .Field("Text", &T::Text)
        .Field("Text_Name", &T::Text_Name)
        .Field("Script", &T::Script)
        .Field("TypeingSpeed", &T::TypeingSpeed)
        .Field("WaitingSpeedBetweenEachLine", &T::WaitingSpeedBetweenEachLine)
        .Action("Show", &T::Show)
        .Action("Finish", &T::Finish);
  }
  /// The script's lines, cut at line feeds.
  static std::vector<std::string> Lines(const std::string& resource);
  /// Cut at the first ":" (a line without one has no speaker).
  static std::pair<std::string, std::string> Cut(const std::string& line);
  void ShowBarsAndPictures(eng::Component& owner);
  void SlideBars(eng::Component& owner);
  void SetTexts(const std::string& name, const std::string& text);
  /// Types `words` out step by step under `speaker`, `TypeingSpeed` seconds a step, then waits
  /// the pause between lines.
  eng::Routine TypeOut(std::string speaker, std::string words);
  void ShowTexts(bool shown);
  void FinishTalk(eng::Component& owner);

  bool finished_ = false;
};

class DialogReceiver final : public Singleton<DialogReceiver>, public TradeTalk {
 public:
  static constexpr float kBargain = 0.8f;  ///< The player's side after a bargain.
  static constexpr const char* kExchangeWord = " 换 ";
  static void Describe(eng::Type<DialogReceiver>& type);

  void SetDialog(eng::Ref<eng::ui::Image> player, eng::Ref<eng::ui::Image> npc, std::string script);
  void Show();
  void ContinueTalking(const std::string& line);
  void Button_Agree();
  void Button_Talk();
  void Button_Refuse();
  void Button_Decision_Yex();
  void Button_Decision_No();
  void Survivor_MakeDecision();
  /// Shown only: no exchange happens, and it says so.
  bool TryExchange() const { return false; }
  void Finish();
  /// The text part with its exchange groups translated ("[s,wood,5]" shows "[木头x5]").
  std::string TranslateExchange(const std::string& text);

  eng::Ref<eng::ui::Button> Button1, Button2, Button3;
  eng::Ref<eng::ui::Text> Button1_Text, Button2_Text, Button3_Text;
  eng::Ref<eng::GameObject> ButtonBox, DecisionBox;
  eng::Ref<eng::ui::Text> Text_Exchange_Info;
  std::string Script_Deal_Agree, Script_Deal_Refuse, Script_Deal_Talk, Script_Deal_Talk_Agree,
      Script_Deal_Talk_Reject;
  bool IsCurrentLine_Require_Desicion = false;
  DialogItem Survivor_Item, Player_Item;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  eng::Routine TypeLine();
  void TypeCurrent();
  std::string Pick(const std::string& pool);
  eng::RoutineHandle typing_;
};

class DialogReceiver_Basic final : public Singleton<DialogReceiver_Basic>, public TradeTalk {
 public:
  static void Describe(eng::Type<DialogReceiver_Basic>& type);

  void SetDialog(eng::Ref<eng::ui::Image> player, eng::Ref<eng::ui::Image> npc, std::string script);
  void Show();
  void ContinueTalking(const std::string& line);
  void Finish();

 protected:
  void OnCreate() override;

 private:
  eng::Routine TypeLine();
  eng::RoutineHandle typing_;
};

/// The trader's button in the world: the trade script in the player's language, then the talk.
class TradeOpener final : public eng::Component {
 public:
  static void Describe(eng::Type<TradeOpener>& type);
  void Open();

  std::string script, script_en, script_tw;
  eng::Ref<eng::ui::Image> playerPicture, npcPicture;
};

}  // namespace game
