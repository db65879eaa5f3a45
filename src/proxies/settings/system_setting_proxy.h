#pragma once

#include "records/settings/system_setting_dto.h"
#include "server/proxy/master_usable_proxy.h"

namespace tunora {

/// Keeps the device's settings.
class SystemSettingProxy : public MasterUsableProxy {
 public:
  /// Whose voices the settings screen plays as samples.
  static inline const std::vector<std::string> CHARACTER_MASTER_CODES{"chara_0101"};

  void OnEnter() override;

  const Shared<SystemSettingDTO>& SystemSetting() const { return m_systemSetting; }
  void SetSystemSetting(Shared<SystemSettingDTO> setting) { m_systemSetting = std::move(setting); }

  /// Stores the settings as they are now, in the background.
  void Save(Action<> onFinish = {});
  /// Replaces the record by one with the defaults, and saves that.
  void Reset(Action<> onFinish = {});

 private:
  Shared<SystemSettingDTO> m_systemSetting;
};

}  // namespace tunora
