/*
 * Runs the API loader and a proxy against a local server, from registration and login to retries,
 * interrupts, encryption and calls that are abandoned. The test routes keep a count for each
 * player, which shows whether a PUT was applied once, twice or not at all. A request goes from the
 * proxy through the loader to the server. Its outcome comes back through the answer, the abort
 * callback, or the loader's failure handler, which AwaitFailure reads. Much of what is tested is
 * which of these three hears of a given outcome.
 */
#include "server/api/api_loader.h"

#include "foundation/device/device_info.h"
#include "local_server/core/routes.h"
#include "server/api/api_aes_key.h"
#include "server/database/sqlite_database.h"
#include "server/proxy/base_proxy.h"
#include "server/transport/oauth2_mac_token.h"
#include "tests/support/server_test.h"

namespace tunora {
namespace {

using local::Conditions;
using testing::ElementsAre;
using testing::HasSubstr;

// Serves both as the state that the server keeps for a player and as the body of requests and
// answers, so its recorded fields are also the names in the JSON.
struct Tally {
  int count = 0;
  std::string note;
  RECORD_FIELDS(count, note)
};

constexpr char TALLY[] = "/api/test/tally";
constexpr char SECRET_TALLY[] = "/api/test/secret_tally";

// Gives the caller's count and echoes the note as the server understood it, which lets a test see
// how the value travelled.
Tally ReadTally(local::Call& call) { return {call.Me().State<Tally>().count, call.ValueOr<std::string>("note", "")}; }

// The count is raised before the call can be refused. A refused call therefore leaves the count at
// 0 only if the server undoes what the handler changed.
Tally AddToTally(local::Call& call) {
  ++call.Me().State<Tally>().count;
  local::Require(!call.Has("refuse"), "Refused as asked.");
  return ReadTally(call);
}

Tally AddSecretly(local::Call& call) {
  // Decrypting comes first, because AddToTally looks for the note and the refusal in the payload.
  call.Decrypt();
  return AddToTally(call);
}

const local::Routes ROUTES{local::Get(TALLY, ReadTally), local::Put(TALLY, AddToTally),
                           local::Put(SECRET_TALLY, AddSecretly)};

// Sets up a loader that has not registered yet, so the first signed call of each test also
// registers and logs in. Failures, aborts and bad signatures are recorded instead of shown.
class ApiLoaderTest : public ServerTest {
 protected:
  ApiLoaderTest() {
    DeviceInfo::Instance().SetUDIDSecret(Settings::Current().udidSecret);
    loader.SetClientAppVersions(DeviceInfo::Instance().AppVersionName(), "hash");
    loader.SetURLs("127.0.0.1", Server().Port());
    loader.SetUniqueId("device-1");
    loader.SetOnFailure(FailureRecorder());
    loader.SetOnInvalidResponse([this](const std::string& name) { badSignatures.push_back(name); });
    proxy->SetApiLoader(loader);
  }

  // Returns before the call is answered; the setter fills the returned result later, while frames
  // are stepped. On a failure the result never arrives, and the abort callback notes whether it
  // was a not-found.
  Result<Shared<Tally>> Send(const ApiRequest& request, const std::string& path = TALLY) {
    Result<Shared<Tally>> answer;
    proxy->RequestJson<Tally>(path, request, answer.Setter(),
                              [this](const ApiFailure& failure) { aborts.push_back(failure.IsNotFound()); });
    return answer;
  }
  Result<Shared<Tally>> Get() { return Send(ApiRequest::CreateGet()); }
  Result<Shared<Tally>> Put() { return Send(ApiRequest::CreatePut()); }

  // Reading the paths also clears the server's record, so the next reading holds only later calls.
  std::vector<std::string> Paths() {
    std::vector<std::string> paths;
    for (const local::Request& call : Server().Calls()) paths.push_back(call.path);
    Server().ClearCalls();
    return paths;
  }

  // The body defaults to an empty JSON object, which reads as a valid tally, so that the header
  // alone decides the outcome.
  static local::Reply WithHeader(const char* name, const std::string& value, std::string body = "{}") {
    local::Reply reply{.body = std::move(body)};
    reply.headers.Set(name, value);
    return reply;
  }

