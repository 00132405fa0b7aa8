// One of the two broken walls of the shop in the mend mission: it rises while the player holds the
// build control in its area (E on the desktop, the build button on a phone), takes enemy blows
// through IBeAttatck, and when its health runs out the mission is lost.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/resources.h"
#include "engine/core/routine.h"
#include "engine/ui/image.h"
#include "player/i_be_attatck.h"
#include "services/game_pause.h"

namespace eng {
class Collider;
}

namespace game {

class ShopWall final : public GamePause, public IBeAttatck {
 public:
  static constexpr float kHeldRate = 0.9f;  ///< Held: a build unit every 0.1 s instead of every 1 s.
  static constexpr const char* kPlayerLayer = "player";
  static constexpr const char* kPlayerTag = "player";

  static void Describe(eng::Type<ShopWall>& type);

  /// Whole: the piece up, bars and collider off, the piece hidden. Broken: health full, the work
  /// undone, the piece down and shown with its bars, and one build routine running.
  void Init();
  /// Whether the player stands in the build area between pointA and pointB.
  bool CheckReachOpenArea();
  /// Desktop: pressing E in the area builds fast, releasing it there builds slowly again.
  virtual void PcCheck();
  /// The touch build button's press and release.
  void AddBuilding() { addRate = kHeldRate; }
  void ChanelAddBuilding() { addRate = 0; }
  void BeAttack(float attNum) override;
  void Die();
  /// The piece and its build bar out of sight (the wall whole before or after the mission).
  void HidePiece();

  float needBuildTime = 60;  ///< Build units to complete the wall.
  float tempBuildTime = 0;   ///< Build units done.
  float addRate = 0;
  float hp = 300, curHp = 300;
  eng::Ref<eng::ui::Image> buildBar, hpBar, hpBg;
  bool isGood = true;
  bool isDie = false;
  eng::Ref<eng::GameObject> wall;  ///< The piece that rises while it is built.
  float wallStartPosY = 0, wallEndPosY = 0;
  eng::Ref<eng::GameObject> pointA, pointB;
  eng::Ref<eng::GameObject> buildBtn;  ///< The touch build button; hidden on the desktop.
  eng::TemplatePath gameOverPrefab;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  eng::Routine BuildWall();
  void SetPiece(float progress);
  void Finish();
  void ShowBars(bool shown);

  eng::Ref<eng::Collider> coll;
};

}  // namespace game
