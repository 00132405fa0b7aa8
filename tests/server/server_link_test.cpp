// The game's server link and online save requests against the real game server on a loopback
// port: the four requests change the save as they should, a refused request or a vanished server
// shows the pop-up instead of the hook (and its retry logs in again where the login lapsed), and
// the start scene logs in and moves on, asking again after every failed retry until the server
// is back.
#include "engine/content/scenes.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/preferences.h"
#include "engine/ui/register.h"
#include "engine/ui/text.h"
#include "frame_client.h"
#include "game_server.h"
#include "../services/step_until.h"
#include "services/base_net.h"
#include "services/config_manager.h"
#include "services/game_settings.h"
#include "services/memery_manager.h"
#include "services/net_config_refresh.h"
#include "services/net_requests.h"
#include "services/no_net_layer.h"
#include "services/records/memery_json.h"
#include "services/records/net_codec.h"
#include "services/registrations.h"
#include "services/socket_net.h"
#include "services/start_net_sence.h"
#include "world/daynight/day_time_manager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>
#include <unistd.h>

namespace game::testing {
namespace {
namespace fs = std::filesystem;
using namespace std::chrono_literals;
constexpr double kTimeout = 15;  ///< The save base's time-out, game seconds.

/// A save-base subclass that counts its hooks.
class CountingNet final : public BaseNet {
 public:
  static void Describe(eng::Type<CountingNet>& type) { type.Base<BaseNet>(); }
  int resets = 0, loads = 0, stores = 0;

 protected:
  void LoadResetOverCall() override { ++resets; }
  void LoadNetOverCall() override { ++loads; }
  void UpdateMemeryDataOverCall() override { ++stores; }
};

class NetLinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::ui::RegisterUiComponents();
    RegisterServiceComponents();
    eng::Register<CountingNet>();
    dir = fs::temp_directory_path() / ("houndfall-link-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    eng::DataFolder::Set(dir / "data");
    eng::Preferences::Reload();
    eng::Preferences::SetString("curLan", "cn");
    eng::Resources::SetRoots({fs::path(HOUNDFALL_SOURCE_DIR) / "tests/services/fixture",
                              fs::path(HOUNDFALL_SOURCE_DIR) / "content"});
    GameSettings::Current() = GameSettings{};
    ASSERT_TRUE(GameSettings::Load());
    StartServer();
    GameSettings::Current().isNet = true;
    world = std::make_unique<eng::World>();
    uid = SocketNet::GetMacAddress();
  }
  void TearDown() override {
    world.reset();
    server.reset();
    fs::remove_all(dir);
  }
  void StartServer() {
    server::ServerOptions o;
    o.port = 0;
    o.database = dir / "saves.db";
    o.contentRoot = fs::path(HOUNDFALL_SOURCE_DIR) / "content";
    o.key = GameSettings::Current().encryptKey;
    server = std::make_unique<server::GameServer>(o);
    std::string error;
    ASSERT_TRUE(server->Start(&error)) << error;
    server->RunInBackground();
    GameSettings::Current().serverPort = server->port();
    GameSettings::Current().probePort = server->port();
  }
  /// Steps frames until `done` or the generous limit.
  bool StepUntil(const std::function<bool()>& done) { return testing::StepUntil(*world, done); }
  std::shared_ptr<const NetRequest> Send(const std::string& json) {
    auto request = SocketNet::GetInstance().SendMessage(json);
    EXPECT_TRUE(StepUntil([&] { return request->ended(); }));
    return request;
  }
  void Login() { ASSERT_EQ(Send(net::LoginRequest(uid, uid, net::kPlatformLinux))->status(), SendStatus::Over); }
  CountingNet& Net() {
    if (!net) net = world->CreateObject("net")->AddComponent<CountingNet>();
    return *net;
  }
  NoNetLayer* Popup() const { return world->FindObjectOfType<NoNetLayer>(); }
  MemeryData& Save() { return MemeryManager::Instance().memeryData; }

