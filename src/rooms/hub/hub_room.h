// A hub room: the full-screen panel a room door opens over the paused game. On each visit it
// looks up the current main mission in its declaration's story table, tells the matching
// dialogue, moves the mission chain on, accepts and completes side missions, grants a fixed award
// set and, after the player leaves, announces the award and runs what the visit left to do.
//
//   class ShopRoom final : public HubRoom {            // a room is its table and its awards
//     const std::vector<StoryRow>& Rows() const override;
//     const std::vector<AwardSet>& Awards() const override;
//   };
//
// The three buttons (shop, talk, back) ignore presses while `isShowWord`; every dialogue end
// pauses the game again, since the dialogue box resumes it when it closes.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "services/records/memery_records.h"
#include "shop/backpack/shop_room_finger.h"
#include "story/props/base_prop.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

class IHubRoomScene;

class HubRoom : public eng::Component, public IShopRoomFinger {
 public:
  /// How a row's dialogue ends.
  enum class End { Over, Boss, GuideBuy };
  /// One row of the story table: the first row whose mission id and status match is told.
  /// `text` is the Chinese resource; `own` the declaration's field holding the template's text.
  struct StoryRow {
    int missionId;
    std::vector<int> statuses;  ///< Empty: any status.
    std::string text;
    std::string HubRoom::*own;  ///< May be null: the resource alone.
    End end;
    std::function<void(HubRoom&)> before;  ///< Runs before the dialogue opens.
    std::function<void(HubRoom&)> after;   ///< Runs at once after it opened, while it shows.
  };
  /// How an award set treats its items.
  enum class Grant { SetToOne, Add };
  struct AwardItem {
    int itemId, count;
  };
  struct AwardSet {
    int id;
    Grant grant;
    std::vector<AwardItem> items;
    /// The tip's line break between items, and whether " X count" follows a name.
    std::string separator = "\n";
    bool counts = true;
  };

  /// A declaration's text field as a row's `own`.
  template <class Room>
  static std::string HubRoom::*Own(std::string Room::*field) {
    return static_cast<std::string HubRoom::*>(field);
  }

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
  /// Main mission (current) status := `status`, stored.
  void SetStatus(int status);
  void SetCurrentMission(int id);
  /// `count` units of bag item `itemId` taken, the entry gone below 1; nothing when the bag lacks it.
  static void TakeFromBag(int itemId, int count);
  void PauseGame();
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
  std::function<void()> sysCallAction;
  std::function<void()> guideChangGunAction;

 protected:
  virtual const std::vector<StoryRow>& Rows() const = 0;
  virtual const std::vector<AwardSet>& Awards() const = 0;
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
  /// The door's object, hidden when the change-gun guide follows the exit.
  virtual std::string DoorPath() const { return {}; }
  /// Finger offset from the shop button, then from the back button.
  virtual eng::Vec2 ShopFingerOffset() const { return {110, -20}; }

  void OnStart() override;
  void ShowButtons(bool shop, bool talk, bool back);
  void Tell(const StoryRow& row);
  void Tell(const std::string& resource, const std::string& own, End end);

 private:
  void EndStep(End end);
  eng::Ref<BaseProp> door_;
};

}  // namespace game
