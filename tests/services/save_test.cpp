// The save file in a data folder of the test's own: a new game's values, what reads back, what
// is moved aside, and a writer killed at random moments.
#include "services/config_manager.h"
#include "services/memery_manager.h"
#include "services/player_bag_manager.h"
#include "services/records/des_uitl.h"
#include "services/records/memery_json.h"
#include "services_fixture.h"

#include <nettle/base64.h>
#include <nettle/cbc.h>
#include <nettle/des.h>
#include <nlohmann/json.hpp>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <set>
#include <thread>

namespace game::testing {
namespace {
using Json = nlohmann::ordered_json;

/// Deciphers a save line with Nettle directly, as a reader outside the game would.
std::string NettleDecrypt(std::string line, const std::string& key) {
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
  // BASE64_DECODE_LENGTH is an upper bound, so the buffer starts too long and is cut once the true
  // count is known: 24 characters reserve 18 bytes, of which two cipher blocks fill 16.
  std::vector<uint8_t> bytes(BASE64_DECODE_LENGTH(line.size()));
  base64_decode_ctx b64;
  base64_decode_init(&b64);
  size_t n = bytes.size();
  EXPECT_TRUE(base64_decode_update(&b64, &n, bytes.data(), line.size(), line.data()));
  // After the update n holds the number of bytes decoded. Without the cut, the spare zero bytes at
  // the end would be deciphered too and the padding count would be read from the wrong place.
  bytes.resize(n);
  des_ctx des;
  des_set_key(&des, reinterpret_cast<const uint8_t*>(key.data()));
  // cbc_decrypt overwrites the vector as it goes, so each call starts from a local array of its
  // own.
  uint8_t iv[DES_BLOCK_SIZE] = {};
  cbc_decrypt(&des, reinterpret_cast<nettle_cipher_func*>(des_decrypt), DES_BLOCK_SIZE, iv, bytes.size(),
              bytes.data(), bytes.data());
  // The last plain byte says how many padding bytes to drop. The 13 characters of {"Gold":3000}
  // are padded with three bytes of value 3 to fill 16, so 16 - 3 = 13 come back. There must be at
  // least one decoded byte.
  return std::string(bytes.begin(), bytes.end() - bytes.back());
}

// Both helpers look their value up at each call, so they follow the test's own folder and whatever
// key the settings hold at that moment.
class SaveTest : public ServicesTest {
 protected:
  fs::path File() const { return dir / MemeryManager::kFileName; }
  const std::string& Key() const { return GameSettings::Current().encryptKey; }
};

TEST_F(SaveTest, CipherMatchesOpensslByteForByte) {
  // From: printf '{"Gold":3000}' | openssl enc -des-cbc -K 547a346d4b396542 -iv 0000000000000000 -base64 -A
  EXPECT_EQ(DesUitl::EncryptString(R"({"Gold":3000})", "Tz4mK9eB"), "9Tq1g2nEefufz6ByhNcxxQ==");
  // Whole-block input gains a full block of padding.
  EXPECT_EQ(DesUitl::DecryptString("T1spMWr/4kpAsgbE8lUs5w==", "Tz4mK9eB"), "12345678");
  // "AAAA" decodes to three bytes, which is no whole block. The last entry is well-formed cipher
  // text under another key: deciphering with the wrong key can end in bytes that look like valid
  // padding by chance, so either result is accepted for it.
  for (const char* bad : {"", "not base64!", "AAAA", "T1spMWr/4kpAsgbE8lUs5w=="})
    EXPECT_FALSE(DesUitl::DecryptString(bad, "wrongkey").has_value() && std::string(bad) != "T1spMWr/4kpAsgbE8lUs5w==")
        << bad;
  // DES takes a key of eight bytes; five give no value instead of a shortened or stretched key.
  EXPECT_FALSE(DesUitl::EncryptString("x", "short").has_value());
}

TEST_F(SaveTest, ANewGameIsWrittenEncipheredWithItsStartingValues) {
  MemeryManager& saves = MemeryManager::Instance();
  ASSERT_TRUE(saves.ResetMemeryData());
  // The file is read through Nettle and not through the manager's own load, so a mistake made
  // alike in writing and reading would still show.
  const Json j = Json::parse(NettleDecrypt(Read(File()), Key()));
  EXPECT_EQ(j["player"]["Gold"], 3000);
  EXPECT_EQ(j["player"]["diamond"], 3000);
  EXPECT_EQ(j["player"]["Hp"], 200);
  EXPECT_EQ(j["player"]["CurHp"], 200);
  // Bag entries are keyed by the item id as text. Ids 15 and 1 come back below as the Item_Id of
  // curSmallGun and stell, so the starting weapons must be in the bag as well as in hand.
  EXPECT_EQ(j["playerBag"]["1500"]["Qty"], 200);
  EXPECT_EQ(j["playerBag"]["162"]["Qty"], 10);
  EXPECT_EQ(j["playerBag"]["15"]["Qty"], 1);
  EXPECT_EQ(j["playerBag"]["1"]["Qty"], 1);
  EXPECT_EQ(j["curSmallGun"]["Item_Id"], 15);
  EXPECT_EQ(j["curSmallGun"]["CurBulletNum"], 200);
  EXPECT_EQ(j["curSmallGun"]["CurClipNum"], 0);
  EXPECT_EQ(j["curSmallGun"]["Name"], "手枪");
  EXPECT_EQ(j["stell"]["Item_Id"], 1);
  EXPECT_EQ(j["curWaponId"], 0);
  EXPECT_EQ(j["curMissionId"], 1);
  // Members without a value are written as null, not left out. The const Json matters here: a
  // lookup on it cannot add a missing member and so make the check pass by itself.
  EXPECT_TRUE(j["saveSenceName"].is_null());
  EXPECT_TRUE(j["builderDic"].is_null());
  EXPECT_EQ(j["saveSencePos"], Json::parse(R"({"x":0.0,"y":0.0,"z":0.0})"));
  EXPECT_EQ(j["guessItems"].size(), 36u);
  // Members in the save's order, first to last.
  EXPECT_EQ(j.begin().key(), "player");
  // ordered_json keeps the members as the text has them. The plain json type would sort them by
  // name and hide the order under test.
  EXPECT_EQ((--j.end()).key(), "pickupBoxNum");
  EXPECT_EQ(j["player"].begin().key(), "diamond");
}

// A new game's values come from the configuration tables. The test changes them by three routes (a
// list entry, the gun in hand, a gun found by key), and a record shared with the tables on any of
// them would show up there.
TEST_F(SaveTest, PlayNeverWritesTheTables) {
  MemeryManager& saves = MemeryManager::Instance();
  saves.ResetMemeryData();
  (*saves.memeryData.guessItems)[0].isAnswered = true;
  saves.memeryData.curSmallGun->Level = 4;
  saves.memeryData.playerGuns->Find("15")->CurClipNum.Set(12);
  // This second reset reads the tables again, so a change that had leaked into them would also
  // come back in the new game.
  saves.ResetMemeryData();
  const ConfigTables& t = ConfigManager::Instance()->tables();
  EXPECT_FALSE(t.guessItems[0].isAnswered);
  EXPECT_FALSE((*saves.memeryData.guessItems)[0].isAnswered);  // A second new game starts unanswered.
  // The save had Level 4 and CurClipNum 12 for this gun, so 1 and 0 can only be the table's
  // untouched values.
  EXPECT_EQ(t.FindGun(15).Level, 1);
  EXPECT_EQ(t.FindGun(15).CurClipNum.Get(), 0);
}

TEST_F(SaveTest, PlainJsonAndSplitLinesLoadAndTheNextSaveEnciphers) {
  // playerGuns is there but empty, and missionDic is absent. The first keeps the starting entries
  // out, the second is filled in by the load.
  const std::string json = R"({"player":{"Gold":77,"diamond":5},"playerBag":{},"playerGuns":{},"playerStells":{},"curMissionId":4})";
  std::string cipher = *DesUitl::EncryptString(json, Key());
  struct Case {
    std::string name, content;
  };
  // The cuts after 10 and 17 characters fall inside base64's groups of four, and the line ends are
  // mixed. The loader has to join the pieces before it decodes them.
  const Case cases[] = {
      {"plain JSON", json},
      {"cipher split over lines", cipher.substr(0, 10) + "\n" + cipher.substr(10, 7) + "\r\n" + cipher.substr(17) + "\n"},
  };
  for (const Case& c : cases) {
    Write(File(), c.content);
    // The old world ends before the next one starts, and the file is already in place: nothing
    // here calls a load, so the first Instance() in the new world has to read it.
    world.reset();
    world = std::make_unique<eng::World>();
    MemeryManager& saves = MemeryManager::Instance();
    EXPECT_EQ(saves.memeryData.player->Gold.Get(), 77) << c.name;
    EXPECT_EQ(saves.memeryData.curMissionId, 4) << c.name;
    EXPECT_TRUE(saves.memeryData.playerBag->empty()) << c.name;  // Guns present: no starting entries.
    EXPECT_TRUE(saves.memeryData.missionDic.has_value()) << c.name;  // Completed.
    ASSERT_TRUE(saves.SaveMemeryData());
    // NettleDecrypt fails on plain JSON, so in the first case this also proves that the save
    // replaced the plain text with cipher text.
    EXPECT_EQ(Json::parse(NettleDecrypt(Read(File()), Key()))["player"]["Gold"], 77) << c.name;
  }
}

TEST_F(SaveTest, UnreadableFilesAreMovedAsideEachUnderANameOfItsOwnAndANewGamesValuesAreUsed) {
  // Three broken saves within one second of the clock: each is kept, none replaces another.
  const std::vector<std::string> broken = {"this is neither cipher text nor JSON\n", "{\"player\": [", "x\n"};
  eng::log::Capture log;
  for (const std::string& content : broken) {
    Write(File(), content);
    world.reset();
    world = std::make_unique<eng::World>();
    // The clock is set before Instance() reads the file. Each round gets a new manual clock, so
    // the time alone cannot tell the three names apart.
    world->SetClock(std::make_unique<eng::ManualClock>());
    MemeryManager& saves = MemeryManager::Instance();
    EXPECT_EQ(saves.memeryData.player->Gold.Get(), 3000);
    // The file is moved, not copied: its usual path stays empty until the next save.
    EXPECT_FALSE(fs::exists(File()));
  }
  EXPECT_TRUE(log.Contains("unreadable"));
  EXPECT_FALSE(log.Contains(Key()));
  // A multiset compares contents without depending on the order of the directory listing, and it
  // still counts duplicates. If one broken save had replaced another, an entry would be missing.
  std::multiset<std::string> kept;
  for (auto& entry : fs::directory_iterator(dir))
    if (entry.path().filename().string().starts_with("MemeryData.txt.unreadable-")) kept.insert(Read(entry.path()));
  EXPECT_EQ(kept, std::multiset<std::string>(broken.begin(), broken.end()));
}

TEST_F(SaveTest, EveryLoadCompletesASaveWithoutWeaponRecords) {
  // Continue, the level list and the game-over layer's reload all read the file again.
  Write(File(), R"({"player":{"Gold":77},"saveSenceName":"Level_2","curWaponId":15})");
  MemeryManager& saves = MemeryManager::Instance();
  // Instance() may already have filled the data. Blanking it means that what is checked below
  // comes from the load under test.
  saves.memeryData = MemeryData{};
  for (const char* way : {"load", "reload after a game over"}) {
    if (std::string(way) == "load") {
      ASSERT_TRUE(saves.LoadMemeryData());
    } else {
      // The reload has to identify the file in the log by its size and hash, so that a report can
      // be matched to a save without showing what is in it.
      eng::log::Capture log;
      saves.ResetCacheMemeryData();
      EXPECT_TRUE(log.Contains("bytes, sha256 ")) << log.lines;
      EXPECT_FALSE(log.Contains("Level_2")) << "the save itself stays out of the log: " << log.lines;
    }
    const MemeryData& data = saves.memeryData;
    EXPECT_EQ(data.player->Gold.Get(), 77) << way;
    // The save names weapon 15 but has no playerGuns, stell or playerBag, so the load must supply
    // all three. The gold of 77 shows that it does so without starting a new game.
    ASSERT_TRUE(data.playerGuns && data.playerGuns->Find("15")) << way;
    EXPECT_EQ(data.curSmallGun->Item_Id, 15) << way;
    ASSERT_TRUE(data.stell.has_value()) << way;
    EXPECT_EQ(data.stell->Item_Id, 1) << way;
    ASSERT_TRUE(data.playerBag && data.playerBag->Find("1500")) << way;
    EXPECT_EQ(data.playerBag->Find("1500")->Qty.Get(), 200) << way;
    // Blanked again, or the second way could pass on what the first one left.
    saves.memeryData = MemeryData{};
  }
}

TEST_F(SaveTest, TooDeepOrOutOfRangeSavesAreMovedAsideWithTheirReason) {
  // The brackets balance, so the text is valid JSON and only its depth can be the reason for
  // refusal. A parser that recursed this far could run out of stack.
  const std::string deep = R"({"player":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
  struct Case {
    const char* name;
    std::string content;
    const char* reason;  ///< Part of the logged reason.
  };
  // The numbers sit just past their limits: 4294967296 is 2^32 and would become 0 if cut to 32
  // bits, 2147483648 is one above the largest int and -2147483649 one below the smallest. 1e300
  // fits a double but not a float.
  const Case cases[] = {
      {"neither cipher text nor JSON", "this is neither cipher text nor JSON\n", "parse error"},
      {"nested 100,000 deep, plain", deep, "nested more than 64"},
      {"nested 100,000 deep, enciphered", *DesUitl::EncryptString(deep, Key()), "nested more than 64"},
      {"gold past 32 bits", *DesUitl::EncryptString(R"({"player":{"Gold":4294967296}})", Key()), "player: Gold:"},
      {"gold past int", R"({"player":{"Gold":2147483648}})", "player: Gold: a number outside the range"},
      {"gold below int", R"({"player":{"Gold":-2147483649}})", "outside the range of a whole number"},
      {"gold as a huge float", R"({"curMissionId":1e10})", "curMissionId"},
      {"a float past float's range", R"({"saveSencePos":{"x":1e300,"y":0,"z":0}})", "range of a float"},
      {"a whole number member of 1.01e35", R"({"bagMaxNum":1.01e35})", "bagMaxNum"},
  };
  for (const Case& c : cases) {
    // The prefix also matches the files set aside by the case before, so the count of exactly one
    // below starts from none.
    for (auto& entry : fs::directory_iterator(dir))
      if (entry.path().filename().string().starts_with("MemeryData.txt")) fs::remove(entry.path());
    Write(File(), c.content);
    world.reset();
    // Opened after the old world has ended and before the new one starts, so it holds the messages
    // of this load only.
    eng::log::Capture log;
    world = std::make_unique<eng::World>();
    MemeryManager& saves = MemeryManager::Instance();
    EXPECT_EQ(saves.memeryData.player->Gold.Get(), 3000) << c.name;
    EXPECT_TRUE(log.Contains("unreadable")) << c.name << ": " << log.lines;
    EXPECT_TRUE(log.Contains(c.reason)) << c.name << ": " << log.lines;
    EXPECT_FALSE(log.Contains(Key())) << c.name;
    int aside = 0;
    for (auto& entry : fs::directory_iterator(dir))
      if (entry.path().filename().string().starts_with("MemeryData.txt.unreadable-")) {
        ++aside;
        EXPECT_EQ(Read(entry.path()), c.content) << c.name;  // Set aside byte for byte.
      }
    EXPECT_EQ(aside, 1) << c.name;
    EXPECT_FALSE(fs::exists(File())) << c.name;
  }
}

TEST_F(SaveTest, AFailedWriteKeepsTheOldFileAndSaysSo) {
  MemeryManager& saves = MemeryManager::Instance();
  ASSERT_TRUE(saves.ResetMemeryData());
  const std::string before = Read(File());
  saves.memeryData.player->Gold.Set(1);
  // A directory under that name blocks the open even when the tests run as root, whom file
  // permissions would not stop.
  fs::create_directory(dir / "MemeryData.txt.tmp");  // The temporary file cannot be made.
  eng::log::Capture log;
  EXPECT_FALSE(saves.SaveMemeryData());
  EXPECT_TRUE(log.Contains("previous save is kept"));
  // Memory now holds a gold of 1, while the file must still match the earlier save byte for byte.
  EXPECT_EQ(Read(File()), before);
}

TEST_F(SaveTest, AWriterKilledAtRandomMomentsLeavesTheOldOrTheNewFileWhole) {
  MemeryManager& saves = MemeryManager::Instance();
  ASSERT_TRUE(saves.ResetMemeryData());
  // The fixed seed repeats the same wait counts and delays on each run; where a kill lands within
  // a save still depends on the machine.
  std::mt19937 rng(7);
  std::set<int> seen;
  for (int round = 0; round < 12; ++round) {
    // The pipe carries the gold of each finished save from the child to the parent, which is how
    // the parent knows what must be on disk at the least.
    int done[2];
    ASSERT_EQ(::pipe(done), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child is a copy of the whole test process and must never return into the test runner. It
    // leaves this branch only by the kill or by _exit, which skips destructors and exit handlers.
    if (child == 0) {
      // Save over and over with a growing gold count until killed, telling each finished save.
      ::close(done[0]);
      for (int gold = 1;; ++gold) {
        saves.memeryData.player->Gold.Set(gold);
        // One more name per save makes the file grow, so old and new versions differ in length
        // too. The names wrap: 40 gives Level_41, 41 gives Level_1.
        saves.memeryData.passedSence.push_back("Level_" + std::to_string(gold % 41 + 1));
        saves.SaveMemeryData();
        if (::write(done[1], &gold, sizeof gold) != sizeof gold) ::_exit(1);
      }
    }
    ::close(done[1]);
    // Kill after a different number of finished saves each round, at a random moment within the
    // next, so the kills land at different moments however slowly the writer runs.
    const int saved = std::uniform_int_distribution<int>(1, 6)(rng);
    int gold = 0;
    // Waiting for at least one finished save makes sure that the file is from this round, since
    // each child starts again at gold 1. The parent has closed its own writing end, so a child
    // that dies early gives a short read and not an endless wait.
    for (int n = 0; n < saved; ++n) ASSERT_EQ(::read(done[0], &gold, sizeof gold), static_cast<ssize_t>(sizeof gold));
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 2000)(rng)));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(done[0]);
    const Json j = Json::parse(NettleDecrypt(Read(File()), Key()));  // Whole: it deciphers and parses.
    const int onDisk = j["player"]["Gold"].get<int>();
    // More saves may finish before the kill lands: after waiting for 3, the file may hold 3 or a
    // higher number, but never less.
    EXPECT_GE(onDisk, saved) << "the saves that finished are on disk";
    seen.insert(onDisk);
  }
  EXPECT_GT(seen.size(), 1u);  // The kills landed at different moments.
}

