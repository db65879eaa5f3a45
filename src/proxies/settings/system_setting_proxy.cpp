#include "proxies/settings/system_setting_proxy.h"

namespace tunora {

void SystemSettingProxy::OnEnter() { m_systemSetting = MakeShared<SystemSettingDTO>(MasterFinder(), MasterWriter()); }

Answer<bool> SystemSettingProxy::Save() {
  Answer<bool> stored;
  const auto give = stored.Setter();
  StoredSetting::WriteInBackground(
      MasterWriter(), SystemSettingDTO::SYSTEM_SETTING_KEY, m_systemSetting->PrepareSave(), [give] { give(true); },
      [give] { give(false); });
  return stored;
}

Answer<bool> SystemSettingProxy::Reset() {
  *m_systemSetting = SystemSettingDTO();
  return Save();
}

}  // namespace tunora
