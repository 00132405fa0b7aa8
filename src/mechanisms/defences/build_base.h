// A rebuildable defence that fights on the hero's side: an arrow tower or a sling standing in a
// level with all its numbers set there. It shoots enemies in its detection box, takes their
// ordinary blows (its collider lies on the layer "player", where an enemy's reach line finds it),
// falls at 0 health and is rebuilt for gold. Its health is kept in the save data's `builderDic`
// under its `builderId`, so a fallen defence is still fallen when its level is entered again.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/resources.h"
#include "player/i_be_attatck.h"

namespace eng {
class Animator;
class Collider;
namespace ui {
class Image;
}
}  // namespace eng

namespace game {

struct BuilderData;

class BuildBase : public eng::Component, public IBeAttatck {
 public:
  static constexpr float kReachHalfWidth = 10, kReachBelow = 30;  ///< The reach box around its foot.
  static void Describe(eng::Type<BuildBase>& type);

  /// One attack step, every frame while it stands.
  virtual void AttackEnemy() {}
  /// An enemy's blow: health down (a fallen one stays at 0), the record follows at once (before
  /// the clamp, so a blow past 0 stores a negative number), and at 0 or less it falls.
  void BeAttack(float attackNum) override;
  /// The first enemy collider in the box between `startPos` and `endPos`, or none.
  eng::GameObject* CheckEnemyInArea() const;
  /// The rebuild, for more gold than its price: full health, its standing look, the record, the
  /// prompt hidden. It does not ask whether it has fallen (its button shows only then). It does
  /// nothing while the clock stands (a modal window is open), so its tip never sets the game
  /// going behind it.
  void RaiseUp();
  /// The desktop key: E at the defence while the prompt shows.
  void PcCheck();
  /// Whether the hero stands at the defence.
  bool CheckReachOpenArea() const;
  bool fallen() const { return curHp <= 0; }

  eng::TemplatePath tipMendCoin;      ///< The floating tip of every rebuild message.
  eng::Ref<eng::GameObject> raiseObj;  ///< The rebuild prompt, shown exactly while it is fallen.
  std::string builderId;              ///< Its key in the saved table; one per defence in the game.
  float hp = 100;
  float curHp = 100;
  int level = 1;
  int attackNum = 10;  ///< Handed to every projectile.
  int fireRate = 2;    ///< Seconds between two shots.
  eng::Ref<eng::GameObject> startPos, endPos;  ///< Opposite corners of the detection box.
  eng::Ref<eng::ui::Image> hpBar;
  double startFireTime = 0;  ///< Game time of the last shot.

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  /// The rebuild's price in gold.
  virtual int Cost() const = 0;
  /// Units above its foot that the reach box goes up to.
  virtual float ReachTop() const = 0;
  /// Whether the first collider in reach must belong to an object tagged "player".
  virtual bool ReachWantsPlayerTag() const = 0;
  /// Its look when it starts from `record` (after health, prompt and bar).
  virtual void StartLook(const BuilderData& record) = 0;
  virtual void ShowFallen() = 0;
  virtual void ShowStanding() = 0;
  /// True when the shot timer has run: more than `fireRate` game seconds since the last shot.
  bool ShotDue();
  void UpdateBar();
  BuilderData* Record() const;

  eng::Ref<eng::Collider> collider2d;
  eng::Ref<eng::Animator> animator;
};

}  // namespace game
