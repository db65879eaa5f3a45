#pragma once

#include "server/api/api_protocol.h"
#include "server/api/api_request.h"

namespace tunora {

class ApiLoader;

/// The owner of one feature's server calls and cached state. A request returns an Answer for a task to await: it hands
/// the answer's setter to RequestJson with the turning of the server's record into the screen's.
///
///   Answer<FriendProxy::Change> FriendProxy::RequestChange(const std::string& url, const ApiRequest& request) {
///     Answer<Change> answer;
///     RequestJson<FriendVO>(url, request, [give = answer.Setter()](Shared<FriendVO> vo) {
///       give(Change{.error = vo ? vo->error : std::string()});
///     });
///     return answer;
///   }
///
/// The callbacks handed to RequestJson are bound to the proxy here, so they may capture `this` as it is; any may be
/// empty. The root has already told the player of a failure when `abort` runs, and a retry may still lead to
/// `success`: the answer fails only once its setter is dropped uncalled, when no retry is taken, and says why
/// (Failed::Declined, or NoRetry when none was offered). An interrupt found in a good answer calls neither, and fails
/// the answer with no retry. A callback that is answered must call the setter: one that drops it uncalled is logged as
/// an error.
class BaseProxy : public Object {
 public:
  /// Once, when the root proxy has created and wired this one.
  virtual void OnEnter() {}
  /// On every reset of the root proxy. The proxy lives on.
  virtual void OnExit() {}

  void SetApiLoader(ApiLoader& apiLoader);

  std::string ServerMasterVersion() const;
  std::string ServerAssetVersion() const;
  void SetClientMasterVersion(const std::string& value);
  void SetClientAssetVersion(const std::string& value);
  /// Unix seconds, as of the last answer.
  int64_t ServerTime() const;
  /// ServerTime, moved on by the local clock.
  int64_t CurrentServerTime() const;

  static ApiRequest CreateGetRequest() { return ApiRequest::CreateGet(); }
  static ApiRequest CreatePutRequest() { return ApiRequest::CreatePut(); }
  static ApiRequest CreatePostRequest() { return ApiRequest::CreatePost(); }

  /// A call whose answer is not read. `url` is the path without ".json".
  void RequestJson(const std::string& url, const ApiRequest& request, Action<> success, Action<> abort = {});

  /// A signed GET without a query. In all these forms an empty body gives no record.
  template <class T>
  void RequestJson(const std::string& url, Action<Shared<T>> success, Action<> abort = {}) {
    RequestJson<T>(url, CreateGetRequest(), std::move(success), std::move(abort));
  }

  template <class T>
  void RequestJson(const std::string& url, const ApiRequest& request, Action<Shared<T>> success, Action<> abort = {}) {
    RequestJson<T>(url, request, std::move(success), IgnoreFlag(std::move(abort)));
  }

  /// `abort` is told how the call failed.
  template <class T>
  void RequestJson(const std::string& url, const ApiRequest& request, Action<Shared<T>> success,
                   Action<ApiFailure> abort) {
    RequestRecord(url, request, ReaderOf<T>(), {}, Untyped<T>(std::move(success)), std::move(abort));
  }

  /// `success` runs on a worker, and `finish` after it on the main thread.
  template <class T>
  void RequestJsonOnBgThread(const std::string& url, const ApiRequest& request, Action<Shared<T>> success,
                             Action<> finish, Action<> abort = {}) {
    RequestRecord(url, request, ReaderOf<T>(), Untyped<T>(std::move(success)), IgnoreRecord(std::move(finish)),
                  IgnoreFlag(std::move(abort)));
  }

  /// An unsigned GET of the url as it is. A failure is told to `abort` alone.
  void RequestApi(const std::string& url, Action<> success, Action<> abort);

 protected:
  ApiLoader& Loader() const;

 private:
  // The record's type is erased at once, so that each of the hundreds of answer types costs only these two functions.
  using AnyRecord = std::shared_ptr<void>;
  using RecordReader = AnyRecord (*)(const Json&);

  template <class T>
  static RecordReader ReaderOf() {
    return [](const Json& json) -> AnyRecord { return std::make_shared<T>(FromJson<T>(json)); };
  }

  template <class T>
  static Action<AnyRecord> Untyped(Action<Shared<T>> callback) {
    if (!callback) return {};
    return [callback = std::move(callback)](AnyRecord record) { callback(std::static_pointer_cast<T>(record)); };
  }

  static Action<ApiFailure> IgnoreFlag(Action<> callback);
  static Action<AnyRecord> IgnoreRecord(Action<> callback);

  void RequestRecord(const std::string& url, const ApiRequest& request, RecordReader read, Action<AnyRecord> onWorker,
                     Action<AnyRecord> onMainThread, Action<ApiFailure> abort);

  Ref<ApiLoader> m_apiLoader;
};

}  // namespace tunora
