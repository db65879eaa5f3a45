/*
 * Carries a song from its start to its payout. BeginPlay stores the play with a fresh key, EndPlay
 * takes it out again and decrypts the result with that key, RequirePlausible holds the result
 * against the limits from CeilingOf, and SettlePlay keeps the records and pays. These are separate
 * calls, so the caller has to make them in that order. SettlePlay writes the gains into its answer
 * first, and the helpers that train cards and characters read them from there.
 */
#include "local_server/rules/songs.h"

#include "foundation/codecs/base64.h"
#include "foundation/codecs/binary_compressor.h"
#include "foundation/codecs/hash_calculator.h"
#include "local_server/core/events.h"
#include "local_server/core/refusal.h"
#include "local_server/rules/calendar.h"
#include "local_server/rules/cards.h"
#include "local_server/rules/character_ranks.h"
#include "local_server/rules/collection.h"
#include "local_server/rules/deeds.h"
#include "local_server/rules/items.h"
#include "local_server/rules/rewards.h"
#include "local_server/rules/user.h"
#include "records/music/music_goals.h"
#include "records/skill/skill_effect.h"
#include "records/user/tutorial_statuses.h"
#include "server/vo/birthday_master_vo.h"
#include "server/vo/card_master_vo.h"
#include "server/vo/card_vo.h"
#include "server/vo/character_vo.h"
#include "server/vo/deck_vo.h"
#include "server/vo/encounter_vo.h"
#include "server/vo/music_master_vo.h"
#include "server/vo/music_vo.h"
#include "server/vo/play_vo.h"
#include "server/vo/reward_vo.h"
#include "server/vo/skill_master_vo.h"
#include "server/vo/system_vo.h"
#include "server/vo/tracking_vo.h"
#include "server/vo/user_vo.h"

