#include "proxies/settings/game_setting_proxy.h"

namespace tunora {

void GameSettingProxy::OnEnter() { m_gameSetting = MakeShared<GameSettingDTO>(MasterFinder(), MasterWriter()); }

void GameSettingProxy::Save(Action<> onFinish, Action<> onFailed) {
  StoredSetting::WriteInBackground(MasterWriter(), GameSettingDTO::GAME_SETTING_KEY, m_gameSetting->PrepareSave(),
                                   std::move(onFinish), std::move(onFailed));
}

Answer<> GameSettingProxy::Reset() {
  Answer<> saved;
  m_gameSetting = MakeShared<GameSettingDTO>();
  Save(saved.Setter());
  return saved;
}

}  // namespace tunora
