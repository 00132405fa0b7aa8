// The flying bug's landing.
#include "bosses/bug/destory_on_ground.h"

#include "engine/content/pool.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "enemies/bugs/small_bug.h"

namespace game {

// Turns a thrown bug's first contact into a crawling SmallBug from the pool, or into nothing.
// OnCollisionEnter takes the contact and asks LandingPoint where the crawler goes; nullopt ends
// the bug just as a failed spawn does. The tag is matched in any letter case, the name exactly. A
// bug at (100, 50) touching ground "left" at (80, 0) lands at (110, 50).
std::optional<eng::Vec2> DestoryOnGround::LandingPoint(const std::string& tag, const std::string& name, eng::Vec2 own,
                                                       eng::Vec2 other) {
  const std::string lower = eng::ToLower(tag);
  if (lower == "ground") {
    if (name == "small_bug_ground") return eng::Vec2(own.x, own.y + kFloorLift);
    if (name == "left") return eng::Vec2(other.x + kWallInset, own.y);
    if (name == "right") return eng::Vec2(other.x - kWallInset, own.y);
  } else if (lower == "bulletwall" && name == "small_bug_ground") {
    return eng::Vec2(own.x, own.y + kFloorLift);
  }
  return std::nullopt;
}

void DestoryOnGround::OnCollisionEnter(const eng::Collision& collision) {
  if (landed_ || !collision.gameObject) return;
  // One volley leaves from one point: bugs brushing each other in the air have not landed.
  if (collision.gameObject->GetComponent<DestoryOnGround>()) return;
  // Set before the outcome is known, so a further contact cannot spawn a second crawler.
  landed_ = true;
  const eng::Vec3 own = transform().position();
  const eng::Vec3 other = collision.gameObject->transform().position();
  const auto at = LandingPoint(collision.gameObject->tag(), collision.gameObject->name(), eng::Vec2(own.x, own.y),
                               eng::Vec2(other.x, other.y));
  auto& pool = world().Service<eng::Pool>();
  eng::GameObject* crawler = at ? pool.Spawn(SmallBug::kPoolName) : nullptr;
  SmallBug* bug = crawler ? crawler->GetComponent<SmallBug>() : nullptr;
  // Reached with no landing point, no crawler from the pool, or a crawler lacking SmallBug; in the
  // last case it goes back first.
  if (!bug) {
    if (crawler) pool.Despawn(crawler);
    world().Destroy(&gameObject());
    return;
  }
  bug->Reinit(false);
  // Set after Reinit, so these values stand whatever it resets.
  bug->is_follwer_palyer = true;
  bug->is_radomMove = false;
  crawler->transform().SetPosition(eng::Vec3(at->x, at->y, crawler->transform().position().z));
  crawler->transform().SetParent(nullptr);
  pool.Despawn(&gameObject());
}

}  // namespace game