  // Members are destroyed in reverse order, so the proxy goes before the loader that it was given.
  ApiLoader loader{std::make_shared<ApiAesKey>()};
  // Held by pointer so that a test can destroy the proxy while a call is still out.
  std::unique_ptr<BaseProxy> proxy = std::make_unique<BaseProxy>();
  // One entry for each abort callback, true when the failure was a not-found. Its size tells how
  // many calls were aborted.
  std::vector<bool> aborts;
  std::vector<std::string> badSignatures;
};

TEST_F(ApiLoaderTest, FirstCallRegistersAndLogsInAndLearnsTheTime) {
  // Moves the server's clock away from the device's, so that the time below can only be right if
  // it was learned from an answer.
  Server().AdvanceTime(1000);
  const auto answer = Get();
  // The call counts as connecting as soon as it is made, before any frame has been stepped.
  EXPECT_TRUE(loader.IsConnecting());
  Await(answer);
  EXPECT_FALSE(loader.IsConnecting());
  EXPECT_EQ(Server().LastCall("/auth/registers").payload.at("locale"), "zh");
  EXPECT_EQ(Server().LastCall().headers.Get("X-App-Request-Version"), "0");
  EXPECT_THAT(Paths(), ElementsAre("/auth/registers", "/auth/login", TALLY));

  // ServerTime stays at the time of the last answer, while CurrentServerTime runs on from it.
  // After five seconds only the second matches the server's clock, give or take a second.
  const int64_t answeredAt = loader.ServerTime();
  StepSeconds(5);
  EXPECT_EQ(loader.ServerTime(), answeredAt);
  EXPECT_NEAR(loader.CurrentServerTime(), Server().Now(), 1);
  EXPECT_THAT(badSignatures, ElementsAre());
}

TEST_F(ApiLoaderTest, QueryValuesCannotAddParameters) {
  // Were the ampersand sent as it is, the note would arrive as just "a" and refuse would become a
  // parameter of its own. The last character shows that text beyond ASCII is escaped byte by byte
  // in UTF-8.
  const std::string note = "a&refuse=1 +%#?\u3042";
  EXPECT_EQ(Await(Send(ApiRequest::CreateGet().AddPayload("note", note).AddPayload("page", 2)))->note, note);
  EXPECT_EQ(Server().LastCall().target, "/api/test/tally.json?note=a%26refuse%3D1%20%2B%25%23%3F%E3%81%82&page=2");
}

TEST_F(ApiLoaderTest, BodiesAreRecordsOrKeysAndMayBeEncrypted) {
  // The request carries both a record and a key, with different notes, so the echoed note tells
  // which of them was sent: the record in a plain call, the keys in an encrypted one.
  const auto both = ApiRequest::CreatePut().SetPayload(Tally{.note = "record"}).AddPayload("note", "key");
  EXPECT_EQ(Await(Send(both))->note, "record");
  EXPECT_EQ(Await(Send(ApiRequest(both).ActivateEncryption(), SECRET_TALLY))->note, "key");
  EXPECT_EQ(Server().LastCall().payload.size(), 1u);

  const std::string longNote(5000, 'x');  // Its answer is compressed.
  EXPECT_EQ(Await(Send(ApiRequest::CreatePut().AddPayload("note", longNote)))->note, longNote);
  // The key is already there, and a second value for it throws instead of replacing the first.
  EXPECT_THROW(ApiRequest(both).AddPayload("note", 1), std::invalid_argument);
}

TEST_F(ApiLoaderTest, ARequestsOwnCipherIsKept) {
  const auto cipher = AesCryptography::Create(Bytes(32, 1), Bytes(16, 2));
  // This goes to the plain route, which does not decrypt, so the payload on record still holds the
  // encrypted text. Only the request's own cipher can turn it back into the JSON checked below.
  Await(Send(ApiRequest::CreatePut().AddPayload("a", 1).SetEncryptor(cipher).ActivateEncryption()));
  EXPECT_EQ(cipher.DecodeBase64AndDecrypt(Server().LastCall().payload.at("cdata").as_string()), R"({"a":1})");
}

TEST_F(ApiLoaderTest, ARetriedPutIsAppliedOnce) {
  // The answer to the first PUT is lost, so the client cannot know whether it was applied.
  Server().LoseNext(TALLY);
  const auto answer = Put();
  const Failure failure = AwaitFailure();
  EXPECT_EQ(failure.code, 500);
  EXPECT_THAT(aborts, ElementsAre(false));
  const HttpHeaders first = Server().LastCall().headers;

  // The restart comes before the retry, so whatever the server uses to recognise the repeated call
  // must outlast it.
  RestartServer();
  failure.retry();
  EXPECT_EQ(Await(answer)->count, 1);
  const HttpHeaders second = Server().LastCall().headers;
  // The retry repeats the one-time token but takes a new request version. With the token kept, the
  // two sends add 1 together, and the separate PUT that follows brings the count to 2.
  EXPECT_EQ(second.Get("X-App-Onetime-Token"), first.Get("X-App-Onetime-Token"));
  EXPECT_EQ(first.Get("X-App-Request-Version"), "1");
  EXPECT_EQ(second.Get("X-App-Request-Version"), "2");
  EXPECT_EQ(Await(Put())->count, 2);
}

// A retry needs both a PUT and a failure other than 404. The last two cases show that a body that
// is not JSON gives an empty message, and that a status of 201 is treated as a failure even with a
// readable body.
TEST_F(ApiLoaderTest, OnlyAPutThatIsNoNotFoundOffersARetry) {
  const struct {
    HttpMethods method;
    local::Reply reply;
    std::string message;
    bool hasRetry;
  } cases[] = {
      {HttpMethods::Put, local::Reply::Error(404, "Gone."), "Gone.", false},
      {HttpMethods::Get, local::Reply::Error(500, "Busy."), "Busy.", false},
      {HttpMethods::Put, {"an error page", 502}, "", true},
      {HttpMethods::Put, {"{}", 201}, "", true},
  };
  for (const auto& test : cases) {
    Server().Serve(TALLY, test.reply);
    Send(ApiRequest(test.method, true));
    const Failure failure = AwaitFailure();
    EXPECT_EQ(failure.code, test.reply.status);
    EXPECT_EQ(failure.message, test.message);
    EXPECT_EQ(bool(failure.retry), test.hasRetry);
    EXPECT_EQ(aborts.back(), test.reply.status == 404);
  }
}

TEST_F(ApiLoaderTest, ANotFoundThatACallTakesAsAnAnswerIsToldToItAlone) {
  Server().Serve(TALLY, local::Reply::Error(404, "Gone."));
  const auto answer = Send(ApiRequest::CreatePut().SetNotFoundAnswered(true));
  // Frames are stepped instead of waiting for a failure, because this not-found is told only to
  // the abort callback. The answer itself stays empty.
  StepFrames(10);
  EXPECT_THAT(aborts, ElementsAre(true));
  EXPECT_FALSE(answer.HasArrived());
  // Another refusal is the root's to tell, as ever.
  Server().Serve(TALLY, local::Reply::Error(500, "Busy."));
  Send(ApiRequest::CreatePut().SetNotFoundAnswered(true));
  EXPECT_EQ(AwaitFailure().code, 500);
}

TEST_F(ApiLoaderTest, ARefusedCallChangesNothing) {
  Send(ApiRequest::CreatePut().AddPayload("refuse", true));
  EXPECT_EQ(AwaitFailure().message, "Refused as asked.");
  // The handler had already raised the count when it refused, so 0 means that the change was
  // undone.
  EXPECT_EQ(Await(Get())->count, 0);
}

// The bad answers are, in turn, broken JSON, a field of the wrong type, a body that is not
// encrypted as its header says, one that decrypts but does not decompress, and a server time that
// is no number.
TEST_F(ApiLoaderTest, AnUnreadableAnswerIsAFailureAndAnEmptyOneIsNot) {
  const local::Reply replies[] = {
      {"{broken"},
      {R"({"count": "many"})"},
      WithHeader("X-Response-Type", ContentType::CryptJson),
      WithHeader("X-Response-Type", ContentType::CompressedCryptJson,
                 ToText(AesCryptography(std::make_shared<ApiAesKey>()).Encrypt(AsBytes("not zlib")))),
      WithHeader("X-Server-Time", "not a time"),
  };
  for (const local::Reply& reply : replies) {
    Server().Serve(TALLY, reply);
    const auto answer = Get();
    // These failures have no HTTP status to report, so their code is -1. A cut connection gives
    // the same code below.
    EXPECT_EQ(AwaitFailure().code, -1);
    EXPECT_FALSE(answer.HasArrived());
  }
  EXPECT_EQ(aborts.size(), std::size(replies));
  TakeErrors();

  // An empty body is a valid answer that holds nothing: the result arrives, and the pointer in it
  // is null.
  Server().Serve(TALLY, "");
  EXPECT_FALSE(Await(Get()));
  Server().StopServing(TALLY);
  Server().CutNext(TALLY);
  Get();
  EXPECT_EQ(AwaitFailure().code, -1);
}

// The answer came: it is read again, not asked for again, once the player has made room and tries again.
TEST_F(ApiLoaderTest, AnAnswerThatCannotBeStoredIsToldSoAndReadAgainOnTheRetry) {
  // Pairs each database error with the code that the player is told, so a full disk and a
  // read-only database stay distinct.
  const struct {
    SqliteError error;
    ApiStorageCode told;
  } cases[] = {
      {SqliteError(13, "database or disk is full"), ApiStorageCode::Full},
      {SqliteError(8, "attempt to write a readonly database"), ApiStorageCode::ReadOnly},
  };
  for (const auto& test : cases) {
    // The count is atomic and shared because the reading callback runs on a background thread
    // while the test looks at it.
    const auto reads = std::make_shared<std::atomic<int>>(0);
    Result<> stored;
    proxy->RequestJsonOnBgThread<Tally>(
        TALLY, ApiRequest::CreatePut(),
        [reads, error = test.error](Shared<Tally>) {
          // Only the first reading throws, so the retry can succeed with the same answer.
          if (++*reads == 1) throw error;
        },
        stored.Setter(), [this] { aborts.push_back(false); });
    const Failure failure = AwaitFailure();
    EXPECT_EQ(failure.code, static_cast<int>(test.told));
    ASSERT_TRUE(failure.retry);
    EXPECT_FALSE(stored.HasArrived());
    failure.retry();
    Await(stored);
    EXPECT_EQ(*reads, 2);
  }
  EXPECT_EQ(aborts.size(), std::size(cases));
  // One PUT for each of the two cases makes 2.
  EXPECT_EQ(Await(Get())->count, 2) << "a call whose answer could not be stored was sent again";
}

TEST_F(ApiLoaderTest, EachInterruptStopsAGetAndForcesANewRegistration) {
  // Makes an action that sets one server condition. The member and value are copied into it, as it
  // runs only later, inside the loop.
  const auto set = [this](auto condition, auto value) {
    return [=, this] { Server().SetCondition(condition, value); };
  };
  const std::pair<int, Action<>> cases[] = {
      {1000, [this] { Server().Serve(TALLY, WithHeader("X-App-Maintenance", "1")); }},
      {1001, set(&Conditions::masterVersion, "next")},
      {1002, set(&Conditions::assetVersion, "next")},
      {1003, set(&Conditions::requiredClientVersion, "1.0.1")},
      {1004, [this] { Server().AdvanceTime(24 * 60 * 60); }},
      {1005, set(&Conditions::isForcingTitle, true)},
  };
  for (const auto& [code, cause] : cases) {
    SCOPED_TRACE(code);
    Await(Get());
    // Each round starts by registering again, which shows that the interrupt of the round before
    // dropped the login.
    EXPECT_THAT(Paths(), ElementsAre("/auth/registers", "/auth/login", TALLY));
    // Brings the client's versions level with the server's, so that only this round's cause can
    // interrupt. This also takes in a "next" left over from an earlier round.
    loader.SetClientMasterVersion(loader.ServerMasterVersion());
    loader.SetClientAssetVersion(loader.ServerAssetVersion());

    cause();
    // With the cause in place, a PUT and a GET that ignores interrupts still go through. Only the
    // ordinary GET after them is stopped.
    Await(Put());
    Await(Send(ApiRequest::CreateGet().SetInterruptIgnored(true)));
    const auto stopped = Get();
    const Failure failure = AwaitFailure();
    EXPECT_EQ(failure.code, code);
    EXPECT_FALSE(failure.retry);
    StepFrames(3);
    EXPECT_FALSE(stopped.HasArrived());

    // Undoes the causes that would last into the next round. The versions need no reset, since the
    // next round adopts them.
    Server().StopServing(TALLY);
    Server().SetCondition(&Conditions::requiredClientVersion, "1.0.0");
    Server().SetCondition(&Conditions::isForcingTitle, false);
    Server().ClearCalls();
  }
  // An interrupt goes to the failure handler alone; the abort callbacks of the stopped calls are
  // not run.
  EXPECT_THAT(aborts, ElementsAre());
}

TEST_F(ApiLoaderTest, MaintenanceStopsSignedCallsOnly) {
  Server().SetCondition(&Conditions::maintenance, "Back at noon.");
  Server().SetCondition(&Conditions::isForcingTitle, true);
  // An unsigned call is let through although maintenance is on and a return to the title is
  // forced.
  Await(Send(ApiRequest::CreateGet(false), "/api/system_configs"));

  Put();
  const Failure failure = AwaitFailure();
  // Both conditions hold, and maintenance is the one told. Here the PUT is stopped and aborted
  // too, unlike a PUT whose delivered answer merely carries the maintenance header.
  EXPECT_EQ(failure.code, 1000);
  EXPECT_EQ(failure.message, "Back at noon.");
  EXPECT_THAT(aborts, ElementsAre(false));
}

TEST_F(ApiLoaderTest, AnExpiringTokenLogsInAgainUnseen) {
  Server().SetCondition(&Conditions::tokenLifetimeSeconds, 20);
  Await(Get());
  Server().ClearCalls();
  StepSeconds(5);
  Await(Get());
  EXPECT_THAT(Paths(), ElementsAre(TALLY));
  // The token lives 20 seconds. After 5 it is used again; after 15 the loader logs in anew, before
  // the token has run out, and does not register again.
  StepSeconds(10);
  Await(Get());
  EXPECT_THAT(Paths(), ElementsAre("/auth/login", TALLY));
}

// A 404 on registration still offers a retry, although a 404 on a PUT does not. The waiting GET
// goes on once the retry succeeds and is not aborted.
TEST_F(ApiLoaderTest, AFailedRegistrationWaitsForItsRetry) {
  Server().FailNext("/auth/registers", 404);
  const auto answer = Get();
  AwaitFailure().retry();
  Await(answer);
  EXPECT_THAT(aborts, ElementsAre());
}

TEST_F(ApiLoaderTest, AWrongSignatureIsNotedButDelivered) {
  Server().Serve(TALLY, WithHeader("X-App-Signature", std::string(32, '0'), R"({"count": 7})"));
  // The body is delivered in spite of the wrong signature. The mismatch is only logged and noted,
  // under the path and method of the call.
  EXPECT_EQ(Await(Get())->count, 7);
  EXPECT_THAT(badSignatures, ElementsAre("/api/test/tally.json:Get"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Failed to VerifySignature!")));
}

TEST_F(ApiLoaderTest, TheServerRefusesAMissingOrWrongMac) {
  // Registers and logs in first, so that there is a signed call to take a token from.
  Await(Get());
  Send(ApiRequest::CreateGet(false));
  EXPECT_EQ(AwaitFailure().code, 401);

  const std::string header = Server().Calls(TALLY).front().headers.Get("Authorization");
  // The token is the first quoted value in the header of that signed call, found between the first
  // quote mark and the next.
  const size_t start = header.find('"') + 1;
  const std::string token = header.substr(start, header.find('"', start) - start);
  // Keeps the token and replaces what it is signed with. The expiry lies far enough ahead that the
  // loader does not log in again and fetch a correct one.
  Sigwell::OAuth2MacToken::Instance().Set(token, "guessed", Time::UnixSeconds() + 100);
  Get();
  EXPECT_EQ(AwaitFailure().code, 401);
}

TEST_F(ApiLoaderTest, AStalledCallWaitsAndItsCallbacksDieWithTheProxy) {
  Server().StallNext(TALLY);
  const auto answer = Put();
  // Waits until the server really holds the call; otherwise the proxy could go before the request
  // had been sent.
  ASSERT_TRUE(StepUntil([this] { return Server().StalledCount() == 1; }));
  StepFrames(3);
  EXPECT_TRUE(loader.IsConnecting());

  // The loader still finishes the call after its proxy has gone, but the answer is not delivered.
  proxy.reset();
  Server().ReleaseStalled();
  StepFrames(5);
  EXPECT_FALSE(loader.IsConnecting());
  EXPECT_FALSE(answer.HasArrived());
}

TEST_F(ApiLoaderTest, ACallFromBeforeAStartOverReachesNoOne) {
  // A stalled call's answer or failure, and the retry of a failure told before, would land in the new game.
  for (const bool fails : {false, true}) {
    SCOPED_TRACE(fails);
    Server().StallNext(TALLY);
    if (fails) Server().Serve(TALLY, local::Reply::Error(500, "Busy."));
    const auto stalled = Put();
    ASSERT_TRUE(StepUntil([this] { return Server().StalledCount() == 1; }));
    loader.ForgetCalls();
    // Forgetting takes effect at once, while the server still holds the call.
    EXPECT_FALSE(loader.IsConnecting());
    Server().ReleaseStalled();
    StepFrames(10);
    EXPECT_FALSE(stalled.HasArrived());
    Server().StopServing(TALLY);
  }
  EXPECT_THAT(aborts, ElementsAre());

  Server().FailNext(TALLY, 500);
  const auto failed = Put();
  const Failure failure = AwaitFailure();
  loader.ForgetCalls();
  Server().ClearCalls();
  // The retry was handed out before the calls were forgotten. It can still be called, but it sends
  // nothing.
  failure.retry();
  StepFrames(10);
  EXPECT_THAT(Paths(), ElementsAre());
  EXPECT_FALSE(failed.HasArrived());
  // Forgetting a call does not undo it on the server: the stalled PUT that was given no error
  // still counted, and this one makes 2.
  EXPECT_EQ(Await(Put())->count, 2);
}

/// The tally, given to the answer unless `drops`, as by mistake.
Answer<Shared<Tally>> Ask(BaseProxy& proxy, const ApiRequest& request, bool drops = false) {
  Answer<Shared<Tally>> answer;
  // The callback owns the setter. When it is destroyed without having used it, the answer ends as
  // failed, so a waiting task is not left hanging.
  proxy.RequestJson<Tally>(TALLY, request, [drops, give = answer.Setter()](Shared<Tally> tally) {
    if (!drops) give(std::move(tally));
  });
  return answer;
}

TEST_F(ApiLoaderTest, ASetterDroppedByItsCallbackIsReportedAsTheFaultItIs) {
  EXPECT_EQ(Await(Ask(*proxy, ApiRequest::CreateGet()))->count, 0);
  // An answer of this kind also arrives when it has failed, and then tests as false, whereas the
  // result that Send returns would stay empty.
  EXPECT_FALSE(Await(Ask(*proxy, ApiRequest::CreatePut(), true)));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("The answer to /api/test/tally.json:Put was dropped")));
}

TEST_F(ApiLoaderTest, AFailedAnswerSaysWhy) {
  EXPECT_EQ(Await(Ask(*proxy, ApiRequest::CreatePut(), true)).Why(), Failed::LetGo);
  TakeErrors();

  // NoRetry stands for failures that offered no retry, Declined for those whose offered retry was
  // not used. The same 400 falls under either, depending on whether the request calls a refusal
  // final.
  const struct {
    const char* name;
    ApiRequest request;
    local::Reply reply;
    Failed why;
  } cases[] = {
      {"a failed GET, which offers no retry", ApiRequest::CreateGet(), local::Reply::Error(500, "Busy."),
       Failed::NoRetry},
      {"a PUT that is not found", ApiRequest::CreatePut(), local::Reply::Error(404, "Gone."), Failed::NoRetry},
      {"a failed PUT whose retry goes untaken", ApiRequest::CreatePut(), local::Reply::Error(500, "Busy."),
       Failed::Declined},
      {"a turned down PUT whose retry goes untaken", ApiRequest::CreatePut(), local::Reply::Error(400, "No."),
       Failed::Declined},
      {"a PUT turned down for good", ApiRequest::CreatePut().SetRefusalFinal(true), local::Reply::Error(400, "No."),
       Failed::NoRetry},
      {"an interrupt", ApiRequest::CreateGet(), WithHeader("X-App-Maintenance", "1"), Failed::NoRetry},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    Server().Serve(TALLY, test.reply);
    const auto answer = Ask(*proxy, test.request);
    // Takes the failure and throws it away together with its retry, which is what makes an offered
    // retry count as declined.
    AwaitFailure();
    EXPECT_EQ(Await(answer).Why(), test.why);
    Server().StopServing(TALLY);
  }

  // Neither a call forgotten at a start over nor one whose proxy has gone is a mistake of its callback.
  for (const bool isForgotten : {true, false}) {
    SCOPED_TRACE(isForgotten ? "forgotten" : "its proxy gone");
    Server().StallNext(TALLY);
    const auto stalled = Ask(*proxy, ApiRequest::CreateGet());
    ASSERT_TRUE(StepUntil([this] { return Server().StalledCount() == 1; }));
    isForgotten ? loader.ForgetCalls() : proxy.reset();
    Server().ReleaseStalled();
    EXPECT_EQ(Await(stalled).Why(), Failed::LetGo);
  }
}

TEST_F(ApiLoaderTest, APlainRequestTellsOnlyItsCaller) {
  Result<> found, missing;
  // Each call is given only the callback that it should reach and an empty one for the other
  // outcome, so each wait ends only if the right one ran.
  proxy->RequestApi("web/terms", found.Setter(), {});
  proxy->RequestApi("web/nothing", {}, missing.Setter());
  Await(found);
  Await(missing);
}

}  // namespace
}  // namespace tunora
