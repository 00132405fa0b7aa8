// The wall turret the hero powers with a cell (item 162): it runs `confTime` seconds with a
// countdown and fires the hero's own bullets at every enemy on its firing line.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/render/picture.h"
#include "services/game_pause.h"
#include "services/shown_texts.h"

#include <string>

namespace eng {
class Animator;
class AudioSource;
class SpriteRenderer;
namespace ui {
class Text;
}  // namespace ui
}  // namespace eng

namespace game {

class GearGun : public GamePause, public IShownTexts {
 public:
  static constexpr int kCellItemId = 162;
  static constexpr const char* kShotState = "GearGun";
  static constexpr int kCasingMinX = -10, kCasingMaxX = 10;  ///< Whole units; the upper one left out.
  static constexpr int kCasingMinY = 10, kCasingMaxY = 20;
  static void Describe(eng::Type<GearGun>& type);

  /// The touch button: on touch builds, while off and with the hero in reach.
  void SetStatus();
  /// The desktop check, every frame while off: E pressed with the hero in reach.
  virtual void PcCheck();
  bool CheckInArea();
  /// Pays one cell and switches on; nothing without a cell in the bag.
  void SetGunFire();
  void BulletSigleGenerator();
  std::vector<Shown> ShownTexts() const override;
  float secondsLeft() const { return aliveTime; }
  bool firing() const { return isAttack; }

  std::string gearGunId;  ///< The turret's key in the saved turret table.
  bool gunStatus = false;
  float confTime = 30;    ///< Seconds of one activation.
  float activeStartTime = 0;
  float fireRate = 0.3f;
  std::string bulletPoolName, bulletDropPoolName;
  float attackNum = 12;
  eng::Ref<eng::GameObject> bulletPos, checkEndPos, dropPos, startPos, endPos;
  int gunVector = 1;
  eng::PicturePath activeSp, disActiveSp;
  eng::Ref<eng::Animator> anim;
  eng::Ref<eng::ui::Text> tipTxt;
  eng::Ref<eng::GameObject> needTip;
  eng::Ref<eng::AudioSource> fireSound;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  eng::Routine StartCountTime();
  eng::Routine FireEnemy();
  eng::Routine ShowGunAnim();
  void ShowPicture(const eng::PicturePath& picture);
  void SetTip(const std::string& text);

  float aliveTime = 30;
  eng::Ref<eng::SpriteRenderer> srenderer;
  bool isAttack = false;
};

}  // namespace game
