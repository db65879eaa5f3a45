#pragma once

#include "foundation/async/answer.h"
#include "records/settings/game_setting_dto.h"
#include "server/proxy/master_usable_proxy.h"

namespace tunora {

/// Keeps the settings of the rhythm play.
class GameSettingProxy : public MasterUsableProxy {
 public:
  void OnEnter() override;

  const Shared<GameSettingDTO>& GameSetting() const { return m_gameSetting; }

  /// Stores the settings as they are now, in the background, and answers whether they could be stored.
  Answer<bool> Save();
  /// Replaces the record by one with the defaults, and saves that.
  Answer<bool> Reset();

 private:
  Shared<GameSettingDTO> m_gameSetting;
};

}  // namespace tunora
