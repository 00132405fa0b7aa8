// Where an enemy's blow lands.
#include "enemies/enemy_strike.h"

#include "engine/core/game_object.h"
#include "player/base_player.h"
#include "player/i_be_attatck.h"

namespace game {

int StrikeTarget(eng::GameObject& target, float damage) {
  eng::Ref<eng::GameObject> alive(&target);  // a blow may end the target's life
  int struck = 0;
  if (auto* hero = target.GetComponent<BasePlayer>()) {
    hero->BeAttack(damage);
    ++struck;
  }
  std::vector<eng::Ref<eng::Component>> simple;
  for (IBeAttatck* t : target.GetComponents<IBeAttatck>())
    simple.emplace_back(dynamic_cast<eng::Component*>(t));
  for (auto& c : simple)
    if (auto* t = dynamic_cast<IBeAttatck*>(c.get()); t && alive) {
      t->BeAttack(damage);
      ++struck;
    }
  return struck;
}

}  // namespace game
