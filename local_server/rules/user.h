#pragma once

#include "local_server/core/world.h"
#include "server/vo/user_vo.h"

namespace tunora::local {

/// Who the player is, and the counters that every screen's header shows.
struct UserState {
  std::string name;
  std::string comment;
  int rank = 1;
  /// Gathered within the present rank.
  int rankExp = 0;
  /// As they were at `actionPointsAt`: read them through ActionPoints.
  int actionPoints = 0;
  int64_t actionPointsAt = 0;
  int gold = 0;
  int gachaPoints = 0;
  int growthPoints = 0;
  int freeGems = 0;
  int paidGems = 0;
  int solbriteCoins = 0;
  int monthlyBilling = 0;
  int tutorialStatus = 0;
  int64_t registeredAt = 0;
  int64_t lastActiveAt = 0;
  RECORD_FIELDS(name, comment, rank, rankExp, actionPoints, actionPointsAt, gold, gachaPoints, growthPoints, freeGems,
                paidGems, solbriteCoins, monthlyBilling, tutorialStatus, registeredAt, lastActiveAt)
};

/// The furthest step of the tutorial that the player has been paid for; a report may go back within its lesson, not
/// past it.
struct TutorialState {
  int furthestStatus = 0;
  RECORD_FIELDS(furthestStatus)
};

/// Raised for a step of the tutorial that has been reported. Without an answer the user's counters are sent. A step
/// that the player had been past already, reported again by a tutorial resumed before it, pays nothing.
struct TutorialStep {
  int status = 0;
  bool isFirst = true;
  Json answer;
};

/// Whether the text is longer than `most` UTF-16 units, as the client's text boxes count letters. Only its first
/// letters are read, up to the first past `most`, so that a text of any length is told at once: its length is checked
/// before anything that reads all of it.
bool IsLongerThan(std::string_view text, int most);

/// What is wrong with the letters of a text that other players see, or "": it is UTF-8, has no control, line-breaking,
/// invisible or unassigned characters (the joiner of a joined emoji and the tags of a region's flag aside) and, unless
/// it is only white space, which the caller refuses in its own words, does not show as nothing. The refusal calls the
/// text what it is, such as "name".
std::string CheckShownLetters(std::string_view text, std::string_view what);
/// What is wrong with a name that a player gives, or "": its length first, then its letters. Rooms are named by the
/// same rule. The reserved word is looked for in the name as it reads, whatever the letters' width, style or case.
std::string CheckName(const std::string& name);

/// The nine digits by which other players know this one.
std::string DisplayCode(const Player& player);
Player* FindByDisplayCode(World& world, const std::string& displayCode);

UserParamVO UserParams(Player& player);
/// Raises the UserVO as an event, for the profile's cards and decorations.
UserVO User(Player& player);
PulseGemUpdatedVO PulseGems(Player& player);

int MaxActionPoints(Player& player);
int ActionPoints(Player& player);
/// Until they are full again. The client tells the present points from this.
int ActionPointRecoverySeconds(Player& player);
/// May go beyond the maximum, which only limits recovery over time, up to `limit` where one is given.
void AddActionPoints(Player& player, int amount, int limit = 0);
void PayActionPoints(Player& player, int amount);

/// Returns the number of ranks gained. Each adds its maximum of action points, up to twice that maximum.
int AddRankExp(Player& player, int exp);

// Every payment refuses the call when the player has too little, or when the amount is negative.
void PayGold(Player& player, int64_t amount);
/// Free gems go first.
void PayGems(Player& player, int64_t amount);
void PayPaidGems(Player& player, int64_t amount);
void PaySolbriteCoins(Player& player, int64_t amount);

/// Takes from a counter, refusing with "Not enough <what>."
void Withdraw(int& counter, int64_t amount, std::string_view what);
/// The most that a counter can hold, such as the gems of each kind in a player's purse.
inline constexpr int COUNTER_LIMIT = 999'999'999;
/// Adds to a counter, stopping at the limit, or at the most that a counter can hold when the limit is 0.
void Deposit(int& counter, int64_t amount, int limit = 0);
/// Whether Deposit would add the whole amount.
bool HasRoom(int counter, int64_t amount, int limit = 0);

}  // namespace tunora::local
