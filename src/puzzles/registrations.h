#pragma once

namespace game {
/// The puzzle components content may name.
void RegisterPuzzlesComponents();
}  // namespace game
