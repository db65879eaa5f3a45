/*
 * Keeps a list of event codes as JSON text under one key: the constructor reads it, and Save
 * writes the whole list back.
 */
#include "records/mission/mission_param_dto.h"

#include "engine/core/json.h"
#include "server/master/writable_master_dto.h"

namespace tunora {
namespace {

// Serves both reading and writing, so the two agree on the stored shape.
struct MissionParamVO {
  std::vector<std::string> mission_event_codes;
  RECORD_FIELDS(mission_event_codes)
};

}  // namespace

MissionParamDTO::MissionParamDTO(IMasterFinder& finder) {
  // With nothing stored yet, the list stays empty.
  if (const auto stored = finder.FindMaster<WritableMasterDTO>(MissionParamKey)) {
    m_eventCodes = FromJsonText<MissionParamVO>(stored->Value()).mission_event_codes;
  }
}

void MissionParamDTO::Save(IMasterWriter& writer) const {
  static constexpr KeptValue EVENTS{"The event missions seen"};
  MakeShared<WritableMasterDTO>()->UpdateKeyValue(EVENTS, MissionParamKey, ToJsonText(MissionParamVO{m_eventCodes}),
                                                  writer);
}

}  // namespace tunora
