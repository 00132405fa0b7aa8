// The animator flags that creatures, bosses, the hero and the moving hazards share by name: their
// clips' state machines switch on them.
#pragma once

namespace game {

inline constexpr const char* kIsMove = "is_move";  ///< Walking, flying on, or a blade's swing.
inline constexpr const char* kIsDie = "is_die";    ///< The death clip.

}  // namespace game
