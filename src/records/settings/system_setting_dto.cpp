/*
 * Loads the settings, turns them into text for storing and hands a copy to the tracking result
 * after a save.
 */
#include "records/settings/system_setting_dto.h"

#include "engine/core/json.h"
#include "server/vo/system_vo.h"
#include "server/vo/tracking_vo.h"

namespace tunora {

SystemSettingDTO::SystemSettingDTO(IMasterFinder& finder, IMasterWriter& writer) {
  const StoredSetting::Text stored = StoredSetting::Read(finder, SYSTEM_SETTING_KEY);
  m_vo = FromJsonText<SystemSettingVO>(stored.json);
  // The settings must be parsed before this, as it is they that are written, not the text that was
  // read. It also marks them as modified.
  if (!stored.isPersistent) StoredSetting::Write(writer, SYSTEM_SETTING_KEY, PrepareSave());
}

std::string SystemSettingDTO::PrepareSave() {
  m_isModified = true;
  return ToJsonText(m_vo);
}

void SystemSettingDTO::SetToTrackResult(TrackResultVO& result) {
  // Reading the flag clears it, so a second call without a save between attaches nothing.
  if (std::exchange(m_isModified, false)) result.system_settings = MakeShared<SystemSettingVO>(m_vo);
}

}  // namespace tunora
