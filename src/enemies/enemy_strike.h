// Where an enemy's blow lands: the hero's health, and every simple target on the struck object
// (survivors, lab machines, defences, the lift), each once.
#pragma once

namespace eng {
class GameObject;
}

namespace game {

/// Hurts `target` by `damage` through BasePlayer and through each of its IBeAttatck components.
/// Returns how many components took the blow.
int StrikeTarget(eng::GameObject& target, float damage);

}  // namespace game
