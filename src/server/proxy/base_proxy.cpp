#include "server/proxy/base_proxy.h"

#include "engine/format/strings.h"
#include "server/api/api_loader.h"

namespace tunora {
namespace {

template <class... Args>
Action<Args...> BindIfSet(BaseProxy* proxy, Action<Args...> callback) {
  return callback ? Action<Args...>(Bind(proxy, std::move(callback))) : nullptr;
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
  m_apiLoader->RequestJsonOnBgThread(url, request, Bind(this, parse), Bind(this, deliver),
                                     BindIfSet(this, std::move(abort)));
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
