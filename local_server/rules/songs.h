#pragma once

#include <map>

#include "local_server/core/call.h"
#include "server/vo/music_master_vo.h"
#include "server/vo/music_vo.h"
#include "server/vo/play_vo.h"

namespace tunora::local {

/// What a player has achieved on one song at one difficulty.
struct SongRecord {
  int playCount = 0;
  int bestScore = 0;
  int bestCombo = 0;
  int clearCount = 0;
  /// The best scores played by hand, under the game date on which their week began.
  std::map<std::string, int> weeklyScores;
  RECORD_FIELDS(playCount, bestScore, bestCombo, clearCount, weeklyScores)
};

struct SongsState {
  std::map<std::string, SongRecord> records;
  RECORD_FIELDS(records)
};

/// How much of today's allowances is used up.
struct DailyPlayState {
  int64_t dayStart = 0;
  int autoPlays = 0;
  std::map<std::string, int> boostItemUses;
  RECORD_FIELDS(dayStart, autoPlays, boostItemUses)
};

/// A row of "music_boost_masters", which only the server reads. A boost multiplies a play's gains, and is paid with as
/// many times its cost, or with one item.
struct MusicBoostMasterVO {
  std::string code;
  int quantity = 1;
  std::string item_master_code;
  /// Of the item's uses; 0 is no limit.
  int daily_limit = 0;
  std::string description1;
  std::string description2;
  RECORD_FIELDS(code, quantity, item_master_code, daily_limit, description1, description2)
};

/// A play from its start to its end.
struct Play {
  std::string musicCode;
  int deckIndex = 1;
  int boost = 1;
  bool isAuto = false;
  bool isAutoTicket = false;
  /// Reported with the play's end, and so never stored.
  int encounterPoints = 0;
  /// The cards who play, when they are not a deck of the player's own (a series deck); else empty.
  std::vector<int64_t> cardIds;
  RECORD_FIELDS(musicCode, deckIndex, boost, isAuto, isAutoTicket, cardIds)
  /// The tutorial's play, which belongs to the lessons alone: no event hears of it. It is settled at once, and never
  /// kept.
  bool isLesson = false;
};

struct RunningPlayState {
  Play play;
  /// Base64; empty while no play is running.
  std::string key;
  std::string iv;
  RECORD_FIELDS(play, key, iv)
};

/// Raised once the player has been paid for a play. Missions and events add their part to the answer.
struct SongPlayed {
  const Play& play;
  const MusicMasterVO& music;
  const MusicalResultVO& result;
  bool isClear;
  RhythmEndVO& answer;
};

inline constexpr char AUTO_TICKET[] = "AUTO_TICKET";

/// The song of the tutorial's second play, which is locked until that play opens it.
inline constexpr char TUTORIAL_SONG_PROFILE[] = "music_profile_30_0101_0000";
inline constexpr char TUTORIAL_SONG[] = "music_30_0101_0000_1";
/// From the card tip in the story menu until the tutorial's second play has been reported: the song list then offers
/// the tutorial's song alone, which is the one that the step records.
bool IsInSongLesson(Player& player);

/// Whether the song is released, unlocked, and in its parade's period if it has one.
bool CanPlay(Player& player, const MusicProfileMasterVO& profile);
bool IsInOpenParade(const World& world, const MusicProfileMasterVO& profile);
/// Empty for a song that was never played.
SongRecord RecordOf(Player& player, const std::string& musicCode);
DailyPlayState& PlaysToday(Player& player);
int FreeAutoPlaysLeft(Player& player);
std::string WeekKey(int64_t time);

/// How a boost row is offered to the client: its bonuses grow with its magnification.
MusicBoostVO BoostOffer(const MusicBoostMasterVO& row);
/// A ticket, or one of today's free auto plays.
void PayForAutoPlay(Player& player, const Play& play);
/// What a play can give by the client's rules of scoring, from the song's notes, the deck's figures and the skills of
/// its cards, with room for every bonus that a deck may have on top of its cards' own figures.
struct ScoreCeiling {
  /// The song's notes, each judged once.
  int notes = 0;
  /// The most that one note adds to the score, by the tap log's grade: none (a continue), SSS, GREAT, NICE, BAD and
  /// MISS.
  std::array<double, 6> perGrade{};
  /// Where a series's song takes up the score and combo of the songs before.
  int startScore = 0;
  int startCombo = 0;
};
ScoreCeiling CeilingOf(Player& player, const Play& play, bool isSeries);
/// Refuses a result that the play cannot have given: one that the tap log does not add up to, with more notes judged
/// than the song has, a gain that no note of its grade can give, or more combo than the hits.
void RequirePlausible(const MusicalResultVO& result, const ScoreCeiling& ceiling);

/// Makes a key for the result of a play that begins now. A play that was still running is given up.
RhythmStartVO BeginPlay(Player& player, const Play& play);
/// Refuses the call with a 404 when there is none, upon which the client forgets the play.
const Play& RunningPlay(Player& player);
/// Decrypts the call's payload with the running play's key, and ends that play.
Play EndPlay(Call& call);
/// Keeps the records of a play and pays for it. One that was not cleared gains nothing.
RhythmEndVO SettlePlay(Player& player, const Play& play, const MusicalResultVO& result, bool isClear);
/// The answer to a play that was settled already: the song's record as it stands, and nothing gained or counted.
RhythmEndVO SettledResult(Player& player, const std::string& musicCode);

}  // namespace tunora::local
