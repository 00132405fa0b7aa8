// The tunnel's petrol drum and the TNT beside it: once the player has stood in the shooting
// area, a shot at the drum sets the TNT off, which blows the wall away, opens the exit, moves
// the story on to main mission 2 and makes the player run for the station.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/call.h"
#include "engine/core/handle.h"
#include "engine/core/tween.h"
#include "engine/ui/text.h"
#include "player/bullets/bullet_targets.h"
#include "services/game_pause.h"

namespace game {

/// The drum (object name "Petrol", which bullets look for). Its own trigger is what a shot hits.
class GearPetrol final : public eng::Component, public IGearPetrol {
 public:
  static constexpr float kHintScale = 0.8f;     ///< Touch builds: the hint pulses to this of its size.
  static constexpr double kHintSeconds = 0.2;   ///< One way of the pulse, game seconds.

  static void Describe(eng::Type<GearPetrol>& type);

  /// A shot struck the drum.
  void Bomb() override;
  void OnTriggerStay(eng::Collider& other) override;

  eng::Ref<eng::ui::Text> tipText;        ///< Hidden at start and when touched; never shown.
  bool canShoot = false;                  ///< A shot counts; set by standing in the area.
  eng::Ref<eng::GameObject> petrolsSp;    ///< The drum's picture.
  eng::Ref<eng::GameObject> tipImg;       ///< The shooting hint.
  eng::Ref<eng::GameObject> pointA, pointB;  ///< Corners of the shooting area.
  eng::Ref<eng::GameObject> mosueAnim;    ///< Desktop: the mouse hint.
  /// The player came near for the first time: the level's shooting guide.
  std::vector<eng::Call> onFirstNear;

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void SetOwnCollider(bool on);
  bool is_send = false;     ///< The TNT has been set off.
  bool isShowWord = false;  ///< The shooting guide has been asked for.
};

/// The charge. It sits two levels below the level script's object, whose "missionObjs/bombWall"
/// it removes.
class GearTnt final : public GamePause {
 public:
  static constexpr const char* kBlastSound = "SuiDaoYouTongBaoZha";
  static constexpr const char* kPiecePool = "bombPiece";
  static constexpr int kMostPieces = 9;  ///< Stone pieces thrown: 1 to this many.
  static constexpr const char* kWallPath = "missionObjs/bombWall";
  static constexpr int kTunnelMission = 1;
  static constexpr double kEscapeSeconds = 1.5;  ///< Game seconds before the player runs.

  static void Describe(eng::Type<GearTnt>& type);

  void StartExplosion();
  /// The player runs for the station (the player controller resumes the game).
  void EscapeRun();

  eng::Ref<eng::AudioSource> bobmSound;  ///< Declared, never played.
  eng::Ref<eng::GameObject> ps;             ///< The explosion.
  eng::Ref<eng::GameObject> particlesStone;  ///< Falling stones; hidden at start.
  eng::Ref<eng::GameObject> nextDoor;        ///< The level's way on, shown by the blast.

 protected:
  void OnCreate() override;

 private:
  bool exploded_ = false;
};

}  // namespace game
