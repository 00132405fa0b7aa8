// The frame every level script stands on: the camera step when the scene loads, the start
// pattern (the hero built or moved to the entry or return position, lamp and clock, return
// position, camera target, "PlayerAlive", music, map-name banner) and the shared story steps,
// so that a level's own script is its mission table and little else.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/resources.h"
#include "services/base_net.h"
#include "story/props/prop_scripts.h"
#include "story/story_language.h"

#include <functional>
#include <string>

namespace game {

class PlayerController;

/// Indoors the clock stands and the lamp is off; outdoors the clock runs and the lamp follows the
/// hour; untouched scenes leave both to their own script.
enum class LevelForm { Indoor, Outdoor, Untouched };

/// What a level is, for the start pattern.
struct LevelStyle {
  const char* scene;  ///< The literal scene name whose remembered position counts.
  const char* music;  ///< The music clip; null for none.
  LevelForm form;
};

class LevelScript : public BaseNet, public ILevelScriptRoot {
 public:
  static constexpr int kFirstNightHour = 18;  ///< Outdoors the lamp is on from here …
  static constexpr int kLastDarkHour = 7;     ///< … until the end of this hour.

  static void Describe(eng::Type<LevelScript>& type);

  eng::Vec3 initPlayerPos{0, 0, 0};  ///< Entry: where the hero stands when coming forward.
  eng::Vec3 backPlayerPos{0, 0, 0};  ///< Return: where the hero stands when coming back.
  std::string playerPoolName;        ///< Kept for the scene files; not read.
  bool isDebug = false;              ///< Kept for the scene files; not read.
  eng::Ref<eng::GameObject> mainUI;  ///< The HUD root "MainUI"; found by name when unset.
  eng::TemplatePath GuideTip;        ///< The guide arrow.
  /// The hero's template, handed to the game manager when it has none of its own.
  eng::TemplatePath playerTemplate{"prefabs/player/Player"};

  eng::GameObject* player() const { return _player.get(); }

 protected:
  virtual LevelStyle Style() const = 0;
  /// The level's own switching by the current main mission (start step 9).
  virtual void InitMapByStatus() {}

  void OnEnable() override;
  void OnStart() override;

  // --- the start pattern, step by step (levels that reorder it call these) -------------------
  void CameraStep();
  /// The hero built or moved to `pos` through the game manager.
  void PlacePlayer(eng::Vec3 pos);
  /// In story mode: the position remembered for the level's literal scene name, when set.
  void StoryPlacement();
  void RememberReturnPosition();
  void FollowPlayer();
  void PublishPlayerAlive();
  void SetPlayerLamp(bool on);
  void SetClockAndLamp();
  void PlayMusic();
  void ShowBanner();

  // --- shared story steps ---------------------------------------------------------------------
  /// Every timed reward-box spawner of the scene stops.
  void StopRandomBoxes();
  /// The pet dog beside the hero, in story form.
  void BringPetDog();
  /// A story dialogue; `onClosed` runs after it closed. While another dialogue shows this one
  /// waits for the box; without a box the step goes on at once with the HUD and game restored.
  void ShowStory(TextAsset text, std::function<void()> onClosed);
  /// A dialogue whose Chinese text is a field of the script.
  void ShowStory(const char* resource, const std::string& chineseText, std::function<void()> onClosed);
  /// The guide arrow under the HUD root, pointing right for direction 1, gone near `stopX`.
  void ShowGuideArrow(int direction, float stopX);
  /// The HUD root's canvas on or off (the hero's controls go with it).
  void SetHudShown(bool shown);
  /// The hero's controller alone paused or released.
  void PausePlayerOnly(bool paused);
  PlayerController* playerController() const;
  eng::GameObject* hud();
  /// The child at `path` below the script's object; logs when it is missing.
  eng::GameObject* Child(const char* path) const;
  static void SetShown(eng::GameObject* go, bool on) {
    if (go) go->SetActive(on);
  }
  static void SetShown(const eng::Ref<eng::GameObject>& go, bool on) { SetShown(go.get(), on); }

  eng::Ref<eng::GameObject> _player;
};

}  // namespace game
