/*
 * Holds the extra parts of a gacha: step-up, term pick-up, targeting and comeback. Step-up and
 * comeback only pass on server values, while the other two resolve their cards to masters when
 * built and keep the results. A term pick-up owns a list of card objects, from which its layout
 * and placing are worked out at each call.
 */
#pragma once

#include <map>

#include "server/master/master_finder.h"
#include "server/vo/gacha_vo.h"

namespace tunora {

class CardMasterDTO;

// What only some gachas have.

class GachaStepUpDTO {
 public:
  explicit GachaStepUpDTO(Shared<GachaStepUpVO> vo) : m_vo(std::move(vo)) {}

  const std::string& StepUpGachaMasterCode() const { return m_vo->step_up_gacha_master_code; }
  int MaxLoopCount() const { return m_vo->max_loop_count; }
  int LoopStepIndex() const { return m_vo->loop_step_index; }
  int StepCount() const { return m_vo->step_count; }
  int LoopCount() const { return m_vo->loop_count; }
  int DrawCount() const { return m_vo->draw_count; }
  // True for a maximum of 2 to 99; a single loop and 100 or more both give false.
  bool IsLimitedLoop() const { return MaxLoopCount() > 1 && MaxLoopCount() < ENDLESS_LOOP_COUNT; }

 private:
  static constexpr int ENDLESS_LOOP_COUNT = 100;

  Shared<GachaStepUpVO> m_vo;
};

// A featured card with its master, its place on the page and the choice between its normal and
// awakened illustration.
class GachaTermPickUpCardDTO {
 public:
  GachaTermPickUpCardDTO(Shared<GachaTermPickUpCardVO> vo, IMasterFinder& finder);

  const Shared<CardMasterDTO>& CardMaster() const { return m_cardMaster; }
  const std::string& CardMasterCode() const { return m_vo->card_master_code; }
  // Places run from 1 to PLACE_CARD_MAX; a card with another index is not placed on the page.
  int ViewIndex() const { return m_vo->view_index; }
  // Matters for the pick-up cards of the rate details. Placing on the page does not look at it.
  bool IsViewPickUp() const { return m_vo->is_view_pickup; }
  bool IsAwakeIllust() const { return m_vo->is_awake_illust; }
  std::string TargetAsserBundleName() const;

 private:
  Shared<GachaTermPickUpCardVO> m_vo;
  Shared<CardMasterDTO> m_cardMaster;
};

/// The cards that a gacha features for a time, and their places on its page.
class GachaTermPickUpDTO {
 public:
  // Each value from 2 up equals the highest place in use, so TargetLayoutPattern() can cast the
  // place.
  enum class LayoutPattern { INVALID, TWO_CARDS = 2, THREE_CARDS, FOUR_CARDS };

  // Raising this calls for a matching LayoutPattern value, since the cast accepts places up to
  // this limit.
  static constexpr int PLACE_CARD_MAX = 4;

  GachaTermPickUpDTO(Shared<GachaTermPickUpVO> vo, IMasterFinder& finder);

  const std::string& TermPickUpGachaMasterCode() const { return m_vo->code; }
  int64_t EndAt() const { return m_vo->end_at; }
  // Goes by the code, not by the number of cards.
  bool IsEmpty() const { return m_vo->code.empty(); }
  const std::vector<Shared<GachaTermPickUpCardDTO>>& TermPickUpCards() const { return m_termPickUpCards; }
  LayoutPattern TargetLayoutPattern() const;
  std::vector<Shared<GachaTermPickUpCardDTO>> GetGachaTopPagePlacingCards() const;

 private:
  Shared<GachaTermPickUpVO> m_vo;
  std::vector<Shared<GachaTermPickUpCardDTO>> m_termPickUpCards;
};

/// The cards that the player may pick as targets.
class GachaTargetingDTO {
 public:
  using CardsByCharacter = std::map<std::string, std::vector<Shared<CardMasterDTO>>>;

  GachaTargetingDTO(Shared<GachaTargetingVO> vo, IMasterFinder& finder);

  const std::string& TargetingGroupCode() const { return m_vo->targeting_group_code; }
  // Goes by what the server sent, so it can be false while both maps are empty, as when none of
  // the cards is SR or SSR.
  bool IsEmpty() const { return m_vo->targeting_gacha_cards_info.empty(); }
  // Keyed by character code. A character without an SSR card has no entry here, not an empty list.
  const CardsByCharacter& TargetSSRCardInfo() const { return m_targetSSRCardInfo; }
  const CardsByCharacter& TargetSRCardInfo() const { return m_targetSRCardInfo; }

 private:
  Shared<GachaTargetingVO> m_vo;
  CardsByCharacter m_targetSSRCardInfo;
  CardsByCharacter m_targetSRCardInfo;
};

class GachaComebackDTO {
 public:
  explicit GachaComebackDTO(Shared<GachaComebackVO> vo) : m_vo(std::move(vo)) {}

  int64_t ComebackEndAt() const { return m_vo->comeback_end_at; }

 private:
  Shared<GachaComebackVO> m_vo;
};

}  // namespace tunora
