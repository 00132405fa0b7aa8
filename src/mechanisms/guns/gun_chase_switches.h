// The three hold switches of the power station's gun chase, each a fade-form step table on the
// shared switch sequence, each used once per scene load. The ladder switch lowers the ladder,
// wakes the machine gun, gives side mission 28 and the boss music; the lever raises the stone
// pillar and wakes the laser cannon when the scene has one; the off switch wrecks both guns, shows
// the exit door, completes side mission 28 and brings back the power station's music.
#pragma once

#include "mechanisms/switches/switch_sequence.h"

namespace game {

/// What the three share: the side mission, the music and the mirrored lever.
class GunChaseSwitch : public SwitchSequence {
 public:
  static constexpr int kSideMission = 28;
  static constexpr const char* kChaseMusic = "BOSS-A";
  static constexpr const char* kHallMusic = "FaDianShi_Bg";
  static constexpr double kActSeconds = 1;  ///< A wreck's blast in view before the next cover.

 protected:
  void Mirror(bool mirrored);
  void FlipLever();
  static void PlayMusic(const char* name);
};

class GearBossLadder final : public GunChaseSwitch {
 public:
  static constexpr double kLadderSeconds = 1;
  static constexpr double kLadderShownSeconds = 2;  ///< After the ladder is down.
  static void Describe(eng::Type<GearBossLadder>& type);

  eng::Ref<eng::GameObject> ladder;
  float ladderUpPosY = 0;    ///< World y before the switch is used.
  float ladderDownPosY = 0;  ///< Local y it comes down to.
  eng::Ref<eng::GameObject> bossGun;  ///< Holds the machine gun.

 protected:
  void OnStart() override;
  void OpenGear() override;

 private:
  void LowerLadder(Step next);
  void Finish();
};

class GearLaGan final : public GunChaseSwitch {
 public:
  static void Describe(eng::Type<GearLaGan>& type);

  eng::Ref<eng::GameObject> pillar;        ///< Holds the GearLaGanStone; the camera looks at its parent.
  eng::Ref<eng::GameObject> bossGunRight;  ///< Holds the laser cannon; may be empty.

 protected:
  void OnStart() override;
  void OpenGear() override;

 private:
  void RaisePillar(Step next);
};

class GearGunOff final : public GunChaseSwitch {
 public:
  static void Describe(eng::Type<GearGunOff>& type);

  eng::Ref<eng::GameObject> bossLeftGun, bossRightGun;
  eng::Ref<eng::GameObject> outDoor;  ///< The exit, shown at the end.

 protected:
  void OpenGear() override;

 private:
  void Finish();
};

}  // namespace game