namespace tunora::local {
namespace {

constexpr int FREE_AUTO_PLAYS_PER_DAY = 3;
constexpr size_t KEY_BYTES = 32;
constexpr size_t IV_BYTES = 16;
constexpr int NOT_FOUND = 404;
/// Boosts state their bonuses in thousandths.
constexpr int BONUS_UNIT = 1000;

// The figures of the client's scoring.
constexpr double LOWEST_DIFF_RATE = 4;
constexpr double DIFF_RATE_PER_LEVEL = 0.2;
constexpr double BASE_SCORE = 1.2;
constexpr double SERIES_BASE_SCORE = 5;
constexpr double PERMYRIAD = 10000;
/// The figures of a deck that the game lends for a play.
constexpr int64_t FIXED_DECK_FIGURES = 20000;
/// The bonuses of types, the leader's skill, the room and events together add less than three times a deck's own
/// figures.
constexpr int64_t DECK_BONUS_CEILING = 4;
/// The grades of a tap log: a row without a note (a continue), the three that keep the combo, and the miss.
constexpr int NOT_JUDGED = 0;
constexpr int SSS = 1;
constexpr int GREAT = 2;
constexpr int LAST_HIT = 3;
constexpr int MISS = 5;
/// What a note of each grade gains of what the best grade gains.
constexpr std::array<double, MISS + 1> GRADE_SHARE{0, 1, 0.5, 0.3, 0.1, 0};
/// The client rounds each note's gain.
constexpr double ROUNDING = 0.5;

/// A row of "music_drop_masters", which only the server reads: something that a cleared song may drop.
struct MusicDropMasterVO {
  std::string code;
  std::string set_code;
  double chance = 0;
  std::string gain_category;
  std::string gain_master_code;
  int gain_quantity = 0;
  RECORD_FIELDS(code, set_code, chance, gain_category, gain_master_code, gain_quantity)
};

// SettlePlay takes these ranks before and after it updates the record, and PayGoals pays for the
// difference. The play_count rank comes from the clears, not from the plays started.
ScoreBoardVO RanksOf(const MusicMasterVO& music, const SongRecord& record) {
  return {.score = static_cast<int>(GoalRank(music, MusicMissionTypes::Score, record.bestScore)),
          .combo = static_cast<int>(GoalRank(music, MusicMissionTypes::Combo, record.bestCombo)),
          .play_count = static_cast<int>(GoalRank(music, MusicMissionTypes::Clear, record.clearCount))};
}

/// A free auto play counts for the score and the clears, and one paid with a ticket for nothing.
NewRecordVO KeepRecord(SongRecord& record, const Play& play, const MusicalResultVO& result, int64_t now) {
  if (play.isAutoTicket) return {};
  // Compared before the record changes below, and strictly: equalling the best is no new record.
  // An auto play can set a score record but no combo record.
  const NewRecordVO isNew{.score = result.total_score > record.bestScore,
                          .combo = !play.isAuto && result.max_combo > record.bestCombo};
  ++record.clearCount;
  if (isNew.score) record.bestScore = result.total_score;
  if (isNew.combo) record.bestCombo = result.max_combo;
  if (!play.isAuto) {
    int& weekly = record.weeklyScores[WeekKey(now)];
    weekly = std::max(weekly, result.total_score);
  }
  return isNew;
}

// Pays each goal above the old rank up to and including the new one: going from rank 1 to rank 3
// pays goals 2 and 3, and staying at 3 pays nothing. That keeps a goal from being paid twice as
// long as the record's bests only rise.
void PayGoals(Player& player, const MusicMasterVO& music, const ScoreBoardVO& before, const ScoreBoardVO& after) {
  static constexpr std::array RANK_BY_TYPE{&ScoreBoardVO::score, &ScoreBoardVO::combo, &ScoreBoardVO::play_count};
  for (const auto* goal :
       player.world.masters.Where(&MusicPlayRewardMasterVO::group_code, music.music_play_reward_group_code)) {
    // The play types 1, 2 and 3 stand for score, combo and clears; at() throws on any other value
    // in the table.
    const auto rank = RANK_BY_TYPE.at(goal->play_type - 1);
    if (before.*rank < goal->play_difficulty && goal->play_difficulty <= after.*rank) {
      Deliver(player, RewardOf(*goal), "A reward for reaching a song's goal.");
    }
  }
}

// Each row is rolled on its own, so one clear may drop several things or none. The boost
// multiplies the quantity and not the chance: a row of 2 at boost 3 gives 6 on a single roll.
void PayDrops(Player& player, const MusicMasterVO& music, int boost, RhythmEndVO& answer) {
  for (const auto* drop : player.world.masters.Where(&MusicDropMasterVO::set_code, music.drop_reward_set_code)) {
    if (!player.world.Chance(drop->chance)) continue;
    const BonusRewardVO reward{{drop->gain_category, drop->gain_master_code, drop->gain_quantity * boost}};
    Grant(player, reward);
    answer.rewards.push_back(MakeShared<BonusRewardVO>(reward));
  }
}

void TrainCharacter(Player& player, CharacterVO& character, RhythmEndVO& answer) {
  // The experience comes out of the answer, so gain_character_point must be set before this runs.
  const RankUpRewards gained = RaiseCharacterRank(player, character, answer.gain_character_point->character_rank_exp);
  const auto announce = [&](auto& list, const auto& rewards) {
    if (rewards.empty()) return;
    list.push_back(
        MakeShared<CharactersRankupRewardsVO>(CharactersRankupRewardsVO{character.character_master_code, rewards}));
  };
  announce(answer.characters_rank_up_reward, gained.rewards);
  announce(answer.situation_reward, gained.situationCards);
}

// A play that carries card ids uses those cards; otherwise the player's deck of that index is read
// as it stands now.
std::vector<Shared<CardVO>> TeamOf(Player& player, const Play& play) {
  if (play.cardIds.empty()) return DeckCards(player, *OwnedDeck(player, play.deckIndex));
  std::vector<Shared<CardVO>> cards;
  for (const int64_t id : play.cardIds) cards.push_back(OwnedCard(player, id));
  return cards;
}

/// The best rate of those effects among the skills of the team's cards and the special skill of its leader, who alone
/// strikes the special blow; in ten-thousandths.
int BestSkillRate(const Masters& masters, const std::vector<Shared<CardVO>>& team,
                  std::initializer_list<SkillEffectTypes> effects) {
  const auto isCounted = [&](int effect) {
    return std::ranges::find(effects, static_cast<SkillEffectTypes>(effect)) != effects.end();
  };
  // Rates are not added up. Of two counted skills at 1000 and 1500, only the 1500 counts, and the
  // leader's special skill competes in the same way. Without a counted skill the rate is 0.
  int best = 0;
  for (const auto& card : team) {
    const auto* skill = card ? masters.Find<SkillMasterVO>(card->skill_master_code) : nullptr;
    if (skill && isCounted(skill->effect_type)) best = std::max(best, skill->effect_rate);
  }
  const auto* leader =
      !team.empty() && team.front() ? masters.Find<CardMasterVO>(team.front()->card_master_code) : nullptr;
  const auto* special = leader ? masters.Find<SpecialSkillMasterVO>(leader->special_skill_master_code) : nullptr;
  if (special && isCounted(special->effect_type)) best = std::max(best, special->effect_rate);
  return best;
}

void TrainTeam(Player& player, const Play& play, RhythmEndVO& answer) {
  for (const auto& card : TeamOf(player, play)) {
    AddCardExp(player.world.masters, *card, answer.gain_card_point->exp);
    Deposit(card->professional_point, answer.gain_card_point->professional_point);
    answer.cards.push_back(card);

    const auto character = OwnedCharacter(player, card->character_id);
    // Two cards of the same character each gain card experience, but the character is trained once
    // per play.
    if (std::ranges::count(answer.characters, character) > 0) continue;
    TrainCharacter(player, *character, answer);
    answer.characters.push_back(character);
  }
}

}  // namespace

bool IsInOpenParade(const World& world, const MusicProfileMasterVO& profile) {
  const auto* parade = world.masters.Find<ParadeMasterVO>(profile.parade_master_code);
  return parade && IsWithin(world.now, parade->start_at, parade->end_at);
}

bool CanPlay(Player& player, const MusicProfileMasterVO& profile) {
  if (!IsReleased(profile, player.world.now)) return false;
  if (!profile.parade_master_code.empty() && !IsInOpenParade(player.world, profile)) return false;
  return !profile.is_lock || Owns(player, Category::MUSIC, profile.code);
}

bool IsInSongLesson(Player& player) {
  const int status = player.State<UserState>().tutorialStatus;
  return status >= static_cast<int>(TutorialStatuses::CardObtaining) &&
         status < static_cast<int>(TutorialStatuses::MusicClear2);
}

SongRecord RecordOf(Player& player, const std::string& musicCode) {
  // Looks before it reads, so that asking about an unplayed song does not add a record to the
  // state.
  const auto& records = player.State<SongsState>().records;
  return records.contains(musicCode) ? records.at(musicCode) : SongRecord();
}

DailyPlayState& PlaysToday(Player& player) {
  auto& state = player.State<DailyPlayState>();
  const int64_t today = Calendar::DayStart(player.world.now);
  // The allowances are reset by the first access on a new day, not by a timer, and the boost item
  // uses go back to none together with the auto plays. Code that reads this state directly could
  // still see yesterday's counts.
  if (state.dayStart != today) state = {.dayStart = today};
  return state;
}

int FreeAutoPlaysLeft(Player& player) { return FREE_AUTO_PLAYS_PER_DAY - PlaysToday(player).autoPlays; }

std::string WeekKey(int64_t time) { return Calendar::GameDate(Calendar::WeekStart(time)); }

MusicBoostVO BoostOffer(const MusicBoostMasterVO& row) {
  const int bonus = row.quantity * BONUS_UNIT;
  return {.resource_boost_quantity = row.quantity,
          .event_medal_drop_quantity_bonus = bonus,
          .event_point_bonus = bonus,
          .event_item_drop_quantity_bonus = bonus,
          .other_drop_quantity_bonus = bonus,
          .description1 = row.description1,
          .description2 = row.description2,
          .item_master_code = row.item_master_code};
}

void PayForAutoPlay(Player& player, const Play& play) {
  // The ticket is tested first, so a play marked as both is paid with the ticket and leaves the
  // free plays alone.
  if (play.isAutoTicket) {
    PayItem(player, AUTO_TICKET, 1);
  } else if (play.isAuto) {
    Require(FreeAutoPlaysLeft(player) > 0, "Today's auto plays are used up.");
    ++PlaysToday(player).autoPlays;
  }
}

namespace {

/// None when the log cannot be read.
std::optional<MusicalLogVO> ReadLog(const std::string& packedLog) {
  try {
    return FromJsonText<MusicalLogVO>(BinaryCompressor::DecodeBase64AndDecompressString(packedLog));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace

ScoreCeiling CeilingOf(Player& player, const Play& play, bool isSeries) {
  const Masters& masters = player.world.masters;
  const auto& music = masters.Get<MusicMasterVO>(play.musicCode);
  // A series scores by the level of all its songs together, which none exceeds.
  int level = music.difficulty_level;
  if (isSeries) {
    for (const auto& row : masters.All<MusicMasterVO>()) level = std::max(level, row.difficulty_level);
  }
  const std::vector<Shared<CardVO>> team = TeamOf(player, play);
  int64_t figures = 0;
  for (const auto& card : team) {
    // Widened to 64 bits before adding, so that the sum and its later multiplication do not
    // overflow an int.
    if (card) figures += int64_t{card->parameter_a} + card->parameter_b + card->parameter_c;
  }
  // Turns ten-thousandths into a fraction: a rate of 1500 becomes 0.15.
  const auto rate = [&](std::initializer_list<SkillEffectTypes> effects) {
    return BestSkillRate(masters, team, effects) / PERMYRIAD;
  };
  const double comboBonus = rate({SkillEffectTypes::ComboBonus1});
  const double scoreBonus = rate({SkillEffectTypes::ScoreBonusAll});
  const double greatBonus = rate({SkillEffectTypes::ScoreBonusAll, SkillEffectTypes::ScoreBonusSSSandGREAT});
  const double bestBonus =
      rate({SkillEffectTypes::ScoreBonusAll, SkillEffectTypes::ScoreBonusSSSandGREAT, SkillEffectTypes::ScoreBonusSSS});

  // Level 10 gives 4 + 0.2 * 10 = 6.
  const double diffRate = LOWEST_DIFF_RATE + DIFF_RATE_PER_LEVEL * level;
  // A lent deck's figures are not in the player's cards, so the limit never falls below 20000.
  // Cards adding up to 4000 give 16000 and are lifted to 20000, while 30000 gives 120000.
  const double deck = static_cast<double>(std::max(figures * DECK_BONUS_CEILING, FIXED_DECK_FIGURES));
  // At least 1, because the next formula divides by it. The note limit itself keeps the master's
  // number.
  const int notes = std::max(music.max_combo, 1);
  // A note at the end of a full combo, with the combo bonus at its highest, before its grade and the score bonus.
  const double fullCombo = (2 + comboBonus) * diffRate * (isSeries ? SERIES_BASE_SCORE : BASE_SCORE) * deck / notes;
  // Grade 0 keeps a gain of 0, and the starting score and combo stay 0 for a caller to set when a
  // series continues. With level 10, a deck of 20000, 100 notes and no bonuses, a normal song's
  // full combo value is 2 * 6 * 1.2 * 20000 / 100 = 2880, so SSS may add 2880, GREAT 1440, grade 3
  // 864, grade 4 288 and a miss nothing.
  ScoreCeiling ceiling{.notes = music.max_combo};
  for (int grade = SSS; grade <= MISS; ++grade) {
    const double bonus = grade == SSS ? bestBonus : grade == GREAT ? greatBonus : scoreBonus;
    ceiling.perGrade.at(grade) = GRADE_SHARE.at(grade) * fullCombo * (1 + bonus);
  }
  return ceiling;
}

void RequirePlausible(const MusicalResultVO& result, const ScoreCeiling& ceiling) {
  const std::optional<MusicalLogVO> log = ReadLog(result.log);
  Require(log && !log->taplog.empty(), "That result cannot be right.");
  int judged = 0;
  int hits = 0;
  // Each row of the log holds the running total, not its own gain, so the walk begins at the score
  // carried over from earlier songs.
  int score = ceiling.startScore;
  for (const auto& tap : log->taplog) {
    Require(tap != nullptr && tap->eval >= NOT_JUDGED && tap->eval <= MISS, "That result cannot be right.");
    // A continue must repeat the total so far, and counts neither as a note nor as a hit.
    if (tap->eval == NOT_JUDGED) {
      Require(tap->score == score, "That result cannot be right.");
      continue;
    }
    ++judged;
    if (tap->eval <= LAST_HIT) ++hits;
    // Taken as a double, so that extreme totals in the log cannot overflow the subtraction. With a
    // limit of 2880 after a total of 1000, the next total may be 1000 to 3880. A total may never
    // fall, and a miss has to leave it exactly unchanged, without the rounding allowance.
    const double gain = static_cast<double>(tap->score) - score;
    const double most = ceiling.perGrade.at(tap->eval);
    Require(gain >= 0 && gain <= (most > 0 ? most + ROUNDING : 0), "That score cannot be right.");
    score = tap->score;
  }
  // Fewer notes than the song has are accepted here, as in a play that ended early.
  Require(judged <= ceiling.notes, "That result has more notes than the song.");
  Require(result.total_score == score, "That score is not what the play's taps add up to.");
  // This is an upper limit only: the hits are counted whether or not a miss lies between them.
  // With 50 hits and a carried combo of 200, up to 250 passes.
  Require(result.max_combo >= 0 && result.max_combo <= ceiling.startCombo + hits, "That combo cannot be right.");
}

RhythmStartVO BeginPlay(Player& player, const Play& play) {
  auto& running = player.State<RunningPlayState>();
  // There is one slot per player, so this replaces the play, key and IV of one still running. The
  // non-empty key is also what marks a play as running for RunningPlay.
  running = {play, Base64::Encode(SecureRandomBytes(KEY_BYTES)), Base64::Encode(SecureRandomBytes(IV_BYTES))};
  const PulseGemUpdatedVO gems = PulseGems(player);
  return {.current_action_point = ActionPoints(player),
          .rest_action_point_recovery_seconds = ActionPointRecoverySeconds(player),
          .aes_key = running.key,
          .aes_iv = running.iv,
          .free_pulse_gem = gems.free_pulse_gem,
          .paid_pulse_gem = gems.paid_pulse_gem,
          .monthly_billing = gems.monthly_billing};
}

const Play& RunningPlay(Player& player) {
  const auto& running = player.State<RunningPlayState>();
  if (running.key.empty()) throw Refusal("This song is already over.", NOT_FOUND);
  return running.play;
}

Play EndPlay(Call& call) {
  // Copied, because RunningPlay returns a reference into the state that is emptied below.
  Play play = RunningPlay(call.Me());
  // Tested before the state is emptied, so a call without a payload does not use up the running
  // play.
  if (!call.Has("cdata")) throw Refusal("This song can no longer be finished.", NOT_FOUND);
  const RunningPlayState running = std::exchange(call.Me().State<RunningPlayState>(), {});
  call.Decrypt(AesCryptography::Create(Base64::Decode(running.key), Base64::Decode(running.iv)));
  return play;
}

RhythmEndVO SettlePlay(Player& player, const Play& play, const MusicalResultVO& result, bool isClear) {
  const auto& music = player.world.masters.Get<MusicMasterVO>(play.musicCode);
  SongRecord& record = player.State<SongsState>().records[music.code];
  // Must be read before KeepRecord changes the record, or no goal would ever look newly reached.
  const ScoreBoardVO before = RanksOf(music, record);
  const NewRecordVO newRecord = isClear ? KeepRecord(record, play, result, player.world.now) : NewRecordVO();
  ++record.playCount;

  // An uncleared play goes through the same steps with every gain multiplied by 0, so the answer
  // still lists its cards and characters. A clear at boost 3 triples experience, gold and card
  // points.
  const int times = isClear ? play.boost : 0;
  // The score rank is that of this play, while the high score and clear count already include it.
  // The score board shows the ranks from before the play.
  RhythmEndVO answer{
      .music_master_code = music.code,
      .score_rank = static_cast<int>(GoalRank(music, MusicMissionTypes::Score, result.total_score)),
      .gain_user_point = MakeShared<GainUserPointVO>(GainUserPointVO{music.user_rank_exp * times, music.gold * times}),
      .gain_card_point =
          MakeShared<GainCardPointVO>(GainCardPointVO{music.card_level_exp * times, music.difficulty * times}),
      .gain_character_point = MakeShared<GainCharacterPointVO>(GainCharacterPointVO{music.character_rank_exp * times}),
      .score_board = MakeShared<ScoreBoardVO>(before),
      .high_score = record.bestScore,
      .new_record = MakeShared<NewRecordVO>(newRecord),
      .total_clear_count = record.clearCount,
      .luck_up_rate = MakeShared<LuckUpRateVO>(),
      .event_encounter_result = MakeShared<EncounterResultVO>()};

  PayGoals(player, music, before, RanksOf(music, record));
  if (isClear) PayDrops(player, music, play.boost, answer);
  TrainTeam(player, play, answer);
  AddItem(player, "GOLD", answer.gain_user_point->gold);
  if (AddRankExp(player, answer.gain_user_point->exp) > 0)
    answer.user_rank_up_reward = MakeShared<UserRankupRewardVO>();

  if (isClear) Raise(player, Deed{Deed::CLEAR_SONG, 1, music.code, result.total_score});
  // A full combo has to be played by hand, while the clear above also counts for auto plays.
  if (isClear && !play.isAuto && result.max_combo == music.max_combo) {
    Raise(player, Deed{Deed::FULL_COMBO, 1, music.code, result.total_score});
  }
  // Listeners receive the answer by reference and may add to it. The user's figures are read after
  // them, so that the answer shows the totals with everything paid.
  if (!play.isLesson) Raise(player, SongPlayed{play, music, result, isClear, answer});
  answer.user = MakeShared<UserParamVO>(UserParams(player));
  return answer;
}

RhythmEndVO SettledResult(Player& player, const std::string& musicCode) {
  const auto& music = player.world.masters.Get<MusicMasterVO>(musicCode);
  // Works on a copy of the record and pays nothing, so asking again changes no score, count or
  // reward.
  const SongRecord record = RecordOf(player, musicCode);
  return {.music_master_code = music.code,
          .gain_user_point = MakeShared<GainUserPointVO>(),
          .user = MakeShared<UserParamVO>(UserParams(player)),
          .gain_card_point = MakeShared<GainCardPointVO>(),
          .gain_character_point = MakeShared<GainCharacterPointVO>(),
          .score_board = MakeShared<ScoreBoardVO>(RanksOf(music, record)),
          .high_score = record.bestScore,
          .new_record = MakeShared<NewRecordVO>(),
          .total_clear_count = record.clearCount,
          .luck_up_rate = MakeShared<LuckUpRateVO>(),
          .event_encounter_result = MakeShared<EncounterResultVO>()};
}

}  // namespace tunora::local
