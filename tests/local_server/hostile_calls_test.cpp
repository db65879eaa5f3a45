#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/http/http_transfer.h"
#include "foundation/codecs/base64.h"
#include "foundation/codecs/binary_compressor.h"
#include "local_server/core/accounts.h"
#include "local_server/core/database.h"
#include "local_server/rules/cards.h"
#include "local_server/rules/items.h"
#include "local_server/rules/rooms.h"
#include "local_server/rules/user.h"
#include "server/transport/oauth2_mac_token.h"
#include "tests/support/server_test.h"

// Calls made by hand, as someone who has read the client's traffic would make them, and what the server makes of them.
namespace tunora::local {
namespace {

using testing::HasSubstr;

constexpr char PURCHASE[] = "/api/game_shops/purchase.json";
constexpr char TRACKS[] = "/api/client_event_tracks.json";
constexpr char TUTORIAL[] = "/api/tutorials.json";
/// 1000 gold for five red nodes.
constexpr char ONE_NODE_PACK[] = R"({"purchases": [{"shop_product_master_code": "product_NODE_RED", "quantity": 1,)"
                                 R"( "currency": {"item_master_code": "GOLD", "type": 3, "quantity": 1000}}]})";

/// What a signature is made of; a fresh nonce and one-time token where none is given.
struct Signing {
  int64_t ts = Time::UnixSeconds();
  std::string nonce;
  std::string onetimeToken;
};

class HostileCallsTest : public ServerTest {
 protected:
  HttpResponse Send(const std::string& method, const std::string& target, const std::string& body,
                    HttpHeaders headers = {}) {
    headers.Set("Content-Type", "application/json");
    Result<HttpResponse> response;
    HttpTransfer::Send(
        {.method = method, .url = Server().Address() + target, .headers = headers, .body = ToBytes(body)},
        response.Setter());
    return Await(response);
  }

  /// Registers a device and logs it in.
  void Join(const std::string& uniqueId) {
    const HttpResponse registered = Send("POST", "/auth/registers", fmt::format(R"({{"unique_id": "{}"}})", uniqueId));
    const std::string identifier = FromJson<std::string>(ParseJson(registered.Text()).at("identifier"));
    HttpHeaders headers;
    headers.Set("Authorization", Sigwell::OAuth2MacToken::AuthorizationGrant(identifier));
    const Json login = ParseJson(Send("POST", "/auth/login", "", headers).Text());
    m_token.Set(FromJson<std::string>(login.at("access_token")), FromJson<std::string>(login.at("secret")), 0);
  }

  std::string Sign(const std::string& method, const std::string& target, const Signing& signing) const {
    return m_token.AuthorizationHeader({.timestamp = signing.ts,
                                        .nonce = signing.nonce.empty() ? NewNonce() : signing.nonce,
                                        .method = method,
                                        .target = target,
                                        .host = "127.0.0.1",
                                        .port = const_cast<HostileCallsTest*>(this)->Server().Port()});
  }

  HttpResponse Call(const std::string& method, const std::string& target, const std::string& body,
                    const Signing& signing = {}) {
    return CallWith(Sign(method, target, signing), method, target, body,
                    signing.onetimeToken.empty() ? NewNonce() : signing.onetimeToken);
  }

  HttpResponse CallWith(const std::string& authorization, const std::string& method, const std::string& target,
                        const std::string& body, const std::string& onetimeToken) {
    HttpHeaders headers;
    headers.Set("Authorization", authorization);
    headers.Set(CustomHttpHeader::OnetimeToken, onetimeToken);
    return Send(method, target, body, headers);
  }

  /// A connection of our own to the server.
  int Connect() {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(Server().Port()))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    return socket;
  }

  /// All that the server sends until it closes the connection.
  static std::string ReadAll(int socket) {
    std::string received;
    std::array<char, 4096> buffer{};
    ssize_t count = 0;
    while ((count = recv(socket, buffer.data(), buffer.size(), 0)) > 0) received.append(buffer.data(), count);
    return received;
  }

  static std::string ErrorOf(const HttpResponse& response) {
    return FromJson<std::string>(ParseJson(response.Text()).at("error"));
  }

  /// Of the player who made the last signed call.
  int Gold() {
    int gold = 0;
    Server().WithPlayer([&](Player& player) { gold = player.State<UserState>().gold; });
    return gold;
  }
  void SetGold(int gold) {
    Server().WithPlayer([&](Player& player) { player.State<UserState>().gold = gold; });
  }

