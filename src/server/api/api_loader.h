#pragma once

#include <set>

#include "engine/device/storage_fault.h"
#include "foundation/async/answer.h"
#include "server/api/api_protocol.h"
#include "server/api/api_request.h"
#include "server/api/app_version.h"

namespace tunora {

namespace Sigwell {
struct HttpResponse;
}

/// The one client of the game server: registers the device, sends calls, watches the answers' headers for the server's
/// time and for interrupts, decodes bodies, and reports every failure through one callback. It never repeats a call
/// by itself. Where a call ends it lets go of its callbacks and says why (SettersGo): answered, given up with no retry
/// offered, or declined when the retry that it offered goes untaken. Main thread only.
class ApiLoader : public Object {
 public:
  using Abort = Action<ApiFailure>;

  explicit ApiLoader(std::shared_ptr<const IAesCriptoKey> cryptKey) : m_crypto(std::move(cryptKey)) {}

  void SetClientAppVersions(const std::string& appVersion, const std::string& versionHash);
  static void SetURLs(const std::string& apiHost, int portNo);
  void SetUniqueId(const std::string& uniqueId);
  void SetOnFailure(ApiFailureCallback onFailure) { m_onFailure = std::move(onFailure); }
  void SetOnInvalidResponse(Action<const std::string&> action) { m_onInvalidResponse = std::move(action); }

  /// The next signed call registers and logs in again.
  void ResetAuth();
  /// Also forgets what would raise the same interrupt again.
  void ClearForInterrupt();
  /// Lets go of every call in flight, and of the retries offered for them: their answers and failures reach no one
  /// any more. For a start over, where an answer to a call of the game left behind would land in the new one.
  void ForgetCalls();

  void SetClientMasterVersion(const std::string& value);
  void SetClientAssetVersion(const std::string& value);
  /// These four are safe on any thread, since workers build records and store tables.
  std::string ServerMasterVersion() const;
  std::string ServerAssetVersion() const;
  int64_t ServerTime() const { return m_serverTime; }
  int64_t CurrentServerTime() const;

  bool IsConnecting() const { return !m_connectings.empty(); }

  /// `url` is the path without ".json". The body is not read.
  void RequestJson(const std::string& url, const ApiRequest& request, Action<> success, Abort abort);
  /// `read` gets the decoded body on a worker, then `finish` runs on the main thread. If `read` throws, the call fails.
  void RequestJsonOnBgThread(const std::string& url, const ApiRequest& request, Action<const std::string&> read,
                             Action<> finish, Abort abort);
  /// An unsigned GET outside the API's conventions: no ".json", no interrupts, no report of a failure.
  void RequestApi(const std::string& url, Action<> success, Action<> abort);

  /// Tells the player, through the failure callback, that a write which `request` cannot do without has failed for
  /// `fault`, and offers `retry`, which writes again. Declined, `retry` is let go of as Failed::Declined.
  void ReportStorageFault(StorageFault fault, std::string request, Action<> retry);

  /// A development aid: keeps an answer's text under Debug/Output in the cache folder.
  static void WriteResponseJson(const std::string& url, HttpMethods method, std::string_view json);

 private:
  using Response = Sigwell::HttpResponse;

  struct Versions {
    std::string master;
    std::string asset;
    std::optional<AppVersion> app;
  };

  /// What a call was handed, shared by its copies, so that its end lets go of them in one place.
  struct Callbacks {
    Action<const std::string&> read;
    Action<> finish;
    Abort abort;
  };

  /// Everything needed to send a call again.
  struct Call {
    std::string Name() const;
    /// Lets go of the callbacks, and so of the setters of the answers in them: the call has been answered, or has
    /// failed for good with `why`.
    void End(std::optional<Failed> why) const;
    /// Ends the call with no retry offered, after its abort, told how it failed: what the abort lets go of fails as
    /// Failed::NoRetry too.
    void GiveUp(const ApiFailure& failure) const;

    std::string url;
    ApiRequest request;
    std::shared_ptr<Callbacks> callbacks;
    /// The round of calls that it belongs to; see ForgetCalls.
    int64_t round = 0;
  };

  /// A retry offered to the player, which ends the call as declined if it goes untaken.
  class Offer;
  /// The same for a retry of a write.
  class WriteOffer;

  bool IsForgotten(const Call& call) const { return call.round != m_round; }
  void SendRequest(const Call& call);
  void AddCommonHeaders(Sigwell::RequestOperationBase& operation, const ApiRequest& request) const;
  void OnAnswer(const Call& call, const Response& response);
  void OnFailure(const Call& call, const Response& response);
  void ReadBody(const Call& call, const Response& response);
  void Fail(const Call& call, int status, const std::string& message);
  /// Reports the failure with a retry, and tells the call's abort of it.
  void FailWithRetry(const Call& call, int status, const std::string& message, Action<const Call&> retry);
  /// The retry to offer for the call: `retry` sends it again once the player takes it.
  Action<> Offering(const Call& call, Action<const Call&> retry);

  void RegisterUser(const Call& call);
  void OnRegisterFailure(const Call& call, const Response& response, int status);

  /// False when the server time is unreadable.
  bool ReadResponseHeaders(const Response& response);
  bool ReadServerTime(const std::string& header);
  ApiInterruptCode VerifyResponseHeaders(const Response& response, bool needsAuth) const;
  /// Reports the interrupt that the response announces, if any.
  bool RaiseInterrupt(const Response& response, bool needsAuth, const std::string& message);
  void VerifySignature(const Response& response, const std::string& callName);
  void Report(int code, const std::string& message, Action<> retry);

  AesCryptography m_crypto;
  ApiFailureCallback m_onFailure;
  Action<const std::string&> m_onInvalidResponse;
  std::string m_uniqueId;
  std::string m_clientVersionHash;
  bool m_isRegistered = false;
  /// How many PUT and POST calls have been sent since the registration.
  int64_t m_requestVersion = 0;
  std::set<std::string> m_connectings;
  int64_t m_round = 0;

  Versions m_clientVersions;
  /// Written on the main thread under the lock.
  Versions m_serverVersions;
  mutable std::mutex m_serverVersionsLock;
  std::string m_currentGameDate;
  bool m_isDateChanged = false;
  std::atomic<int64_t> m_serverTime = 0;
  /// How far the server's clock is ahead of ours.
  std::atomic<int64_t> m_clockOffset = 0;
};

}  // namespace tunora
