// The Level_2 shopkeeper: held at, he opens his shop; walked up to at main mission 12 step 1 he
// tells his story (story_34) and hands out an award; during the mend mission he walks between
// the mend points under a health bar, and when it succeeds tells story_36 with a second award.
#pragma once

#include "engine/animation/animator.h"
#include "engine/physics/collider2d.h"
#include "player/i_be_attatck.h"
#include "story/keeper/mend_walk.h"
#include "story/props/base_prop.h"

#include <string>
#include <utility>
#include <vector>

namespace game {

class ShopBoss final : public BaseProp, public IBeAttatck, public MendWalk {
 public:
  static constexpr const char* kStory34 = "Dialog_Text/Level_2/story_34";
  static constexpr const char* kStory36 = "Dialog_Text/Level_2/story_36";
  static constexpr int kMendMission = 15;  ///< Its step makes the next mission current when the walls stand.
  static constexpr int kShopType = 1;
  static constexpr int kTakenItem = 63;  ///< Award 1 takes two of it back.
  static constexpr int kTakenCount = 2;
  static constexpr int kStorySideMission = 30, kMendSideMission = 32;
  static constexpr const char* kPlayerTag = "player";
  /// The award sets: item id and count, granted in this order.
  static const std::vector<std::pair<int, int>> kAward1, kAward2;

  static void Describe(eng::Type<ShopBoss>& type);

  void StartMend();
  void MendOverShow();
  /// A strike during the mend; at other times he cannot be hurt.
  void BeAttack(float attNum) override;
  /// The player stands in the hold control's area (shows the control and its bar).
  bool CheckReachOpenArea();

  void PickUpProp() override;
  void PickUpOver() override;
  void ShowShop();
  void ResumeGame();
  void ShowStory();
  void ShowAward();
  void ShowOver();

  std::string story34, story36;  ///< The Chinese texts' resources; empty: the default names.
  eng::TemplatePath tipLayer;    ///< The award pop-up.
  eng::TemplatePath shopPrefb;   ///< The backpack window.
  bool isGood = true;            ///< Not read.

  bool storyRunning() const { return isShowWord; }
  bool mending() const { return isStartMend; }
  int award() const { return awardId; }

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;

 private:
  void Die();
  /// Opens his story `resource` (his own Chinese text `own`), then the award.
  void TellThenAward(const char* resource, const std::string& own);

  bool isShowWord = false;
  int awardId = 0;
  eng::Ref<eng::Animator> animator;
  eng::Ref<eng::Collider> coll;
  bool isStartMend = false;
  bool isDie = false;
};

/// The keeper's mend walk on its own, struck through IBeAttatck; starts only from the developer's
/// switch `isDebug` in a developer build.
class ShopBossPlayer final : public eng::Component, public IBeAttatck, public MendWalk {
 public:
  static void Describe(eng::Type<ShopBossPlayer>& type);

  void StartMend();
  void BeAttack(float attNum) override;

  bool isGood = true;  ///< Not read.
  bool isDebug = false;

 protected:
  void OnCreate() override;
  void OnUpdate() override;
};

}  // namespace game
