// The frame every level script stands on: the camera step when the scene loads, the start
// pattern (the hero built or moved to the entry or return position, lamp and clock, return
// position, camera target, "PlayerAlive", music, the map by mission, map-name banner) written
// once with named hooks where a level differs, and the shared story steps as routines, so that a
// level's own script is its scene's mission table and little else.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/resources.h"
#include "engine/core/routine.h"
#include "levels/mission_map.h"
#include "rooms/steps/story_steps.h"
#include "services/base_net.h"
#include "story/props/prop_scripts.h"
#include "story/story_language.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game {

class PlayerController;
class UIController;
struct MainMission;

/// Indoors the clock stands and the lamp is off; outdoors the clock runs and the lamp follows the
/// hour; under trees the clock runs and the lamp is left as it is; untouched scenes leave both to
/// their own script.
enum class LevelForm { Indoor, Outdoor, UnderTrees, Untouched };

/// A level's own list of steps, run by name (the action "Run"): a guide a prop asks for, what
/// follows a boss's result.
struct NamedSteps {
  static void Describe(eng::Type<NamedSteps>& type);
  std::string name;
  std::vector<Step> run;
};

/// What a level is, for the start pattern.
struct LevelStyle {
  const char* scene;  ///< The literal scene name whose remembered position counts.
  const char* music;  ///< The music clip; null for none.
  LevelForm form;
};

class LevelScript : public BaseNet, public ILevelScriptRoot, public StepHost {
 public:
  static constexpr int kFirstNightHour = 18;  ///< Outdoors the lamp is on from here …
  static constexpr int kLastDarkHour = 7;     ///< … until the end of this hour.

  static void Describe(eng::Type<LevelScript>& type);

  std::string playerPoolName;        ///< Kept for the scene files; not read.
  bool isDebug = false;              ///< Kept for the scene files; not read.
  eng::Ref<eng::GameObject> mainUI;  ///< The HUD root "MainUI"; found by name when unset.
  eng::TemplatePath GuideTip;        ///< The guide arrow.
  /// The hero's template, handed to the game manager when it has none of its own.
  eng::TemplatePath playerTemplate{"prefabs/player/Player"};
  /// The map by main mission, applied in order at start step 9.
  std::vector<MapRow> missionMap;
  /// Rows run first, before the hero is placed and the clock judged (the hour of an arrival).
  std::vector<StepRow> beforeStart;
  /// Rows run right after the map: the level's story for the mission read at start. Which rows
  /// hold is decided before any runs, so a row's own mission change starts no other.
  std::vector<StepRow> opening;
  /// Lists run by name: `{target: /Level_1, action: Run, argument: doorGuide}`.
  std::vector<NamedSteps> lists;

  /// The list `name` of `lists` started; an error when there is none.
  void Run(std::string name);
  /// Scenes still to be built whose ways will lead here. Not read in play: the content check
  /// counts this level as reached through them while they do not exist, and names the scene once
  /// one exists that leads nowhere here.
  std::vector<std::string> enteredFrom;

  eng::GameObject* player() const { return _player.get(); }

  // --- what the steps ask of a level (StepHost) -------------------------------------------------
  eng::Component& StepComponent() override { return *this; }
  eng::Routine StepPan(float seconds, eng::Vec3 to) override { return Pan(seconds, to); }
  eng::Routine StepPanBack(float seconds) override { return PanBack(seconds); }
  void StepPose(bool on) override { StoryPose(on); }
  void StepDog(std::optional<float> besideX) override { BringPetDog(besideX); }
  void StepGuideArrow(int direction, float stopX) override { ShowGuideArrow(direction, stopX); }
  void StepPauseHero(bool paused) override { PausePlayerOnly(paused); }
  void StepHero(eng::GameObject* at, bool camera, std::optional<bool> shown) override;
  BaseNet* StepSaver() override { return this; }
  /// Every list of steps the level runs (its map rows', its rows' and its own), for the check.
  virtual std::vector<StepList> StepLists() const;

 protected:
  // --- hooks where a level differs --------------------------------------------------------------
  /// Scene name, music, indoor or outdoor: the music and clock steps.
  virtual LevelStyle Style() const = 0;
  /// Start step 1: where the hero is built. The entry marker when coming forward, else the back
  /// marker.
  virtual eng::Vec3 StartPosition() const;
  /// The scene's default markers "heroEntry" and "heroBack" (the entry where it has no back); a
  /// scene without an entry marker is logged and gives the origin.
  eng::Vec3 EntryPosition() const;
  eng::Vec3 BackPosition() const;
  /// Where the change that loaded this scene puts the hero: its arrival marker, else the position
  /// remembered for the scene; none when neither is known.
  std::optional<eng::Vec3> ArrivedAt() const;
  /// Start step 9: the switching by the current main mission; the rows of `missionMap`.
  virtual void InitMapByStatus();
  /// Right after the map: the level's own story for the mission read at start (an opening, an
  /// escort's end). The mission is the save's record; changes to it stay in memory.
  virtual void Opening(MainMission& mission) { (void)mission; }

  void OnEnable() override;
  void OnStart() override;
  /// The store finished: a waiting `saveContinue` step goes on.
  void UpdateMemeryDataOverCall() override { StepSaved(); }

  // --- shared story steps, awaited in a level's routines ----------------------------------------
  /// Waits `seconds` of game time as a delayed call does: a game pause that began before the wait
  /// holds it, one that begins during it does not.
  eng::Routine After(double seconds) { return AfterSeconds(*this, seconds); }
  /// The camera led to `to` over `seconds` (the follow let go, no smoothing), awaited until there.
  eng::Routine Pan(float seconds, eng::Vec3 to);
  /// The camera led back to the hero over `seconds`, then following him with the game's smoothing.
  eng::Routine PanBack(float seconds);

  /// Every timed reward-box spawner of the scene stops.
  void StopRandomBoxes();
  /// The pet dog beside the hero, in story form; with `besideX`, moved that far right of him.
  void BringPetDog(std::optional<float> besideX = std::nullopt);
  /// The guide arrow under the HUD root, pointing right for direction 1, gone near `stopX`.
  void ShowGuideArrow(int direction, float stopX);
  /// The HUD root's canvas on or off (the hero's controls go with it).
  void SetHudShown(bool shown);
  /// A told story's pose: the HUD off and the hero's controller alone paused, or both back.
  void StoryPose(bool on) {
    SetHudShown(!on);
    PausePlayerOnly(on);
  }
  static void PauseGame();
  static void ResumeGame();
  /// The hero's controller alone paused or released.
  void PausePlayerOnly(bool paused);
  /// Enemy spawners on `go` (screen-edge and area) start or stop producing.
  static void SetProducing(eng::GameObject* go, bool on) { SetSpawnersProducing(go, on); }
  PlayerController* playerController() const;
  /// The indoor levels of the tunnels and the works: "changeControl" hands the controls between
  /// the hero and the dog here.
  void AllowControlChange();
  eng::GameObject* hud();
  UIController* hudController();
  static void SetShown(eng::GameObject* go, bool on) {
    if (go) go->SetActive(on);
  }

  eng::Ref<eng::GameObject> _player;

 private:
  void CameraStep();
  void PlacePlayer(eng::Vec3 pos);
  void StoryPlacement();
  void RememberReturnPosition();
  void FollowPlayer();
  void SetPlayerLamp(bool on);
  void SetClockAndLamp();
  void PlayMusic();
};

}  // namespace game
