/*
 * Loads the system settings on entry and writes them back as JSON through StoreSetting, always
 * from the same shared record.
 */
#include "proxies/settings/system_setting_proxy.h"

#include "proxies/settings/stored_setting_answer.h"

namespace tunora {

void SystemSettingProxy::OnEnter() { m_systemSetting = MakeShared<SystemSettingDTO>(MasterFinder(), MasterWriter()); }

Answer<bool> SystemSettingProxy::Save() {
  return StoreSetting(MasterWriter(), SystemSettingDTO::SYSTEM_SETTING_KEY, m_systemSetting->PrepareSave());
}

// Assigns into the existing record, so earlier pointers see the defaults.
Answer<bool> SystemSettingProxy::Reset() {
  *m_systemSetting = SystemSettingDTO();
  return Save();
}

}  // namespace tunora