 private:
  static std::string NewNonce() {
    static int count = 0;
    return fmt::format("{:032}", ++count);
  }

  Sigwell::OAuth2MacToken m_token;
};

TEST_F(HostileCallsTest, ASignatureIsGoodOnceAndOnlyNearTheServersClock) {
  Join("device-a");
  ASSERT_EQ(Call("GET", "/api/user/new_mark_list.json", "").status, 200);
  SetGold(5000);

  const std::string header = Sign("POST", PURCHASE, {});
  ASSERT_EQ(CallWith(header, "POST", PURCHASE, ONE_NODE_PACK, "token-1").status, 200);
  for (const std::string token : {"token-2", "token-3"}) {
    const HttpResponse replayed = CallWith(header, "POST", PURCHASE, ONE_NODE_PACK, token);
    EXPECT_EQ(replayed.status, 401);
    EXPECT_EQ(ErrorOf(replayed), "This request has been sent before.");
  }
  EXPECT_EQ(Gold(), 4000) << "paid once";

  // A refused call's signature is spent too, so that it cannot be sent again once the refusal no longer holds.
  SetGold(0);
  const std::string refused = Sign("POST", PURCHASE, {});
  const HttpResponse poor = CallWith(refused, "POST", PURCHASE, ONE_NODE_PACK, "token-4");
  EXPECT_EQ(poor.status, 400);
  EXPECT_EQ(ErrorOf(poor), "Not enough gold.");
  SetGold(5000);
  const HttpResponse again = CallWith(refused, "POST", PURCHASE, ONE_NODE_PACK, "token-5");
  EXPECT_EQ(again.status, 401);
  EXPECT_EQ(ErrorOf(again), "This request has been sent before.");

  const int64_t now = Time::UnixSeconds();
  const struct {
    int64_t ts;
    int status;
    const char* says;
  } clocks[] = {
      {now - 30 * 24 * 3600, 401, "43200 minutes behind"},
      {4102444800, 401, "ahead of"},  // 2100
      {now - 16 * 60, 401, "16 minutes behind"},
      {now + 10 * 60, 200, ""},
      {now - 10 * 60, 200, ""},
      {std::numeric_limits<int64_t>::min(), 401, "behind"},
      {std::numeric_limits<int64_t>::max(), 401, "ahead of"},
  };
  for (const auto& clock : clocks) {
    const HttpResponse response = Call("GET", "/api/user/new_mark_list.json", "", {.ts = clock.ts});
    EXPECT_EQ(response.status, clock.status) << clock.ts;
    if (clock.status == 200) continue;
    EXPECT_THAT(ErrorOf(response), HasSubstr(clock.says)) << clock.ts;
    EXPECT_THAT(ErrorOf(response), testing::EndsWith(" the server's. Please set it right and try again.")) << clock.ts;
  }
}

// The call and its spent signature are kept together or not at all: a call that was run cannot have a signature that
// runs it again.
TEST_F(HostileCallsTest, ACallWhoseSignatureCannotBeSpentIsUndone) {
  Join("device-a");
  ASSERT_EQ(Call("GET", "/api/user/new_mark_list.json", "").status, 200);
  SetGold(5000);
  Server().WithWorld([](World& world) {
    world.Storage().Query(
        "create temp trigger full_disk before insert on nonces begin select raise(abort, 'the disk is full'); end");
  });
  const std::string header = Sign("POST", PURCHASE, {});
  const HttpResponse failed = CallWith(header, "POST", PURCHASE, ONE_NODE_PACK, "token-1");
  EXPECT_EQ(failed.status, 500);
  EXPECT_EQ(ErrorOf(failed), "Something went wrong on the server.");
  EXPECT_EQ(Gold(), 5000) << "undone";
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("the disk is full"), HasSubstr("was not kept")));

  Server().WithWorld([](World& world) { world.Storage().Query("drop trigger full_disk"); });
  EXPECT_EQ(CallWith(header, "POST", PURCHASE, ONE_NODE_PACK, "token-2").status, 200);
  EXPECT_EQ(CallWith(header, "POST", PURCHASE, ONE_NODE_PACK, "token-3").status, 401);
  EXPECT_EQ(Gold(), 4000) << "paid once";
}

