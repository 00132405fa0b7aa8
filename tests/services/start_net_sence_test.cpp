// The online start scene and the save requests against scripted peers: which login replies are
// taken, a server that keeps failing logins ends in the pop-up (and every retry that fails brings
// it back), a request's time-out waits for real time as well as game time, and the logo screen
// leads online through the start scene.
#include "engine/content/scenes.h"
#include "engine/ui/register.h"
#include "fake_peer.h"
#include "services/base_net.h"
#include "services/logn_layer.h"
#include "services/memery_manager.h"
#include "services/net_requests.h"
#include "services/no_net_layer.h"
#include "services/records/memery_json.h"
#include "services/socket_net.h"
#include "services/start_net_sence.h"
#include "services_fixture.h"
#include "step_until.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <thread>

namespace game::testing {
namespace {
using asio::ip::tcp;
using namespace std::chrono_literals;
constexpr const char* kTarget = "scene_change_target";

class StartNetSenceTest : public ServicesTest {
 protected:
  void SetUp() override {
    eng::ui::RegisterUiComponents();
    ServicesTest::SetUp();
    eng::Preferences::SetString("curLan", "cn");
    GameSettings::Current().isNet = true;
    GameSettings::Current().serverHost = "127.0.0.1";
    GameSettings::Current().probeHost.clear();  // reachable: only the server answers or fails
  }
  /// Steps frames (with a short sleep, so the worker gets its turn) until `done` or the limit.
  bool StepUntil(const std::function<bool()>& done) { return testing::StepUntil(*world, done); }
  StartNetSence& Scene() {
    auto* scene = world->CreateObject("NetUI")->AddComponent<StartNetSence>();
    scene->sceneName = kTarget;
    return *scene;
  }
  NoNetLayer* Popup() const { return world->FindObjectOfType<NoNetLayer>(); }
  std::string Frame(const std::string& json) const { return *net::EncodeFrame(json, GameSettings::Current().encryptKey); }
  MemeryData& Save() { return MemeryManager::Instance().memeryData; }
};

TEST_F(StartNetSenceTest, OnlyALoginAnsweredWithTheSaveOrAsANewPlayerIsTaken) {
  MemeryData stored;
  stored.killNum = 31;
  const std::string save = MemeryDataToJson(stored, false);
  const struct {
    const char* what;
    std::string reply;
    bool taken;
    int killNum;  ///< The save in memory afterwards; the local one has 5.
  } cases[] = {
      {"the stored save", net::StatusReply(net::kStatusOk, save), true, 31},
      {"done, without a save", net::StatusReply(net::kStatusOk), true, 5},
      {"a new player", net::StatusReply(net::kStatusNoSave), true, 5},
      {"refused", net::StatusReply(net::kStatusRefused), false, 5},
      {"not understood", net::StatusReply(net::kStatusMalformed), false, 5},
      {"the database failed", net::StatusReply(net::kStatusServerFault), false, 5},
      {"a status in words", R"({"statusCode":"zero"})", false, 5},
  };
  StartNetSence& scene = Scene();
  for (const auto& c : cases) {
    Save().killNum = 5;
    EXPECT_EQ(scene.LoginGameOver(c.reply), c.taken) << c.what;
    EXPECT_EQ(Save().killNum, c.killNum) << c.what;
  }
  // Replies that cannot be read at all end the request as a lost connection (the link catches).
  EXPECT_THROW(scene.LoginGameOver("no json"), std::runtime_error);
  EXPECT_THROW(scene.LoginGameOver(net::StatusReply(net::kStatusOk, std::string("[1, 2]"))), std::runtime_error);
  EXPECT_EQ(Save().killNum, 5);
}

TEST_F(StartNetSenceTest, AServerThatKeepsFailingLoginsIsAskedAFewTimesThenThePlayerIsAsked) {
  std::atomic<int> status{net::kStatusServerFault};
  FakePeer peer([&](tcp::socket& s, const std::string& request) {
    EXPECT_NE(request.find("\"model\": 1"), std::string::npos);
    const std::string wire = Frame(net::StatusReply(status));
    std::error_code ignored;
    asio::write(s, asio::buffer(wire), ignored);
  });
  GameSettings::Current().serverPort = peer.port();
  Scene();
  ASSERT_TRUE(StepUntil([&] { return Popup() != nullptr; }));
  EXPECT_EQ(peer.connections(), StartNetSence::kLoginAttempts);
  ASSERT_TRUE(Popup()->tipWord);
  EXPECT_EQ(Popup()->tipWord->text, "请求超时");
  EXPECT_EQ(world->Service<eng::Scenes>().current(), "");  // it does not go on without a login

  Popup()->CloseLayer();  // the server still fails: asked again, then the pop-up again
  EXPECT_EQ(world->timeScale(), 1);
  ASSERT_TRUE(StepUntil([&] { return Popup() != nullptr && peer.connections() == 2 * StartNetSence::kLoginAttempts; }));

  status = net::kStatusNoSave;  // mended: the next retry logs in
  Popup()->CloseLayer();
  ASSERT_TRUE(StepUntil([&] { return world->Service<eng::Scenes>().current() == kTarget; }));
  EXPECT_EQ(peer.connections(), 2 * StartNetSence::kLoginAttempts + 1);
  EXPECT_EQ(Popup(), nullptr);
}

TEST_F(StartNetSenceTest, ARequestTimesOutOnlyOnceItsTimeHasPassedInRealTimeToo) {
  // Frames run back to back here, as in the playtest tool: a second of game time passes in a few
  // milliseconds of real time.
  const struct {
    const char* what;
    std::chrono::milliseconds answerAfter;
    double timeoutSeconds;
    bool answered;
  } cases[] = {
      {"an answer after many game seconds but little real time", 300ms, 1.0, true},
      {"no answer within the time-out", 1500ms, 0.4, false},
  };
  for (const auto& c : cases) {
    FakePeer peer([&](tcp::socket& s, const std::string&) {
      std::this_thread::sleep_for(c.answerAfter);
      const std::string wire = Frame(net::StatusReply(net::kStatusNoSave));
      std::error_code ignored;
      asio::write(s, asio::buffer(wire), ignored);
    });
    GameSettings::Current().serverPort = peer.port();
    auto* owner = world->CreateObject("net")->AddComponent<BaseNet>();
    int hooks = 0;
    const auto started = std::chrono::steady_clock::now();
    StartOnlineSaveRequest(*owner, OnlineSave::Load, c.timeoutSeconds, [&] { ++hooks; }, {});
    const auto until = started + kGenerous;
    while (hooks == 0 && !Popup() && std::chrono::steady_clock::now() < until) world->Step();
    const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - started;
    EXPECT_EQ(hooks, c.answered ? 1 : 0) << c.what;
    EXPECT_EQ(Popup() != nullptr, !c.answered) << c.what;
    if (!c.answered) {
      EXPECT_GE(waited.count(), c.timeoutSeconds) << c.what;
    }
    if (NoNetLayer* popup = Popup()) popup->CloseLayer();  // its retry is empty
    world->Destroy(&owner->gameObject());
    world->Step();
  }
}

TEST_F(StartNetSenceTest, TheLogoScreenGoesOnlineThroughTheStartSceneWhoseLoginTheServerNeeds) {
  const struct {
    bool isNet;
    std::string next;
  } cases[] = {{true, "Start_NetSence"}, {false, "StartSence"}};
  for (const auto& c : cases) {
    GameSettings::Current().isNet = c.isNet;
    EXPECT_EQ(LognLayer::NextScene(), c.next) << c.isNet;
  }
}

}  // namespace
}  // namespace game::testing
