// The game's sound content: every clip the code plays by name has its source under content/_sound,
// tunes as ABC under music/, effects as sox recipes, so the content build renders each of them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace game::testing {
namespace {
namespace fs = std::filesystem;

/// Tunes started by the level scripts, bosses, rooms and the ending layer.
const char* const kMusic[] = {"Sui_Dao_Bg", "SenLin_Bg", "JiaoTang_Bg", "ShaMo_Bg",  "FaDianShi_Bg", "工厂",
                              "第四关实验室", "BianLiDian_Bg", "BOSS-A",   "BOSS-B", "gameOverBg"};
/// Effects played by name through the sound manager.
const char* const kEffects[] = {
    "AnNiuYinXiao", "openpage", "GouDuiJieKeJiao", "GouWanJuYiXiao", "male_attack", "showlei_baozha",
    "SuiDaoYouTongBaoZha", "DanKeDiao", "AkQiangSheng", "SangShiMoRenSiWangJiao", "ChongZiXingTai1PaoXiao",
    "ChongZiXingTai1FangGun", "ChongZi2XingTaiBianShenYin", "ChongZiChiChongZiYin", "ChongZiSiWangYin", "导弹发射",
    "导弹爆炸", "机枪停止", "JiGuanQiangJiZhong", "JianSheZaiMuTouShang", "DianTiYunXingYin", "DianTiDaoDaYin",
    "树倒下", "DianGuangWeiRuoDianLiuYin"};
/// The music-order puzzle's pads play the clip named by their number.
constexpr int kPuzzleNotes = 8;

fs::path SoundFolder() { return fs::path(HOUNDFALL_SOURCE_DIR) / "content" / "_sound"; }

TEST(SoundContentTest, EveryTuneHasItsOwnAbcSource) {
  for (const char* name : kMusic) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(fs::exists(SoundFolder() / "music" / (std::string(name) + ".abc")));
    EXPECT_FALSE(fs::exists(SoundFolder() / (std::string(name) + ".sfx")));  // Names are unique.
  }
}

TEST(SoundContentTest, EveryEffectAndPuzzleNoteHasARecipe) {
  for (const char* name : kEffects) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(fs::exists(SoundFolder() / (std::string(name) + ".sfx")));
  }
  for (int note = 1; note <= kPuzzleNotes; ++note) {
    SCOPED_TRACE(note);
    EXPECT_TRUE(fs::exists(SoundFolder() / (std::to_string(note) + ".sfx")));
  }
}

}  // namespace
}  // namespace game::testing
