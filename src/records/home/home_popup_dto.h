#pragma once

#include "records/play/index_reward_dto.h"
#include "server/vo/home_vo.h"

namespace tunora {

/// A gift that the home screen announces once.
class OnetimeLoginBonusDTO {
 public:
  OnetimeLoginBonusDTO(Shared<OnetimeLoginBonusVO> vo, IMasterFinder& finder);

  const std::string& Title() const { return m_vo->title; }
  const std::string& Body() const { return m_vo->body; }
  /// In the order of their indexes.
  const std::vector<Shared<IndexRewardDTO>>& IndexRewards() const { return m_rewards; }
  tunora::Rewards Rewards() const { return {m_rewards.begin(), m_rewards.end()}; }

 private:
  Shared<OnetimeLoginBonusVO> m_vo;
  std::vector<Shared<IndexRewardDTO>> m_rewards;
};

/// The one-time gifts that have just been sent, and the number of presents with them counted.
class HomePopupDTO {
 public:
  HomePopupDTO(const Shared<HomePopUpVO>& vo, IMasterFinder& finder);

  const std::vector<Shared<OnetimeLoginBonusDTO>>& OnetimeLoginBonusList() const { return m_bonuses; }
  int PresentBoxCount() const { return m_presentBoxCount; }
  void SetPresentBoxCount(int count) { m_presentBoxCount = count; }

 private:
  std::vector<Shared<OnetimeLoginBonusDTO>> m_bonuses;
  int m_presentBoxCount;
};

/// A panel that explains an event, shown once on the home screen.
class HomeInfomationDTO {
 public:
  HomeInfomationDTO(Shared<HomeInfomationVO> vo, std::string folder)
      : m_vo(std::move(vo)), m_folder(std::move(folder)) {}

  const std::string& DescriptionTitle() const { return m_vo->description_title; }
  const std::string& DescriptionFileName() const { return m_vo->description_file_name; }
  std::string DescriptionAssetBundleName() const { return m_folder + DescriptionFileName() + ".orvex3d"; }

 private:
  Shared<HomeInfomationVO> m_vo;
  std::string m_folder;
};

}  // namespace tunora