TEST_F(SaveTest, BagAndPropCounts) {
  MemeryManager& saves = MemeryManager::Instance();
  saves.ResetMemeryData();
  PlayerBagManager* bag = PlayerBagManager::Instance();
  bag->GetItem("127", 2);
  EXPECT_TRUE(bag->UseItem("127", 1));
  // One of the two is left at this point. A refused use must not take that one, or the next call
  // would fail.
  EXPECT_FALSE(bag->UseItem("127", 5));  // More than the bag holds: nothing changes.
  EXPECT_TRUE(bag->UseItem("127", 1));
  // The count went 2, 1, 0, and at zero the entry itself is removed instead of staying with a Qty
  // of 0.
  EXPECT_EQ(saves.memeryData.playerBag->Find("127"), nullptr);

  PropItem key{900, -2, "key"};
  // The record starts at -2 and the added one says 5, yet the result has to be 1 and not the sum
  // 3. Taking that one away then removes the entry.
  saves.memeryData.propItems->Set("900", key);
  saves.AddPropItem(PropItem{900, 5, "key"});
  EXPECT_EQ(saves.GetPropItem("900")->itemNum, 1);
  saves.SubPropItem("900", 1);
  EXPECT_EQ(saves.GetPropItem("900"), nullptr);
  MainMission& m = saves.GetMainMission(8);
  // Comparing addresses shows that a second request for the same mission returns the stored
  // record, not a new one, so changes made through the reference are kept.
  EXPECT_EQ(&saves.GetMainMission(8), &m);
  EXPECT_EQ(m.missionStatus, 0);
}

}  // namespace
}  // namespace game::testing
