// The content check of the doors' and hub rooms' story rows: what their steps, dialogues and
// award sets name, as the level scripts' steps are checked.
#pragma once

#include <string>
#include <vector>

namespace eng {
class GameObject;
}

namespace game {

/// The problems of the rows of every door and hub room under `root` (named `where`).
std::vector<std::string> CheckStoryRows(eng::GameObject& root, const std::string& where);

}  // namespace game
