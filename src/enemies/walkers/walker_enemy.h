// The shared body of the twenty-one melee walkers (zombies, hospital staff, workers, police,
// soldiers, prisoners, a wolf, a mouse, a sand worm): it drives the walker rig's four flags,
// holds still while the attack clip plays, and lands the blow on the clip's striking frame.
//
// A kind is a short declaration (walkers.h) with a WalkerStyle for the few ways it differs;
// its numbers and looks are on its template under prefabs/enemies/.
#pragma once

#include "enemies/base_enemy.h"
#include "services/anim_flags.h"

namespace game {

/// The ways a walker kind may differ from the shared body.
struct WalkerStyle {
  /// How the blood of a hit is turned.
  enum class Blood {
    FacesHitter,       ///< Scale 1 for a hitter facing right, else (scaleX, scaleX, 1).
    FlipsOnLeftHits,   ///< Left alone for facing > 0, else its current scale negated.
  };
  /// What its own frame step does before the shared steps.
  enum class Frame {
    Shared,          ///< Pause, death, hold while striking, then patrol or chase.
    NoDeathCheck,    ///< As Shared without its own death check: the base steps end it.
    PatrolOrChase,   ///< Only the pause hold, then the base patrol or the base frame.
  };

  // Animator names.
  const char* moveFlag = kIsMove;
  const char* dieFlag = kIsDie;
  const char* attackState = "attack";

  Blood blood = Blood::FacesHitter;
  Frame frame = Frame::Shared;
  bool flinches = true;        ///< A hit shows the red flash.
  bool pushedDeath = true;     ///< A death from a hit blows the death effect away from it.
  bool attackCry = false;      ///< Cries "male_attack" as it starts a swing.
  float rebirthClipSpeedMin = 1;  ///< Each rebirth draws the animator speed from min to max.
  float rebirthClipSpeedMax = 1;
  /// Walks and swings at their own clip speeds (a slow shamble and a quick blow).
  bool drivesClipSpeed = false;
  float walkClipSpeed = 1;     ///< Animator speed whenever it starts walking.
  float strikeClipSpeed = 1;   ///< Animator speed of a swing.
};

class WalkerEnemy : public BaseEnemy {
 public:
  static void Describe(eng::Type<WalkerEnemy>& type);

  WalkerEnemy();
  explicit WalkerEnemy(const WalkerStyle& style);

  void BeAttack(float attNum, eng::Vec2 hitPoint, float scaleX, int pVector) override;
  void Move() override;
  void Reinit() override;
  void Anim_Call_Attack() override;

  const WalkerStyle& style() const { return style_; }

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void AttackPlayer() override;
  void Anim_Die(int pVector) override;

 private:
  enum class Pose { Walk, Strike, Stand };
  void SetPose(Pose pose);
  bool Striking();
  void TurnBlood(eng::GameObject& blood, float scaleX) const;

  const WalkerStyle& style_;
};

}  // namespace game
