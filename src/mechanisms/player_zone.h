// Finding the hero behind a collider that entered, stayed in or left a mechanism's area.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/physics/collider2d.h"
#include "player/player_controller.h"

namespace game {

/// How a zone compares the tag "player": most ignore letter case; the quicksand's catch does not.
enum class PlayerTag { AnyCase, Exact };

/// Whether `object` carries the hero's tag "player", compared as `match` says.
inline bool PlayerTagged(const eng::GameObject& object, PlayerTag match = PlayerTag::AnyCase) {
  return match == PlayerTag::Exact ? object.tag() == "player" : eng::ToLower(object.tag()) == "player";
}

/// The hero's controller when `other` belongs to an object tagged "player"; else null.
inline PlayerController* PlayerIn(eng::Collider& other, PlayerTag match = PlayerTag::AnyCase) {
  eng::GameObject& object = other.gameObject();
  return PlayerTagged(object, match) ? object.GetComponentInParent<PlayerController>() : nullptr;
}

}  // namespace game
