#include "records/card/sort_param_dto.h"

#include "engine/core/json.h"
#include "server/master/writable_master_dto.h"
#include "server/vo/tracking_vo.h"

namespace tunora {
namespace {

constexpr const char* SORT_PARAM_KEY = "SortParam";
constexpr KeptValue SORT_PARAM{"The cards' sort and filters"};

}  // namespace

SortParamDTO::SortParamDTO(IMasterFinder& finder, CardDTO::Sort sort, std::vector<int> initFilters) {
  if (const auto stored = finder.FindMaster<WritableMasterDTO>(SORT_PARAM_KEY)) {
    // A damaged record gives way to the first choice, which the next change stores over it.
    try {
      m_vo = FromJsonText<SortParamVO>(stored->Value());
      return;
    } catch (const JsonError&) {  // NOLINT(bugprone-empty-catch): said above
    }
  }
  SetFilters(std::move(initFilters));
  SetSort(sort);
  SetSortOrder(ESortOrder::Descending);
}

void SortParamDTO::Save(IMasterWriter& writer) const {
  MakeShared<WritableMasterDTO>()->UpdateKeyValue(SORT_PARAM, SORT_PARAM_KEY, ToJsonText(m_vo), writer);
}

}  // namespace tunora
