#pragma once

#include "foundation/utils/unix_time.h"
#include "records/reward/reward_dto.h"
#include "server/vo/home_vo.h"

namespace tunora {

class CharacterMasterDTO;
class CostumeMasterDTO;
class StoryMasterDTO;
class VoiceMasterDTO;

/// One day of a login-bonus sheet.
class PanelListDTO {
 public:
  PanelListDTO(Shared<PanelListVO> vo, IMasterFinder& finder);

  const std::string& LoginCode() const { return m_vo->login_bonus_master_code; }
  int LineIndex() const { return m_vo->line_index; }
  int PanelNumber() const { return m_vo->panel_number; }
  const std::string& GainCategory() const { return m_vo->gain_category; }
  const std::string& GainCode() const { return m_vo->gain_master_code; }
  int Quantity() const { return m_vo->gain_quantity; }
  const Shared<RewardDTO>& Reward() const { return m_reward; }

 private:
  Shared<PanelListVO> m_vo;
  Shared<RewardDTO> m_reward;
};

/// A sheet of daily rewards, and the character who presents it.
class LoginBonusDTO {
 public:
  LoginBonusDTO(Shared<LoginBonusVO> vo, IMasterFinder& finder);

  const std::string& Name() const { return m_vo->name; }
  /// The panel that this login reached, counted from 1.
  int PanelNumber() const { return m_vo->panel_number; }
  const std::vector<Shared<PanelListDTO>>& PanelList() const { return m_panels; }
  DateTime StartAt() const { return UnixTime::FromOptionalUnixTime(m_vo->start_at); }
  DateTime EndAt() const { return UnixTime::FromOptionalUnixTime(m_vo->end_at); }

  // All none unless the sheet names all three.
  const Shared<CharacterMasterDTO>& CharacterMaster() const { return m_characterMaster; }
  const Shared<VoiceMasterDTO>& VoiceMaster() const { return m_voiceMaster; }
  const Shared<CostumeMasterDTO>& CostumeMaster() const { return m_costumeMaster; }

  // Empty for a sheet without a background.
  std::string AssetBundleName() const;
  std::string TextureFile() const;

 private:
  std::string Folder() const;

  Shared<LoginBonusVO> m_vo;
  std::vector<Shared<PanelListDTO>> m_panels;
  Shared<CharacterMasterDTO> m_characterMaster;
  Shared<VoiceMasterDTO> m_voiceMaster;
  Shared<CostumeMasterDTO> m_costumeMaster;
};

/// A login reward that a short story hands over.
class LoginBonusWithStoryDTO {
 public:
  LoginBonusWithStoryDTO(Shared<LoginBonusWithStoryVO> vo, IMasterFinder& finder);

  const Shared<StoryMasterDTO>& StoryMaster() const { return m_storyMaster; }
  const Shared<RewardDTO>& Reward() const { return m_reward; }
  const std::string& Message() const { return m_vo->message; }
  DateTime StartAt() const { return UnixTime::FromOptionalUnixTime(m_vo->start_at); }
  DateTime EndAt() const { return UnixTime::FromOptionalUnixTime(m_vo->end_at); }
  static std::string TitleAssetBundleName() { return "contents/loginbonus/bg_42_0007.orvex3d"; }
  std::string TitleAssetName() const { return "contents/loginbonus/bg_42_0007/bg_" + m_vo->story_file_name + ".png"; }

 private:
  Shared<LoginBonusWithStoryVO> m_vo;
  Shared<StoryMasterDTO> m_storyMaster;
  Shared<RewardDTO> m_reward;
};

/// A reward for a total number of login days.
class TotalLoginBonusDTO {
 public:
  TotalLoginBonusDTO(Shared<TotalLoginRewardVO> vo, IMasterFinder& finder);

  const std::string& Code() const { return m_vo->code; }
  const std::string& Name() const { return m_vo->name; }
  /// The days that it takes.
  int ToTalLoginDays() const { return m_vo->total_login_days; }
  const Shared<RewardDTO>& Reward() const { return m_reward; }

 private:
  Shared<TotalLoginRewardVO> m_vo;
  Shared<RewardDTO> m_reward;
};

}  // namespace tunora