TEST_F(HostileCallsTest, ATokenEndsWhenItsLoginSaidItWould) {
  Server().SetCondition(&Conditions::tokenLifetimeSeconds, 60);
  Join("device-a");
  StepSeconds(50);
  EXPECT_EQ(Call("GET", "/api/user/new_mark_list.json", "").status, 200);
  StepSeconds(11);
  const HttpResponse late = Call("GET", "/api/user/new_mark_list.json", "");
  EXPECT_EQ(late.status, 401);
  EXPECT_EQ(ErrorOf(late), "Please log in again.");
}

TEST_F(HostileCallsTest, ARetryIsAnsweredFromTheTableWhateverOthersCalledBetween) {
  Join("buyer");
  ASSERT_EQ(Call("GET", "/api/user/new_mark_list.json", "").status, 200);
  SetGold(5000);
  const HttpResponse bought = Call("POST", PURCHASE, ONE_NODE_PACK, {.onetimeToken = "the-order"});
  ASSERT_EQ(bought.status, 200);

  Join("someone-else");
  for (int call = 0; call < 505; ++call) {
    ASSERT_EQ(Call("PUT", TUTORIAL, R"({"new_status": 90})").status, 200) << call;
  }

  Join("buyer");
  const HttpResponse retried = Call("POST", PURCHASE, ONE_NODE_PACK, {.onetimeToken = "the-order"});
  EXPECT_EQ(retried.status, 200);
  EXPECT_EQ(retried.body, bought.body);
  EXPECT_EQ(Gold(), 4000) << "paid once";
}

TEST_F(HostileCallsTest, OnlyTheTutorialsOwnStatusesAreTakenAndAPassedLessonOrAFinishedTutorialIsNotTakenAgain) {
  Server().SetCondition(&Conditions::newPlayerTutorialStatus, 0);
  Join("device-a");
  int status = 0;
  const auto statusOnServer = [&] {
    Server().WithPlayer([&](Player& player) { status = player.State<UserState>().tutorialStatus; });
    return status;
  };
  ASSERT_EQ(Call("PUT", TUTORIAL, R"({"new_status": 5})").status, 200);
  for (const int bad : {-5, 1, 123456, 2147483647}) {
    const HttpResponse response = Call("PUT", TUTORIAL, fmt::format(R"({{"new_status": {}}})", bad));
    EXPECT_EQ(response.status, 400) << bad;
    EXPECT_EQ(ErrorOf(response), "That is no step of the tutorial.") << bad;
    EXPECT_EQ(statusOnServer(), 5) << bad;
  }
  EXPECT_EQ(Call("PUT", TUTORIAL, R"({"new_status": 30})").status, 200);
  EXPECT_EQ(Call("PUT", TUTORIAL, R"({"new_status": 10})").status, 200) << "a resumed lesson follows it back";
  // Never back into a lesson that has been passed, whose steps have been paid for.
  for (const auto& [furthest, passed] : {std::pair(10, 9), {10, 0}, {90, 80}, {90, 60}, {90, 29}}) {
    ASSERT_EQ(Call("PUT", TUTORIAL, fmt::format(R"({{"new_status": {}}})", furthest)).status, 200);
    const HttpResponse back = Call("PUT", TUTORIAL, fmt::format(R"({{"new_status": {}}})", passed));
    EXPECT_EQ(back.status, 400) << passed;
    EXPECT_EQ(ErrorOf(back), "You have finished that lesson already.");
    EXPECT_EQ(statusOnServer(), furthest) << passed;
  }
  EXPECT_EQ(Call("PUT", TUTORIAL, R"({"new_status": 999, "name": "Ada"})").status, 200);
  const HttpResponse finished = Call("PUT", TUTORIAL, R"({"new_status": 5})");
  EXPECT_EQ(finished.status, 400);
  EXPECT_EQ(ErrorOf(finished), "You have finished the tutorial already.");
  EXPECT_EQ(statusOnServer(), 999);
}

