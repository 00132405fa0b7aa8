// The two grade tables: the last second of each grade, S, A, B and C; D above.
#include "bosses/fight_grade.h"

#include <array>

namespace game {

namespace {
struct GradeRow {
  int bossId;
  std::array<float, 4> limits;  ///< Seconds: S, A, B, C up to.
};

constexpr std::array<GradeRow, 4> kDesktop{{
    {1, {90, 100, 115, 135}},
    {2, {120, 140, 150, 170}},
    {3, {125, 135, 145, 160}},
    {4, {60, 80, 100, 120}},
}};

// Phones are slower to aim with; boss 4 much more so.
constexpr std::array<GradeRow, 5> kPhone{{
    {1, {100, 110, 130, 150}},
    {2, {150, 165, 180, 210}},
    {3, {105, 120, 140, 170}},
    {4, {160, 180, 210, 230}},
    {5, {90, 110, 130, 160}},
}};

template <size_t N>
SocreStage Grade(const std::array<GradeRow, N>& table, int bossId, float seconds) {
  for (const GradeRow& row : table) {
    if (row.bossId != bossId) continue;
    for (size_t i = 0; i < row.limits.size(); ++i)
      if (seconds <= row.limits[i]) return static_cast<SocreStage>(i + 1);
    return SocreStage::D;
  }
  return SocreStage::None;
}
}  // namespace

SocreStage GradeFight(int bossId, bool isPc, float seconds) {
  return isPc ? Grade(kDesktop, bossId, seconds) : Grade(kPhone, bossId, seconds);
}

}  // namespace game
