/*
 * Sends JSON calls to the game server and carries each one through to an answer, an interrupt, a
 * failure or a repeat. A call passes from RequestJsonOnBgThread to SendRequest, which goes through
 * RegisterUser first when the call needs an authorization that is not there yet. OnAnswer and
 * OnFailure read the shared headers before anything else, since the versions, game date and clock
 * stored from them decide whether an interrupt stops the call. Bodies are read on a worker, and
 * the outcome is handed back afterwards. Copies of a call share one set of callbacks, so ending
 * any copy empties them for all, and a failure that may be repeated travels to the failure handler
 * as an offer whose destruction ends the call.
 */
#include "server/api/api_loader.h"

#include "engine/core/time.h"
#include "engine/core/workers.h"
#include "engine/format/parse.h"
#include "engine/format/strings.h"
#include "foundation/codecs/binary_compressor.h"
#include "foundation/files/file_utils.h"
#include "foundation/logging/debug.h"
#include "foundation/settings/settings.h"
#include "foundation/utils/utils.h"
#include "server/transport/host_manager.h"
#include "server/transport/oauth2_mac_token.h"
#include "server/transport/requests.h"

namespace tunora {
namespace {

constexpr char REGISTRATION_NAME[] = "registerUser";

// The response type header picks the decoding: decrypted, decrypted and then decompressed, or
// plain text for any other type. An empty body gives an empty string before any cipher is touched.
std::string GetJsonText(const Sigwell::HttpResponse& response, const AesCryptography& cipher) {
  if (response.data.empty()) return "";
  const std::string type = response.GetFirstHeaderValue(CustomHttpHeader::ResponseType);
  if (type == ContentType::CryptJson) return ToText(cipher.Decrypt(response.data));
  if (type == ContentType::CompressedCryptJson)
    return BinaryCompressor::DecompressString(cipher.Decrypt(response.data));
  return response.DataAsText();
}

// Yields the server's error text only for a body that looks like a JSON object. Anything else,
// including JSON that does not parse, gives an empty message, so a failure can be reported
// whatever its body holds.
std::string ErrorMessageOf(const Sigwell::HttpResponse& response) {
  const std::string body = response.DataAsText();
  if (!body.starts_with('{') || !body.ends_with('}')) return "";
  try {
    return FromJsonText<RequestError>(body).error;
  } catch (const JsonError&) {
    return "";
  }
}

// An empty string means "not known yet" and counts as no difference, so a first value or a cleared
// one raises nothing.
bool AreKnownAndDiffer(const std::string& a, const std::string& b) { return !a.empty() && !b.empty() && a != b; }

ApiStorageCode StorageCodeOf(StorageFault fault) {
  return fault == StorageFault::Full ? ApiStorageCode::Full : ApiStorageCode::ReadOnly;
}

}  // namespace

std::string ApiLoader::Call::Name() const { return url + ':' + EnumName(request.Method()); }

// Empties the shared callbacks while the SettersGo object is alive, so whatever they hold is
// released within its scope. No reason given means that the call was answered.
void ApiLoader::Call::End(std::optional<Failed> why) const {
  const std::string name = Name();
  const SettersGo going = why ? SettersGo(*why, name) : SettersGo::Answered(name);
  *callbacks = {};
}

// Runs the abort before the callbacks are emptied, both within the SettersGo scope. The name is
// built first because that scope is opened with it.
void ApiLoader::Call::GiveUp(const ApiFailure& failure) const {
  const std::string name = Name();
  const SettersGo going(Failed::NoRetry, name);
  Utils::Call(callbacks->abort, failure);
  *callbacks = {};
}

// Holds a call while someone decides whether to repeat it. If it is destroyed without Take, the
// call ends as declined, so dropping the retry action is enough to refuse it.
class ApiLoader::Offer {
 public:
  explicit Offer(Call call) : m_call(std::move(call)) {}
  Offer(const Offer&) = delete;
  Offer& operator=(const Offer&) = delete;
  ~Offer() {
    if (!m_isTaken) m_call.End(Failed::Declined);
  }

  const Call& Take() {
    m_isTaken = true;
    return m_call;
  }

 private:
  Call m_call;
  bool m_isTaken = false;
};

// The counterpart of Offer for a write that has no call behind it: an untaken retry is released
// within a declined scope.
class ApiLoader::WriteOffer {
 public:
  WriteOffer(std::string request, Action<> retry) : m_request(std::move(request)), m_retry(std::move(retry)) {}
  WriteOffer(const WriteOffer&) = delete;
  WriteOffer& operator=(const WriteOffer&) = delete;
  ~WriteOffer() {
    const SettersGo going(Failed::Declined, m_request);
    m_retry = nullptr;
  }

