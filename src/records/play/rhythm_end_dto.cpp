/*
 * Turns the answer to a finished play into result objects, looking up master records through the
 * finder. SetVO stores the answer first and builds the other parts from it, leaving the event
 * parts to SetEventResults, which reads the same stored answer. An optional part that the answer
 * lacks stays null or empty. The login record is untouched until the caller runs UpdateLoginDTO.
 */
#include "records/play/rhythm_end_dto.h"

#include "records/character/character_master_dto.h"
#include "records/encounter/encounter_dto.h"
#include "records/event/event_point_reward_master_dto.h"
#include "records/event/event_reward_dto.h"
#include "records/music/music_master_dto.h"
#include "records/music/parade_music_dto.h"
#include "records/play/bonus_reward_dto.h"
#include "records/story/story_master_dto.h"
#include "records/user/login_dto.h"
#include "server/vo/character_vo.h"
#include "server/vo/encounter_vo.h"
#include "server/vo/event_vo.h"
#include "server/vo/mission_vo.h"
#include "server/vo/play_vo.h"
#include "server/vo/user_vo.h"

namespace tunora {
namespace {

// Serves both the rank-up and the situation rewards. It keeps one object per entry, in order, so a
// character listed twice appears twice; only repeated ranks inside one entry are merged.
RhythmEndDTO::CharactersRewards CharactersRewardsOf(const std::vector<Shared<CharactersRankupRewardsVO>>& entries,
                                                    IMasterFinder& finder) {
  RhythmEndDTO::CharactersRewards list;
  for (const auto& entry : entries)
    list.push_back(MakeShared<RhythmEndDTO::CharactersRankupRewardsDTO>(*entry, finder));
  return list;
}

// Keeps the order of the codes and any repeats among them.
std::vector<Shared<ParadeMissonRewardDTO>> MissionsOf(const std::vector<std::string>& codes, IMasterFinder& finder) {
  std::vector<Shared<ParadeMissonRewardDTO>> missions;
  for (const std::string& code : codes)
    missions.push_back(MakeShared<ParadeMissonRewardDTO>(code, true, false, finder));
  return missions;
}

}  // namespace

RhythmEndDTO::UserRankupRewardDTO::UserRankupRewardDTO(Shared<UserRankupRewardVO> vo, IMasterFinder& finder)
    : m_vo(std::move(vo)) {
  for (const std::string& code : m_vo->open_story_master_codes) {
    // A code without a master is skipped, so this list can be shorter than the code list and their
    // indexes need not match: codes A, B, C with B not found give the stories of A and C.
    if (auto story = finder.FindMaster<StoryMasterDTO>(code)) m_openStoryMasters.push_back(std::move(story));
  }
}

// m_vo is declared before m_repeatRewards in the class, so it is already filled when the repeat
// rewards are read from it.
RhythmEndDTO::CharacterRankEventDTO::CharacterRankEventDTO(Shared<CharacterRankEventVO> vo, IMasterFinder& finder)
    : m_vo(std::move(vo)), m_repeatRewards(SortedRepeatRewards(m_vo->repeat_rewards, finder)) {
  for (const auto& reward :
       finder.FindMastersNoTimeLimit<EventPointRewardMasterDTO>("event_master_code", m_vo->event_master_code)) {
    // Keeps only the point rewards reached by this play: with 900 points before and 200 added, the
    // range asked about is 900 to 1100.
    if (reward->IsReachedBetween(BeforeEventPoint(), EventTotal())) m_pointRewards.push_back(reward);
  }
}

RhythmEndDTO::CharactersRankupRewardsDTO::CharactersRankupRewardsDTO(const CharactersRankupRewardsVO& vo,
                                                                     IMasterFinder& finder)
    : m_characterMaster(finder.FindMaster<CharacterMasterDTO>(vo.character_master_code)) {
  for (const auto& entry : vo.character_rank_up_reward_list) {
    RankReward rankReward{entry->character_rank, CreateRewards(entry->rewards, finder)};
    // A rank listed again replaces the earlier rewards but keeps their place: ranks 2, 3, 2 give
    // rank 2 with the last rewards, then rank 3.
    const auto earlier = std::ranges::find(m_rankRewards, rankReward.rank, &RankReward::rank);
    if (earlier == m_rankRewards.end()) {
      m_rankRewards.push_back(std::move(rankReward));
    } else {
      *earlier = std::move(rankReward);
    }
  }
}

void RhythmEndDTO::EncounterResultDTO::Setup(const EncounterResultVO& vo, int64_t serverTime, IMasterFinder& finder) {
  m_encounter = MakeShared<EncounterDTO>(vo.encounter_info, serverTime, finder);
  m_status = static_cast<EncountingStatus>(vo.encounting_status);
  // IsEndPoint reads m_status, so the status must be set first. Without both the ending status and
  // the end point data, m_endPoint keeps its defaults.
  if (IsEndPoint() && vo.encounter_end_point) m_endPoint = *vo.encounter_end_point;
}

void RhythmEndDTO::SetVO(Shared<RhythmEndVO> vo, int64_t serverTime, IMasterFinder& finder) {
  // The steps below, SetEventResults included, read m_vo and not the moved-from parameter.
  m_vo = std::move(vo);
  m_musicMaster = finder.FindMaster<MusicMasterDTO>(m_vo->music_master_code);
  if (m_vo->user_rank_up_reward) {
    m_userRankupReward = MakeShared<UserRankupRewardDTO>(m_vo->user_rank_up_reward, finder);
  }
  for (const auto& reward : m_vo->rewards) {
    m_rewards.push_back(MakeShared<BonusRewardDTO>());
    m_rewards.back()->SetVO(reward, finder);
  }
  m_charactersRankUpRewards = CharactersRewardsOf(m_vo->characters_rank_up_reward, finder);
  m_situationRewards = CharactersRewardsOf(m_vo->situation_reward, finder);
  SetEventResults(serverTime, finder);
  if (const auto& missions = m_vo->received_missions) {
    m_resultMission = MissionsOf(missions->result_music, finder);
    m_resultAllMission = MissionsOf(missions->clear_mission, finder);
  }
}

void RhythmEndDTO::SetEventResults(int64_t serverTime, IMasterFinder& finder) {
  // An event that is present but added 0 points leaves the event reward null.
  if (const auto& points = m_vo->point_event; points && points->total_add_point > 0) {
    m_eventReward = MakeShared<EventRewardDTO>(points, finder);
    m_eventReward->SetExtraReward(m_vo->acquired_item_codes, finder);
  }
  // An empty event code counts as no event, even when the record itself is present.
  if (const auto& drops = m_vo->character_rank_event; drops && !drops->event_master_code.empty()) {
    m_characterRankEvent = MakeShared<CharacterRankEventDTO>(drops, finder);
  }
  // Status 0 is NONE, so an encounter in that state produces no result object.
  if (const auto& encounter = m_vo->event_encounter_result; encounter && encounter->encounting_status > 0) {
    m_encounterResult = MakeShared<EncounterResultDTO>();
    m_encounterResult->Setup(*encounter, serverTime, finder);
  }
}

void RhythmEndDTO::UpdateLoginDTO(LoginDTO& dto, IMasterFinder& finder) const {
  dto.UpdateUser(m_vo->user, finder);
  dto.UpdateCharacters(m_vo->characters, finder);
  dto.UpdateCards(m_vo->cards, finder);
}

}  // namespace tunora
