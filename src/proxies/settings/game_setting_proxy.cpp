/*
 * Creates the play settings from the master store on entry and writes them back as JSON through
 * StoreSetting.
 */
#include "proxies/settings/game_setting_proxy.h"

#include "proxies/settings/stored_setting_answer.h"

namespace tunora {

void GameSettingProxy::OnEnter() { m_gameSetting = MakeShared<GameSettingDTO>(MasterFinder(), MasterWriter()); }

Answer<bool> GameSettingProxy::Save() {
  return StoreSetting(MasterWriter(), GameSettingDTO::GAME_SETTING_KEY, m_gameSetting->PrepareSave());
}

Answer<bool> GameSettingProxy::Reset() {
  // Replaces the object, so pointers taken earlier from GameSetting() keep the old values.
  m_gameSetting = MakeShared<GameSettingDTO>();
  return Save();
}

}  // namespace tunora
