#pragma once

#include <string>
#include <vector>

#include "engine/core/shared.h"

namespace tunora {

class EventCoopCharacterMasterDTO;
class EventCoopDTO;
class EventProxy;

/// The figures beside the balloon, drawn without repetition from the characters of the record's level: five at the
/// last stage in the result period, else two.
std::vector<Shared<EventCoopCharacterMasterDTO>> CoopFigures(const EventCoopDTO& record);

/// The packs that the co-op top shows: the rewards' pictures, the figures' voices and the event's detail.
std::vector<std::string> CoopPacks(EventProxy& events, const EventCoopDTO& record,
                                   const std::vector<Shared<EventCoopCharacterMasterDTO>>& figures);

}  // namespace tunora
