// The soldiers' clips: they follow four flags of which exactly one is raised, and three clip
// events raise the next. A gunman may hold still from his aim to the end of the clip.
#pragma once

#include "enemies/shared/shooter_enemy.h"
#include "services/anim_flags.h"

namespace game {

class FlagShooter : public ShooterEnemy {
 public:
  static void Describe(eng::Type<FlagShooter>& type);

  void Reinit() override;

  // Clip events.
  void FireAnim();
  void FireAnimOver();
  /// The end of the clip: walking again.
  void PlayMoveAnim();

 protected:
  static constexpr const char* kReady = "is_ready_attack";
  static constexpr const char* kAttack = "is_attack";
  static constexpr const char* kOver = "is_attack_over";

  void Pose(const char* flag);
  void ShowWalking() override { Pose(kIsMove); }
  /// No patrol while he holds still for a clip.
  void Patrol() override;

  bool is_attacking = false;  ///< From an attack start to PlayMoveAnim: he holds still.
};

}  // namespace game
