#pragma once

#include "local_server/core/world.h"
#include "server/vo/deck_vo.h"
#include "server/vo/encounter_vo.h"

// A series event is played with four decks of its own, one for each feel type, apart from the player's ten decks. Its
// players are ranked by their event points and by the best score of one series.
namespace tunora::local {

namespace SeriesRules {
inline constexpr int SERIES_EVENT = 6;
inline constexpr int SERIES_DECK_COUNT = 4;
/// The client reads the decks by position in this order: the deck for all feel types, then red, blue and green.
inline constexpr std::array DECK_ORDER{4, 1, 2, 3};
}  // namespace SeriesRules

struct SeriesDecks {
  /// By event master code, once the player has saved them: the decks of indexes 1 to 4, in the order sent.
  std::map<std::string, std::vector<Shared<DeckVO>>> byEvent;
  RECORD_FIELDS(byEvent)
};

struct SeriesHighScores {
  /// By event master code: the best score of a whole series.
  std::map<std::string, int> best;
  RECORD_FIELDS(best)
};

/// The four decks of the event in the order of DECK_ORDER; empty ones until the player has saved them.
std::vector<Shared<DeckVO>> SeriesDecksOf(Player& player, const std::string& eventCode);
/// The deck of that index, 1 to 4; refuses any other.
Shared<DeckVO> SeriesDeckOf(Player& player, const std::string& eventCode, int deckIndex);
/// True until the player first saves the event's decks.
bool NeedsSeriesEntry(Player& player, const std::string& eventCode);
/// Refuses decks of other indexes, an index sent twice, cards or costumes that the player lacks, and a card in two
/// places; keeps the decks that were not sent.
void SaveSeriesDecks(Player& player, const PutSeriesDecksVO& sent);

int SeriesHighScore(Player& player, const std::string& eventCode);
/// Keeps the score when it beats the best.
void RecordSeriesScore(Player& player, const std::string& eventCode, int score);
/// The best score of a player, or of a rival, whose best series follows their event points.
int RankedHighScore(Player& player, const std::string& eventCode);
/// Everyone with a best score in the event, rivals too, best first; ties keep the order in which they joined.
std::vector<Player*> HighScoreRankedPlayers(World& world, const std::string& eventCode);

/// The states of a run, in the client's numbers.
enum class SeriesStatus { PREPARING = 0, IN_PLAY = 1, INTERVAL = 2, FINISH = 3 };

/// The songs drawn for a run, and how far the player has come with them. `playIndex` counts the songs started: 0
/// before the first, 1 to 3 while a drawn song plays and in the interval after it (3 there is the special match
/// next), 4 while the special match plays.
struct SeriesRun {
  std::string eventCode;
  int status = static_cast<int>(SeriesStatus::PREPARING);
  int playIndex = 0;
  /// Music master codes, in their order.
  std::vector<std::string> songs;
  int lowerLevel = 0;
  int upperLevel = 0;
  /// As chosen at the draw: 0 without a boost.
  int boost = 0;
  int nowScore = 0;
  int nowCombo = 0;
  /// Perfect, great, good, bad and miss over the run's songs so far.
  std::vector<int> taps;
  /// The special match's master, once it has started.
  std::string specialMusicCode;
  RECORD_FIELDS(eventCode, status, playIndex, songs, lowerLevel, upperLevel, boost, nowScore, nowCombo, taps,
                specialMusicCode)
};

struct SeriesRunState {
  SeriesRun run;
  RECORD_FIELDS(run)
};

/// A row of "series_special_match_masters", which only the server reads: the song that ends every run of an event.
struct SeriesSpecialMatchMasterVO {
  std::string code;
  std::string event_master_code;
  std::string music_profile_master_code;
  RECORD_FIELDS(code, event_master_code, music_profile_master_code)
};

/// The player's run in that event; a run of another event, or none, is a fresh one.
SeriesRun SeriesRunOf(Player& player, const std::string& eventCode);
/// Refuses the call for an event without one.
const SeriesSpecialMatchMasterVO& SpecialMatchOf(const Masters& masters, const std::string& eventCode);

}  // namespace tunora::local
