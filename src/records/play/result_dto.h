#pragma once

#include <array>
#include <map>
#include <span>
#include "server/master/master_finder.h"

namespace tunora {

class BonusRewardDTO;
class CardDTO;
class CardLevelMasterDTO;
class CardMasterDTO;
class CharacterDTO;
class CharacterMasterDTO;
class CharacterRankMasterDTO;
class MusicMasterDTO;
class MusicPlayRewardMasterDTO;
class MusicProfileMasterDTO;
class RewardDTO;
class RhythmEndDTO;
class SituationCardMasterDTO;
class UserDTO;
class UserRankMasterDTO;

/// What the result pages show: the player and the deck as they were before a play, and what the play added.
class ResultDTO {
 public:
  enum class Rank { RankZ, RankC, RankB, RankA, RankS, Max };
  enum class ResultKind { KindScore = 1, KindCombo, KindClear };
  enum class ComboKind { Perfect, Great, Good, Bad, Miss, MAX };

  /// By ResultKind.
  static constexpr const char* ResultKindColors[] = {"", "<color=#C42B5F>", "<color=#F1BF29>", "<color=#55BAF9>"};
  static constexpr const char* ResultKinds[] = {"", "SCORE", "COMBO", "CLEAR"};
  /// By Rank.
  static constexpr const char* ResultRanks[] = {"-", "C", "B", "A", "S"};

  /// The play as the device saw it.
  struct GameData {
    enum class AutoPlayMode { NO_USE, DAILY_AUTO_PLAY, AUTO_TICKET };

    int Score = 0;
    /// The longest.
    int Combo = 0;
    /// The counts by ComboKind.
    std::vector<int> ComboList;
    bool IsClear = false;
    bool IsFullCombo = false;
    AutoPlayMode AutoPlay = AutoPlayMode::NO_USE;
    /// The tension ran out: a play that was not cleared was lost, not given up.
    bool IsLost = false;
  };

  /// A card of the deck before the play, and what it gained.
  class ResultCardDTO {
   public:
    class ResultCharacterDTO {
     public:
      ResultCharacterDTO(Shared<CharacterDTO> character, int gainExp, IMasterFinder& finder);

      const Shared<CharacterDTO>& Character() const { return m_character; }
      Shared<CharacterMasterDTO> CharacterMaster() const;
      int GainCharacterRankExp() const { return m_gainExp; }
      const Shared<CharacterRankMasterDTO>& NowCharacterRankMaster() const { return m_rankMasters.front(); }
      /// The ranks that the gauge may run through, from the present one.
      const std::vector<Shared<CharacterRankMasterDTO>>& CharacterRankMasters() const { return m_rankMasters; }

     private:
      Shared<CharacterDTO> m_character;
      int m_gainExp;
      std::vector<Shared<CharacterRankMasterDTO>> m_rankMasters;
    };

    ResultCardDTO(Shared<CardDTO> card, const RhythmEndDTO& end, IMasterFinder& finder);

    const Shared<CardDTO>& Card() const { return m_card; }
    Shared<CardMasterDTO> CardMaster() const;
    int GainExp() const { return m_gainExp; }
    int GainProfessionalPoint() const { return m_gainProfessionalPoint; }
    const Shared<CardLevelMasterDTO>& NowCardLevelMaster() const { return m_levelMasters.front(); }
    /// The levels that the gauge may run through, from the present one.
    const std::vector<Shared<CardLevelMasterDTO>>& CardLevelMasters() const { return m_levelMasters; }
    const Shared<ResultCharacterDTO>& Character() const { return m_character; }

   private:
    Shared<CardDTO> m_card;
    int m_gainExp;
    int m_gainProfessionalPoint;
    std::vector<Shared<CardLevelMasterDTO>> m_levelMasters;
    Shared<ResultCharacterDTO> m_character;
  };

  /// The song's twelve goals, and how the play stands against them.
  class GameRewardDTO {
   public:
    /// In place of a value that an auto play does not count for.
    static constexpr int NoData = -1;

    class RewardUnitDTO {
     public:
      RewardUnitDTO(int value, Shared<MusicPlayRewardMasterDTO> rewardMaster)
          : m_value(value), m_rewardMaster(std::move(rewardMaster)) {}

      /// The threshold.
      int Value() const { return m_value; }
      const Shared<MusicPlayRewardMasterDTO>& RewardMaster() const { return m_rewardMaster; }
      Shared<RewardDTO> Reward() const;

     private:
      int m_value;
      Shared<MusicPlayRewardMasterDTO> m_rewardMaster;
    };
    using Units = std::map<Rank, Shared<RewardUnitDTO>>;

    GameRewardDTO(const RhythmEndDTO& end, const GameData& gameData);

