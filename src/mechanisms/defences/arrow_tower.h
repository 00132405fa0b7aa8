// The arrow tower: a rebuildable defence (10 gold) with a bow on top that turns toward the first
// enemy in its box every frame and shoots an arrow every `fireRate` s: plain arrows at level 1,
// fire arrows at level 2 (its level comes from its saved record). The bow's "fire_1" clip lets
// the arrow go (FireArraw) and ends the shot (CallFireOver).
#pragma once

#include "engine/render/picture.h"
#include "mechanisms/defences/build_base.h"
#include "services/angles.h"
#include "services/game_pause.h"

namespace eng {
class SpriteRenderer;
}

namespace game {

class ArrowTower;

class BuildArrawTower final : public BuildBase {
 public:
  static constexpr int kRebuildGold = 10;
  static void Describe(eng::Type<BuildArrawTower>& type);

  void AttackEnemy() override;

  eng::PicturePath normarSp, dieSp, spRaised, spRaisedDie;
  eng::Ref<eng::GameObject> arrawTowerObj;  ///< The bow, shown while the tower stands.

 protected:
  void OnCreate() override;
  int Cost() const override { return kRebuildGold; }
  float ReachTop() const override { return 30; }
  bool ReachWantsPlayerTag() const override { return false; }
  void StartLook(const BuilderData& record) override;
  void ShowFallen() override;
  void ShowStanding() override;

 private:
  /// Standing or fallen picture of its level, collider and bow; other levels keep their look.
  void Look(bool standing);
  eng::Ref<eng::SpriteRenderer> sp_;
  eng::Ref<ArrowTower> arrawTower_;
};

/// The tower's bow. It reads no pause flag: it keeps aiming and shooting through a dialogue.
class ArrowTower final : public GamePause {
 public:
  static constexpr const char* kFireState = "fire_1";
  static constexpr const char* kIdleState = "idle_1";
  static void Describe(eng::Type<ArrowTower>& type);

  void Reset(int level, float attackNum);
  void PlayFireAnim();
  /// The release frame of "fire_1": a new arrow from the level's template at `bulletPos`.
  void FireArraw();
  void CallFireOver();

  eng::Ref<eng::GameObject> bulletPos;
  eng::Ref<eng::GameObject> arrawShowObj;  ///< The arrow resting on the bow.
  eng::PicturePath spArrawFire;            ///< The resting arrow at level 2.
  eng::TemplatePath normarlArrawPrefab, fireArrawPrefab;
  int level = 1;
  int moveVector = 1;  ///< The arrows' facing: 1 right, anything else left.

 protected:
  void OnCreate() override;

 private:
  float attackNum_ = 0;
  eng::Ref<eng::Animator> animator_;
};

}  // namespace game
