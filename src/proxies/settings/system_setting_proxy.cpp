#include "proxies/settings/system_setting_proxy.h"

namespace tunora {

void SystemSettingProxy::OnEnter() { m_systemSetting = MakeShared<SystemSettingDTO>(MasterFinder(), MasterWriter()); }

void SystemSettingProxy::Save(Action<> onFinish, Action<> onFailed) {
  StoredSetting::WriteInBackground(MasterWriter(), SystemSettingDTO::SYSTEM_SETTING_KEY, m_systemSetting->PrepareSave(),
                                   std::move(onFinish), std::move(onFailed));
}

Answer<> SystemSettingProxy::Reset() {
  Answer<> saved;
  *m_systemSetting = SystemSettingDTO();
  Save(saved.Setter());
  return saved;
}

}  // namespace tunora
