// The content check of the doors' and hub rooms' story rows: what their steps, dialogues and
// award sets name, as the level scripts' steps are checked.
#pragma once

#include "services/main_chain.h"

#include <string>
#include <vector>

namespace eng {
class GameObject;
}

namespace game {

/// The problems of the rows of every door and hub room under `root` (named `where`).
std::vector<std::string> CheckStoryRows(eng::GameObject& root, const std::string& where);
/// Every setStatus and setMission step of those rows, for the main chain's check.
void CollectRowSetters(eng::GameObject& root, const std::string& where, std::vector<ChainSetter>& out);

}  // namespace game
