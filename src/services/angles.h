// Degrees and radians as the game's aiming, flights and turns convert them. The values are the
// floats the game has always used (the engine's own 180 / pi comes out one float step lower), so
// that every aim and trajectory stays exactly as it was.
#pragma once

namespace game {

inline constexpr float kDegreesPerRadian = 57.29578f;
inline constexpr float kRadiansPerDegree = 0.01745329f;

}  // namespace game
