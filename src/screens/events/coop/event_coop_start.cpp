/*
 * Chooses the figures for the co-op top and collects the names of the packs it needs. CoopPacks
 * takes the list that CoopFigures returned, so the caller should give that same list to the page;
 * otherwise the voices collected may not match the figures shown.
 */
#include "screens/events/coop/event_coop_start.h"

#include "presentation/audio/sound_names.h"
#include "proxies/event/event_proxy.h"
#include "records/character/character_master_dto.h"
#include "records/coop/event_coop_dto.h"
#include "records/event/event_master_dto.h"
#include "records/event/event_point_reward_master_dto.h"
#include "records/reward/reward_dto.h"

namespace tunora {
namespace {

constexpr int LAST_STAGE = 4;
constexpr size_t FIGURES = 2;
constexpr size_t LAST_STAGE_FIGURES = 5;

}  // namespace

// A record without a level master gives no figures. Both conditions must hold for five: stage 4
// while the event is open gives two, and so does stage 3 in the result period.
std::vector<Shared<EventCoopCharacterMasterDTO>> CoopFigures(const EventCoopDTO& record) {
  if (!record.EventCoopLevelMaster()) return {};
  const bool isFinale = record.Stage() == LAST_STAGE && record.EventStatus() == EventStatus::RESULT;
  return record.EventCoopLevelMaster()->GetEventCoopCharacterMasters(isFinale ? LAST_STAGE_FIGURES : FIGURES);
}

std::vector<std::string> CoopPacks(EventProxy& events, const EventCoopDTO& record,
                                   const std::vector<Shared<EventCoopCharacterMasterDTO>>& figures) {
  std::vector<std::string> packs;
  // Drops empty names but keeps duplicates, so a pack may be listed twice.
  const auto add = [&packs](const std::string& name) {
    if (!name.empty()) packs.push_back(name);
  };
  // The named pictures of the shared rewards are added only if the next one has a picture.
  if (const auto next = record.NextAllReward(); next && !next->Reward()->AssetName().empty()) {
    for (const auto& name : record.AllRewardAssetNames()) add(name);
  }
  if (const auto& next = record.NextReward(); next && next->Reward()) add(next->Reward()->AssetName());
  for (const auto& reward :
       events.GetEventCoopPointRewardMasters(record.Code(), record.TotalPoint(), events.GetEventCoopAllPoint())) {
    add(reward->Reward()->AssetName());
  }
  for (const auto& figure : figures) {
    // A figure without a character master adds no voice pack.
    if (figure->CharacterMaster()) add(Voice::GetCpkName(figure->CharacterMaster()->VoiceCode()));
  }
  if (const auto detail = events.GetEventDetailMaster(record.Code())) add(detail->AssetBundleName());
  return packs;
}

}  // namespace tunora
