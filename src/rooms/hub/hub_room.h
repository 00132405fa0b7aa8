// A hub room: the full-screen panel a room door opens over the paused game. On each visit it
// looks up the current main mission in its template's story rows, tells the matching dialogue,
// runs the row's steps (the mission chain moved on, side missions accepted and completed), grants
// an award set and, after the player leaves, announces the award and runs what the visit left to
// do. The rows and award sets are data:
//
//   rows:
//     - {mission: 11, status: 0, run: [{setStatus: 1}], say: Dialog_Text/Level_2/story_31,
//        told: [{call: {target: ., action: Award, argument: 3}}]}
//   awards:
//     - {id: 3, add: true, items: [{item: 117, count: 5}, {item: 1700, count: 70}]}
//
// The three buttons (shop, talk, back) ignore presses while `isShowWord`; every dialogue end
// pauses the game again, since the dialogue box resumes it when it closes.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "rooms/steps/story_steps.h"
#include "services/records/memery_records.h"
#include "shop/backpack/shop_room_finger.h"
#include "story/props/base_prop.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

class IHubRoomScene;

/// How a room's dialogue ends.
enum class RoomEnd { Over, Boss, GuideBuy };

/// One story row: the first whose spans hold the current main mission is told.
struct RoomRow {
  static void Describe(eng::Type<RoomRow>& type);
  MissionSpan mission, status;
  std::vector<Step> run;   ///< Before the dialogue opens.
  std::string say;         ///< The dialogue's Chinese resource.
  RoomEnd then = RoomEnd::Over;
  std::vector<Step> told;  ///< At once after it opened, while it shows.
};

struct AwardItem {
  static void Describe(eng::Type<AwardItem>& type);
  int item = 0, count = 0;
};

/// An award set, granted on the visit that names it and announced on leaving.
struct AwardSet {
  static void Describe(eng::Type<AwardSet>& type);
  int id = 0;
  bool add = false;  ///< Added to the bag; else an entry the bag holds is set to the count.
  std::vector<AwardItem> items;
  /// The tip's line break between items, and whether " X count" follows a name.
  std::string separator = "\n";
  bool counts = true;
};

class HubRoom : public eng::Component, public IShopRoomFinger, public StepHost {
 public:
  using End = RoomEnd;

  static constexpr const char* kClickSound = "AnNiuYinXiao";
  static constexpr double kRevealSeconds = 1;  ///< The cover's fade, and the wait to the next story.
  static constexpr double kGuideDelay = 1;     ///< After leaving, to the change-gun guide.
  static constexpr eng::Vec2 kBackFingerOffset{20, -20};  ///< The finger at the back button, UI units.

  static void Describe(eng::Type<HubRoom>& type);

  void ShowStory();
  void OpenShop();
  void OpenTalk();
  void BackGame();
  void ShowCustom();
  void ShowOver();
  virtual void ShowBoss();
  void ShowGuideBuyMp5();
  void GiveMissionAward();
  void ShowMissionAwardTip();
  void ShowAceptSysmMissTip();
  void GuideChangeGun();
  /// The shop window closed over the room: the guide's finger shows again, now at the back button.
  void ShowTipFingerImage() override;

  /// Accepting side mission `id` quietly; its tip shows when the player leaves.
  void Accept(int id);
  /// The award set `id` is this visit's.
  void Award(int id) { missionIdAward = id; }
  /// An object of the level below, by path from the scene script's object, shown or hidden.
  void ShowInLevel(std::string path);
  void HideInLevel(std::string path);
  /// The HUD's change-gun guide follows the exit.
  void ChangeGunOnLeaving();
  void PauseGame();
  eng::Component& StepComponent() override { return *this; }
  /// An object of the level below, by path from the scene script's object; null when absent.
  eng::GameObject* SceneChild(const std::string& path);
  IHubRoomScene* Scene();
  /// The door that opened this room (the prop re-armed on leaving).
  void SetDoor(BaseProp* door) { door_ = eng::Ref<BaseProp>(door); }

  eng::TemplatePath shopPrefb;
  eng::TemplatePath tipLayer;
  eng::Ref<eng::GameObject> btnShop, btnTalk, btn_back;
  eng::Ref<eng::ui::Image> bgImg;
  eng::Ref<eng::GameObject> tipFinger;
  std::string storyCustom;
  bool isShowWord = false;
  int missionIdAward = -1;
  int sysAcceptMissionId = 0;
  std::vector<RoomRow> rows;
  std::vector<AwardSet> awards;
  std::function<void()> sysCallAction;
  std::function<void()> guideChangGunAction;

 protected:
  /// The shop's goods (1 the Level_2 shop, 2 the black market) and the guide's type in it.
  virtual int ShopType() const = 0;
  virtual int ShopGuideType() const = 0;
  /// Chinese resource of the talk button's dialogue.
  virtual std::string CustomText() const = 0;
  /// When no row matches.
  virtual void NoRow(const MainMission& mission);
  /// The side missions this room completes on every visit, after the story.
  virtual void UpdateSysMission() {}
  /// What an award set adds beyond its items (the ammunition of set 3).
  virtual void AfterAward(const AwardSet&) {}
  /// Whether `ShowOver` shows the talk button.
  virtual bool TalkShown() const { return true; }
  /// Whether the buy guide shows the talk button (never pressable during the guide).
  virtual bool GuideTalkShown() const { return false; }
  /// The first step of `BackGame`, before the uncover.
  virtual void Leaving() {}
  /// `BackGame`'s resume of the game.
  virtual void ResumeOnLeaving();
  /// After the buttons were shown or hidden (a room whose button depends on the save sets it here).
  virtual void ButtonsShown() {}
  /// The door's object, hidden when the change-gun guide follows the exit.
  virtual std::string DoorPath() const { return {}; }
  /// Finger offset from the shop button, then from the back button.
  virtual eng::Vec2 ShopFingerOffset() const { return {110, -20}; }

  void OnStart() override;
  void ShowButtons(bool shop, bool talk, bool back);
  void Tell(const std::string& resource, const std::string& own, End end);

 private:
  void EndStep(End end);
  eng::Ref<BaseProp> door_;
};

}  // namespace game
