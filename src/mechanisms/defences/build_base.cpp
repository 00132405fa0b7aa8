// The rebuildable defence's life: its saved record, blows, fall and rebuild.
#include "mechanisms/defences/build_base.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/layers.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/ui/image.h"
#include "mechanisms/mend_payment.h"
#include "services/config_manager.h"
#include "services/memery_manager.h"

#include <algorithm>

namespace game {

// Keeps a defence's health in step across the running object, its saved record, the bar and the
// rebuild prompt. OnStart loads the record or makes one, OnUpdate attacks while health is above 0,
// BeAttack takes health away and RaiseUp gives it back, both writing to the record. The derived
// classes supply the price, the reach and the looks, and are called after curHp and level have
// been set.
void BuildBase::Describe(eng::Type<BuildBase>& type) {
  type.Implements<IBeAttatck>();
  type.Field("tipMendCoin", &BuildBase::tipMendCoin)
      .Field("raiseObj", &BuildBase::raiseObj)
      .Field("builderId", &BuildBase::builderId)
      .Field("hp", &BuildBase::hp)
      .Field("curHp", &BuildBase::curHp)
      .Field("level", &BuildBase::level)
      .Field("attackNum", &BuildBase::attackNum)
      .Field("fireRate", &BuildBase::fireRate)
      .Field("startPos", &BuildBase::startPos)
      .Field("endPos", &BuildBase::endPos)
      .Field("hpBar", &BuildBase::hpBar)
      .Action("RaiseUp", &BuildBase::RaiseUp);
}

void BuildBase::OnCreate() {
  collider2d.Reset(gameObject().GetComponent<eng::Collider>());
  animator.Reset(gameObject().GetComponent<eng::Animator>());
}

// Null when the table does not exist yet or has no entry for this id, so callers test the result
// before writing.
BuilderData* BuildBase::Record() const {
  auto& table = MemeryManager::Instance().memeryData.builderDic;
  return table ? table->Find(builderId) : nullptr;
}

void BuildBase::OnStart() {
  BuilderData fresh;
  fresh.level = 1;
  fresh.builderId = builderId;
  fresh.curhp = static_cast<int>(hp);  // truncated toward zero
  auto& table = MemeryManager::Instance().memeryData.builderDic;
  if (!table) table.emplace();
  // An entry that exists is kept, so the scene's hp decides the starting health just the first
  // time. After this line the lookup below must succeed.
  if (!table->Find(builderId)) table->Set(builderId, fresh);
  const BuilderData& record = *table->Find(builderId);
  // Has to come before StartLook, which may choose between standing and fallen by curHp.
  curHp = static_cast<float>(record.curhp);
  if (raiseObj) raiseObj->SetActive(record.curhp <= 0);
  StartLook(record);
  UpdateBar();
}

void BuildBase::OnUpdate() {
  if (curHp > 0) AttackEnemy();
  ConfigManager* config = ConfigManager::Instance();
  if (config && config->isPc) PcCheck();
}

// A true answer also restarts the timer, so ask once per shot and just when ready to fire. With
// fireRate 2 and the last shot at 10.0, 12.0 is still too early; 12.1 fires and the next wait
// counts from 12.1, so lost time is not made up.
bool BuildBase::ShotDue() {
  const double now = world().time().time;
  if (now - startFireTime <= fireRate) return false;
  startFireTime = now;
  return true;
}

void BuildBase::UpdateBar() {
  // A maximum of 0 would divide by zero, so it shows an empty bar.
  if (hpBar) hpBar->SetFillAmount(hp > 0 ? std::max(0.0f, curHp / hp) : 0.0f);
}

void BuildBase::BeAttack(float blow) {
  // With 5 health left a blow of 12 gives -7, which goes into the record before curHp is set to 0.
  // A further blow on the fallen defence starts from 0 and writes 0.
  curHp = curHp > 0 ? curHp - blow : 0;
  if (BuilderData* record = Record()) record->curhp = static_cast<int>(curHp);
  if (curHp <= 0) {
    curHp = 0;
    ShowFallen();
    if (raiseObj) raiseObj->SetActive(true);
  }
  UpdateBar();
}

eng::GameObject* BuildBase::CheckEnemyInArea() const {
  if (!startPos || !endPos) return nullptr;
  const eng::Vec3 a = startPos->transform().position(), b = endPos->transform().position();
  eng::Collider* c = eng::Physics2D::Of(world()).OverlapArea({a.x, a.y}, {b.x, b.y}, eng::Layers::Mask({"enemy"}));
  return c ? &c->gameObject() : nullptr;
}

bool BuildBase::CheckReachOpenArea() const {
  const eng::Vec3 p = transform().position();
  // For a foot at (5, 2) and a top of 30 the box runs from (-5, -28) to (15, 32).
  eng::Collider* c = eng::Physics2D::Of(world()).OverlapArea({p.x - kReachHalfWidth, p.y - kReachBelow},
                                                              {p.x + kReachHalfWidth, p.y + ReachTop()},
                                                              eng::Layers::Mask({"player"}));
  if (!c) return false;
  // Just the one collider found is tested; a wrong tag there means no, even if the hero is in the
  // box as well.
  return !ReachWantsPlayerTag() || c->gameObject().CompareTag("player");
}

void BuildBase::PcCheck() {
  // The prompt's own active flag stands for "fallen" here and spares the physics query while it is
  // hidden.
  if (!raiseObj || !raiseObj->activeSelf()) return;
  if (CheckReachOpenArea() && world().input().GetKeyDown(eng::Key::E)) RaiseUp();
}

void BuildBase::RaiseUp() {
  // Behind a modal window the clock stands: the tip would set it going again.
  if (world().timeScale() == 0) return;
  // Payment comes before any change, so a refusal leaves health, look and record as they were.
  if (!PayForMend(world(), tipMendCoin, transform().position(), Cost())) return;
  // Done before ShowStanding, because the standing look depends on the level; a level 3 defence
  // comes back as level 2.
  level = std::min(level, 2);
  curHp = hp;
  UpdateBar();
  ShowStanding();
  if (BuilderData* record = Record()) record->curhp = static_cast<int>(curHp);
  if (raiseObj) raiseObj->SetActive(false);
}

}  // namespace game