  fs::path dir;
  std::unique_ptr<server::GameServer> server;
  std::unique_ptr<eng::World> world;
  std::string uid;
  CountingNet* net = nullptr;
};

TEST_F(NetLinkTest, TheFourRequestsStoreLoadAndResetTheSaveThroughTheServer) {
  Login();
  CountingNet& n = Net();
  Save().killNum = 77;
  StartOnlineSaveRequest(n, OnlineSave::Store, kTimeout, [&] { ++n.stores; }, {});
  ASSERT_TRUE(StepUntil([&] { return n.stores == 1; }));

  Save().killNum = 0;  // forgotten locally: the load brings the server's back
  StartOnlineSaveRequest(n, OnlineSave::Load, kTimeout, [&] { ++n.loads; }, {});
  ASSERT_TRUE(StepUntil([&] { return n.loads == 1; }));
  EXPECT_EQ(Save().killNum, 77);

  StartOnlineSaveRequest(n, OnlineSave::Reset, kTimeout, [&] { ++n.resets; }, {});
  ASSERT_TRUE(StepUntil([&] { return n.resets == 1; }));
  EXPECT_EQ(Save().killNum, 0);
  ASSERT_TRUE(Save().player);
  EXPECT_EQ(Save().player->Gold.Get(), 3000);

  StartOnlineSaveRequest(n, OnlineSave::BuyShopStore, kTimeout, [&] { ++n.stores; }, {});
  ASSERT_TRUE(StepUntil([&] { return n.stores == 2; }));
  EXPECT_EQ(Popup(), nullptr);
}

TEST_F(NetLinkTest, TheDayClocksHourIsStoredOnlineAndSetAgainAtTheNextLogin) {
  Login();
  auto* clock = world->CreateObject("DayTimeManager")->AddComponent<DayTimeManager>();
  clock->SetHour(15);
  Save().curHour = 0;
  CountingNet& n = Net();
  n.UpdateMemeryData();
  ASSERT_TRUE(StepUntil([&] { return n.stores == 1; }));
  EXPECT_EQ(Save().curHour, 15) << "the store carries the clock's hour";

  // The next start of the game: a fresh save and a clock at hour 0, then the login and the load.
  world.reset();
  net = nullptr;
  world = std::make_unique<eng::World>();
  ASSERT_EQ(Save().curHour, 0);
  clock = world->CreateObject("DayTimeManager")->AddComponent<DayTimeManager>();
  ASSERT_EQ(clock->curHour, 0);
  Login();
  Net().LoadMemeryData();
  ASSERT_TRUE(StepUntil([&] { return Net().loads == 1; }));
  EXPECT_EQ(Save().curHour, 15);
  EXPECT_EQ(clock->curHour, 15) << "the load sets the clock to the stored hour";
}

TEST_F(NetLinkTest, TheSaveBasesOwnRequestsGoToTheServerInOnlineModeAndHookOnlyOnceAnswered) {
  Login();
  CountingNet& n = Net();
  Save().killNum = 12;
  n.UpdateMemeryData();
  EXPECT_EQ(n.stores, 0);  // online, the hook waits for the answer
  ASSERT_TRUE(StepUntil([&] { return n.stores == 1; }));
  Save().killNum = 0;  // the file would give 0 back; the server gives 12
  n.LoadMemeryData();
  ASSERT_TRUE(StepUntil([&] { return n.loads == 1; }));
  EXPECT_EQ(Save().killNum, 12);
  n.UpdateBuyShopData();
  ASSERT_TRUE(StepUntil([&] { return n.stores == 2; }));
  n.LoadResetMemeryData();
  ASSERT_TRUE(StepUntil([&] { return n.resets == 1; }));
  EXPECT_EQ(Save().killNum, 0);
}

TEST_F(NetLinkTest, ARefusedStoreShowsThePopupAndRetriesInsteadOfTheHook) {
  CountingNet& n = Net();  // never logged in: the server refuses the store
  int retries = 0;
  StartOnlineSaveRequest(n, OnlineSave::Store, kTimeout, [&] { ++n.stores; }, [&] { ++retries; });
  ASSERT_TRUE(StepUntil([&] { return Popup() != nullptr; }));
  EXPECT_EQ(n.stores, 0);
  ASSERT_TRUE(Popup()->tipWord);
  EXPECT_EQ(Popup()->tipWord->text, "请求超时");
  Popup()->CloseLayer();
  EXPECT_EQ(retries, 1);
  EXPECT_EQ(world->timeScale(), 1);
}

TEST_F(NetLinkTest, AServerGoneMidSessionEndsInThePopupAndItsRetryWorksOnceItIsBack) {
  Login();
  CountingNet& n = Net();
  server.reset();  // gone: connections are refused
  std::function<void()> store;
  store = [&] { StartOnlineSaveRequest(n, OnlineSave::Store, kTimeout, [&] { ++n.stores; }, store); };
  store();
  ASSERT_TRUE(StepUntil([&] { return Popup() != nullptr; }));
  EXPECT_EQ(n.stores, 0);
  // The same database again, on a new port: the login is still recent.
  StartServer();
  Popup()->CloseLayer();
  ASSERT_TRUE(StepUntil([&] { return n.stores == 1; }));
}

TEST_F(NetLinkTest, TheStartSceneLogsInTakesTheServersSaveAndLoadsTheNextScene) {
  // A save on the server first, then a different one locally.
  Login();
  Save().killNum = 31;
  ASSERT_EQ(Send(net::StoreRequest(uid, uid, MemeryDataToJson(Save(), false)))->status(), SendStatus::Over);
  Save().killNum = 5;

  eng::GameObject* ui = world->CreateObject("NetUI");
  auto* scene = ui->AddComponent<StartNetSence>();
  scene->sceneName = "scene_change_target";
  ASSERT_TRUE(StepUntil([&] { return Save().killNum == 31; }));
  ASSERT_TRUE(StepUntil([&] { return world->Service<eng::Scenes>().current() == "scene_change_target"; }));
}

TEST_F(NetLinkTest, TheStartSceneAsksAfterEveryFailedRetryAndGoesOnOnceTheServerIsBack) {
  // The server keeps a save, to see that the login which finally works brings it.
  Login();
  Save().killNum = 44;
  ASSERT_EQ(Send(net::StoreRequest(uid, uid, MemeryDataToJson(Save(), false)))->status(), SendStatus::Over);
  const struct {
    const char* what;
    bool probe;         ///< The probe asks the server's port (as shipped), else nothing is probed.
    const char* tip;    ///< The pop-up's text.
    const char* label;  ///< The scene's text under the bar once a retry has failed.
  } cases[] = {
      {"no network: the probe fails", true, "当前网络不可用", "没有可访问的网络"},
      {"a server that refuses connections", false, "请求超时", "正在进行连网"},
  };
  for (const auto& c : cases) {
    server.reset();  // down: nothing listens on its port
    GameSettings::Current().probeHost = c.probe ? "127.0.0.1" : "";
    world.reset();  // a start of the game of its own
    world = std::make_unique<eng::World>();
    Save().killNum = 0;
    eng::GameObject* ui = world->CreateObject("NetUI");
    auto* label = world->CreateObject("label", ui)->AddComponent<eng::ui::Text>();
    auto* scene = ui->AddComponent<StartNetSence>();
    scene->percentText = label;
    scene->sceneName = "scene_change_target";
    const std::string before = world->Service<eng::Scenes>().current();

    ASSERT_TRUE(StepUntil([&] { return Popup() != nullptr; })) << c.what;
    ASSERT_TRUE(Popup()->tipWord);
    EXPECT_EQ(Popup()->tipWord->text, c.tip) << c.what;
    // The probe is the scene's alone once the start routine is done with it.
    ASSERT_TRUE(scene->probe());
    EXPECT_EQ(scene->probe().use_count(), 1) << c.what;

    eng::Ref<NoNetLayer> first(Popup());
    first->CloseLayer();  // still down: the retry fails and the pop-up comes back
    EXPECT_EQ(world->timeScale(), 1) << c.what;
    ASSERT_TRUE(StepUntil([&] { return !first && Popup() != nullptr; })) << c.what;
    EXPECT_EQ(label->text, c.label) << c.what;
    EXPECT_EQ(world->Service<eng::Scenes>().current(), before) << c.what;
    EXPECT_EQ(Save().killNum, 0) << c.what;

    StartServer();  // the same database on a new port, which the next request reads
    Popup()->CloseLayer();
    ASSERT_TRUE(StepUntil([&] { return world->Service<eng::Scenes>().current() == "scene_change_target"; })) << c.what;
    EXPECT_EQ(Save().killNum, 44) << c.what;
    EXPECT_EQ(Popup(), nullptr) << c.what;
    EXPECT_EQ(world->timeScale(), 1) << c.what;
  }
}

TEST_F(NetLinkTest, ARefusedRequestShowsThePopupAndItsRetryLogsInAgainBeforeRepeatingIt) {
  const std::string key = GameSettings::Current().encryptKey;
  const struct {
    const char* what;
    OnlineSave kind;
    bool loggedInElsewhere;  ///< The device's login came from another address, with a stored save.
  } cases[] = {
      {"a store of a device that never logged in", OnlineSave::Store, false},
      {"a load after the address changed", OnlineSave::Load, true},
      {"a new game after the address changed", OnlineSave::Reset, true},
  };
  CountingNet& n = Net();
  int device = 0;
  for (const auto& c : cases) {
    // A device of its own per case, so no case inherits a login.
    eng::Preferences::SetString(SocketNet::kDevicePreference, "device-" + std::to_string(++device));
    uid = SocketNet::GetMacAddress();
    if (c.loggedInElsewhere) {
      ASSERT_TRUE(Exchange(server->port(), net::LoginRequest(uid, uid, net::kPlatformLinux), key, "127.0.0.2"));
      MemeryData elsewhere;
      elsewhere.killNum = 55;
      auto stored = Exchange(server->port(), net::StoreRequest(uid, uid, MemeryDataToJson(elsewhere, false)), key,
                             "127.0.0.2");
      ASSERT_TRUE(stored && net::ParseReply(*stored)->statusCode == net::kStatusOk) << c.what;
    }
    Save().killNum = 9;
    int hooks = 0;
    std::function<void()> request;
    request = [&] { StartOnlineSaveRequest(n, c.kind, kTimeout, [&] { ++hooks; }, request); };
    request();
    ASSERT_TRUE(StepUntil([&] { return Popup() != nullptr; })) << c.what;
    EXPECT_EQ(hooks, 0) << c.what;
    EXPECT_EQ(Save().killNum, 9) << c.what;  // nothing was taken from the refusal

    Popup()->CloseLayer();
    ASSERT_TRUE(StepUntil([&] { return hooks == 1; })) << c.what;
    EXPECT_EQ(Popup(), nullptr) << c.what;
    switch (c.kind) {
      case OnlineSave::Store: {  // the server keeps the progress in memory
        auto load = Send(net::LoadRequest(uid));
        ASSERT_EQ(load->status(), SendStatus::Over);
        auto reply = net::ParseReply(load->reply());
        ASSERT_TRUE(reply && reply->useData) << c.what;
        EXPECT_EQ(MemeryDataFromJson(*reply->useData)->killNum, 9) << c.what;
        break;
      }
      case OnlineSave::Load: EXPECT_EQ(Save().killNum, 55) << c.what; break;
      default:
        EXPECT_EQ(Save().killNum, 0) << c.what;
        ASSERT_TRUE(Save().playerBag && Save().playerBag->Find("162")) << c.what;
        EXPECT_EQ(Save().playerBag->Find("162")->Qty.Get(), 10) << c.what;
    }
  }
}

TEST_F(NetLinkTest, ALoadOfAPlayerWithNoSaveOnTheServerKeepsTheLocalSave) {
  Login();  // a new player: nothing stored yet
  CountingNet& n = Net();
  Save().killNum = 17;
  n.LoadMemeryData();
  ASSERT_TRUE(StepUntil([&] { return n.loads == 1; }));
  EXPECT_EQ(Save().killNum, 17);
  EXPECT_EQ(Popup(), nullptr);
}

TEST_F(NetLinkTest, TheShippedPopupHasItsTextAndButton) {
  NoNetLayer* popup = NoNetLayer::Show(*world, {}, "当前网络不可用");
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->goOnBtn && popup->tipWord);
  EXPECT_EQ(popup->tipWord->text, "当前网络不可用");
}

