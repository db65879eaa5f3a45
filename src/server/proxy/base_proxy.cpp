#include "server/proxy/base_proxy.h"

#include "engine/format/strings.h"
#include "server/api/api_loader.h"

namespace tunora {
namespace {

/// The callback, run only while the proxy lives. Once it has gone the callback is let go of when it would have run, so
/// that the answers that it would have given fail as let go rather than as dropped by the request's answer.
template <class... Args>
Action<Args...> BindIfSet(BaseProxy* proxy, Action<Args...> callback) {
  if (!callback) return nullptr;
  return [proxy = Ref(proxy), held = std::make_shared<Action<Args...>>(std::move(callback))](Args... args) {
    if (proxy && *held) return (*held)(std::forward<Args>(args)...);
    const SettersGo gone(Failed::LetGo, "a request of a proxy that has gone");
    *held = nullptr;
  };
}

}  // namespace

void BaseProxy::SetApiLoader(ApiLoader& apiLoader) { m_apiLoader = &apiLoader; }

ApiLoader& BaseProxy::Loader() const { return *m_apiLoader; }

std::string BaseProxy::ServerMasterVersion() const { return m_apiLoader->ServerMasterVersion(); }

std::string BaseProxy::ServerAssetVersion() const { return m_apiLoader->ServerAssetVersion(); }

void BaseProxy::SetClientMasterVersion(const std::string& value) { m_apiLoader->SetClientMasterVersion(value); }

void BaseProxy::SetClientAssetVersion(const std::string& value) { m_apiLoader->SetClientAssetVersion(value); }

int64_t BaseProxy::ServerTime() const { return m_apiLoader->ServerTime(); }

int64_t BaseProxy::CurrentServerTime() const { return m_apiLoader->CurrentServerTime(); }

void BaseProxy::RequestJson(const std::string& url, const ApiRequest& request, Action<> success, Action<> abort) {
  m_apiLoader->RequestJson(url, request, BindIfSet(this, std::move(success)),
                           BindIfSet(this, IgnoreFlag(std::move(abort))));
}

void BaseProxy::RequestApi(const std::string& url, Action<> success, Action<> abort) {
  m_apiLoader->RequestApi(url, BindIfSet(this, std::move(success)), BindIfSet(this, std::move(abort)));
}

void BaseProxy::RequestRecord(const std::string& url, const ApiRequest& request, RecordReader read,
                              Action<AnyRecord> onWorker, Action<AnyRecord> onMainThread, Action<ApiFailure> abort) {
  const auto record = std::make_shared<AnyRecord>();
  // The root proxy waits for the workers before it destroys a proxy, so a proxy found alive there stays so.
  const auto parse = [=](const std::string& text) {
    *record = Trim(text).empty() ? nullptr : read(ParseJson(text));
    if (onWorker) onWorker(*record);
  };
  const auto deliver = [=] {
    if (onMainThread) onMainThread(std::move(*record));
  };
  m_apiLoader->RequestJsonOnBgThread(url, request, BindIfSet(this, Action<const std::string&>(parse)),
                                     BindIfSet(this, Action<>(deliver)), BindIfSet(this, std::move(abort)));
}

Action<ApiFailure> BaseProxy::IgnoreFlag(Action<> callback) {
  if (!callback) return {};
  return [callback = std::move(callback)](const ApiFailure&) { callback(); };
}

Action<BaseProxy::AnyRecord> BaseProxy::IgnoreRecord(Action<> callback) {
  if (!callback) return {};
  return [callback = std::move(callback)](const AnyRecord&) { callback(); };
}

}  // namespace tunora
