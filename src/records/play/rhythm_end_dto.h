/*
 * Holds the results of one finished play for reading. SetVO has to run before the accessors that
 * go through m_vo, since a new object has no answer yet. Plain numbers are read from the stored
 * answer at each call, while lists and parts that need master records are built once in SetVO and
 * handed out by reference. The nested classes cover one part of the answer each; those that only
 * wrap numbers are created on request, the others are kept as members.
 */
#pragma once

#include <optional>
#include "server/master/master_finder.h"
#include "server/vo/card_vo.h"
#include "server/vo/character_vo.h"
#include "server/vo/encounter_vo.h"
#include "server/vo/event_vo.h"
#include "server/vo/music_vo.h"
#include "server/vo/play_vo.h"
#include "server/vo/user_vo.h"

namespace tunora {

// Declared only by name, which is enough for the shared pointers and references here; code that
// uses their members must include their own headers.
class BonusRewardDTO;
class CharacterMasterDTO;
class EncounterDTO;
class EventPointRewardMasterDTO;
class EventRewardDTO;
class LoginDTO;
class MusicMasterDTO;
class ParadeMissonRewardDTO;
class RepeatRewardDTO;
class RewardDTO;
class StoryMasterDTO;

/// The server's answer to the end of a play: everything that the play gained.
class RhythmEndDTO {
 public:
  // A thin view that shares the answer's record and copies no numbers out of it. The record must
  // exist, because the accessors read through it unchecked.
  class GainUserPointDTO {
   public:
    explicit GainUserPointDTO(Shared<GainUserPointVO> vo) : m_vo(std::move(vo)) {}
    int Exp() const { return m_vo->exp; }
    int Gold() const { return m_vo->gold; }

   private:
    Shared<GainUserPointVO> m_vo;
  };

  /// What each card of the deck gained.
  class GainCardPointDTO {
   public:
    explicit GainCardPointDTO(Shared<GainCardPointVO> vo) : m_vo(std::move(vo)) {}
    int Exp() const { return m_vo->exp; }
    int ProfessionalPoint() const { return m_vo->professional_point; }

   private:
    Shared<GainCardPointVO> m_vo;
  };

  // Carries rank experience only; the rewards for ranks gained are in CharactersRankUpRewards.
  class GainCharacterPointDTO {
   public:
    explicit GainCharacterPointDTO(Shared<GainCharacterPointVO> vo) : m_vo(std::move(vo)) {}
    int CharacterRankExp() const { return m_vo->character_rank_exp; }

   private:
    Shared<GainCharacterPointVO> m_vo;
  };

  /// The song's reward ranks as they were before this play, from 0 for none to 4 for S.
  class ScoreBoardDTO {
   public:
    explicit ScoreBoardDTO(Shared<ScoreBoardVO> vo) : m_vo(std::move(vo)) {}
    int Score() const { return m_vo->score; }
    int Combo() const { return m_vo->combo; }
    int PlayCount() const { return m_vo->play_count; }

   private:
    Shared<ScoreBoardVO> m_vo;
  };

  /// What the player's new rank has opened.
  class UserRankupRewardDTO {
   public:
    UserRankupRewardDTO(Shared<UserRankupRewardVO> vo, IMasterFinder& finder);
    // The codes exactly as answered, including those for which no story master was found.
    const std::vector<std::string>& OpenStoryMasterCode() const { return m_vo->open_story_master_codes; }
    // Only the stories that were found, so do not pair this list with the codes by index.
    const std::vector<Shared<StoryMasterDTO>>& OpenStoryMasters() const { return m_openStoryMasters; }
    int OpenShopItemCount() const { return m_vo->open_shop_item_count; }
    bool IsOpenRoomObjectLevel() const { return m_vo->is_open_room_object_level; }

   private:
    Shared<UserRankupRewardVO> m_vo;
    std::vector<Shared<StoryMasterDTO>> m_openStoryMasters;
  };

