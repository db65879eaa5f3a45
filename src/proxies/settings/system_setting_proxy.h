#pragma once

#include "foundation/async/answer.h"
#include "records/settings/system_setting_dto.h"
#include "server/proxy/master_usable_proxy.h"

namespace tunora {

/// Keeps the device's settings.
class SystemSettingProxy : public MasterUsableProxy {
 public:
  /// Whose voices the settings screen plays as samples.
  static inline const std::vector<std::string> CHARACTER_MASTER_CODES{"chara_0101"};

  void OnEnter() override;

  /// One record for the whole run, since the notifications keep it: new values are copied into it.
  const Shared<SystemSettingDTO>& SystemSetting() const { return m_systemSetting; }
  void SetSystemSetting(const Shared<SystemSettingDTO>& setting) { *m_systemSetting = *setting; }

  /// Stores the settings as they are now, in the background, and answers whether they could be stored.
  Answer<bool> Save();
  /// Goes back to the defaults, and saves them.
  Answer<bool> Reset();

 private:
  Shared<SystemSettingDTO> m_systemSetting;
};

}  // namespace tunora