TEST_F(HostileCallsTest, AnAddressThatIsNotUtf8IsRefusedBeforeItsHandlerAndThePlayersStateStaysReadable) {
  Join("device-a");
  using Kept = std::tuple<std::string, std::string, std::string>;
  const auto kept = [this] {
    Kept stored;
    Server().WithPlayer([&](Player& player) {
      stored = {player.State<UserState>().name, player.State<UserState>().comment,
                RoomsOf(player).rooms.front()->capture_data};
    });
    return stored;
  };
  constexpr char ROOMS[] = "/api/rooms.json";
  ASSERT_EQ(Call("GET", ROOMS, "").status, 200);
  ASSERT_EQ(Call("PUT", "/api/user_profile.json?name=Bob&comment=Hi", "").status, 200);
  ASSERT_EQ(Call("PUT", "/api/rooms/update_capture.json?room_index=1&capture_data=seen", "").status, 200);
  // JSON has no way to carry such bytes, but an address does, in a parameter's value or its name.
  for (const char* bytes : {"x%C3%28", "x%ED%A0%80", "%FF"}) {
    for (const char* call :
         {"/api/rooms/update_capture.json?room_index=1&capture_data={}",
          "/api/rooms/update_capture.json?room_index=1&capture_data=seen&{}=1",
          "/api/user_profile.json?name=Bob&comment={}", "/api/user_profile.json?name={}&comment=Hi"}) {
      const std::string target = fmt::format(fmt::runtime(call), bytes);
      const HttpResponse refused = Call("PUT", target, "");
      EXPECT_EQ(refused.status, 400) << target;
      EXPECT_EQ(ErrorOf(refused), "A parameter of the request is not UTF-8 text.") << target;
      EXPECT_EQ(kept(), Kept("Bob", "Hi", "seen")) << target;
      EXPECT_EQ(Call("GET", ROOMS, "").status, 200) << "the player's next call is answered, after " << target;
    }
  }
  EXPECT_EQ(Call("PUT", "/api/rooms/update_capture.json?room_index=1&capture_data=%C3%A9t%C3%A9", "").status, 200);
  EXPECT_EQ(Call("PUT", "/api/user_profile.json?name=Bob%C3%A9&comment=%E2%99%AA", "").status, 200);
  EXPECT_EQ(kept(), Kept("Bob\u00E9", "\u266A", "\u00E9t\u00E9"));
  EXPECT_EQ(Call("GET", ROOMS, "").status, 200);
}

TEST_F(HostileCallsTest, AMalformedBodyIsRefusedAndChangesNothing) {
  Join("device-a");
  ASSERT_EQ(Call("GET", "/api/user/new_mark_list.json", "").status, 200);
  SetGold(5000);
  const std::string tracks = BinaryCompressor::CompressAndEncodeBase64(R"({"tracks": []})");
  const std::string bomb = Base64::Encode(BinaryCompressor::Compress(std::string(256 << 20, 0)));
  int64_t cardId = 0, characterId = 0;
  Server().WithPlayer([&](Player& player) {
    ASSERT_FALSE(player.State<CardsState>().cards.empty());
    ASSERT_FALSE(player.State<CharactersState>().characters.empty());
    cardId = player.State<CardsState>().cards.front()->id;
    characterId = player.State<CharactersState>().characters.front()->id;
  });
  const struct {
    const char* method;
    std::string target;
    std::string body;
    std::string refusal;
  } bodies[] = {
      {"POST", PURCHASE, R"({"purchases": [null]})", "Your order has an empty line."},
      {"POST", PURCHASE, R"({"purchases": [{"shop_product_master_code": "product_NODE_RED", "quantity": 1}]})",
       "Your order has no price."},
      {"PUT", "/api/present_boxes/collective_receive", R"({"present_boxes": [null]})", "A present is missing."},
      {"PUT", "/api/user_home_settings", R"({"data_list": [null]})", "A setting is missing."},
      {"PUT", "/api/cards/add_professional_point", fmt::format(R"({{"card_id": {}, "use_items": [null]}})", cardId),
       "An item to use is missing."},
      {"PUT", "/api/characters/rank_up", fmt::format(R"({{"character_id": {}, "use_items": [null]}})", characterId),
       "A gift is missing."},
      {"PUT", "/api/user_status/recovery_action_point_by_multi_item", R"({"use_items": [null]})",
       "An item to use is missing."},
      {"POST", TRACKS, R"({"cdata": "not base64!"})", "The counters cannot be unpacked: Text is not Base64."},
      {"POST", TRACKS, fmt::format(R"({{"cdata": "{}"}})", Base64::Encode("not zlib")),
       "The counters cannot be unpacked: The compressed data is damaged or cut short."},
      {"POST", TRACKS, fmt::format(R"({{"cdata": "{}"}})", BinaryCompressor::CompressAndEncodeBase64("[1,2]")),
       "The counters are malformed: expected an object, found array."},
      {"POST", TRACKS, fmt::format(R"({{"cdata": "{}"}})", bomb),
       "The counters cannot be unpacked: The compressed data inflates past 8388608 bytes."},
  };
  for (const auto& [method, target, body, refusal] : bodies) {
    const auto start = std::chrono::steady_clock::now();
    const HttpResponse response = Call(method, target, body);
    EXPECT_EQ(response.status, 400) << target << " " << body.substr(0, 80);
    EXPECT_EQ(ErrorOf(response), refusal) << target << " " << body.substr(0, 80);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << body.substr(0, 80);
  }
  EXPECT_EQ(Gold(), 5000);
  EXPECT_EQ(Call("POST", TRACKS, fmt::format(R"({{"cdata": "{}"}})", tracks)).status, 200);
}

