#pragma once

#include <map>

#include "foundation/async/answer.h"
#include "records/card/sort_param_dto.h"
#include "server/proxy/master_usable_proxy.h"

namespace tunora {

struct CardVO;
struct UseItemArrayVO;
class CardLevelUpDTO;
class CardProfesslonalLvUpDTO;
class LoginDTO;
class SchoolMasterDTO;

/// Raises the player's cards, and keeps the selected card and the card list's state between screens.
class CardProxy : public MasterUsableProxy {
 public:
  enum class EStatus { TOTAL = 1, A, B, C, TENSION };
  using ERecommendedFeelType = tunora::ERecommendedFeelType;

  /// What a filter key stands for: a feel type or a school.
  struct FilterValue {
    std::optional<CardFeelTypes> m_cardFilterTypes;
    Shared<SchoolMasterDTO> m_schoolMasterDTO;
  };

  using Cards = std::vector<Shared<CardDTO>>;

  Answer<Shared<CardLevelUpDTO>> RequestCardLevelUp(int64_t cardId, int cardGrowthPoint, Shared<LoginDTO> login);
  Answer<Shared<CardProfesslonalLvUpDTO>> RequestCardProfesslonalLevelUp(const UseItemArrayVO& items,
                                                                         Shared<LoginDTO> login);
  Answer<Shared<CardStoryDTO>> RequestCardStory(int64_t cardId);
  Answer<> RequestChangeAwakeIllust(int64_t cardId, bool isAwakeIllust, Shared<LoginDTO> login);
  /// Ignores an absent record, and one without an id.
  void UpdateCard(const Shared<CardVO>& vo, const Shared<LoginDTO>& login);

  int64_t GetServerTime() const { return CurrentServerTime(); }
  const Shared<CardDTO>& SelectCard() const { return m_SelectCard; }
  void SetSelectCard(Shared<CardDTO> card) { m_SelectCard = std::move(card); }
  /// A copy that later changes do not reach, for showing before and after.
  const Shared<CardDTO>& PreviousCard() const { return m_previousCard; }
  void CreatePreviousCard(const Shared<CardDTO>& card, const Shared<LoginDTO>& login);
  /// 0 without a selected card.
  int GetNextExp(int level) const;
  std::string GetDefaultChibiCostumeCode(const Shared<CardDTO>& card) const;

  /// Starts a list of these cards, with the stored settings.
  Shared<SortParamDTO> CreateFilterCards(Cards cards);
  int TotalCards() const { return static_cast<int>(m_cards.size()); }
  const std::vector<Shared<CardDTO>>& CurrentCards() const { return m_currentCards; }
  void SetCurrentCards(Cards cards) { m_currentCards = std::move(cards); }
  const Shared<SortParamDTO>& SortParam() const { return m_sortParam; }
  /// These change the settings at once and store them in the background, answering once they are stored.
  Answer<> SetSort(CardDTO::Sort sort, std::vector<int> filters);
  Answer<> SetSortOrder(SortParamDTO::ESortOrder order);
  static bool IsSameSortAndFilters(CardDTO::Sort sort, const std::vector<int>& filters, CardDTO::Sort previousSort,
                                   const std::vector<int>& previousFilters) {
    return sort == previousSort && filters == previousFilters;
  }

  /// Keys 1 to 3 are the feel types, and the rest are the schools of GetSchoolMasters.
  const std::map<int, FilterValue>& FilterDic() const { return m_filterDic; }
  /// An unknown key gives a value that matches no card.
  FilterValue GetFilterValue(int key) const;
  static bool IsTypeFilter(int key);
  std::vector<Shared<SchoolMasterDTO>> GetSchoolMasters() const;
  /// A card must have one of the chosen feel types, if any is chosen, and likewise one of the chosen schools.
  Cards GetFilteredCard(const std::vector<int>& filters) const;

  void SortCardList(Cards& cards) const { SortCardList(cards, m_sortParam->Sort(), m_sortParam->SortOrder()); }
  static void SortCardList(Cards& cards, CardDTO::Sort sort, SortParamDTO::ESortOrder order);
  /// The best first, where a card of that feel type counts `bonusRate` times.
  static Cards GetRecommendCards(Cards cards, ERecommendedFeelType feelType, EStatus status, float bonusRate);

 private:
  void CreateFilterKeys(const std::vector<Shared<SchoolMasterDTO>>& schools);
  void LoadSortParam();
  Answer<> SaveSortParam();

  Shared<CardDTO> m_SelectCard;
  Shared<CardDTO> m_previousCard;
  Cards m_cards;
  Cards m_currentCards;
  Shared<SortParamDTO> m_sortParam;
  std::map<int, FilterValue> m_filterDic;
};

}  // namespace tunora
