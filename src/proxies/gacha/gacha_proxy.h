#pragma once

#include <map>

#include "foundation/async/answer.h"
#include "records/card/card_master_dto.h"
#include "records/gacha/gacha_dto.h"
#include "server/proxy/master_usable_proxy.h"

namespace tunora {

class CardNodeMasterDTO;
class GachaCardDetailsDTO;
class GachaResultDTO;
class LoginDTO;

/// Lists the gachas and their rates, draws, and keeps the cards that the player picked as targets.
class GachaProxy : public MasterUsableProxy {
 public:
  enum class PerfomanceKind { DEFAULT, REVERSAL, NORMAL };
  using NodesByCard = std::map<std::string, std::vector<Shared<CardNodeMasterDTO>>>;

  /// Which special effect the draw animation uses.
  static PerfomanceKind Kind() { return PerfomanceKind::DEFAULT; }

  /// `items` are the player's tickets.
  Answer<Shared<GachasDTO>> RequestGachas(const Shared<ItemsDTO>& items, bool isInterruptIgnored);
  Answer<Shared<GachaCardDetailsDTO>> RequestGachaCardDetail(const Shared<GachaDTO>& gacha);
  /// Adds the cards to the login record. The balances after the draw are left to the caller.
  Answer<Shared<GachaResultDTO>> RequestDrawGacha(const GachaCourseDTO& course, const std::string& itemMasterCode,
                                                  const Shared<LoginDTO>& login, bool isSkipAnimation);
  /// 1 when the player went to the store's review, else 0.
  Answer<> RequestPostReview(int selectType);
  /// For the developers' animation viewer.
  Answer<> RequestDebugGachaCards(const std::string& gachaMasterCode, const std::vector<std::string>& cardMasterCodes);

  /// None before the first answer.
  const Shared<GachasDTO>& GetGachas() const { return m_gachas; }
  /// The gacha on which the next list opens.
  const std::string& BannerGachaCode() const { return m_bannerGachaCode; }
  void SetBannerGachaCode(std::string code) { m_bannerGachaCode = std::move(code); }
  const std::string& CurrentGachaCode() const { return m_currentGachaCode; }
  void SetCurrentGachaCode(std::string code) { m_currentGachaCode = std::move(code); }

  const NodesByCard& CreateCardNodeMasterDic(const std::vector<Shared<CardMasterDTO>>& cards);
  const NodesByCard& CardNodeMasterDic() const { return m_cardNodeMasterDic; }

  /// Only SR and SSR cards can be targets, and a pick holds for one targeting group.
  Shared<CardMasterDTO> LoadSelectedCard(CardMasterDTO::RarityEnum target, const std::string& targetingGroupCode) const;
  void SaveSelectedCard(CardMasterDTO::RarityEnum target, const std::string& targetingGroupCode,
                        const std::string& cardMasterCode);
  std::vector<std::string> GetTargetingCardMasterCodes(const std::string& targetingGroupCode) const;

 private:
  void AddGacha(ApiRequest& request, const GachaCourseDTO::Owner& gacha) const;

  Shared<GachasDTO> m_gachas;
  std::string m_bannerGachaCode;
  std::string m_currentGachaCode;
  NodesByCard m_cardNodeMasterDic;
};

}  // namespace tunora
