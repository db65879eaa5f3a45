/*
 * Gives read access to rankings, their rows and the players in them. A ranking, a row and a player
 * each share their server row and read plain values from it on every call; what they store beside
 * it are the child objects and master records made at construction. RankDTO passes on its player's
 * getters, so a caller can fill a list row without going through User().
 */
#pragma once

#include "engine/format/date_time.h"
#include "server/master/master_finder.h"
#include "server/vo/card_vo.h"
#include "server/vo/profile_vo.h"

namespace tunora {

class CardMasterDTO;
class DecorationMasterDTO;

/// A player in a ranking.
class RankingUserDTO {
 public:
  RankingUserDTO(Shared<RankingUserVO> vo, IMasterFinder& finder);

  const std::string& Name() const { return m_vo->name; }
  int Rank() const { return m_vo->rank; }
  const std::string& DisplayCode() const { return m_vo->display_code; }
  const Shared<CardMasterDTO>& MainCardMaster() const { return m_mainCardMaster; }
  std::string MainCardAssetBundleName() const;
  bool IsAwake() const { return m_vo->is_awake != 0; }
  int LimitBreak() const { return m_vo->limit_break; }
  // Null for a player without a title, so test it before use.
  const Shared<DecorationMasterDTO>& DecorationMaster() const { return m_decorationMaster; }
  DateTime LastActivedAt() const;

 private:
  // Keep this as the first member: members are initialized in order of declaration, and the lookup
  // for m_mainCardMaster reads its code from here.
  Shared<RankingUserVO> m_vo;
  Shared<CardMasterDTO> m_mainCardMaster;
  Shared<DecorationMasterDTO> m_decorationMaster;
};

/// A row of a ranking.
class RankDTO {
 public:
  RankDTO(Shared<RankVO> vo, IMasterFinder& finder);

  int Rank() const { return m_vo->rank; }
  int Score() const { return m_vo->score; }
  bool IsOwn() const { return m_vo->is_own; }
  const Shared<RankingUserDTO>& User() const { return m_user; }
  const std::string& UserName() const { return m_user->Name(); }
  // Reads the player's row, whereas Rank() reads the ranking's row; the two numbers are unrelated
  // here.
  int UserRank() const { return m_user->Rank(); }
  const std::string& DisplayCode() const { return m_user->DisplayCode(); }
  const Shared<CardMasterDTO>& MainCardMaster() const { return m_user->MainCardMaster(); }
  std::string MainCardAssetBundleName() const { return m_user->MainCardAssetBundleName(); }
  bool IsAwake() const { return m_user->IsAwake(); }
  int LimitBreak() const { return m_user->LimitBreak(); }
  const Shared<DecorationMasterDTO>& DecorationMaster() const { return m_user->DecorationMaster(); }

 private:
  // Has to stay ahead of m_user, which is built from the user row inside it.
  Shared<RankVO> m_vo;
  Shared<RankingUserDTO> m_user;
};

/// The best scores on a song in one period.
class RankingDTO {
 public:
  RankingDTO(Shared<RankingVO> vo, IMasterFinder& finder);

  /// "03/05" for 5 March, "--/--" for no time.
  static std::string GetPreiod(int64_t unixTime);

  const std::vector<Shared<RankDTO>>& Ranks() const { return m_ranks; }
  /// 0 for none.
  int MyRank() const { return m_vo->my_ranking->rank; }
  // Comes from my_ranking, so it does not depend on the player being among Ranks().
  int MyScore() const { return m_vo->my_ranking->score; }
  std::string StartAtStr() const { return GetPreiod(m_vo->start_at); }
  std::string EndAtStr() const { return GetPreiod(m_vo->end_at); }

 private:
  Shared<RankingVO> m_vo;
  // In the order that the server sent; nothing sorts them here.
  std::vector<Shared<RankDTO>> m_ranks;
};

/// The rankings of one song: the current period's, then the one before.
class RankingsDTO {
 public:
  RankingsDTO(const std::vector<Shared<RankingVO>>& rankings, IMasterFinder& finder);

  int Count() const { return static_cast<int>(m_rankings.size()); }
  // Counts from 0. An index outside 0 to Count() - 1 makes at() throw std::out_of_range.
  const Shared<RankingDTO>& Item(int index) const { return m_rankings.at(index); }
  /// The packs that the rows draw from, repeats included.
  std::vector<std::string> CardAssetsBindleNames() const;
  // Rows without a title are skipped, so positions here do not line up with those of the card
  // list.
  std::vector<std::string> DecoraionAssetsBindleNames() const;

 private:
  std::vector<Shared<RankingDTO>> m_rankings;
};

}  // namespace tunora
