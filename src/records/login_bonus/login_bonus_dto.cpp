/*
 * Builds login bonuses from server rows, looking up rewards and masters in the constructors so
 * that the getters only hand out stored results. A sheet's asset paths are instead derived from
 * its file name on each call.
 */
#include "records/login_bonus/login_bonus_dto.h"

#include "records/character/character_master_dto.h"
#include "records/costume/costume_master_dto.h"
#include "records/story/story_master_dto.h"
#include "records/system/voice_master_dto.h"
#include "server/vo/home_vo.h"
#include "server/vo/reward_vo.h"

namespace tunora {
namespace {

/// Sheets whose file names begin alike share a pack.
constexpr size_t PACK_NAME_LENGTH = 7;

}  // namespace

// `m_vo` is declared before `m_reward` and so is initialised first. The reward must be read from
// `m_vo`, as `vo` has been moved from by then.
PanelListDTO::PanelListDTO(Shared<PanelListVO> vo, IMasterFinder& finder)
    : m_vo(std::move(vo)), m_reward(RewardOfRow(*m_vo, finder)) {}

LoginBonusDTO::LoginBonusDTO(Shared<LoginBonusVO> vo, IMasterFinder& finder) : m_vo(std::move(vo)) {
  for (const auto& panel : m_vo->panel_list) m_panels.push_back(MakeShared<PanelListDTO>(panel, finder));
  // The panels are filled before this return, so a sheet without a presenter still has its
  // rewards.
  if (m_vo->character_master_code.empty() || m_vo->voice_master_code.empty() || m_vo->costume_master_code.empty()) {
    return;
  }
  m_characterMaster = finder.FindMaster<CharacterMasterDTO>(m_vo->character_master_code);
  m_voiceMaster = finder.FindMaster<VoiceMasterDTO>(m_vo->voice_master_code);
  m_costumeMaster = finder.FindMaster<CostumeMasterDTO>(m_vo->costume_master_code);
}

std::string LoginBonusDTO::Folder() const {
  // "12_0004_a" and "12_0004_b" both give "contents/loginbonus/bg_12_0004". A shorter name is used
  // whole.
  return "contents/loginbonus/bg_" + m_vo->file_name.substr(0, PACK_NAME_LENGTH);
}

std::string LoginBonusDTO::AssetBundleName() const { return m_vo->file_name.empty() ? "" : Folder() + ".orvex3d"; }

std::string LoginBonusDTO::TextureFile() const {
  // The folder takes the cut name but the file the full one:
  // "bg_12_0004/loginbonus_bg_12_0004_a.png".
  return m_vo->file_name.empty() ? "" : Folder() + "/loginbonus_bg_" + m_vo->file_name + ".png";
}

// A row without a reward gets a RewardDTO made from a blank RewardVO, so Reward() is never none.
LoginBonusWithStoryDTO::LoginBonusWithStoryDTO(Shared<LoginBonusWithStoryVO> vo, IMasterFinder& finder)
    : m_vo(std::move(vo)),
      m_storyMaster(finder.FindMaster<StoryMasterDTO>(m_vo->story_master_code)),
      m_reward(MakeShared<RewardDTO>(m_vo->reward ? *m_vo->reward : RewardVO{}, finder)) {}

TotalLoginBonusDTO::TotalLoginBonusDTO(Shared<TotalLoginRewardVO> vo, IMasterFinder& finder)
    : m_vo(std::move(vo)), m_reward(RewardOfRow(*m_vo, finder)) {}

}  // namespace tunora
