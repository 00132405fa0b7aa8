// The fire bomb's burst.
#include "player/bombs/burn_bobm.h"

#include "engine/core/world.h"
#include "engine/physics/physics2d.h"

namespace game {

// OnStart resets startTime, so the throw's own time is not what counts here.
void BurnBobm::OnUpdate() {
  if (isBobmed) return;
  if (world().time().time - startTime > kBurstAfter) {
    isBobmed = true;
    Bobmed();
  }
}

void BurnBobm::OnCollisionEnter(const eng::Collision& collision) {
  if (collision.gameObject && collision.gameObject->CompareTag("ground")) Bobmed();
}

// Ground contact and the timer can both arrive here; BeginExplosion lets only the first through.
void BurnBobm::Bobmed() {
  if (!BeginExplosion()) return;
  BlastAndShake();
  LeaveEffect(kEffect);
}

}  // namespace game
