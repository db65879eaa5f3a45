#pragma once

#include "records/reward/reward.h"
#include "server/vo/reward_vo.h"

namespace tunora {

struct CharactersRankupRewardVO;

/// Something that the server grants or announces: a category, a master code and a quantity.
class RewardDTO {
 public:
  NESTED_NAMED_ENUM(Type, MESSAGE, ITEM, CARD, ROOM, COSTUME, VOICE, STORY, BG, SIUATION_CARD, MUSIC, DECORATION,
                    ITEM_PACK);

  RewardDTO() = default;
  RewardDTO(const Shared<RewardVO>& vo, IMasterFinder& finder) { SetVO(vo, finder); }
  RewardDTO(const RewardVO& vo, IMasterFinder& finder) : RewardDTO(MakeShared<RewardVO>(vo), finder) {}
  virtual ~RewardDTO() = default;
  /// A category that is not known gives a message without a master.
  void SetVO(const Shared<RewardVO>& vo, IMasterFinder& finder);

  const std::string& GainCategory() const { return m_vo->gain_category; }
  const std::string& GainMasterCode() const { return m_vo->gain_master_code; }
  int GainQuantity() const { return m_vo->gain_quantity; }
  Type MasterType() const { return m_type; }
  /// None when the table has no such row. Reward().As<CardMasterDTO>() gives the record itself.
  const Shared<IReward>& Reward() const { return m_reward; }
  void SetReward(Shared<IReward> reward) { m_reward = std::move(reward); }
  /// -1 for the kinds whose icon shows no number.
  int IconGainQuantity() const { return m_type == Type::ITEM || m_type == Type::ROOM ? GainQuantity() : -1; }

  // These are empty without a master.
  std::string Name() const;
  /// The pack that holds the icon.
  std::string AssetName() const;
  /// With the quantity, from 2 up.
  std::string GetRewardName() const;
  /// Tells the player where it went.
  std::string GetReceivedText() const;

  bool SendPresentBox() const { return m_reward && m_type <= Type::ROOM; }
  bool IsSpecific() const { return m_type >= Type::VOICE; }

 private:
  Shared<RewardVO> m_vo;
  Type m_type = Type::MESSAGE;
  Shared<IReward> m_reward;
  IMasterFinder* m_finder = nullptr;
};

using Rewards = std::vector<Shared<RewardDTO>>;

/// One for each record, in their order.
Rewards CreateRewards(const std::vector<Shared<RewardVO>>& vos, IMasterFinder& finder);

/// The reward of a row that has gain_category, gain_master_code and gain_quantity.
template <class Row>
Shared<RewardDTO> RewardOfRow(const Row& row, IMasterFinder& finder) {
  return MakeShared<RewardDTO>(RewardVO{row.gain_category, row.gain_master_code, row.gain_quantity}, finder);
}

class RewardsDTO {
 public:
  void SetVO(const Shared<RewardsVO>& vo, IMasterFinder& finder);
  const tunora::Rewards& Rewards() const { return m_rewards; }

 private:
  tunora::Rewards m_rewards;
};

/// The rewards of one step of a character's rank.
class RewardContentsDTO {
 public:
  void SetVO(const Shared<CharactersRankupRewardVO>& vo, IMasterFinder& finder);
  int CharacterRank() const { return m_characterRank; }

  Rewards m_RewardContentDto;

 private:
  int m_characterRank = 0;
};

/// A reward that an event repeats, with the points at which it came.
class RepeatRewardDTO : public RewardDTO {
 public:
  RepeatRewardDTO(const Shared<RepeatRewardVO>& vo, IMasterFinder& finder);

  int Point() const { return m_point; }
  void SetPoint(int point) { m_point = point; }

 private:
  int m_point;
};

}  // namespace tunora