  /// The items that the play dropped for a character-rank event.
  class CharacterRankEventDTO {
   public:
    CharacterRankEventDTO(Shared<CharacterRankEventVO> vo, IMasterFinder& finder);
    int DropQuantity() const { return m_vo->drop_quantity; }
    // Shown as answered; EventTotal does not apply it.
    float BonusValue() const { return m_vo->bonus_value; }
    int AddQuantity() const { return m_vo->add_quantity; }
    int BeforeEventPoint() const { return m_vo->before_event_point; }
    // The points after this play, derived here and not sent as a field: 900 before and 200 added
    // give 1100. The constructor uses it as the upper end when picking the point rewards.
    int EventTotal() const { return BeforeEventPoint() + AddQuantity(); }
    // The rewards whose points were reached by this play, not all rewards of the event.
    const std::vector<Shared<EventPointRewardMasterDTO>>& EventPointRewardMasters() const { return m_pointRewards; }
    const std::vector<Shared<RepeatRewardDTO>>& RepeatRewards() const { return m_repeatRewards; }

   private:
    // Must stay declared before m_repeatRewards, whose initializer reads from it; members are
    // initialized in the order of declaration.
    Shared<CharacterRankEventVO> m_vo;
    std::vector<Shared<EventPointRewardMasterDTO>> m_pointRewards;
    std::vector<Shared<RepeatRewardDTO>> m_repeatRewards;
  };

  /// What one character's new ranks gave.
  class CharactersRankupRewardsDTO {
   public:
    // The rewards for reaching one rank. The rank serves as the key when a repeated entry replaces
    // an earlier one.
    struct RankReward {
      int rank;
      std::vector<Shared<RewardDTO>> rewards;
    };

    // Reads the record while building and keeps no reference to it, so the record may go away
    // afterwards.
    CharactersRankupRewardsDTO(const CharactersRankupRewardsVO& vo, IMasterFinder& finder);
    const Shared<CharacterMasterDTO>& CharacterMaster() const { return m_characterMaster; }
    /// Each rank once, in the order of the answer.
    const std::vector<RankReward>& RankRewards() const { return m_rankRewards; }

   private:
    Shared<CharacterMasterDTO> m_characterMaster;
    std::vector<RankReward> m_rankRewards;
  };

  /// How the play began, carried on or ended an encounter.
  class EncounterResultDTO {
   public:
    // The server's number is cast straight to this type, so the order matters: 0 is NONE, 1 a
    // start, 2 under way and 3 an end. Inserting or moving a name changes what the stored numbers
    // mean.
    enum class EncountingStatus { NONE, ENCOUNTER_START, ENCOUNTING, ENCOUNTER_END };

    // Call this before reading anything; until then the status is NONE and Encounter is null. The
    // encounter itself is built for every status, the points only for an end.
    void Setup(const EncounterResultVO& vo, int64_t serverTime, IMasterFinder& finder);
    EncountingStatus Status() const { return m_status; }
    const Shared<EncounterDTO>& Encounter() const { return m_encounter; }
    /// The values below are 0 without it.
    bool IsEndPoint() const { return m_status == EncountingStatus::ENCOUNTER_END; }
    int GainPlayEventPoint() const { return m_endPoint.gain_play_event_point; }
    int CardBonusRate() const { return m_endPoint.card_bonus_rate; }
    int PointRankBonusRate() const { return m_endPoint.point_rank_bonus_rate; }
    int RarityBonusRate() const { return m_endPoint.rarity_bonus_rate; }
    int TotalAddPoint() const { return m_endPoint.total_add_point; }

   private:
    EncountingStatus m_status = EncountingStatus::NONE;
    Shared<EncounterDTO> m_encounter;
    // A copy held by value, so the point accessors work for every status without a null check.
    EncounterEndPointVO m_endPoint;
  };

  using CharactersRewards = std::vector<Shared<CharactersRankupRewardsDTO>>;

  virtual ~RhythmEndDTO() = default;

  // Fills a fresh object and is meant to be called once: rewards are appended to the list, and a
  // part absent from the new answer is not reset. The login record is left alone, so call
  // UpdateLoginDTO separately. The server time is used only for the encounter.
  void SetVO(Shared<RhythmEndVO> vo, int64_t serverTime, IMasterFinder& finder);
  /// Gives the login record the user, characters and cards as they are after the play.
  void UpdateLoginDTO(LoginDTO& dto, IMasterFinder& finder) const;

