#include "proxies/settings/game_setting_proxy.h"

namespace tunora {

void GameSettingProxy::OnEnter() { m_gameSetting = MakeShared<GameSettingDTO>(MasterFinder(), MasterWriter()); }

Answer<bool> GameSettingProxy::Save() {
  Answer<bool> stored;
  const auto give = stored.Setter();
  StoredSetting::WriteInBackground(
      MasterWriter(), GameSettingDTO::GAME_SETTING_KEY, m_gameSetting->PrepareSave(), [give] { give(true); },
      [give] { give(false); });
  return stored;
}

Answer<bool> GameSettingProxy::Reset() {
  m_gameSetting = MakeShared<GameSettingDTO>();
  return Save();
}

}  // namespace tunora
