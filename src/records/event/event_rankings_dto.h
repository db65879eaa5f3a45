/*
 * Presents ranking answers as objects: a page of rows, each with its user, and a friend with a
 * list of places per character. Apart from the friend's object, they keep the server's answer and
 * read plain values from it on demand. Masters are resolved once, in the constructors, so the
 * finder is not needed afterwards.
 */
#pragma once

#include "server/master/master_finder.h"
#include "server/vo/event_ranking_vo.h"

namespace tunora {

class CardMasterDTO;
class CharacterMasterDTO;
class DecorationMasterDTO;
class FriendDTO;

class EventRankingUserDTO {
 public:
  EventRankingUserDTO(Shared<EventRankingUserVO> vo, IMasterFinder& finder);

  const std::string& Name() const { return m_vo->name; }
  int Rank() const { return m_vo->rank; }
  const std::string& DisplayCode() const { return m_vo->display_code; }
  bool IsAwake() const { return m_vo->is_awake; }
  int LimitBreak() const { return m_vo->limit_break; }
  // May be null, in which case CardAssetBundleName gives an empty name.
  const Shared<CardMasterDTO>& MainCard() const { return m_mainCard; }
  const Shared<DecorationMasterDTO>& Decoration() const { return m_decoration; }
  std::string CardAssetBundleName() const;
  std::string DecorationAssetBundleName() const;

 private:
  // Must stay declared before m_mainCard: members are initialized in this order, and the card is
  // looked up through m_vo once the argument has been moved into it.
  Shared<EventRankingUserVO> m_vo;
  Shared<CardMasterDTO> m_mainCard;
  Shared<DecorationMasterDTO> m_decoration;
};

class EventRankingDTO {
 public:
  // The user is built from m_vo->user because vo is already moved from by then, which relies on
  // m_vo being declared before m_user.
  EventRankingDTO(Shared<EventRankingVO> vo, IMasterFinder& finder)
      : m_vo(std::move(vo)), m_user(MakeShared<EventRankingUserDTO>(m_vo->user, finder)) {}

  int Rank() const { return m_vo->rank; }
  int Score() const { return m_vo->score; }
  bool IsOwn() const { return m_vo->is_own; }
  const Shared<EventRankingUserDTO>& User() const { return m_user; }

 private:
  Shared<EventRankingVO> m_vo;
  Shared<EventRankingUserDTO> m_user;
};

/// One page of an event's ranking.
class EventRankingsDTO {
 public:
  EventRankingsDTO(Shared<EventRankingsVO> vo, IMasterFinder& finder);

  /// 0 when the player is not ranked.
  int MyRank() const { return m_vo->my_ranking_info ? m_vo->my_ranking_info->rank : 0; }
  // Also 0 when the answer has no entry for the player, so a score of 0 alone does not show that
  // they are ranked.
  int MyScore() const { return m_vo->my_ranking_info ? m_vo->my_ranking_info->score : 0; }
  const std::vector<Shared<EventRankingDTO>>& EventRankingList() const { return m_eventRankingList; }
  /// Of the whole board.
  int LastRank() const { return m_vo->last_rank; }

 private:
  Shared<EventRankingsVO> m_vo;
  // Holds one entry per row of the answer, in the same order.
  std::vector<Shared<EventRankingDTO>> m_eventRankingList;
};

/// A player's place in the ranking of one character.
class EventSubRankingDTO {
 public:
  EventSubRankingDTO(Shared<EventSubRankingVO> vo, IMasterFinder& finder);

  int Rank() const { return m_vo->rank; }
  int Score() const { return m_vo->score; }
  const Shared<CharacterMasterDTO>& CharacterMaster() const { return m_characterMaster; }

 private:
  // Comes before m_characterMaster, whose lookup reads the character's code through it.
  Shared<EventSubRankingVO> m_vo;
  Shared<CharacterMasterDTO> m_characterMaster;
};

/// A friend and their places, the best first.
class EventFriendCharacterRankingDTO {
 public:
  EventFriendCharacterRankingDTO(const Shared<EventFriendCharacterRankingVO>& vo, IMasterFinder& finder);

  // Built on a copy of the answer, so a later SetStatus on it does not change what the server
  // sent.
  const Shared<FriendDTO>& UserData() const { return m_userData; }
  const std::vector<Shared<EventSubRankingDTO>>& CharacterRanking() const { return m_characterRanking; }

 private:
  Shared<FriendDTO> m_userData;
  // Sorted once in the constructor, and empty if the friend has no places.
  std::vector<Shared<EventSubRankingDTO>> m_characterRanking;
};

}  // namespace tunora