// A refusal quotes the code that was sent, and the log keeps every refusal: what was sent can neither forge a line of
// the log, nor reach the terminal that shows it as an escape, nor fill either.
TEST_F(HostileCallsTest, ARefusedCodeIsQuotedEscapedAndCutInTheAnswerAndInTheLog) {
  Join("device-a");
  std::mutex mutex;
  std::vector<std::string> refusals;
  const int listener = Log::AddListener([&](LogLevel /*level*/, const std::string& message) {
    std::lock_guard lock(mutex);
    if (message.starts_with("server: refused")) refusals.push_back(message);
  });
  const struct {
    std::string code;
    std::string quoted;
  } codes[] = {
      {"x\nerror: server: forged", R"("x\nerror: server: forged")"},
      {"\x1B]0;owned\x07\x1B[2J\xC2\x9B"
       "31m\r\t",
       R"("\u001b]0;owned\u0007\u001b[2J\u009b31m\r\t")"},
      {std::string(15 << 20, 'A'), fmt::format("\"{}…\"", std::string(64, 'A'))},
      {std::string(63, 'A') + "\u00E9", fmt::format("\"{}…\"", std::string(63, 'A'))},  // never half a letter
  };
  for (const auto& [code, quoted] : codes) {
    const std::string body = SerializeJson(JsonObject{
        {"purchases", JsonArray{JsonObject{
                          {"shop_product_master_code", code},
                          {"quantity", 1},
                          {"currency", JsonObject{{"item_master_code", "GOLD"}, {"type", 3}, {"quantity", 1000}}}}}}});
    const HttpResponse response = Call("POST", PURCHASE, body);
    EXPECT_EQ(response.status, 400) << quoted;
    EXPECT_EQ(ErrorOf(response), quoted + " is not in shop_product_masters.");
  }
  Log::RemoveListener(listener);
  ASSERT_EQ(refusals.size(), std::size(codes));
  for (const std::string& refusal : refusals) {
    EXPECT_EQ(refusal.find_first_of("\n\r\t\x1B\x07"), std::string::npos) << refusal;
    EXPECT_LT(refusal.size(), 300);
  }
  EXPECT_THAT(refusals.front(), HasSubstr(R"(: "x\nerror: server: forged" is not in )"));
}

// A call's path is logged once its escapes are decoded, which may give control characters: they are escaped again.
TEST_F(HostileCallsTest, APathIsLoggedWithTheControlCharactersThatItsEscapesDecodeToEscapedAgain) {
  std::mutex mutex;
  std::vector<std::string> warnings;
  const int listener = Log::AddListener([&](LogLevel level, const std::string& message) {
    std::lock_guard lock(mutex);
    if (level == LogLevel::Warning) warnings.push_back(message);
  });
  EXPECT_EQ(Send("PUT", "/api/nothing%1B%5B2J%07.json", "").status, 404);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(R"(server: no handler for PUT /api/nothing\u001b[2J\u0007)"));
  EXPECT_EQ(Send("GET", "/web/nothing%1B%5B2J", "").status, 404);
  Log::RemoveListener(listener);
  EXPECT_THAT(warnings, testing::ElementsAre(R"(server: no file for /web/nothing\u001b[2J)"));
}