TEST_F(NetLinkTest, TheConfigurationRefreshNeedsTheDeveloperSettingAndSwapsWholeTables) {
  ConfigManager* config = ConfigManager::Instance();
  const size_t items = config->tables().Items.size();
  ASSERT_GT(items, 0u);
  eng::log::Capture log;
  GameSettings::Current().developer = false;
  EXPECT_FALSE(LoadConf());
  GameSettings::Current().developer = true;
  ASSERT_TRUE(LoadConf());
  ASSERT_TRUE(StepUntil([&] { return SocketNet::GetInstance().sendStatus() != SendStatus::Start; }));
  EXPECT_EQ(SocketNet::GetInstance().sendStatus(), SendStatus::Over);
  EXPECT_EQ(config->tables().Items.size(), items);
  EXPECT_EQ(log.errors, "");
}

TEST_F(NetLinkTest, ARefreshReplyChangesNoTableUnlessItIsWholeAndStaysInTheContent) {
  const ConfigTables& current = ConfigManager::Instance()->tables();
  auto reply = [](int status, const std::string& itemIcon, bool allSix) {
    std::string json = "{\"statusCode\":" + std::to_string(status);
    json += R"(,"itemConfs":[{"Item_Id":5,"Icon":")" + itemIcon + R"(.png"}])";
    if (allSix)
      json += R"(,"shopItemConfs":[],"weaponBomConfs":[],"weaponGunConfs":[],"weaponStellConfs":[],)"
              R"("weaponAttributeConfs":[])";
    return json + "}";
  };
  const struct {
    const char* what;
    std::string reply;
    bool swapped;
  } cases[] = {
      {"whole and inside", reply(0, "Images/Prop/five", true), true},
      {"a status other than 0", reply(1, "Images/Prop/five", true), false},
      {"a table missing", reply(0, "Images/Prop/five", false), false},
      {"a parent path", reply(0, "../../etc/passwd", true), false},
      {"a parent path inside", reply(0, "Images/../../x", true), false},
      {"an absolute path", reply(0, "/etc/passwd", true), false},
      {"not JSON", "statusCode 0", false},
  };
  eng::log::Capture quiet;  // each refusal is logged as an error on purpose
  for (const auto& c : cases) {
    auto fresh = LoadConfOver(c.reply, current);
    ASSERT_EQ(fresh.has_value(), c.swapped) << c.what;
    if (fresh) {
      ASSERT_EQ(fresh->Items.size(), 1u);
      EXPECT_EQ(fresh->Items[0].Item_Id, 5);
      EXPECT_TRUE(fresh->Guns.empty());
      EXPECT_EQ(fresh->Enemies.size(), current.Enemies.size());  // tables the refresh does not carry stay
    }
  }
}

}  // namespace
}  // namespace game::testing
