// The two ways the game ends in the last desert level: the last trigger with its ending panel,
// and the end of the closing video. Each records "Level_41" as passed and "OverSence" as where a
// continued game starts, then shows the end.
#pragma once

#include "engine/animation/video_player.h"
#include "engine/core/handle.h"
#include "mechanisms/exits/scene_link.h"
#include "services/base_net.h"
#include "ui/over_layers.h"

namespace game {

/// Shared by both: the store in story mode, else straight to the end.
class GameEndExit : public BaseNet, public ISceneLink {
 public:
  static constexpr const char* kLastLevel = "Level_41";
  static constexpr const char* kOverScene = "OverSence";
  std::string LeadsTo() const override { return kOverScene; }

 protected:
  /// Outside story mode the end scene at once (through `direct`); in story mode the store.
  void EndGame(bool throughSceneManager);
  void UpdateMemeryDataOverCall() override;
};

/// The last trigger: the music stops, the game pauses and the ending panel shows; the panel's
/// animation calls CallChangeOverSence at its end.
class TriggerOver final : public GameEndExit, public ITriggerOver {
 public:
  static constexpr int kLastSideMission = 55;

  static void Describe(eng::Type<TriggerOver>& type);
  void OnTriggerEnter(eng::Collider& other) override;
  void CallChangeOverSence() override;

  eng::Ref<eng::GameObject> overPanel;  ///< Hidden at first.
  bool isShowWord = false;              ///< Once.
};

/// The closing video: the chase's runners, enemies and rain go when it starts; its end ends the game.
class DogOverVideo final : public GameEndExit {
 public:
  static void Describe(eng::Type<DogOverVideo>& type);
  void CallChangeOverSence(eng::VideoPlayer& player);

  eng::Ref<eng::GameObject> allRunner, allEnemy, rain;
  eng::Ref<eng::VideoPlayer> vp;
  bool isOver = false;  ///< Not read.

 protected:
  void OnStart() override;
};

}  // namespace game