TEST_F(HostileCallsTest, ConnectionsThatSendTheirRequestSlowlyHoldNoCallUpAndAreTimedOut) {
  // More than the threads that answer.
  constexpr int SLOW = 40;
  std::vector<int> sockets;
  for (int i = 0; i < SLOW; ++i) {
    sockets.push_back(Connect());
    ASSERT_EQ(send(sockets.back(), "G", 1, MSG_NOSIGNAL), 1);
  }
  // A byte now and then, as the slowest sender would, while a normal call comes after them; for 4 seconds, so that
  // the connections are closed with all that they sent read.
  std::atomic<bool> done = false;
  std::jthread dripping([&] {
    for (int round = 0; round < 8 && !done; ++round) {
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
      for (const int socket : sockets) send(socket, "E", 1, MSG_NOSIGNAL);
    }
  });

  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(Send("GET", "/api/system_configs.json", "").status, 200);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
  for (const int socket : sockets) {
    const std::string answer = ReadAll(socket);
    EXPECT_THAT(answer, testing::StartsWith("HTTP/1.1 408 ")) << "answered at the deadline";
    EXPECT_THAT(answer, testing::EndsWith(R"({"error":"The request took too long to arrive. Please try again."})"));
    close(socket);
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(7)) << "each had 5 seconds";
  done = true;
}

TEST_F(HostileCallsTest, LargeRequestsPastWhatTheServerHoldsAreAnsweredBusyAndHoldUpNoCall) {
  // Four bodies nearly as large as a body may be, and left unfinished; a fifth takes the server past what it holds.
  const std::string headers =
      "POST /auth/registers HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
      "Content-Length: 16000000\r\n\r\n";
  const std::string part = R"({"unique_id": ")" + std::string(15'000'000, 'x');
  std::vector<int> unfinished;
  for (int i = 0; i < 4; ++i) {
    unfinished.push_back(Connect());
    ASSERT_EQ(send(unfinished.back(), (headers + part).data(), headers.size() + part.size(), MSG_NOSIGNAL),
              static_cast<ssize_t>(headers.size() + part.size()));
  }
  const int refused = Connect();
  send(refused, (headers + part.substr(0, 8'000'000)).data(), headers.size() + 8'000'000, MSG_NOSIGNAL);
  const std::string answer = ReadAll(refused);
  close(refused);
  EXPECT_THAT(answer, testing::StartsWith("HTTP/1.1 503 ")) << answer.substr(0, 200);
  EXPECT_THAT(answer, HasSubstr("Retry-After: "));
  EXPECT_THAT(answer, HasSubstr("The server is busy."));

  // Their callers give up, and what they held is let go of.
  for (const int socket : unfinished) close(socket);
  const auto start = std::chrono::steady_clock::now();
  int status = 0;
  while ((status = Send("GET", "/api/system_configs.json", "").status) == 503 &&
         std::chrono::steady_clock::now() - start < std::chrono::seconds(3)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  EXPECT_EQ(status, 200);
  const HttpResponse registered = Send("POST", "/auth/registers", R"({"unique_id": "after them"})");
  EXPECT_EQ(registered.status, 200);
}

// A registration needs no signature, and keeps the device's id: no text of it may be long enough to fill the disk.
TEST_F(HostileCallsTest, ARegistrationWithATextPastItsBoundIsRefusedAndKeepsNothing) {
  const auto players = [this] {
    size_t count = 0;
    Server().WithWorld([&](World& world) { count = world.Players().size(); });
    return count;
  };
  const size_t before = players();
  constexpr char ID[] = "123e4567-e89b-12d3-a456-426614174000";
  const std::string longest(Accounts::MOST_REGISTRATION_TEXT_BYTES, 'x');
  const std::string past = longest + "x";
  const JsonObject refused[] = {
      {{"unique_id", past}},
      {{"unique_id", std::string(8 << 20, 'x')}},
      {{"unique_id", ID}, {"device_model", std::string(8 << 20, 'x')}},
      {{"unique_id", ID}, {"platform", "Android"}, {"os_version", past}},
  };
  for (const JsonObject& registration : refused) {
    const HttpResponse response = Send("POST", "/auth/registers", SerializeJson(registration));
    EXPECT_EQ(response.status, 400) << SerializeJson(registration).substr(0, 80);
    EXPECT_EQ(ErrorOf(response), "The device's details are too long.");
  }
  EXPECT_EQ(players(), before) << "no device was kept";

  for (const JsonObject& registration :
       {JsonObject{{"unique_id", longest}}, JsonObject{{"unique_id", ID}, {"os_version", longest}, {"rank", 12345}}}) {
    EXPECT_EQ(Send("POST", "/auth/registers", SerializeJson(registration)).status, 200) << SerializeJson(registration);
  }
  EXPECT_EQ(players(), before + 2);
}

