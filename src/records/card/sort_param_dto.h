#pragma once

#include "records/card/card_dto.h"
#include "server/vo/tracking_vo.h"

namespace tunora {

/// The card list's sort and filter settings, which are kept between runs.
class SortParamDTO {
 public:
  enum class ESortOrder { Ascending, Descending };

  /// The stored settings, or else the given ones in descending order.
  SortParamDTO(IMasterFinder& finder, CardDTO::Sort sort, std::vector<int> initFilters);
  void Save(IMasterWriter& writer) const;

  CardDTO::Sort Sort() const { return static_cast<CardDTO::Sort>(m_vo.sort); }
  void SetSort(CardDTO::Sort sort) { m_vo.sort = static_cast<int>(sort); }
  ESortOrder SortOrder() const { return static_cast<ESortOrder>(m_vo.sort_order); }
  void SetSortOrder(ESortOrder order) { m_vo.sort_order = static_cast<int>(order); }
  const std::vector<int>& Filters() const { return m_vo.filters; }
  void SetFilters(std::vector<int> filters) { m_vo.filters = std::move(filters); }

 private:
  SortParamVO m_vo;
};

}  // namespace tunora
