/*
 * Builds a tree from the server's rankings: RankingsDTO makes the rankings, these make their rows,
 * and a row makes its player, who looks up the card and title masters. The lookups all happen
 * during construction, so the finder is not kept. The two name lists then walk the finished tree,
 * ranking by ranking and row by row.
 */
#include "records/ranking/ranking_dto.h"

#include "foundation/utils/unix_time.h"
#include "records/card/card_master_dto.h"
#include "records/profile/decoration_master_dto.h"
#include "server/vo/profile_vo.h"

namespace tunora {

RankingUserDTO::RankingUserDTO(Shared<RankingUserVO> vo, IMasterFinder& finder)
    : m_vo(std::move(vo)), m_mainCardMaster(finder.FindMaster<CardMasterDTO>(m_vo->main_card_master_code)) {
  // With no code there is no title to look up and m_decorationMaster stays null. With several, the
  // first one counts.
  if (m_vo->decoration_master_codes.empty()) return;
  m_decorationMaster = finder.FindMaster<DecorationMasterDTO>(m_vo->decoration_master_codes.front());
}

std::string RankingUserDTO::MainCardAssetBundleName() const {
  return IsAwake() ? m_mainCardMaster->AssetBundleAwakeName() : m_mainCardMaster->AssetBundleNormalName();
}

DateTime RankingUserDTO::LastActivedAt() const { return UnixTime::FromOptionalUnixTime(m_vo->last_actived_at); }

RankDTO::RankDTO(Shared<RankVO> vo, IMasterFinder& finder)
    : m_vo(std::move(vo)), m_user(MakeShared<RankingUserDTO>(m_vo->user, finder)) {}

RankingDTO::RankingDTO(Shared<RankingVO> vo, IMasterFinder& finder) : m_vo(std::move(vo)) {
  for (const auto& row : m_vo->ranking) m_ranks.push_back(MakeShared<RankDTO>(row, finder));
}

std::string RankingDTO::GetPreiod(int64_t unixTime) {
  // Every value below 1 counts as no time, so 0 and -1 never reach the conversion.
  return unixTime < 1 ? "--/--" : UnixTime::FromUnixTime(unixTime).ToString("MM/dd");
}

RankingsDTO::RankingsDTO(const std::vector<Shared<RankingVO>>& rankings, IMasterFinder& finder) {
  for (const auto& ranking : rankings) m_rankings.push_back(MakeShared<RankingDTO>(ranking, finder));
}

std::vector<std::string> RankingsDTO::CardAssetsBindleNames() const {
  std::vector<std::string> names;
  for (const auto& ranking : m_rankings) {
    for (const auto& row : ranking->Ranks()) names.push_back(row->MainCardAssetBundleName());
  }
  return names;
}

std::vector<std::string> RankingsDTO::DecoraionAssetsBindleNames() const {
  std::vector<std::string> names;
  for (const auto& ranking : m_rankings) {
    for (const auto& row : ranking->Ranks()) {
      if (row->DecorationMaster()) names.push_back(row->DecorationMaster()->AssetBundleName());
    }
  }
  return names;
}

}  // namespace tunora
