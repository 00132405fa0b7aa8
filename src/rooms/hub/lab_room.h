// The laboratory doctor's room (LabRoom): the hub-room panel the doctor (GearDrW) opens in Level_5.
// Its rows (content/prefabs/rooms/labRoom.yaml) move the main chain on where it passes through
// the laboratory (6 to 7, 7 to 8, 8's talk before the escort, 12's power room, 23's award). With
// no row due its buttons are the quiz, talk and back; the quiz button stays shown but cannot be
// pressed once every question is answered. The side missions a visit accepts show their tips
// when the player leaves, a second one a second after the first; a few seconds later the room's
// side missions that are due are completed.
#pragma once

#include "rooms/hub/hub_room.h"

namespace game {

class LabRoom final : public HubRoom {
 public:
  static constexpr const char* kFishStory = "Dialog_Text/Level_5/story_35";
  static constexpr const char* kTalkStory = "Dialog_Text/Level_5/story_custom_交谈";
  static constexpr int kFishMission = 45;        ///< Side mission: told by story_35 once its count is 2.
  static constexpr int kFishToldCount = 2;
  static constexpr int kDoneAgainCount = 3;      ///< A side mission at this count shows its done tip on every leave.
  static constexpr double kNextAcceptSeconds = 1;
  static constexpr double kCompleteAfterCall = 3, kCompleteAfter = 0.2;  ///< From leaving to the completions.
  static constexpr int kEscortBandages = 130, kEscortBandageCount = 3, kEscortPass = 147;
  /// The level script's action that starts the escort once the supplies' pop-up is closed.
  static constexpr const char* kEscortStart = "ChangeSenceAndStartGo";
  static constexpr const char* kOfficeGroup = "GearScene (1)";

  static void Describe(eng::Type<LabRoom>& type);

  /// The quiz button: a quiz panel unless one is open or no question is left.
  void ShowRacePanel();
  /// Whether the saved quiz still has an unanswered question.
  bool CheckShowGame() const;
  /// Side mission `id` accepted as the second follow-up: its tip a second after the first's.
  void AcceptNext(int id);
  /// On leaving: the office group hidden, the escort's bandages and the travel pass (held once) and
  /// their pop-up, then the level's escort start.
  void EscortOnLeaving();
  /// On leaving after the defence's end talk: the defence's award (LabRoomSpawner::ShowDwAwardWord).
  void DefenceAwardOnLeaving();
  /// The room's side missions completed where due (17, 22, 44 and 45).
  static void ShowSysMissionTip();
  /// One side mission completed where due; at count 3 its done tip shows again.
  static void ShowCompleteMissionTip(int missionId);

  eng::TemplatePath guessPanel;

 protected:
  int ShopType() const override { return 0; }
  int ShopGuideType() const override { return 0; }
  std::string CustomText() const override { return kTalkStory; }
  void NoRow(const MainMission& mission) override;
  void ButtonsShown() override;
  void Leaving() override;

};

}  // namespace game
