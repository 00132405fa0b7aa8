// The server link's frames and its client against scripted peers on loopback: replies in chunks,
// a second request in line, broken and hostile replies, a failing probe and a caller's time-out.
#include "fake_peer.h"
#include "services/records/net_codec.h"
#include "services/socket_net.h"
#include "services_fixture.h"
#include "step_until.h"

#include <asio.hpp>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace game::testing {
namespace {
using asio::ip::tcp;
using namespace std::chrono_literals;

// Writes the length as four bytes, highest first: 12 gives 00 00 00 0C. Going through an unsigned
// type gives negative lengths fixed bytes as well, so -1 becomes FF FF FF FF.
std::string Prefix(int32_t n) {
  const auto u = static_cast<uint32_t>(n);
  return {static_cast<char>(u >> 24), static_cast<char>(u >> 16), static_cast<char>(u >> 8), static_cast<char>(u)};
}

class SocketNetTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    // Set after the base SetUp, so that its preparation cannot undo these values. Each test then
    // adds the port of its own peer.
    GameSettings::Current().serverHost = "127.0.0.1";
    GameSettings::Current().probeHost.clear();  // reachable; the probe has its own test
  }

 public:
  // Public because the table of broken replies calls Frame through a SocketNetTest reference, and
  // a derived test class may not reach protected members that way.
  std::string Key() const { return GameSettings::Current().encryptKey; }
  std::string Frame(const std::string& json) const { return *net::EncodeFrame(json, Key()); }
  /// Steps frames until `request` ends or the generous limit passes.
  bool StepUntilEnded(const std::shared_ptr<const NetRequest>& request) {
    return StepUntil(*world, [&] { return request->ended(); });
  }

 protected:
};

TEST(NetCodecTest, FramesPutTogetherFromAnyChunkingDropTrailingBytes) {
  const std::string key = "Tz4mK9eB";
  const std::string json(5000, 'x');
  const std::string frame = *net::EncodeFrame(json, key);
  // Chunks of 1 and 3 bytes split the four-byte prefix, while 5 brings the prefix and the first
  // body byte together.
  for (size_t chunk : {size_t{1}, size_t{3}, size_t{5}, net::kChunkBytes}) {
    net::FrameReader reader;
    const std::string wire = frame + "trailing bytes";
    net::FrameReader::Result r = net::FrameReader::Result::NeedMore;
    size_t fed = 0;
    // Feeding stops at the first result other than NeedMore. The last chunk may hold the end of
    // the frame together with some trailing bytes, which must not get into the body.
    for (; fed < wire.size() && r == net::FrameReader::Result::NeedMore; fed += chunk)
      r = reader.Feed(std::string_view(wire).substr(fed, chunk));
    ASSERT_EQ(r, net::FrameReader::Result::Complete) << chunk;
    EXPECT_EQ(net::DecodeBody(reader.body(), key), json) << chunk;
  }
}

TEST(NetCodecTest, LengthsOutsideZeroToEightMegabytesAreInvalid) {
  const struct {
    int32_t length;
    net::FrameReader::Result expected;
  } cases[] = {
      {-1, net::FrameReader::Result::Invalid},
      {INT32_MIN, net::FrameReader::Result::Invalid},
      {net::kMaxFrameBytes + 1, net::FrameReader::Result::Invalid},
      {INT32_MAX, net::FrameReader::Result::Invalid},
      {net::kMaxFrameBytes, net::FrameReader::Result::NeedMore},
      {0, net::FrameReader::Result::Complete},
  };
  for (const auto& c : cases) {
    // Each case needs a reader of its own, since a reader keeps what it has been fed.
    net::FrameReader reader;
    EXPECT_EQ(reader.Feed(Prefix(c.length)), c.expected) << c.length;
  }
}

TEST(NetCodecTest, RepliesReadStatusAsNumberOrTextAndSaveAsStringOrObject) {
  // A save sent as an object comes back as JSON text, the same as one sent as a string. A status
  // that is no number leaves the field empty but does not spoil the reply.
  const struct {
    const char* json;
    std::optional<int> status;
    std::optional<std::string> useData;
  } cases[] = {
      {R"({"statusCode":0,"useData":"{\"a\":1}"})", 0, R"({"a":1})"},
      {R"({"statusCode":"0","useData":{"a":1}})", 0, R"({"a":1})"},
      {R"({"statusCode":"2"})", 2, std::nullopt},
      {R"({"statusCode":"two","useData":null})", std::nullopt, std::nullopt},
      {R"({"useData":"x"})", std::nullopt, "x"},
  };
  for (const auto& c : cases) {
    auto reply = net::ParseReply(c.json);
    ASSERT_TRUE(reply) << c.json;
    EXPECT_EQ(reply->statusCode, c.status) << c.json;
    EXPECT_EQ(reply->useData, c.useData) << c.json;
  }
  // A reply must be a JSON object; an array is refused although it is valid JSON.
  EXPECT_FALSE(net::ParseReply("[1]"));
  EXPECT_FALSE(net::ParseReply("not json"));
}

