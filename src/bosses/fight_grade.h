// The grade of a boss fight's time, S to D, by boss and platform.
#pragma once

namespace game {

/// S = 1, A = 2, B = 3, C = 4, D = 5; 0 when the boss has no row on that platform.
enum class SocreStage { None = 0, S = 1, A = 2, B = 3, C = 4, D = 5 };

/// `seconds` of fight against boss `bossId`, on the desktop table when `isPc`, else the phone's.
SocreStage GradeFight(int bossId, bool isPc, float seconds);

}  // namespace game
