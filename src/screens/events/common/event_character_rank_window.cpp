/*
 * Answers questions about the ranks of one character from two sources: a window of masters, built
 * once and searched by total experience, and the master proxy, asked directly for single ranks and
 * rewards. CreateEventCharacterRankMasters has to run first. Until then lookups by rank return
 * null and the character counts as being at its limit.
 */
#include "screens/events/common/event_character_rank_window.h"

#include "records/event/event_character_dto.h"
#include "records/event/event_character_master_dto.h"
#include "server/master/master_proxy.h"

namespace tunora {

Shared<EventCharacterRankMasterDTO> RankMasterForTotalExp(
    const std::vector<Shared<EventCharacterRankMasterDTO>>& window, int total, int cap) {
  for (const auto& master : window) {
    // Takes the first rank that ends above the total, which relies on ascending order. If rank 1
    // begins at 0 and needs 100, a total of 99 is rank 1 and 100 is already the next. A NextExp of
    // 0 marks a rank without an end, which matches whatever the total.
    if (total < master->TotalExp() + master->NextExp() || master->NextExp() == 0) {
      if (master->Rank() <= cap) return master;
      // Later ranks are higher still, so the search goes on to the rank at the cap.
      break;
    }
  }
  // Also reached when the total lies beyond the whole window. The result is null only if the
  // window has no master for the cap.
  for (const auto& master : window) {
    if (master->Rank() == cap) return master;
  }
  return nullptr;
}

void EventCharacterRankWindow::CreateEventCharacterRankMasters(MasterProxy& masters, const std::string& eventCode,
                                                               const EventCharacterListDTO& character) {
  m_masters = &masters;
  m_eventCode = eventCode;
  // The proxy and event code above are renewed even when the window is kept. A window that came
  // out empty is tried again at the next call.
  if (!m_eventCharacterRankMasters.empty()) return;
  for (int rank = character.Rank(); rank <= character.RankCap(); ++rank) {
    // Ranks without a master are left out, so a position in the window does not tell the rank.
    if (auto master = EventCharacterRankMasterDTO::GetEventCharacterRankMaster(masters, eventCode, rank))
      m_eventCharacterRankMasters.push_back(std::move(master));
  }
}

Shared<EventCharacterRankMasterDTO> EventCharacterRankWindow::GetCharacterRankMaster(int rank) const {
  if (!m_masters) return nullptr;
  return EventCharacterRankMasterDTO::GetEventCharacterRankMaster(*m_masters, m_eventCode, rank);
}

int EventCharacterRankWindow::GetCharacterRankNextExp(int rank, int cap) const {
  if (rank >= cap) return 0;
  const auto master = GetCharacterRankMaster(rank);
  return master ? master->NextExp() : 0;
}

bool EventCharacterRankWindow::IsLimitCharacterRank(int rank, int cap) const {
  // A next experience of 0 covers three cases: a rank at or above the cap, a rank without a
  // master, and a rank that needs nothing more.
  return m_eventCharacterRankMasters.empty() || GetCharacterRankNextExp(rank, cap) == 0;
}

int EventCharacterRankWindow::TotalExpOf(const EventCharacterListDTO& character) const {
  const auto master = GetCharacterRankMaster(character.Rank());
  return (master ? master->TotalExp() : 0) + character.RankExp();
}

int EventCharacterRankWindow::MissingToCap(const EventCharacterListDTO& character) const {
  const auto cap = GetCharacterRankMaster(character.RankCap());
  // With the cap at 1000 and a total of 850 this is 150. A missing master for the cap counts as 0.
  return std::max((cap ? cap->TotalExp() : 0) - TotalExpOf(character), 0);
}

Shared<EventCharacterRankRewardMasterDTO> EventCharacterRankWindow::RankReward(const std::string& characterMasterCode,
                                                                               int rank) const {
  if (!m_masters) return nullptr;
  return EventCharacterRankRewardMasterDTO::GetEventCharacterRankRewardMaster(*m_masters, m_eventCode,
                                                                              characterMasterCode, rank);
}

std::vector<Shared<EventCharacterRankRewardMasterDTO>> EventCharacterRankWindow::RankRewards(
    const std::string& characterMasterCode, int previousRank, int rank) const {
  std::vector<Shared<EventCharacterRankRewardMasterDTO>> rewards;
  // Going from rank 3 to 5 looks up 4 and 5; without a rank-up the list is empty.
  for (int reached = previousRank + 1; reached <= rank; ++reached) {
    if (auto reward = RankReward(characterMasterCode, reached)) rewards.push_back(std::move(reward));
  }
  return rewards;
}

}  // namespace tunora
