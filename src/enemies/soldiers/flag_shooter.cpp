// The soldiers' four clip flags and the stand of a clip.
#include "enemies/soldiers/flag_shooter.h"

namespace game {

void FlagShooter::Describe(eng::Type<FlagShooter>& type) {
  type.Base<ShooterEnemy>()
      .Action("FireAnim", &FlagShooter::FireAnim)
      .Action("FireAnimOver", &FlagShooter::FireAnimOver)
      .Action("PlayMoveAnim", &FlagShooter::PlayMoveAnim);
}

void FlagShooter::Pose(const char* flag) { RaiseOnly({kIsMove, kReady, kAttack, kOver}, flag); }
void FlagShooter::FireAnim() { Pose(kAttack); }
void FlagShooter::FireAnimOver() { Pose(kOver); }
void FlagShooter::PlayMoveAnim() {
  Pose(kIsMove);
  is_attacking = false;
}

void FlagShooter::Reinit() {
  ShooterEnemy::Reinit();
  is_attacking = false;  // a clip cut short by death must not keep the reborn one standing
}

void FlagShooter::Patrol() {
  if (is_attacking) {
    curMoveSpeed = 0;
    return;
  }
  ShooterEnemy::Patrol();
}

}  // namespace game