TEST(NetCodecTest, RequestsCarryTheirMembersInOrder) {
  // Each request is built and then parsed again, so the two sides have to agree on member names
  // and values.
  auto login = net::ParseRequest(net::LoginRequest("u", "d", net::kPlatformLinux));
  ASSERT_TRUE(login);
  EXPECT_EQ(login->model, net::Model::Login);
  EXPECT_EQ(login->platForm, net::kPlatformLinux);
  EXPECT_EQ(net::LoadRequest("u").find("\"model\""), net::LoadRequest("u").find('"'));  // model comes first
  auto store = net::ParseRequest(net::StoreRequest("u", "d", R"({"killNum":3})"));
  ASSERT_TRUE(store);
  EXPECT_EQ(store->useData, R"({"killNum":3})");
  auto conf = net::ParseRequest(net::ConfigurationRequest("ouv"));
  ASSERT_TRUE(conf);
  EXPECT_TRUE(conf->configuration);
  // In turn: an unknown model, a load without a uid, a store with nothing but its uid, and an
  // array in place of an object.
  for (const char* bad : {R"({"model":9,"uid":"u"})", R"({"model":3})", R"({"model":2,"uid":"u"})", "[]"})
    EXPECT_FALSE(net::ParseRequest(bad)) << bad;
}

TEST(NetCodecTest, NestingAndNumbersPastTheirRangeAreRefusedWithTheReason) {
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  // 4294967297 is 2^32 + 1 and would turn into 1 if cut to 32 bits, so a careless conversion would
  // take it for an ordinary model. The same number as text must be refused too.
  const struct {
    const char* what;
    std::string json;
    const char* reason;
  } requests[] = {
      {"nested 100,000 deep", R"({"model":1,"uid":"u","deviceId":"d","x":)" + deep + "}", "nested more than 64"},
      {"a store whose save nests too deep", R"({"model":2,"uid":"u","deviceId":"d","useData":)" + deep + "}",
       "nested more than 64"},
      {"a model past 32 bits", R"({"model":4294967297,"uid":"u","deviceId":"d"})", "model"},
      {"a model past int", R"({"model":2147483649,"uid":"u","deviceId":"d"})", "model"},
      {"a model as a huge float", R"({"model":6.6e70,"uid":"u","deviceId":"d"})", "model"},
      {"a model as text past int", R"({"model":"4294967297","uid":"u","deviceId":"d"})", "model"},
      {"a platform past int", R"({"model":1,"uid":"u","deviceId":"d","platForm":1e300})", "platForm"},
  };
  for (const auto& c : requests) {
    std::string error;
    EXPECT_FALSE(net::ParseRequest(c.json, &error)) << c.what;
    // The refusal alone is not enough: the reason has to name the member or the depth limit, so
    // that a request refused for something else does not pass.
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
  }
  std::string error;
  EXPECT_FALSE(net::ParseReply(R"({"statusCode":0,"useData":)" + deep + "}", &error));
  EXPECT_NE(error.find("nested more than 64"), std::string::npos) << error;
  // Unlike a bad model in a request, a bad status does not make the reply unreadable. 4294967296
  // cut to 32 bits would be 0, the status that the good replies here carry.
  for (const char* status : {R"({"statusCode":4294967296})", R"({"statusCode":1e10})", R"({"statusCode":"2147483648"})"}) {
    auto reply = net::ParseReply(status);
    ASSERT_TRUE(reply) << status;
    EXPECT_FALSE(reply->statusCode) << status;  // Not a status at all, so never "answered".
  }
}

