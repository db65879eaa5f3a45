#pragma once

#include "local_server/core/world.h"
#include "server/vo/deck_vo.h"

// A series event is played as a run: three songs drawn in a range of levels, then the event's special match.
namespace tunora::local {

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
  /// The best score of a whole run, by event master code.
  std::map<std::string, int> bestScores;
  RECORD_FIELDS(run, bestScores)
};

/// A row of "series_special_match_masters", which only the server reads: the song that ends every run of an event.
struct SeriesSpecialMatchMasterVO {
  std::string code;
  std::string event_master_code;
  std::string music_profile_master_code;
  RECORD_FIELDS(code, event_master_code, music_profile_master_code)
};

/// The four decks of a player's series, by event master code: indexes 1 to 3 play the songs of their feel type, 4 those
/// for all types.
struct SeriesDecksState {
  std::map<std::string, std::vector<Shared<DeckVO>>> decks;
  RECORD_FIELDS(decks)
};

/// None while the player has not saved that deck.
Shared<DeckVO> FindSeriesDeck(Player& player, const std::string& eventCode, int deckIndex);
/// All four, empty ones too, in the order 4, 1, 2, 3 in which the client takes them.
std::vector<Shared<DeckVO>> SentSeriesDecks(Player& player, const std::string& eventCode);

/// The player's run in that event; a run of another event, or none, is a fresh one.
SeriesRun SeriesRunOf(Player& player, const std::string& eventCode);
/// 0 until a run of the event has ended.
int SeriesBestScore(Player& player, const std::string& eventCode);
/// Refuses the call for an event without one.
const SeriesSpecialMatchMasterVO& SpecialMatchOf(const Masters& masters, const std::string& eventCode);

}  // namespace tunora::local
