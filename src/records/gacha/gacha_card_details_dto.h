/*
 * Presents a gacha's drop rates on three levels: the whole gacha, one rarity, and a group of cards
 * within that rarity. The middle level answers nearly all questions about counts and rates by
 * passing one of its two entry lists to a shared private sum, with or without a pick type. The
 * upper level also lists the pick-up cards that may be shown.
 */
#pragma once

#include <optional>

#include "server/master/master_finder.h"
#include "server/vo/gacha_vo.h"

namespace tunora {

class CardMasterDTO;
class GachaDTO;

/// Cards of one rarity that are drawn at one rate.
class GachaCardInfoDTO {
 public:
  // The rarity and the display flag belong to the enclosing row, so they are copied from detail,
  // which is not kept.
  GachaCardInfoDTO(Shared<GachaCardInfoVO> vo, const GachaCardDetailVO& detail, IMasterFinder& finder);

  int Rarity() const { return m_rarity; }
  bool IsRateDisplay() const { return m_isRateDisplay; }
  int PickType() const { return m_vo->pick_type; }
  const std::vector<Shared<GachaDetailCardVO>>& Cards() const { return m_vo->cards; }
  /// In per cent.
  float Rate() const;
  int CardsCount() const { return static_cast<int>(Cards().size()); }
  // Can be shorter than Cards(), so an index into one list does not fit the other.
  const std::vector<Shared<CardMasterDTO>>& CardMasters() const { return m_cardMasters; }

 private:
  Shared<GachaCardInfoVO> m_vo;
  int m_rarity;
  bool m_isRateDisplay;
  std::vector<Shared<CardMasterDTO>> m_cardMasters;
};

/// The rates of one rarity. "Force" is the slot of a draw that has a guaranteed rarity.
class GachaCardDetailDTO {
 public:
  GachaCardDetailDTO(const Shared<GachaCardDetailVO>& vo, IMasterFinder& finder);

  static bool IsPickup(int pickType) { return pickType == PICKUP; }
  static bool IsNotPickup(int pickType) { return pickType == NOT_PICKUP; }
  static bool IsOthers(int pickType) { return pickType == OTHERS; }

  int Rarity() const { return m_rarity; }
  const std::vector<Shared<GachaCardInfoDTO>>& infoDTO() const { return m_infoDTO; }
  const std::vector<Shared<GachaCardInfoDTO>>& forceDTO() const { return m_forceDTO; }

  // Covers all pick types, OTHERS included, so it can be more than the pick-up and not-pick-up
  // rates together.
  float GetRate(bool isForce) const { return Sum(isForce ? m_forceDTO : m_infoDTO).rate; }
  std::string TotalRate() const;
  std::string TotalRateForce() const;
  int TotalCountInRarity() const { return Sum(m_infoDTO).count; }
  int TotalCountInRarityForce() const { return Sum(m_forceDTO).count; }

  // These are 0 for the rarities N and R.
  int GetPickupCountInRarity() const { return Sum(m_infoDTO, PICKUP).count; }
  int GetPickupCountInRarityForce() const { return Sum(m_forceDTO, PICKUP).count; }
  int GetNotPickupCountInRarity() const { return Sum(m_infoDTO, NOT_PICKUP).count; }
  int GetNotPickupCountInRarityForce() const { return Sum(m_forceDTO, NOT_PICKUP).count; }
  float GetPickupTotalRateInRarity() const { return Sum(m_infoDTO, PICKUP).rate; }
  float GetPickupTotalRateInRarityForce() const { return Sum(m_forceDTO, PICKUP).rate; }
  float GetNotPickupTotalRateInRarity() const { return Sum(m_infoDTO, NOT_PICKUP).rate; }
  float GetNotPickupTotalRateInRarityForce() const { return Sum(m_forceDTO, NOT_PICKUP).rate; }

 private:
  // These are compared with the pick_type that the server sends, so they have to keep its
  // numbering.
  static constexpr int PICKUP = 1;
  static constexpr int NOT_PICKUP = 2;
  static constexpr int OTHERS = 3;

  // Both sums come from one pass and each getter takes the one it needs. An empty list leaves them
  // at 0.
  struct Total {
    int count = 0;
    float rate = 0;
  };

  // Without a pickType each entry counts; with one, only the entries of that type do.
  Total Sum(const std::vector<Shared<GachaCardInfoDTO>>& entries, std::optional<int> pickType = {}) const;

  int m_rarity;
  std::vector<Shared<GachaCardInfoDTO>> m_infoDTO;
  std::vector<Shared<GachaCardInfoDTO>> m_forceDTO;
};

/// A gacha's published rates.
class GachaCardDetailsDTO {
 public:
  // The gacha is only read during construction, but its term pick-up part must be set by then,
  // because it decides which pick-up cards are kept.
  GachaCardDetailsDTO(Shared<GachaCardDetailsVO> vo, const GachaDTO& gacha, IMasterFinder& finder);

  const std::vector<Shared<GachaCardDetailDTO>>& Detail() const { return m_detail; }
  // Repeated codes and those that the term pick-up does not show are left out, so indexes differ
  // from those of PickupCardCodes().
  const std::vector<Shared<CardMasterDTO>>& PickupCardMasters() const { return m_pickupCardMasters; }
  const std::vector<std::string>& PickupCardCodes() const { return m_vo->pick_up_card_master_codes; }
  // An index that is negative or past the end throws std::out_of_range.
  const std::string& GetPickupCode(int index) const { return PickupCardCodes().at(index); }

 private:
  Shared<GachaCardDetailsVO> m_vo;
  std::vector<Shared<GachaCardDetailDTO>> m_detail;
  std::vector<Shared<CardMasterDTO>> m_pickupCardMasters;
};

}  // namespace tunora