  // The whole answer, null before SetVO.
  const Shared<RhythmEndVO>& vo() const { return m_vo; }
  const Shared<MusicMasterDTO>& MusicMaster() const { return m_musicMaster; }
  int ScoreRank() const { return m_vo->score_rank; }
  int HighScore() const { return m_vo->high_score; }
  int TotalClearCount() const { return m_vo->total_clear_count; }
  // The answer marks a new record by a value above 0; a value of 0 means that the score was not
  // beaten. The combo below is judged separately, so one can be new without the other.
  bool IsNewRecordScore() const { return m_vo->new_record->score > 0; }
  bool IsNewRecordCombo() const { return m_vo->new_record->combo > 0; }
  // This and the three accessors below build a new view at each call. The view shares ownership of
  // its record, so it can outlive this object.
  GainUserPointDTO GainUserPoint() const { return GainUserPointDTO(m_vo->gain_user_point); }
  GainCardPointDTO GainCardPoint() const { return GainCardPointDTO(m_vo->gain_card_point); }
  GainCharacterPointDTO GainCharacterPoint() const { return GainCharacterPointDTO(m_vo->gain_character_point); }
  ScoreBoardDTO ScoreBoard() const { return ScoreBoardDTO(m_vo->score_board); }
  float RoomUpRate() const { return m_vo->room_up_rate; }
  float UserRankLuckUpRate() const { return m_vo->luck_up_rate->user_rank; }
  float GoldLuckUpRate() const { return m_vo->luck_up_rate->gold; }
  float DropLuckUpRate() const { return m_vo->luck_up_rate->drop_rate; }

  const std::vector<Shared<BonusRewardDTO>>& Rewards() const { return m_rewards; }
  const CharactersRewards& CharactersRankUpRewards() const { return m_charactersRankUpRewards; }
  // Has the same shape as the rank-up rewards and is built the same way, but from its own list in
  // the answer; the two are never merged.
  const CharactersRewards& SituationRewards() const { return m_situationRewards; }
  /// These four are none where the play brought nothing of the kind.
  const Shared<UserRankupRewardDTO>& UserRankupReward() const { return m_userRankupReward; }
  // Null also when the event was in the answer but added no points, so test it before use.
  const Shared<EventRewardDTO>& EventReward() const { return m_eventReward; }
  // Null also when the answer's event code is empty.
  const Shared<CharacterRankEventDTO>& CharacterRankEvent() const { return m_characterRankEvent; }
  // Null while the status is NONE, so a result set by SetVO has a status other than NONE.
  const Shared<EncounterResultDTO>& EntounterResult() const { return m_encounterResult; }
  /// The parade missions that the play completed: the song's own, and those of the whole parade.
  const std::vector<Shared<ParadeMissonRewardDTO>>& ResultMission() const { return m_resultMission; }
  const std::vector<Shared<ParadeMissonRewardDTO>>& ResultAllMission() const { return m_resultAllMission; }

 private:
  // The part of SetVO that deals with events. It reads m_vo, so it may run only after that is
  // stored.
  void SetEventResults(int64_t serverTime, IMasterFinder& finder);

  // Shared with the nested views, which read their numbers from its records at each call.
  Shared<RhythmEndVO> m_vo;
  Shared<MusicMasterDTO> m_musicMaster;
  std::vector<Shared<BonusRewardDTO>> m_rewards;
  Shared<UserRankupRewardDTO> m_userRankupReward;
  CharactersRewards m_charactersRankUpRewards;
  CharactersRewards m_situationRewards;
  Shared<EventRewardDTO> m_eventReward;
  Shared<CharacterRankEventDTO> m_characterRankEvent;
  Shared<EncounterResultDTO> m_encounterResult;
  // Both mission lists stay empty when the answer has no received missions.
  std::vector<Shared<ParadeMissonRewardDTO>> m_resultMission;
  std::vector<Shared<ParadeMissonRewardDTO>> m_resultAllMission;
};

}  // namespace tunora
