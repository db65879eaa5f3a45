/*
 * Runs a series event from the draw of its songs to the final payout. ChoiceMusic takes the action
 * points and stores a SeriesRun, then StartMusic and EndMusic alternate through three drawn songs
 * and a special match. The stored status guards that order: PREPARING before the first song,
 * IN_PLAY during a song, INTERVAL between songs and FINISH at the end. Each song is also a play of
 * its own, opened by BeginPlay and closed by EndPlay, while the run carries score, combo and taps
 * onward. A failed song ends the run with a payout, just as a cleared special match does.
 */
#include "local_server/rules/series.h"
#include "local_server/core/routes.h"
#include "local_server/rules/cards.h"
#include "local_server/rules/event_points.h"
#include "local_server/rules/events.h"
#include "local_server/rules/songs.h"
#include "local_server/rules/tuning.h"
#include "local_server/rules/user.h"
#include "records/music/music_types.h"
#include "server/vo/card_master_vo.h"
#include "server/vo/deck_vo.h"
#include "server/vo/encounter_vo.h"
#include "server/vo/music_master_vo.h"
#include "server/vo/music_vo.h"
#include "server/vo/play_vo.h"
#include "server/vo/reward_vo.h"
#include "server/vo/user_vo.h"

// The run of a series event: the draw of its songs, their plays one after the other with the decks of their feel
// types, the rests between them, and the event points that a finished run brings.
namespace tunora::local {
namespace {

// Also the number of different profiles that a draw needs, and the playIndex from which StartMusic
// expects the special match.
constexpr int DRAWN_SONGS = 3;
// The playIndex while the special match is being played. StartMusic raises the index as a song
// begins, so the drawn songs run as 1 to 3 and the special match as 4.
constexpr int SPECIAL_MATCH_PLAYING = DRAWN_SONGS + 1;
// The least difference between the two levels, not the number of levels: 5 to 8 is accepted and 5
// to 7 is refused.
constexpr int MINIMUM_LEVEL_RANGE = 3;
constexpr int64_t REDRAW_GOLD = 50'000;
constexpr int TAP_KINDS = 5;
/// A run's event points: so many for each song cleared, and one for each so many points of its score.
constexpr int POINTS_PER_CLEAR = 50;
// Whole points only: a score of 5,999 brings 2.
constexpr int SCORE_PER_POINT = 2'000;

// A player has one slot for all series events, so a newly chosen run replaces whatever is stored
// there.
SeriesRun& StoredRun(Player& player) { return player.State<SeriesRunState>().run; }

/// The open series event of the call's code.
const EventMasterVO& OpenSeries(Call& call) {
  const EventMasterVO& event = HeldEvent(call, call.Text("event_master_code"));
  Require(event.event_type == SeriesRules::SERIES_EVENT, "That is no series event.");
  Require(EventPhaseAt(event, call.now) == EventPhase::OPEN, "The event is over.");
  return event;
}

/// The run that the call is about: the one stored, whatever event it belongs to.
SeriesRun& RunningRun(Player& player) {
  // An empty event code means that no run is stored. A finished run keeps its code and passes this
  // check, so callers have to test the status as well.
  SeriesRun& run = StoredRun(player);
  Require(!run.eventCode.empty(), "No series is under way.");
  return run;
}

bool IsStatus(const SeriesRun& run, SeriesStatus status) { return run.status == static_cast<int>(status); }

const MusicProfileMasterVO& ProfileOf(const Masters& masters, const std::string& musicCode) {
  return masters.Get<MusicProfileMasterVO>(masters.Get<MusicMasterVO>(musicCode).music_profile_master_code);
}

/// The first member of the song's character group, as the song list shows them.
std::string RivalOf(const Masters& masters, const MusicProfileMasterVO& profile) {
  const auto members =
      masters.Where(&CharacterGroupMemberMasterVO::character_group_master_code, profile.character_group_master_code);
  return members.empty() ? "" : members.front()->code;
}

/// Three songs of different profiles within the levels, drawn from those that the player can play in the default term.
std::vector<std::string> DrawSongs(Call& call, int lowerLevel, int upperLevel) {
  Player& player = call.Me();
  // Grouped by profile so that a draw first picks a profile and then one of its songs. A profile
  // with many matching songs thus takes up one place among the candidates, like any other.
  std::map<std::string, std::vector<std::string>> byProfile;
  for (const auto& music : call.masters.All<MusicMasterVO>()) {
    if (music.difficulty_level < lowerLevel || music.difficulty_level > upperLevel) continue;
    const auto& profile = call.masters.Get<MusicProfileMasterVO>(music.music_profile_master_code);
    if (profile.term_type != static_cast<int>(MusicTermTypes::Default) || !CanPlay(player, profile)) continue;
    byProfile[profile.code].push_back(music.code);
  }
  // Counts profiles, not songs: ten matching songs of two profiles are still too few.
  Require(std::ssize(byProfile) >= DRAWN_SONGS, "There are too few songs in those levels.");
  // Moved into a vector because the draw needs access by index. The code lists in byProfile are
  // empty afterwards.
  std::vector<std::vector<std::string>> candidates;
  for (auto& [profile, codes] : byProfile) candidates.push_back(std::move(codes));
  std::vector<std::string> drawn;
  for (int i = 0; i < DRAWN_SONGS; ++i) {
    const auto picked = candidates.begin() + call.world.Random(0, static_cast<int>(candidates.size()));
    drawn.push_back((*picked)[call.world.Random(0, static_cast<int>(picked->size()))]);
    // Taking the whole profile out keeps it from being drawn twice. With five candidates, the
    // three draws choose among 5, 4 and 3.
    candidates.erase(picked);
  }
  return drawn;
}

// Reads the action points and the user as they are now, so both callers pay before they ask for
// the answer.
SeriesChoiceMusicVO DrawnAnswer(Call& call, const SeriesRun& run) {
  SeriesChoiceMusicVO answer{.current_action_point = ActionPoints(call.Me()),
                             .rest_action_point_recovery_seconds = ActionPointRecoverySeconds(call.Me()),
                             .user = MakeShared<UserParamVO>(UserParams(call.Me()))};
  for (const auto& code : run.songs) {
    const auto& profile = ProfileOf(call.masters, code);
    answer.music_profiles.push_back(
        MakeShared<SeriesMusicProfileVO>(SeriesMusicProfileVO{profile.code, code, RivalOf(call.masters, profile)}));
  }
  return answer;
}

// An empty item code marks a boost that is bought with action points instead of an item.
bool IsApBoost(const MusicBoostMasterVO& row) { return row.item_master_code.empty(); }

SeriesVO Series(Call& call) {
  Player& player = call.Me();
  const EventMasterVO& event = HeldEvent(call, call.Text("event_master_code"));
  // Works on a copy, and without the demand of OpenSeries that the event be open, so the page only
  // reads and can be shown in other phases for which HeldEvent gives the event.
  const SeriesRun run = SeriesRunOf(player, event.code);
  auto info = MakeShared<SeriesStatusVO>(SeriesStatusVO{.play_status = run.status,
                                                        .play_index = run.playIndex,
                                                        .resource_boost_quantity = run.boost,
                                                        .now_score = run.nowScore,
                                                        .now_combo = run.nowCombo,
                                                        .lower_level = run.lowerLevel,
                                                        .upper_level = run.upperLevel});
  // Set to an empty array on purpose: an Array can also be absent, and the answer should carry the
  // list even when no songs are drawn.
  info->play_music_details = Array<Shared<SeriesMusicDetailVO>>::Empty();
  // Songs are numbered from 1 in the answer, so songs[0] is sent as 1.
  for (int i = 0; i < std::ssize(run.songs); ++i) {
    info->play_music_details.push_back(MakeShared<SeriesMusicDetailVO>(SeriesMusicDetailVO{i + 1, run.songs[i]}));
  }
  const auto& special =
      call.masters.Get<MusicProfileMasterVO>(SpecialMatchOf(call.masters, event.code).music_profile_master_code);
  SeriesVO answer{.play_info = info,
                  .decks = Array<Shared<DeckVO>>::Empty(),
                  .special_match_music_info = MakeShared<SeriesMusicProfileVO>(
                      SeriesMusicProfileVO{special.code, run.specialMusicCode, RivalOf(call.masters, special)}),
                  .required_action_point = event.required_action_point,
                  .ap_boost = Array<Shared<MusicBoostVO>>::Empty()};
  for (const auto& deck : SeriesDecksOf(player, event.code)) answer.decks.push_back(deck);
  for (const auto& row : call.masters.All<MusicBoostMasterVO>()) {
    if (!IsApBoost(row)) continue;
    answer.ap_boost.push_back(MakeShared<MusicBoostVO>(BoostOffer(row)));
    answer.ap_boost_master_code += row.code;
  }
  return answer;
}

// A quantity of 0 means no boost and needs no row. Any other must match a row paid with action
// points, and a row of the same quantity that asks for an item does not count.
void RequireBoost(const Masters& masters, int quantity) {
  if (quantity == 0) return;
  const auto rows = masters.Where(&MusicBoostMasterVO::quantity, quantity);
  Require(std::ranges::any_of(rows, [](const auto* row) { return IsApBoost(*row); }), "There is no such boost.");
}

/// Costs the event's action points, times the boost. A run that rests between songs is not given up for a new one.
SeriesChoiceMusicVO ChoiceMusic(Call& call) {
  Player& player = call.Me();
  const EventMasterVO& event = OpenSeries(call);
  SeriesRun& stored = StoredRun(player);
  // A run that is still PREPARING does not count as under way, so its songs can be replaced by a
  // new choice at the full price.
  const bool isUnderWay = stored.eventCode == event.code &&
                          (IsStatus(stored, SeriesStatus::INTERVAL) || IsStatus(stored, SeriesStatus::IN_PLAY));
  Require(!isUnderWay, "Your series is still under way: go on with it from the event's top.");
  const int lower = call.Int("lower_level");
  const int upper = call.Int("upper_level");
  const int boost = call.Int("boost_quantity");
  Require(lower > 0 && upper - lower >= MINIMUM_LEVEL_RANGE, "Those levels are too close together.");
  RequireBoost(call.masters, boost);
  // Built apart from the stored run and copied over it only after the payment, so a refused draw
  // or payment leaves the old run untouched.
  SeriesRun run{.eventCode = event.code,
                .songs = DrawSongs(call, lower, upper),
                .lowerLevel = lower,
                .upperLevel = upper,
                .boost = boost};
  // No boost is stored as 0 but costs the plain price: 10 action points stay 10 without a boost
  // and become 30 with a boost of 3. The cast widens the number before the multiplication, so the
  // product cannot overflow an int.
  PayActionPoints(player, static_cast<int64_t>(event.required_action_point) * std::max(boost, 1));
  stored = run;
  return DrawnAnswer(call, stored);
}

/// The same levels once more, for gold, before the first song has started.
SeriesChoiceMusicVO RechoiceMusic(Call& call) {
  Player& player = call.Me();
  const EventMasterVO& event = OpenSeries(call);
  SeriesRun& run = StoredRun(player);
  // Allowed only until StartMusic moves the status and the index on. The levels come from the run
  // and not from the request, so a redraw cannot change them.
  Require(
      run.eventCode == event.code && IsStatus(run, SeriesStatus::PREPARING) && run.playIndex == 0 && !run.songs.empty(),
      "There are no songs to draw again.");
  run.songs = DrawSongs(call, run.lowerLevel, run.upperLevel);
  PayGold(player, REDRAW_GOLD);
  return DrawnAnswer(call, run);
}

/// The deck that plays the song: the one of its feel type.
const DeckVO& DeckFor(Player& player, const SeriesRun& run, const MusicProfileMasterVO& profile) {
  // Decks are kept by event and feel type. A card_id1 of 0 means that the leader's place is empty,
  // and such a deck may not play.
  const auto deck = SeriesDeckOf(player, run.eventCode, profile.feel_type);
  Require(deck->card_id1 != 0, "The team for this song has no leader.");
  return *deck;
}

RhythmStartVO StartMusic(Call& call) {
  Player& player = call.Me();
  SeriesRun& run = RunningRun(player);
  // The first song starts from PREPARING and needs a complete draw, while the later ones start
  // from INTERVAL. A run that is IN_PLAY or FINISH matches neither and is refused.
  const bool isFirst =
      IsStatus(run, SeriesStatus::PREPARING) && run.playIndex == 0 && std::ssize(run.songs) == DRAWN_SONGS;
  Require(isFirst || IsStatus(run, SeriesStatus::INTERVAL), "No song of the series is waiting.");
  Require(EventPhaseAt(HeldEvent(call, run.eventCode), call.now) == EventPhase::OPEN, "The event is over.");
  std::string musicCode;
  // The index counts the songs started so far, which makes it the position of the next one: 0 to 2
  // pick from the draw, and 3 leads to the special match.
  if (run.playIndex < DRAWN_SONGS) {
    musicCode = run.songs.at(run.playIndex);
  } else {
    // For the special match the client names the song. Any song of the event's special profile
    // will do, and the choice is remembered for the Series answer.
    musicCode = call.Text("music_master_code");
    const auto* music = call.masters.Find<MusicMasterVO>(musicCode);
    Require(music && music->music_profile_master_code ==
                         SpecialMatchOf(call.masters, run.eventCode).music_profile_master_code,
            "That is not the special match.");
    run.specialMusicCode = musicCode;
  }
  const DeckVO& deck = DeckFor(player, run, ProfileOf(call.masters, musicCode));
  const bool isAuto = call.Value<bool>("is_auto");
  // A stored boost of 0 becomes 1, since the play uses it as a factor. The ticket flag is read
  // only for an automatic play, so other requests need not send it.
  Play play{.musicCode = musicCode,
            .deckIndex = deck.deck_index,
            .boost = std::max(run.boost, 1),
            .isAuto = isAuto,
            .isAutoTicket = isAuto && call.Value<bool>("is_auto_ticket")};
  for (const auto& card : DeckCards(player, deck)) play.cardIds.push_back(card->id);
  // Paid before the status and the index change, so a refusal leaves the run waiting for the same
  // song.
  PayForAutoPlay(player, play);
  run.status = static_cast<int>(SeriesStatus::IN_PLAY);
  // Raised at the start and not at the end, so that EndMusic sees the number of the song just
  // played, counted from 1.
  ++run.playIndex;
  return BeginPlay(player, play);
}

/// The figures of a play's end that a finished run reports.
FinishSeriesResultVO FinishedFigures(RhythmEndVO& settled, const SeriesRun& run) {
  auto taps = MakeShared<TapResultVO>();
  // The five figures can be read only from a full list. EndMusic sizes it before calling, so the
  // condition holds there.
  if (std::ssize(run.taps) == TAP_KINDS) *taps = {run.taps[0], run.taps[1], run.taps[2], run.taps[3], run.taps[4]};
  FinishSeriesResultVO finish{.gain_user_point = settled.gain_user_point,
                              .gain_card_point = settled.gain_card_point,
                              .cards = settled.cards,
                              .gain_character_point = settled.gain_character_point,
                              .characters = settled.characters,
                              .point_event = settled.point_event,
                              .rewards = settled.rewards,
                              .score_board = settled.score_board,
                              .tap_result = taps,
                              .new_record = settled.new_record,
                              .total_clear_count = settled.total_clear_count,
                              .room_up_rate = settled.room_up_rate,
                              .luck_up_rate = settled.luck_up_rate,
                              .user_rank_up_reward = settled.user_rank_up_reward,
                              .characters_rank_up_reward = settled.characters_rank_up_reward,
                              .situation_reward = settled.situation_reward};
  // Replaces an absent card list with an empty one, so that the finished answer carries a list in
  // either case.
  finish.cards = settled.cards.IsPresent() ? settled.cards : Array<Shared<CardVO>>::Empty();
  return finish;
}

/// Each song is paid as a play of its own; the run's score and combo go on from song to song.
SeriesRhythmEndVO EndMusic(Call& call, bool isClear) {
  Player& player = call.Me();
  Play play = EndPlay(call);
  SeriesRun& run = RunningRun(player);
  Require(IsStatus(run, SeriesStatus::IN_PLAY), "No song of the series is being played.");
  const auto result = call.Payload<MusicalSeriesResultVO>();
  const auto& music = call.masters.Get<MusicMasterVO>(play.musicCode);
  // The score and combo counted on from the songs before.
  Require(result.total_score >= run.nowScore && result.now_combo >= 0, "That result cannot be right.");
  // The client reports score and combo for the run so far, not for the song. The ceiling therefore
  // starts from the figures before this song, as otherwise a fair later song could exceed what one
  // song allows.
  ScoreCeiling ceiling = CeilingOf(player, play, true);
  ceiling.startScore = run.nowScore;
  ceiling.startCombo = run.nowCombo;
  RequirePlausible(result, ceiling);

  // SettlePlay expects the result of a single song, so the run's share is taken out: a total of
  // 450,000 after 300,000 leaves 150,000. A combo carried over may be longer than the song, and is
  // cut to the song's own maximum.
  MusicalResultVO song = result;
  song.total_score = result.total_score - run.nowScore;
  song.max_combo = std::min(result.max_combo, music.max_combo);
  RhythmEndVO settled = SettlePlay(player, play, song, isClear);
  // Updated only now, because the ceiling and the song's own score above need the figures from
  // before the song.
  run.nowScore = result.total_score;
  run.nowCombo = result.now_combo;
  // Fills the list with zeros after the first song and changes nothing after the later ones. The
  // loop adds only as many kinds as the client sent.
  run.taps.resize(TAP_KINDS);
  for (int i = 0; i < TAP_KINDS && i < std::ssize(result.musical_evaluation); ++i)
    run.taps[i] += result.musical_evaluation[i];

  SeriesRhythmEndVO answer{
      .user = settled.user,
      .music_results = MakeShared<MusicResultVO>(MusicResultVO{music.code, settled.score_rank, 0})};
  // Clearing songs 1 to 3 leads to a rest, and the index sent is already the position of the next
  // song. Any failed song and a cleared special match go on to the payout below.
  if (isClear && run.playIndex < SPECIAL_MATCH_PLAYING) {
    run.status = static_cast<int>(SeriesStatus::INTERVAL);
    answer.play_status = run.status;
    answer.next_play_index = run.playIndex;
    return answer;
  }

  const EventMasterVO& event = call.masters.Get<EventMasterVO>(run.eventCode);
  // The index includes the song just played, so a failed one is taken off: failing the third song
  // leaves 2 cleared.
  const int cleared = run.playIndex - (isClear ? 0 : 1);
  // With a boost of 2, two songs cleared and a score of 250,000, this gives 2 * (100 + 125) = 450
  // points.
  const int points = std::max(run.boost, 1) * (POINTS_PER_CLEAR * cleared + run.nowScore / SCORE_PER_POINT);
  auto reward = MakeShared<EventRewardVO>(AddEventPoints(player, event, points));
  reward->gain_play_event_point = points;
  // Takes the place of the song's own event result, and so has to be set before FinishedFigures
  // copies it.
  settled.point_event = reward;
  // Comes before the high score is read below, so that a new best shows in the answer.
  RecordSeriesScore(player, run.eventCode, run.nowScore);

  answer.finish_series_results = MakeShared<FinishSeriesResultVO>(FinishedFigures(settled, run));
  answer.finish_series_results->high_score = SeriesHighScore(player, run.eventCode);
  // Comes after the figures are taken, as it clears songs, score, taps and boost. The event code
  // and the levels are kept. The right side is built in full before the assignment, so reading
  // `run` within it is sound. With the status FINISH, ChoiceMusic accepts a new run.
  run = {.eventCode = run.eventCode,
         .status = static_cast<int>(SeriesStatus::FINISH),
         .lowerLevel = run.lowerLevel,
         .upperLevel = run.upperLevel};
  answer.play_status = run.status;
  // Replaces the user of the settled song, which was described before the event points and their
  // rewards were added.
  answer.user = MakeShared<UserParamVO>(UserParams(player));
  return answer;
}

SeriesRhythmEndVO FinishMusic(Call& call) { return EndMusic(call, true); }

// The failed song is still settled as a play, and the run ends with the points for the songs
// cleared before it.
SeriesRhythmEndVO NoGame(Call& call) { return EndMusic(call, false); }

PulseGemUpdatedVO Continue(Call& call) {
  Player& player = call.Me();
  RunningPlay(player);
  // Checked before the gems are taken, so that nobody pays without a song of the series in play.
  // The run itself does not change: the same song goes on.
  Require(IsStatus(RunningRun(player), SeriesStatus::IN_PLAY), "No song of the series is being played.");
  PayGems(player, Tuning::GAME_CONTINUE_COST);
  return PulseGems(player);
}

/// Gives the run up, with its song if one is playing. Nothing is paid back.
void Cancel(Call& call) {
  Player& player = call.Me();
  // Uses StoredRun so that cancelling without a run does nothing instead of failing. The event's
  // phase is not asked for, so a run can also be given up after its event has closed.
  SeriesRun& run = StoredRun(player);
  // Has to look at the status before the next line overwrites it. Outside IN_PLAY, a play that is
  // running does not belong to the series and is left alone.
  if (IsStatus(run, SeriesStatus::IN_PLAY)) player.State<RunningPlayState>() = {};
  // Unlike the end in EndMusic, this records no score, pays no event points and drops the chosen
  // levels too.
  if (!run.eventCode.empty()) run = {.eventCode = run.eventCode, .status = static_cast<int>(SeriesStatus::FINISH)};
}

const Routes ROUTES{Get("/api/series", Series),
                    Put("/api/series/choice_music", ChoiceMusic),
                    Put("/api/series/rechoice_music", RechoiceMusic),
                    Put("/api/series/start_music", StartMusic),
                    Put("/api/series/finish_music", FinishMusic),
                    Put("/api/series/nogame", NoGame),
                    Put("/api/series/continue", Continue),
                    Put("/api/series/cancel", Cancel)};

}  // namespace
}  // namespace tunora::local
