// The twenty-one walker kinds, under their class names for content.
#include "enemies/walkers/walkers.h"

namespace game {

// Makes the walker body and its kinds known to the engine in one call; a kind added to the header
// needs its own line here too.
void RegisterWalkers() {
  eng::Register<WalkerEnemy>();
  eng::Register<MutatedManEnemy>();
  eng::Register<NurseEnemy>();
  eng::Register<PatientEnemy>();
  eng::Register<RescuerEnemy>();
  eng::Register<DaggerSoldierEnemy>();
  eng::Register<ChiefEnemy>();
  eng::Register<ClerkEnemy>();
  eng::Register<DoctorEnemy>();
  eng::Register<FemaleEnemy>();
  eng::Register<WolfEnemy>();
  eng::Register<WorkEnemy2>();
  eng::Register<WorkerEnemy1>();
  eng::Register<LightEnemy>();
  eng::Register<MalePoliceEnemy>();
  eng::Register<MaskSoliderEnemy>();
  eng::Register<PrisonerEnemy>();
  // This and the next four pass their own WalkerStyle to the base constructor; the ones above run
  // on the default style.
  eng::Register<MouseEnemy>();
  eng::Register<SandWormEnemy>();
  eng::Register<PickEnemy>();
  eng::Register<MaleEnemy>();
  eng::Register<MaleNewEnemy>();
}

}  // namespace game
