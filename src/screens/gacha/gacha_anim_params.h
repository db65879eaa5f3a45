#pragma once

#include <string>
#include <vector>

#include "engine/core/named_enum.h"
#include "records/card/card_master_dto.h"

namespace tunora {

class CardVoiceMasterDTO;
class CharacterMasterDTO;
class GachaResultCardDTO;

/// The phases of the draw show, which the ball and the card players report to the show.
NAMED_ENUM(GachaAnimState, STOP, WAIT, TOSS, NET, CAN, VOICE, CARD, CARD_SSR);

/// One drawn card, as the show sees it.
class GachaAnimParam {
 public:
  /// The draw pattern that hides an SSR card behind a plain ball.
  static constexpr int REVERSAL_PATTERN = 1;

  explicit GachaAnimParam(Shared<GachaResultCardDTO> card);

  CardMasterDTO::RarityEnum Rarity() const;
  bool IsNew() const;
  int GachaPattern() const;
  const Shared<CardMasterDTO>& CardMaster() const;
  const Shared<CharacterMasterDTO>& CharacterMaster() const;
  std::string FullTextureNormalName() const;
  std::string NameFullTextureNormalName() const;
  std::string QuoteTextureName() const;
  /// One of the card's draw voices, picked at random; none when it has none.
  Shared<CardVoiceMasterDTO> GachaCardVoiceMaster() const;
  bool IsNewSRorSSR() const;
  /// The card comes with the reversal: a plain ball, and then a gold can.
  bool HasGyakuten() const;
  const Shared<GachaResultCardDTO>& ResultDTO() const { return m_resultDTO; }

 private:
  Shared<GachaResultCardDTO> m_resultDTO;
};

/// The drawn cards in the answer's order, and which of them the show is at.
class GachaAnimParams {
 public:
  explicit GachaAnimParams(const std::vector<Shared<GachaResultCardDTO>>& cards);

  int CanLoopMax() const { return static_cast<int>(AnimationParamList.size()); }
  /// None past the last card.
  const GachaAnimParam* GetCurrentCardParam() const;
  void OnNext();
  /// Whether a new SR or SSR card comes at the current card (before the first can) or after it.
  bool FindNextNewSRorSSR(bool isBeforeFirst) const;
  /// Moves to that card; without one, to the last.
  void OnNextNewSRorSSR(bool isBeforeFirst);
  bool IsCurrentNewSRorSSR() const;

  /// The cursor stands on the last card to show.
  bool IsEnd = false;
  int CanLoopIndex = 0;
  std::vector<GachaAnimParam> AnimationParamList;
  /// The number of cards: 1 plays the single-ball clip.
  int AnimType = 0;
  /// Among the cards without the reversal.
  CardMasterDTO::RarityEnum HighestRarity = CardMasterDTO::RarityEnum::N;

 private:
  int FindNewSRorSSRFrom(int index) const;
};

}  // namespace tunora
