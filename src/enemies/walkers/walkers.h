// The twenty-one melee walkers: each is the shared walker body (walker_enemy.h), and the five
// that differ name how in their WalkerStyle. Numbers, looks and reach are on their templates
// (prefabs/enemies/<Class>.yaml).
#pragma once

#include "enemies/walkers/walker_enemy.h"

namespace game {

// --- the shared body exactly ----------------------------------------------------------------
/// A mutated man, the first zombie the hero meets.
class MutatedManEnemy final : public WalkerEnemy {
 public:
  static void Describe(eng::Type<MutatedManEnemy>& type) { type.Base<WalkerEnemy>(); }
};

/// A hospital nurse.
class NurseEnemy final : public WalkerEnemy {
 public:
  static void Describe(eng::Type<NurseEnemy>& type) { type.Base<WalkerEnemy>(); }
};

/// A hospital patient in a gown.
class PatientEnemy final : public WalkerEnemy {
 public:
  static void Describe(eng::Type<PatientEnemy>& type) { type.Base<WalkerEnemy>(); }
};

/// A paramedic.
class RescuerEnemy final : public WalkerEnemy {
 public:
  static void Describe(eng::Type<RescuerEnemy>& type) { type.Base<WalkerEnemy>(); }
};

/// A soldier with a dagger.
class DaggerSoldierEnemy final : public WalkerEnemy {
 public:
  static void Describe(eng::Type<DaggerSoldierEnemy>& type) { type.Base<WalkerEnemy>(); }
};

/// A factory chief.
class ChiefEnemy final : public WalkerEnemy {
 public:
  static void Describe(eng::Type<ChiefEnemy>& type) { type.Base<WalkerEnemy>(); }
};

/// An office clerk.
class ClerkEnemy final : public WalkerEnemy {
 public:
  static void Describe(eng::Type<ClerkEnemy>& type) { type.Base<WalkerEnemy>(); }
};

/// A doctor in a white coat.
class DoctorEnemy final : public WalkerEnemy {
 public:
  static void Describe(eng::Type<DoctorEnemy>& type) { type.Base<WalkerEnemy>(); }
};

/// A woman in a red dress.
class FemaleEnemy final : public WalkerEnemy {
 public:
  static void Describe(eng::Type<FemaleEnemy>& type) { type.Base<WalkerEnemy>(); }
};

/// A wolf.
class WolfEnemy final : public WalkerEnemy {
 public:
  static void Describe(eng::Type<WolfEnemy>& type) { type.Base<WalkerEnemy>(); }
};

/// A worker in overalls.
class WorkEnemy2 final : public WalkerEnemy {
 public:
  static void Describe(eng::Type<WorkEnemy2>& type) { type.Base<WalkerEnemy>(); }
};

/// A builder in a hard hat.
class WorkerEnemy1 final : public WalkerEnemy {
 public:
  static void Describe(eng::Type<WorkerEnemy1>& type) { type.Base<WalkerEnemy>(); }
};

/// A lamp man of the power station.
class LightEnemy final : public WalkerEnemy {
 public:
  static void Describe(eng::Type<LightEnemy>& type) { type.Base<WalkerEnemy>(); }
};

/// A policeman.
class MalePoliceEnemy final : public WalkerEnemy {
 public:
  static void Describe(eng::Type<MalePoliceEnemy>& type) { type.Base<WalkerEnemy>(); }
};

/// A masked soldier.
class MaskSoliderEnemy final : public WalkerEnemy {
 public:
  static void Describe(eng::Type<MaskSoliderEnemy>& type) { type.Base<WalkerEnemy>(); }
};

/// A prisoner in orange.
class PrisonerEnemy final : public WalkerEnemy {
 public:
  static void Describe(eng::Type<PrisonerEnemy>& type) { type.Base<WalkerEnemy>(); }
};

// --- the five that differ ------------------------------------------------------------------

/// A rat-faced zombie: its clips run at a new random speed each life, a hit shows no flash, and
/// its death neither blows the debris away nor comes before its swing is over.
inline constexpr WalkerStyle kMouseStyle{.frame = WalkerStyle::Frame::NoDeathCheck,
                                         .flinches = false,
                                         .pushedDeath = false,
                                         .rebirthClipSpeedMin = 0.7f,
                                         .rebirthClipSpeedMax = 1.0f};
class MouseEnemy final : public WalkerEnemy {
 public:
  static void Describe(eng::Type<MouseEnemy>& type) { type.Base<WalkerEnemy>(); }
  MouseEnemy() : WalkerEnemy(kMouseStyle) {}
};

/// A sand worm: hits show no flash, its death is not pushed, and it keeps crawling through its
/// own swing (it never holds still for the attack clip).
inline constexpr WalkerStyle kSandWormStyle{.frame = WalkerStyle::Frame::PatrolOrChase,
                                            .flinches = false,
                                            .pushedDeath = false};
class SandWormEnemy final : public WalkerEnemy {
 public:
  static void Describe(eng::Type<SandWormEnemy>& type) { type.Base<WalkerEnemy>(); }
  SandWormEnemy() : WalkerEnemy(kSandWormStyle) {}
};

/// A man with a pickaxe: his rig's flags are "is_moving" and "is_died", and he cries out as he
/// swings.
inline constexpr WalkerStyle kPickStyle{.moveFlag = "is_moving", .dieFlag = "is_died", .attackCry = true};
class PickEnemy final : public WalkerEnemy {
 public:
  static void Describe(eng::Type<PickEnemy>& type) { type.Base<WalkerEnemy>(); }
  PickEnemy() : WalkerEnemy(kPickStyle) {}
};

/// The old zombie: the pickaxe man's flags and cry, his swing state "Zomble_Attack", a shamble
/// at half clip speed and a blow at full speed.
inline constexpr WalkerStyle kMaleStyle{.moveFlag = "is_moving",
                                        .dieFlag = "is_died",
                                        .attackState = "Zomble_Attack",
                                        .attackCry = true,
                                        .rebirthClipSpeedMin = 0.5f,
                                        .rebirthClipSpeedMax = 0.5f,
                                        .drivesClipSpeed = true,
                                        .walkClipSpeed = 0.5f,
                                        .strikeClipSpeed = 1.0f};
class MaleEnemy final : public WalkerEnemy {
 public:
  static void Describe(eng::Type<MaleEnemy>& type) { type.Base<WalkerEnemy>(); }
  MaleEnemy() : WalkerEnemy(kMaleStyle) {}
};

/// The new zombie: a hit from the left turns over whatever blood the pool hands it.
inline constexpr WalkerStyle kMaleNewStyle{.blood = WalkerStyle::Blood::FlipsOnLeftHits};
class MaleNewEnemy final : public WalkerEnemy {
 public:
  static void Describe(eng::Type<MaleNewEnemy>& type) { type.Base<WalkerEnemy>(); }
  MaleNewEnemy() : WalkerEnemy(kMaleNewStyle) {}
};

/// Registers the walker body and every kind under its class name.
void RegisterWalkers();

}  // namespace game