TEST_F(SocketNetTest, AReplyInChunksWithASplitPrefixIsPutTogetherBeforeTheHandler) {
  const std::string reply = R"({"statusCode":0,"useData":")" + std::string(6000, 'k') + R"("})";
  FakePeer peer([&](tcp::socket& s, const std::string& request) {
    EXPECT_NE(request.find("\"model\": 3"), std::string::npos);
    const std::string wire = Frame(reply) + "bytes after the frame";
    asio::write(s, asio::buffer(wire.data(), 2));  // half the prefix
    // The pause gives the client time to read the two bytes by themselves. Without it the network
    // could join them to the next write, and the split prefix would go untested.
    std::this_thread::sleep_for(20ms);
    // Starts at 2, after the bytes already sent; the min keeps the last piece within the text.
    for (size_t at = 2; at < wire.size(); at += net::kChunkBytes) {
      asio::write(s, asio::buffer(wire.data() + at, std::min(net::kChunkBytes, wire.size() - at)));
      std::this_thread::sleep_for(2ms);
    }
  });
  GameSettings::Current().serverPort = peer.port();
  int calls = 0;
  std::string got;
  auto request = SocketNet::GetInstance().SendMessage(net::LoadRequest("u"), [&](const std::string& r) {
    ++calls;
    got = r;
  });
  ASSERT_TRUE(StepUntilEnded(request));
  EXPECT_EQ(request->status(), SendStatus::Over);
  // The handler must run once with the whole reply, not once per chunk.
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(got, reply);
  EXPECT_EQ(SocketNet::GetInstance().sendStatus(), SendStatus::Over);
}

TEST_F(SocketNetTest, BrokenOrHostileRepliesEndTheRequestAsDisConnect) {
  const struct {
    const char* what;
    // The replies are built by functions that take the fixture, because Frame needs the key in the
    // current settings.
    std::function<std::string(SocketNetTest&)> wire;
  } cases[] = {
      {"closed before any reply", [](SocketNetTest&) { return std::string(); }},
      {"closed mid-reply", [](SocketNetTest& t) { return t.Frame(std::string(3000, 'a')).substr(0, 1500); }},
      {"closed mid-prefix", [](SocketNetTest&) { return std::string("\0\0", 2); }},
      {"not cipher text", [](SocketNetTest&) { return Prefix(12) + "not base64!!"; }},
      {"a negative length", [](SocketNetTest&) { return Prefix(-5) + "abcde"; }},
      {"above 8 MB", [](SocketNetTest&) { return Prefix(net::kMaxFrameBytes + 1) + std::string(100, 'A'); }},
  };
  for (const auto& c : cases) {
    // Made before the peer, whose handler refers to it from another thread and so must not outlive
    // it.
    std::string wire = c.wire(*this);
    FakePeer peer([&](tcp::socket& s, const std::string&) {
      // The client may hang up as soon as it has seen a bad length, so a failed write is expected
      // here and must not throw inside the peer.
      std::error_code ignored;
      asio::write(s, asio::buffer(wire), ignored);
    });
    GameSettings::Current().serverPort = peer.port();
    bool handled = false;
    auto request =
        SocketNet::GetInstance().SendMessage(net::LoadRequest("u"), [&](const std::string&) { handled = true; });
    ASSERT_TRUE(StepUntilEnded(request)) << c.what;
    EXPECT_EQ(request->status(), SendStatus::DisConnect) << c.what;
    EXPECT_FALSE(handled) << c.what;
  }
}

TEST_F(SocketNetTest, ASecondRequestWaitsInLineForTheFirst) {
  // The mutex guards the release flag and the list of requests, which the peer's handler and the
  // test both use.
  std::mutex m;
  std::condition_variable cv;
  bool release = false;
  std::vector<std::string> seen;
  FakePeer peer([&](tcp::socket& s, const std::string& request) {
    {
      std::unique_lock lock(m);
      seen.push_back(request);
      // Only the first request is held back. The predicate also covers a release that came before
      // the wait began, and the time limit keeps a failed test from leaving the peer stuck.
      if (seen.size() == 1) cv.wait_for(lock, kGenerous, [&] { return release; });
    }
    const std::string wire = Frame(R"({"statusCode":0,"n":)" + std::to_string(seen.size()) + "}");
    asio::write(s, asio::buffer(wire));
  });
  GameSettings::Current().serverPort = peer.port();
  std::vector<std::string> replies;
  SocketNet& link = SocketNet::GetInstance();
  auto first = link.SendMessage(net::LoadRequest("first"), [&](const std::string& r) { replies.push_back(r); });
  auto second = link.SendMessage(net::LoadRequest("second"), [&](const std::string& r) { replies.push_back(r); });
  // Thirty frames of at least 2 ms give a wrongly started second request time to connect, so that
  // the count of one connection means something.
  for (int i = 0; i < 30; ++i) {
    world->Step();
    std::this_thread::sleep_for(2ms);
  }
  EXPECT_EQ(first->status(), SendStatus::Start);
  EXPECT_EQ(second->status(), SendStatus::Start);
  EXPECT_EQ(peer.connections(), 1);  // the second has not connected yet
  {
    // Changed under the lock, so the waiting handler cannot miss it between testing the flag and
    // going to sleep.
    std::lock_guard lock(m);
    release = true;
  }
  cv.notify_all();
  // Waiting for the second request is enough, because it starts only after the first has ended.
  ASSERT_TRUE(StepUntilEnded(second));
  EXPECT_EQ(first->status(), SendStatus::Over);
  EXPECT_EQ(second->status(), SendStatus::Over);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_NE(seen[0].find("first"), std::string::npos);
  EXPECT_NE(seen[1].find("second"), std::string::npos);
  ASSERT_EQ(replies.size(), 2u);
  EXPECT_NE(replies[0].find("\"n\":1"), std::string::npos);  // each handler got its own reply
  EXPECT_NE(replies[1].find("\"n\":2"), std::string::npos);
}

