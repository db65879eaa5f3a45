#pragma once

#include <functional>

#include "local_server/core/world.h"
#include "local_server/rules/rivals.h"
#include "server/vo/event_master_vo.h"
#include "server/vo/event_ranking_vo.h"
#include "server/vo/event_vo.h"

// The points that players gather in an event, the rewards that the points reach, and the ranking by points.
namespace tunora::local {

/// A row of "event_rival_masters", which only the server reads: a made-up player who takes part in every ranked event.
/// Their points grow evenly over the event's period.
struct EventRivalMasterVO : RankingRivalMasterVO {
  /// At the end of the event.
  int final_points = 0;
  DERIVED_RECORD_FIELDS(RankingRivalMasterVO, final_points)
};

struct EventPointsState {
  /// By event master code.
  std::map<std::string, int> points;
  /// The point rewards whose extra reward was earned, by event master code.
  std::map<std::string, std::vector<std::string>> extraRewards;
  RECORD_FIELDS(points, extraRewards)
};

int EventPoints(Player& player, const std::string& eventCode);
/// Adds the points and delivers what they reach: each point reward whose reach point lies above the points before and
/// not above those after, with its extra reward, and then a repeat reward for every repetition above the highest reach
/// point, drawn by weight when the repeat is a lottery. The answer names the points before and the gain.
EventRewardVO AddEventPoints(Player& player, const EventMasterVO& event, int gain);
/// The codes of the point rewards whose extra reward the player has earned in the event.
std::vector<std::string> AcquiredExtraRewards(Player& player, const std::string& eventCode);

/// Everyone with points in the event, rivals too, by points: ties keep the order in which the players joined, and
/// each has a rank of their own.
std::vector<Player*> RankedPlayers(World& world, const std::string& eventCode);
/// 1 for the first, 0 while the player has no points.
int EventRank(World& world, const std::string& eventCode, const Player& player);

inline constexpr int RANKING_PAGE_ROWS = 100;
/// What a ranking ranks a player by.
using RankScore = std::function<int(Player&)>;
/// Up to a page of rows of the ranked players from the start, which counts from 0 for the first, each with the score
/// that ranks them, and the player's own rank and score (0 while unranked).
EventRankingsVO RankingPage(Player& me, const std::vector<Player*>& ranked, int start, const RankScore& scoreOf);
/// The start of the page that holds the player; 0 while unranked.
int OwnPageStart(const Player& me, const std::vector<Player*>& ranked);

/// The item that the event's songs cost; empty for an event without songs.
std::string MedalItemOf(const Masters& masters, const std::string& eventCode);

}  // namespace tunora::local
