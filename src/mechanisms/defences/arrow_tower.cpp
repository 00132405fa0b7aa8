// The arrow tower and its bow.
#include "mechanisms/defences/arrow_tower.h"

#include "engine/animation/animator.h"
#include "engine/content/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "player/bullets/base_bullet.h"
#include "services/records/memery_records.h"

#include <algorithm>
#include <cmath>

namespace game {

// Splits the work between the tower, which finds a target, turns the bow and runs the shot timer,
// and the bow, which plays the clips and makes the arrows. AttackEnemy starts the firing clip, and
// the arrow appears later, when that clip calls FireArraw; CallFireOver then returns the bow to
// rest. The bow holds its own copy of level and attack, so Reset has to run whenever the tower
// starts or is rebuilt. Look switches picture, collider and bow together.
void BuildArrawTower::Describe(eng::Type<BuildArrawTower>& type) {
  type.Base<BuildBase>()
      .Field("normarSp", &BuildArrawTower::normarSp)
      .Field("dieSp", &BuildArrawTower::dieSp)
      .Field("spRaised", &BuildArrawTower::spRaised)
      .Field("spRaisedDie", &BuildArrawTower::spRaisedDie)
      .Field("arrawTowerObj", &BuildArrawTower::arrawTowerObj);
}

// The base goes first because it finds collider2d, which Look switches later. The bow's component
// is looked up once here, so a bow object set afterwards would turn but not shoot.
void BuildArrawTower::OnCreate() {
  BuildBase::OnCreate();
  sp_.Reset(gameObject().GetComponent<eng::SpriteRenderer>());
  if (arrawTowerObj) arrawTower_.Reset(arrawTowerObj->GetComponent<ArrowTower>());
}

// Without an enemy the bow keeps its last angle and the shot timer is not asked, so a shot that
// has come due waits and goes off in the frame an enemy appears.
void BuildArrawTower::AttackEnemy() {
  eng::GameObject* target = CheckEnemyInArea();
  if (!target || !arrawTowerObj) return;
  const eng::Vec3 t = target->transform().position(), b = arrawTowerObj->transform().position();
  // The angle comes from the height difference over the distance: a target 3 to the side and 4
  // below gives d = 5 and asin(0.8), about 53 degrees. The side itself does not enter, so 3 to the
  // left gives the same angle. The clamp keeps rounding from pushing the ratio past 1, where asin
  // has no result, and d = 0 skips the division.
  const float d = std::hypot(t.x - b.x, t.y - b.y);
  // Below the bow: up to 90; level: 0; above: negative.
  const float angle = d > 0 ? std::asin(std::clamp((b.y - t.y) / d, -1.0f, 1.0f)) * kDegreesPerRadian : 0;
  arrawTowerObj->transform().SetLocalRotation(angle);
  if (ShotDue() && arrawTower_) arrawTower_->PlayFireAnim();
}

void BuildArrawTower::Look(bool standing) {
  const eng::PicturePath* picture = level == 1   ? (standing ? &normarSp : &dieSp)
                                    : level == 2 ? (standing ? &spRaised : &spRaisedDie)
                                                 : nullptr;
  // Leaving here also skips the collider and the bow object. An empty picture path is milder: it
  // keeps the old picture, but the collider and bow still switch.
  if (!picture) return;
  if (sp_ && !picture->empty()) sp_->picture = *picture;
  if (collider2d) collider2d->SetEnabled(standing);
  if (arrawTowerObj) arrawTowerObj->SetActive(standing);
}

void BuildArrawTower::StartLook(const BuilderData& record) {
  // The level has to be taken over before Look, which picks the picture by it. curHp is already
  // loaded from the record by OnStart.
  level = record.level;
  Look(curHp > 0);
  if (arrawTower_) arrawTower_->Reset(level, static_cast<float>(attackNum));
}

void BuildArrawTower::ShowFallen() { Look(false); }

void BuildArrawTower::ShowStanding() {
  Look(true);
  // RaiseUp may just have lowered the level to 2, so the bow is told again.
  if (arrawTower_) arrawTower_->Reset(level, static_cast<float>(attackNum));
}

// --- the bow ------------------------------------------------------------------------------------

void ArrowTower::Describe(eng::Type<ArrowTower>& type) {
  // The two actions are bound by name for the animation clip; renaming a string here without the
  // clip would cut the call.
  type.Base<GamePause>()
      .Field("bulletPos", &ArrowTower::bulletPos)
      .Field("arrawShowObj", &ArrowTower::arrawShowObj)
      .Field("spArrawFire", &ArrowTower::spArrawFire)
      .Field("normarlArrawPrefab", &ArrowTower::normarlArrawPrefab)
      .Field("fireArrawPrefab", &ArrowTower::fireArrawPrefab)
      .Field("level", &ArrowTower::level)
      .Field("moveVector", &ArrowTower::moveVector)
      .Action("FireArraw", &ArrowTower::FireArraw)
      .Action("CallFireOver", &ArrowTower::CallFireOver);
}

void ArrowTower::OnCreate() { animator_.Reset(gameObject().GetComponent<eng::Animator>()); }

void ArrowTower::Reset(int towerLevel, float attack) {
  level = towerLevel;
  attackNum_ = attack;
  if (level == 2 && arrawShowObj && !spArrawFire.empty())
    if (auto* resting = arrawShowObj->GetComponent<eng::SpriteRenderer>()) resting->picture = spArrawFire;
}

// Hiding the resting arrow pairs with CallFireOver, which shows it again when the clip ends.
void ArrowTower::PlayFireAnim() {
  if ((level == 1 || level == 2) && animator_) animator_->Play(kFireState);
  if (arrawShowObj) arrawShowObj->SetActive(false);
}

void ArrowTower::FireArraw() {
  // The template is chosen at the release frame from the bow's own level, not from the tower's.
  const eng::TemplatePath* arrow = level == 2 ? &fireArrawPrefab : level == 1 ? &normarlArrawPrefab : nullptr;
  if (!arrow || arrow->empty() || !bulletPos) return;
  // A new arrow, not a pooled one: when it is done the pool, which never made it, destroys it.
  eng::GameObject* o = world().Service<eng::Templates>().Instantiate(arrow->path, bulletPos->transform().position(),
                                                                     transform().rotation());
  if (!o) return;
  // Negating the whole scale flips x and y together, (1, 1) to (-1, -1), which looks like a half
  // turn in the plane.
  o->transform().SetLocalScale(-o->transform().localScale());
  // moveVector is along the bow's own left; on a mirrored tower that way is the world's other one.
  const int way = transform().mirrored() ? -moveVector : moveVector;
  if (auto* bullet = o->GetComponent<BaseBullet>())
    bullet->SetInitData(way, attackNum_);
  else
    eng::log::Error("{}: the arrow template has no bullet", o->Path());
}

void ArrowTower::CallFireOver() {
  if (animator_) animator_->Play(kIdleState);
  if (arrawShowObj) arrawShowObj->SetActive(true);
}

}  // namespace game
