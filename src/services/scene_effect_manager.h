// The scene object "SceneEffectManager": wraps every ordinary scene change in the cover effect
// before leaving and the uncover effect after a scene has loaded, and plays either effect alone
// inside a scene to hide a camera jump. An effect runs exactly while this object has children.
#pragma once

#include "engine/core/component.h"
#include "engine/core/resources.h"
#include "engine/core/routine.h"
#include "services/destination.h"

#include <string>

namespace game {

class SceneEffectManager final : public eng::Component {
 public:
  static constexpr const char* kObjectName = "SceneEffectManager";
  /// Real seconds between looks at a running effect before a requested change goes ahead.
  static constexpr double kPollSeconds = 0.1;
  /// Game seconds an in-scene effect's tiles stay.
  static constexpr double kInSceneEffectSeconds = 1.5;

  enum class ScreenEffectMethod { Both = 0, In = 1, Out = 2 };

  static void Describe(eng::Type<SceneEffectManager>& type);
  /// The scene's "SceneEffectManager", or null when the scene has none.
  static SceneEffectManager* Find(eng::World& world);

  /// Starts an ordinary change to `to` (its direction included). Returns at once.
  void LoadScene(Destination to);
  /// Lays the cover tiles now and destroys them 1.5 s of game time later.
  void PlayOutEffect();
  /// The same with the uncover tiles.
  void PlayInEffect();
  /// Destroys every child of the scene object "SceneEffectManager"; nothing when it is missing.
  void DestroyObj();
  /// No effect is running: the scene object has no children left (destroyed ones not counted).
  bool IsIdle() const;

  eng::TemplatePath ScreenInEffect;   ///< Holds a SceneTransactionController that uncovers.
  eng::TemplatePath ScreenOutEffect;  ///< The same for covering.
  float AnimationTime = 1;            ///< Game seconds an effect plays before the next step.
  int Rows = 0;                       ///< Above 0: replaces the effect template's Rows.
  int Columns = 0;                    ///< Above 0: replaces the effect template's Columns.
  ScreenEffectMethod Switch = ScreenEffectMethod::Both;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

 private:
  eng::Routine WaiteForChangeSence(Destination to);
  eng::Routine GotoGameScene(Destination to);
  eng::Routine PlaySenceInEffect();
  /// Lays the tiles of `effect` with this manager's grid size.
  /// The uncover runs on real time: a shop or bag opened as a scene appears stops the game, and
  /// tiles on game time would stay frozen over it.
  void LayTiles(const eng::TemplatePath& effect, bool realTime = false);
  void OnSceneLoaded();

  eng::RoutineHandle effectRoutine;  ///< The effect routine now running, so it can be stopped.
  int loadedSubscription_ = -1;
};

}  // namespace game
