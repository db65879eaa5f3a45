/*
 * Composes master codes from an event code, a character's number, a rank or a costume id, and
 * looks up the rank and rank reward rows by them.
 */
#include "records/event/event_character_master_dto.h"

#include "engine/format/strings.h"

namespace tunora {
namespace {

// Turns chara_0012 into 0012; a code without that text passes through unchanged.
std::string NumberOf(const std::string& characterCode) { return ReplaceAll(characterCode, "chara_", ""); }

}  // namespace

Shared<EventCharacterRankMasterDTO> EventCharacterRankMasterDTO::GetEventCharacterRankMaster(
    IMasterFinder& finder, const std::string& eventCode, int rank) {
  return finder.FindMaster<EventCharacterRankMasterDTO>(fmt::format("{}_{}", eventCode, rank));
}

Shared<EventCharacterRankRewardMasterDTO> EventCharacterRankRewardMasterDTO::GetEventCharacterRankRewardMaster(
    IMasterFinder& finder, const std::string& eventCode, const std::string& characterCode, int rank) {
  // For event_5, chara_0012 and rank 3 the code is event_5_0012_3.
  return finder.FindMaster<EventCharacterRankRewardMasterDTO>(
      fmt::format("{}_{}_{}", eventCode, NumberOf(characterCode), rank));
}

std::string EventChibiCharaCostumeMasterDTO::CostumeMasterCode() const {
  // Without this check an empty character code would still yield a costume code, with nothing
  // where the number belongs.
  return m_vo->character_master_code.empty() ? "" : GetCostumeMasterCode(m_vo->character_master_code);
}

std::string EventChibiCharaCostumeMasterDTO::GetCostumeMasterCode(const std::string& charaCode) const {
  // With chara_0012 and a costume_last_id of 7 this gives costume_11_0012_7.
  return fmt::format("costume_11_{}_{}", NumberOf(charaCode), m_vo->costume_last_id);
}

}  // namespace tunora