  // The retry is moved out before it runs, so the destructor finds nothing left to release as
  // declined.
  void Take() { std::exchange(m_retry, nullptr)(); }

 private:
  std::string m_request;
  Action<> m_retry;
};

void ApiLoader::SetClientAppVersions(const std::string& appVersion, const std::string& versionHash) {
  m_clientVersions.app = AppVersion::Parse(appVersion);
  m_clientVersionHash = versionHash;
}

void ApiLoader::SetURLs(const std::string& apiHost, int portNo) {
  Sigwell::HostManager::Instance().SetURLs(apiHost, portNo, portNo);
}

// Registration belongs to the user id, so a new id makes the next authorized call register again.
void ApiLoader::SetUniqueId(const std::string& uniqueId) {
  m_uniqueId = uniqueId;
  ResetAuth();
}

void ApiLoader::ResetAuth() {
  m_isRegistered = false;
  Sigwell::OAuth2MacToken::Instance().Reset();
}

// Emptying the client's master and asset versions keeps the same mismatch from being raised again
// until the client sets them anew. The app version stays, so an outdated app is interrupted again
// by the next checked answer.
void ApiLoader::ClearForInterrupt() {
  ResetAuth();
  m_clientVersions.master.clear();
  m_clientVersions.asset.clear();
  m_isDateChanged = false;
}

// Calls carry the round they were made in. Raising it lets late answers to older calls be
// recognized and dropped without running their callbacks.
void ApiLoader::ForgetCalls() {
  ++m_round;
  m_connectings.clear();
}

void ApiLoader::SetClientMasterVersion(const std::string& value) { m_clientVersions.master = value; }

void ApiLoader::SetClientAssetVersion(const std::string& value) { m_clientVersions.asset = value; }

// Returns a copy taken under the lock that ReadResponseHeaders holds while it stores new versions.
std::string ApiLoader::ServerMasterVersion() const {
  std::lock_guard lock(m_serverVersionsLock);
  return m_serverVersions.master;
}

std::string ApiLoader::ServerAssetVersion() const {
  std::lock_guard lock(m_serverVersionsLock);
  return m_serverVersions.asset;
}

// Works from the offset to the device clock noted at the last usable time header. If the server
// said 1000 when the device read 940, the offset is 60, and at device time 950 this gives 1010.
int64_t ApiLoader::CurrentServerTime() const { return Time::UnixSeconds() + m_clockOffset; }

// With no reader the body of the answer is left unread, and success runs as soon as the headers
// pass.
void ApiLoader::RequestJson(const std::string& url, const ApiRequest& request, Action<> success, Abort abort) {
  RequestJsonOnBgThread(url, request, {}, std::move(success), std::move(abort));
}

// The reader runs on a worker and must not touch main-thread state; finish runs afterwards, once
// the reader has returned without throwing. After a storage fault the reader may run again on the
// same answer, so it has to bear repetition.
void ApiLoader::RequestJsonOnBgThread(const std::string& url, const ApiRequest& request,
                                      Action<const std::string&> read, Action<> finish, Abort abort) {
  Call call{url + ".json", request,
            std::make_shared<Callbacks>(Callbacks{std::move(read), std::move(finish), std::move(abort)}), m_round};
  if (request.NeedsEncrypt() && !request.HasEncryptor()) call.request.SetEncryptor(m_crypto);
  SendRequest(call);
}

// A plain GET outside the call bookkeeping: no registration, no retry, no report and no interrupt
// of its own. Its headers are still stored, so a change they announce can interrupt the next call
// that is checked.
void ApiLoader::RequestApi(const std::string& url, Action<> success, Action<> abort) {
  const auto operation = std::make_shared<Sigwell::NonAuthHTTPRequest>(HttpMethods::Get, url);
  operation->successCallback =
      Bind(this, [=, this](const Response& response) { Utils::Call(ReadResponseHeaders(response) ? success : abort); });
  operation->failureCallback = Bind(this, [abort](const Response&) { Utils::Call(abort); });
  AddCommonHeaders(*operation, ApiRequest::CreateGet(false));
  operation->Send();
}

void ApiLoader::WriteResponseJson(const std::string& url, HttpMethods method, std::string_view json) {
  const std::string name = fmt::format("{}.{}.json", url, ToLower(EnumName(method)));
  FileUtils::WriteText(FileUtils::CombinePath(FileUtils::TemporaryCachePath() + "/Debug/Output/", name), json);
}

void ApiLoader::SendRequest(const Call& call) {
  if (IsForgotten(call)) return;
  const ApiRequest& request = call.request;
  // RegisterUser comes back here with the same call once registration has succeeded.
  if (request.NeedsAuth() && !m_isRegistered) return RegisterUser(call);

  m_connectings.insert(call.Name());
  // Counts the requests other than GET, and has to change before the headers are added. After a
  // registration sets it to 0, a first POST carries 1, a GET after it also 1, and the next POST 2.
  // A repeated POST counts again.
  if (request.Method() != HttpMethods::Get) ++m_requestVersion;

  std::shared_ptr<Sigwell::RequestOperationBase> operation;
  if (request.NeedsAuth()) {
    operation = std::make_shared<Sigwell::AuthHTTPRequest>(request.Method(), call.url);
  } else {
    operation = std::make_shared<Sigwell::NonAuthHTTPRequest>(request.Method(), call.url);
  }
  operation->successCallback = Bind(this, [this, call](const Response& response) { OnAnswer(call, response); });
  operation->failureCallback = Bind(this, [this, call](const Response& response) { OnFailure(call, response); });
  request.SetupRequestOperation(*operation);
  AddCommonHeaders(*operation, request);
  operation->Send();
}

void ApiLoader::AddCommonHeaders(Sigwell::RequestOperationBase& operation, const ApiRequest& request) const {
  operation.optionalHeaders.Set(CustomHttpHeader::OnetimeToken, request.OnetimeToken());
  operation.optionalHeaders.Set(CustomHttpHeader::RequestVersion, std::to_string(m_requestVersion));
  operation.optionalHeaders.Set(CustomHttpHeader::ClientVersionHash, m_clientVersionHash);
}

// The order matters: the headers are stored first, because the interrupt check compares against
// them and the signature check uses the server time they bring.
void ApiLoader::OnAnswer(const Call& call, const Response& response) {
  if (IsForgotten(call)) return;
  m_connectings.erase(call.Name());
  if (!ReadResponseHeaders(response)) return Fail(call, Sigwell::NO_STATUS, "");

  if (!call.request.IsInterruptIgnored()) {
    // The interrupt has been reported by now, so the call ends with neither finish nor abort being
    // run.
    if (RaiseInterrupt(response, call.request.NeedsAuth(), "")) return call.End(Failed::NoRetry);
    if (call.request.NeedsAuth()) VerifySignature(response, call.Name());
  }

  if (call.callbacks->read) return ReadBody(call, response);
  Utils::Call(call.callbacks->finish);
  call.End(std::nullopt);
}

// Decodes and reads the body on a worker, then settles the call in deliver. An exception is kept
// as a problem instead of leaving the worker. A storage fault offers to read the same response
// again, while any other problem is treated as a failed call.
void ApiLoader::ReadBody(const Call& call, const Response& response) {
  struct Problem {
    std::string what;
    std::optional<StorageFault> fault;
  };
  // Shared by both steps: the worker fills it, and deliver looks at it only after the worker is
  // done. Empty means success.
  const auto problem = std::make_shared<std::optional<Problem>>();
  // The worker reads through the call's callbacks, which are let go of only on the main thread, once it has run.
  const auto read = [problem, response, callbacks = call.callbacks, cipher = m_crypto] {
    try {
      callbacks->read(GetJsonText(response, cipher));
    } catch (const std::exception& error) {
      *problem = Problem{error.what(), StorageFaultOf(error)};
    }
  };
  const auto deliver = [this, problem, call, response] {
    if (IsForgotten(call)) return;
    if (!*problem) {
      Utils::Call(call.callbacks->finish);
      return call.End(std::nullopt);
    }
    if (const auto fault = (*problem)->fault) {
      // The answer came, and is read again once there is room for it: the call is not sent twice.
      Log::Warning("The answer to {} cannot be stored: {}", call.Name(), (*problem)->what);
      return FailWithRetry(call, static_cast<int>(StorageCodeOf(*fault)), "",
                           [this, response](const Call& offered) { ReadBody(offered, response); });
    }
    Log::Error("The answer to {} cannot be used: {}", call.Name(), (*problem)->what);
    Fail(call, Sigwell::NO_STATUS, "");
  };
  Workers::Run(read, Bind(this, deliver));
}

void ApiLoader::ReportStorageFault(StorageFault fault, std::string request, Action<> retry) {
  const auto offer = std::make_shared<WriteOffer>(std::move(request), std::move(retry));
  Report(static_cast<int>(StorageCodeOf(fault)), "", Bind(this, [offer] { offer->Take(); }));
}

void ApiLoader::OnFailure(const Call& call, const Response& response) {
  if (IsForgotten(call)) return;
  const std::string message = ErrorMessageOf(response);
  // The result is ignored because the call has failed anyway; what counts is that the versions and
  // date are stored before the interrupt check.
  ReadResponseHeaders(response);
  if (!RaiseInterrupt(response, call.request.NeedsAuth(), message)) return Fail(call, response.statusCode, message);
  // An interrupt stops the call for the server's state, not for what the call asks: it is no refusal of the call.
  const ApiFailure failure{response.statusCode};
  call.GiveUp(failure.IsRefusal() ? ApiFailure{Sigwell::NO_STATUS} : failure);
}

// Chooses between three ends. A not-found that the request accepts as an answer goes to its abort
// without a report. A final failure, or one of a request without retry, is reported with an empty
// retry and given up. Everything else is reported together with an offer to send again.
void ApiLoader::Fail(const Call& call, int status, const std::string& message) {
  const ApiFailure failure{status};
  if (failure.IsNotFound() && call.request.IsNotFoundAnswered()) {
    // Report would clear the name, but this path does not go through it.
    m_connectings.erase(call.Name());
    return call.GiveUp(failure);
  }
  const bool isFinal = failure.IsNotFound() || (failure.IsRefusal() && call.request.IsRefusalFinal());
  if (!call.request.NeedsRetry() || isFinal) {
    Report(status, message, {});
    return call.GiveUp(failure);
  }
  FailWithRetry(call, status, message, [this](const Call& offered) { SendRequest(offered); });
}

// The abort runs at the failure itself, not when the offer is declined. A caller may therefore see
// its abort and later, after a successful retry, its finish.
void ApiLoader::FailWithRetry(const Call& call, int status, const std::string& message, Action<const Call&> retry) {
  // Without a dialog to hold it, the offer goes at once, and with it the callbacks: the abort is taken first.
  const Abort abort = call.callbacks->abort;
  Report(status, message, Offering(call, std::move(retry)));
  Utils::Call(abort, ApiFailure{status});
}

// The offer sits behind a shared pointer, so copies of the action hold the same one, and the call
// is declined only when the last copy goes.
Action<> ApiLoader::Offering(const Call& call, Action<const Call&> retry) {
  return Bind(this, [offer = std::make_shared<Offer>(call), retry = std::move(retry)] { retry(offer->Take()); });
}

void ApiLoader::RegisterUser(const Call& call) {
  m_connectings.insert(REGISTRATION_NAME);
  m_requestVersion = 0;

  const auto operation = std::make_shared<Sigwell::RegisterRequest>(m_uniqueId);
  operation->successCallback = Bind(this, [this, call](const Response& response) {
    if (IsForgotten(call)) return;
    if (!ReadResponseHeaders(response)) return OnRegisterFailure(call, response, Sigwell::NO_STATUS);
    m_connectings.erase(REGISTRATION_NAME);
    // Has to be set before the call is sent, or SendRequest would turn back to registration.
    m_isRegistered = true;
    SendRequest(call);
  });
  operation->failureCallback = Bind(this, [this, call](const Response& response) {
    if (IsForgotten(call)) return;
    ReadResponseHeaders(response);
    OnRegisterFailure(call, response, response.statusCode);
  });
  operation->Send();
}

// Expects the headers to have been read already. Unless an interrupt ends the call, registration
// is offered again whatever the request says about retries, and the call waits in the offer
// without its abort being run.
void ApiLoader::OnRegisterFailure(const Call& call, const Response& response, int status) {
  if (RaiseInterrupt(response, true, "")) return call.End(Failed::NoRetry);
  Report(status, "", Offering(call, [this](const Call& offered) {
           // RegisterUser does not check for forgotten calls itself, unlike SendRequest, so the
           // check is made here.
           if (!IsForgotten(offered)) RegisterUser(offered);
         }));
}

// Stores what the headers bring and leaves earlier values alone where one is absent. The result
// speaks only of the server time: false when that header is present but cannot be read.
bool ApiLoader::ReadResponseHeaders(const Response& response) {
  if (const std::string date = response.GetFirstHeaderValue(CustomHttpHeader::CurrentGameDate); !date.empty()) {
    // The flag stays up until an interrupt clears it, even if later answers repeat the new date.
    // The first date received is no change, as there was none to compare.
    m_isDateChanged |= AreKnownAndDiffer(m_currentGameDate, date);
    m_currentGameDate = date;
  }

  const std::string master = response.GetFirstHeaderValue(CustomHttpHeader::MasterVersion);
  const std::string asset = response.GetFirstHeaderValue(CustomHttpHeader::AssetVersion);
  const std::string app = response.GetFirstHeaderValue(CustomHttpHeader::RequiredClientVersion);
  if (!app.empty()) m_serverVersions.app = AppVersion::Parse(app);
  std::lock_guard lock(m_serverVersionsLock);
  if (!master.empty()) m_serverVersions.master = master;
  if (!asset.empty()) m_serverVersions.asset = asset;

  return ReadServerTime(response.GetFirstHeaderValue(CustomHttpHeader::ServerTime));
}

bool ApiLoader::ReadServerTime(const std::string& header) {
  if (header.empty()) return true;
  std::optional<int64_t> time;
  try {
    time = ParseInt64(m_crypto.DecodeBase64AndDecrypt(header));
  } catch (const CodecError&) {
    return false;
  }
  // An unreadable number compares as not greater than zero, so it leaves the clock alone and gives
  // false below. Zero or a negative number also leaves the clock alone but counts as readable.
  if (time > 0) {
    m_clockOffset = *time - Time::UnixSeconds();
    m_serverTime = *time;
  }
  return time.has_value();
}

// The first match wins, so maintenance hides a version change, and a version change hides a new
// date. Calls without authorization skip the two announced headers but are still checked for
// versions and date.
ApiInterruptCode ApiLoader::VerifyResponseHeaders(const Response& response, bool needsAuth) const {
  using enum ApiInterruptCode;
  const auto announces = [&](const char* header) { return needsAuth && !response.GetFirstHeaderValue(header).empty(); };

  if (announces(CustomHttpHeader::Maintenance)) return Maintenance;
  if (AreKnownAndDiffer(m_clientVersions.master, m_serverVersions.master)) return ChangeMasterVersion;
  if (AreKnownAndDiffer(m_clientVersions.asset, m_serverVersions.asset)) return ChangeAssetVersion;
  // Only an older client is stopped: 1.2.0 against a required 1.3.0 is, 1.4.0 is not. With no
  // required version known the comparison is false.
  if (m_clientVersions.app && m_clientVersions.app < m_serverVersions.app) return ChangeAppVersion;
  if (m_isDateChanged) return ChangeDate;
  if (announces(CustomHttpHeader::EventForceTitle)) return ForceEventTitle;
  return None;
}

// State is cleared before the report, so a handler that starts new calls at once finds
// authorization and versions already reset. The empty retry leaves nothing to repeat.
bool ApiLoader::RaiseInterrupt(const Response& response, bool needsAuth, const std::string& message) {
  const ApiInterruptCode code = VerifyResponseHeaders(response, needsAuth);
  if (code == ApiInterruptCode::None) return false;
  ClearForInterrupt();
  Report(static_cast<int>(code), message, {});
  return true;
}

// Compares the signature on a worker, over the user id, app version, device id, server time and
// body. The call does not wait for the result; a mismatch is logged and passed to the
// invalid-response handler with the call's name.
void ApiLoader::VerifySignature(const Response& response, const std::string& callName) {
  const std::string signature = response.GetFirstHeaderValue(CustomHttpHeader::Signature);
  if (signature.empty()) return;

  // Everything is taken now: by the time the worker runs, a later answer may have moved the server time.
  const std::string appVersion = m_clientVersions.app ? m_clientVersions.app->ToString() : "";
  const auto isValid = std::make_shared<bool>();
  const auto check = [=, uniqueId = m_uniqueId, time = ServerTime(), body = response.data] {
    *isValid = ResponseSignature(uniqueId, appVersion, Settings::Current().deviceId, time, body) == signature;
  };
  const auto report = [this, isValid, callName] {
    if (*isValid) return;
    Debug::LogError("Failed to VerifySignature! : " + callName);
    Utils::Call(m_onInvalidResponse, callName);
  };
  Workers::Run(check, Bind(this, report));
}

void ApiLoader::Report(int code, const std::string& message, Action<> retry) {
  // Drops the names of all calls under way, not just the one that failed.
  m_connectings.clear();
  // With no handler set, the retry is destroyed on return, which declines the offer it holds.
  if (m_onFailure) m_onFailure(code, message, std::move(retry));
}

}  // namespace tunora