TEST_F(SocketNetTest, AFailingProbeGivesNoNetWithoutTouchingTheServer) {
  // This peer never answers. It is there to count connections.
  FakePeer peer([](tcp::socket&, const std::string&) {});
  int closedPort = 0;
  {
    asio::io_context io;
    // Port 0 lets the system pick a free port. The inner block then closes the acceptor, which
    // leaves a port number that nobody listens on.
    tcp::acceptor a(io, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
    closedPort = a.local_endpoint().port();
  }  // closed again: connecting there is refused
  GameSettings::Current().serverPort = peer.port();
  // Undoes the empty host from SetUp, so that the probe really runs.
  GameSettings::Current().probeHost = "127.0.0.1";
  GameSettings::Current().probePort = closedPort;
  auto probe = SocketNet::GetInstance().IsConnectInternet();
  auto request = SocketNet::GetInstance().SendMessage(net::LoadRequest("u"));
  ASSERT_TRUE(StepUntilEnded(request));
  EXPECT_EQ(request->status(), SendStatus::NoNet);
  EXPECT_EQ(probe->state(), NetProbe::State::Unreachable);
  // The server was reachable all along, so zero connections show that the failed probe alone ended
  // the request.
  EXPECT_EQ(peer.connections(), 0);
}

TEST_F(SocketNetTest, AFailingHandlerOrAnAbandonedRequestEndsAsDisConnect) {
  // Atomic because the test sets it while the peer's handler reads it on another thread.
  std::atomic<bool> slow{false};
  FakePeer peer([&](tcp::socket& s, const std::string&) {
    if (slow) std::this_thread::sleep_for(300ms);
    const std::string wire = Frame(R"({"statusCode":0})");
    std::error_code ignored;
    asio::write(s, asio::buffer(wire), ignored);
  });
  GameSettings::Current().serverPort = peer.port();
  SocketNet& link = SocketNet::GetInstance();
  // An exception from the handler must not escape through the frame step. It turns the request
  // into DisConnect even though the reply itself was good.
  auto failing = link.SendMessage(net::LoadRequest("u"), [](const std::string&) { throw std::runtime_error("bad"); });
  {
    eng::log::Capture quiet;  // the handler's failure is logged as an error on purpose
    ASSERT_TRUE(StepUntilEnded(failing));
  }
  EXPECT_EQ(failing->status(), SendStatus::DisConnect);

  // The reply now takes 300 ms, so the next request cannot be over before it is abandoned.
  slow = true;
  bool handled = false;
  auto abandoned = link.SendMessage(net::LoadRequest("u"), [&](const std::string&) { handled = true; });
  link.Abandon(abandoned);  // a caller's time-out
  // No Step in between: the status must change inside Abandon itself.
  EXPECT_EQ(abandoned->status(), SendStatus::DisConnect);
  // An abandoned request must not block the line: the one after it still gets its reply, although
  // the peer stays slow.
  auto next = link.SendMessage(net::LoadRequest("u"));
  ASSERT_TRUE(StepUntilEnded(next));
  EXPECT_EQ(next->status(), SendStatus::Over);
  // Checked only after the later request has ended, so a late reply to the abandoned one has had
  // time to arrive and must still not reach its handler.
  EXPECT_FALSE(handled);
}

TEST_F(SocketNetTest, TheDeviceIdIsKeptAndLoggedOnlyAsAHash) {
  // Opened before the first call, so that it also catches what is logged when the id is first
  // made.
  eng::log::Capture log;
  const std::string id = SocketNet::GetMacAddress();
  EXPECT_EQ(id.size(), 32u);
  // A second call must return the same id and not make a new one.
  EXPECT_EQ(SocketNet::GetMacAddress(), id);
  // The full id must not appear anywhere in the log; the line that mentions the user carries only
  // its short hash.
  EXPECT_EQ(log.lines.find(id), std::string::npos);
  EXPECT_TRUE(log.Contains("user_id=" + net::ShortHash(id)));
}

}  // namespace
}  // namespace game::testing
