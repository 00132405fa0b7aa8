// One row of the mission book: a side mission's picture, name, description and reward, and the
// button that pays a finished mission's reward once ("prefabs/ui/sysMissionItem").
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/picture.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/lang_text.h"
#include "services/records/config_records.h"
#include "services/records/memery_records.h"

#include <functional>
#include <string_view>

namespace game {

class SysMissionItem final : public eng::Component {
 public:
  static constexpr const char* kMissionPictures = "Images/Mission/";
  static constexpr const char* kItemPictures = "Images/Prop/";
  static constexpr const char* kNoIconPicture = "Images/Weapon/test";  ///< An item drawn as "none".
  static constexpr const char* kNoIconName = "none";
  /// The tint of a button that cannot be pressed: every part at or above 1, so it shows white.
  static constexpr eng::Color kInactiveTint{1, 117, 249, 1};
  static constexpr eng::Color kReadyTint{0, 1, 0, 1};
  static const LangText kReceivedText;

  static void Describe(eng::Type<SysMissionItem>& type);

  /// Shows side mission `mId` on the page of missions under way (`isPassed` 0) or finished (any
  /// other value): on the finished page an unpaid reward waits on a ready button.
  void InitMission(int mId, int isPassed);
  /// The button's click: pays a finished, unpaid mission's reward (gold, else the item by the
  /// game's item rule), marks it received in the save and shows it so; then guideAction.
  void ReceiveAward();

  /// The mission's picture from "Images/Mission/"; empty when it has none.
  eng::PicturePath SearchSubImg() const;
  /// The reward item's icon from "Images/Prop/"; empty when the item has no record.
  eng::PicturePath SearchItemIcon() const;

  eng::Ref<eng::ui::Text> title;
  eng::Ref<eng::ui::Text> content;
  eng::Ref<eng::GameObject> awardBtn;  ///< With a Button and the Image it tints.
  eng::Ref<eng::ui::Text> awardText;   ///< The gold count; its first child is the coin.
  eng::Ref<eng::ui::Image> awardItemIcon;
  eng::Ref<eng::ui::Text> awardItemText;  ///< "X" and the item count.
  eng::Ref<eng::ui::Image> missionImg;
  int smId = 0;
  std::function<void()> guideAction;  ///< Set by the book (a tutorial's next step); may be empty.
  MissionAttribute smConf;            ///< The table record; set by InitMission.
  SysMission sysMission;              ///< The save's record as InitMission found it.

 private:
  enum class ButtonLook { Inactive, Ready };
  void SetButton(ButtonLook look);
  void ShowAward();
  void ShowReceived();
  /// `name` with ".png" removed under `folder`; "none" after the removal gives the fallback, and
  /// a name that would leave the folder gives nothing.
  eng::PicturePath PictureIn(const char* folder, std::string_view name) const;
};

}  // namespace game