    int Score() const { return m_score.value; }
    int Combo() const { return m_combo.value; }
    int Clear() const { return m_clear.value; }
    const Units& RewardScores() const { return m_score.units; }
    const Units& RewardCombos() const { return m_combo.units; }
    const Units& RewardClears() const { return m_clear.units; }
    /// Before this play.
    Rank AchievedScoreRank() const { return m_score.achieved; }
    Rank AchievedComboRank() const { return m_combo.achieved; }
    Rank AchievedClearRank() const { return m_clear.achieved; }
    /// The goals that this play is the first to reach.
    const std::vector<Shared<RewardUnitDTO>>& AchieveRewards() const { return m_achieveRewards; }

    Shared<RewardUnitDTO> GetUnit(Rank rank, ResultKind resultKind) const;
    std::vector<std::string> GetItemAssetBundleNames() const;

   private:
    struct Goals {
      int value = NoData;
      Rank achieved = Rank::RankZ;
      Units units;
    };

    Goals Judge(const MusicMasterDTO& music, ResultKind kind, int value, int achievedRank);

    std::vector<Shared<RewardUnitDTO>> m_achieveRewards;
    Goals m_score;
    Goals m_combo;
    Goals m_clear;
  };

  /// None stands for an empty slot.
  using DeckCards = std::array<Shared<ResultCardDTO>, 5>;

  virtual ~ResultDTO() = default;

  /// The user and the cards, five for each deck, are copies taken before the answer was applied.
  void SetVO(Shared<RhythmEndDTO> data, Shared<UserDTO> previousUserDTO, std::vector<Shared<CardDTO>> previousCardDTOs,
             const GameData& gameData, IMasterFinder& finder);

  /// The thresholds are those of S, A, B and C.
  static Rank GetScoreRank(int score, std::span<const int> clearScores);
  static Rank GetComboRank(int combo, std::span<const int> combos) { return GetScoreRank(combo, combos); }
  static Rank GetClearRank(int clear, const MusicMasterDTO& musicMaster);

  const Shared<RhythmEndDTO>& RhythmEnd() const { return m_rhythmEnd; }
  Shared<MusicMasterDTO> MusicMaster() const;
  Shared<MusicProfileMasterDTO> MusicProfileMaster() const;

  int Score() const { return m_gameData.Score; }
  int HighScore() const;
  Rank ScoreRank() const { return m_scoreRank; }
  bool IsNewRecordScore() const;
  int MaxCombo() const { return m_gameData.Combo; }
  Rank ComboRank() const { return m_comboRank; }
  bool IsNewRecordCombo() const;
  const std::vector<int>& ComboList() const { return m_gameData.ComboList; }
  bool IsClear() const { return m_gameData.IsClear; }
  bool IsLost() const { return m_gameData.IsLost; }
  GameData::AutoPlayMode AutoPlay() const { return m_gameData.AutoPlay; }
  const Shared<GameRewardDTO>& Reward() const { return m_reward; }

  const Shared<UserDTO>& PreviousUserDTO() const { return m_previousUser; }
  int NowExp() const;
  int GainExp() const;
  int NowGold() const;
  int GainGold() const;
  const Shared<UserRankMasterDTO>& NowRank() const { return m_nowRank; }
  /// From the rank after NowRank to the first that the play did not reach.
  const std::vector<Shared<UserRankMasterDTO>>& UserRankMasters() const { return m_userRankMasters; }

  const std::vector<Shared<CardDTO>>& PreviousCardDTOs() const { return m_previousCards; }
  const std::vector<DeckCards>& ResultDeck() const { return m_resultDeck; }

  const std::vector<Shared<BonusRewardDTO>>& ResultRewards() const;
  std::vector<Shared<RewardDTO>> CharacterRankupRewards() const;
  std::vector<Shared<SituationCardMasterDTO>> SituationCardMasters() const;
  /// What one character got for one rank.
  std::vector<Shared<RewardDTO>> GetCharactersRankupRewards(int rank, const std::string& characterCode) const;
  std::vector<Shared<RewardDTO>> GetSituationRewards(int rank, const std::string& characterCode) const;

 protected:
  virtual void SetRank(const GameData& gameData, const MusicMasterDTO& musicMaster);

  Rank m_scoreRank = Rank::RankZ;
  Rank m_comboRank = Rank::RankZ;

 private:
  void SetUserRanks(IMasterFinder& finder);
  void SetCards(IMasterFinder& finder);

  Shared<RhythmEndDTO> m_rhythmEnd;
  Shared<UserDTO> m_previousUser;
  std::vector<Shared<CardDTO>> m_previousCards;
  GameData m_gameData;
  Shared<UserRankMasterDTO> m_nowRank;
  std::vector<Shared<UserRankMasterDTO>> m_userRankMasters;
  std::vector<DeckCards> m_resultDeck;
  Shared<GameRewardDTO> m_reward;
};

}  // namespace tunora
