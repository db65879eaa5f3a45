#include "records/settings/game_setting_dto.h"

#include "engine/core/json.h"
#include "server/vo/play_vo.h"
#include "server/vo/system_vo.h"

namespace tunora {

GameSettingDTO::GameSettingDTO(IMasterFinder& finder, IMasterWriter& writer) {
  const StoredSetting::Text stored = StoredSetting::Read(finder, GAME_SETTING_KEY);
  m_vo = FromJsonText<GameSettingVO>(stored.json);
  if (!stored.isPersistent) StoredSetting::Write(writer, GAME_SETTING_KEY, PrepareSave());
}

std::string GameSettingDTO::PrepareSave() const { return ToJsonText(m_vo); }

void GameSettingDTO::SetToMusicalLog(MusicalLogVO& log) const { log.game_setting = MakeShared<GameSettingVO>(m_vo); }

float GameSettingDTO::MusicSpeedRate() const {
  // Speeds 1 to 100 run from a factor of 1 down to 0; those from 101 to 120 are a second scale, from 2.05 to 1.1.
  const auto speed = static_cast<float>(std::min(m_vo.music_speed, 120));
  return speed <= 100 ? (100 - speed) / 99 : (120 - speed) / 20 + 1.1f;
}

float GameSettingDTO::TapTimingSeconds() const { return static_cast<float>(m_vo.tap_timing) / 1000; }

}  // namespace tunora