// The server answers as soon as it knows, without the rest of the body: its caller, which stops sending once it
// reads the answer, reads the answer rather than a reset.
TEST_F(HostileCallsTest, ARequestRefusedBeforeItsBodyEndsIsAnsweredRatherThanReset) {
  for (int call = 0; call < 5; ++call) {
    const HttpResponse response = Send("POST", "/auth/registers", std::string(20'000'000, 'x'));
    EXPECT_EQ(response.status, 413) << call;
    EXPECT_EQ(ErrorOf(response), "The request is too large.") << call;
  }
}

TEST_F(HostileCallsTest, ARequestThatTheServerCannotReadIsRefusedWithWords) {
  const std::string host = " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
  std::string manyHeaders;
  for (int line = 0; line < 70; ++line) manyHeaders += fmt::format("X-Note-{}: {}\r\n", line, std::string(1000, 'a'));
  const struct {
    const char* what;
    std::string request;
    const char* status;
  } requests[] = {
      {"no request line", "GARBAGE\r\n\r\n", "400"},
      {"a header line past 8 KiB",
       "GET /api/system_configs.json" + host + "X-Big: " + std::string(9000, 'a') + "\r\n\r\n", "400"},
      {"too long an address", "GET /" + std::string(70'000, 'a') + host + "\r\n", "414"},
      {"headers past 64 KiB in all", "GET /api/system_configs.json" + host + manyHeaders + "\r\n", "400"},
      {"a length below zero", "POST /auth/registers" + host + "Content-Length: -5\r\n\r\n", "400"},
      // Only the library takes a bare line feed for a line's end.
      {"a length below zero after a bare line feed",
       "POST /auth/registers" + host + "X-Note: a\nContent-Length: -5\r\n\r\n", "400"},
      {"lengths that differ after a bare line feed",
       "GET /api/system_configs.json" + host + "Content-Length: 0\r\nX-Note: a\nContent-Length: 5\r\n\r\n", "400"},
      {"a method that the server does not answer", "DELETE /api/system_configs.json" + host + "\r\n", "404"},
  };
  for (const auto& [what, request, status] : requests) {
    const int socket = Connect();
    ASSERT_EQ(send(socket, request.data(), request.size(), MSG_NOSIGNAL), static_cast<ssize_t>(request.size()));
    const std::string answer = ReadAll(socket);
    close(socket);
    EXPECT_THAT(answer, testing::StartsWith(fmt::format("HTTP/1.1 {} ", status))) << what;
    EXPECT_THAT(answer, testing::EndsWith(R"({"error":"The server cannot read the request."})")) << what;
  }
}

// The client sends a request at once; other clients spread it, or wait to be told to go on with the body.
TEST_F(HostileCallsTest, ARequestThatArrivesInPiecesWithinTheDeadlineIsAnswered) {
  const std::string body = R"({"unique_id": "pieces"})";
  const std::string head = "POST /auth/registers HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n";
  const std::string chunked = fmt::format("{:x}\r\n{}\r\n0\r\n\r\n", body.size(), body);
  const struct {
    const char* name;
    std::vector<std::string> pieces;
  } requests[] = {
      {"spread",
       {head.substr(0, 10), head.substr(10) + fmt::format("Content-Length: {}\r\n\r\n", body.size()), body.substr(0, 5),
        body.substr(5)}},
      {"with a go-ahead",
       {head + fmt::format("Content-Length: {}\r\nExpect: 100-continue\r\n\r\n", body.size()), body}},
      {"in chunks", {head + "Transfer-Encoding: chunked\r\n\r\n", chunked.substr(0, 8), chunked.substr(8)}},
  };
  for (const auto& [name, pieces] : requests) {
    const int socket = Connect();
    for (const std::string& piece : pieces) {
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      ASSERT_EQ(send(socket, piece.data(), piece.size(), MSG_NOSIGNAL), static_cast<ssize_t>(piece.size())) << name;
    }
    const std::string answer = ReadAll(socket);
    close(socket);
    const bool isContinued = answer.starts_with("HTTP/1.1 100 Continue\r\n\r\n");
    EXPECT_EQ(isContinued, std::string_view(name) == "with a go-ahead") << answer;
    EXPECT_THAT(answer.substr(isContinued ? 25 : 0), testing::StartsWith("HTTP/1.1 200 ")) << name << ": " << answer;
    EXPECT_THAT(answer, HasSubstr("identifier")) << name;
  }
}

}  // namespace
}  // namespace tunora::local
