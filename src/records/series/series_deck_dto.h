/*
 * Extends an ordinary deck with a feel type and an event bonus. The type is worked out from the
 * deck index on each call and never stored, so it cannot drift from the index. Event rates live in
 * m_EventRates, from which the bonus of a single card place is read, while the totals come from
 * DeckDTO under the Event kind.
 */
#pragma once

#include "records/card/card_types.h"
#include "records/deck/deck_dto.h"

namespace tunora {

struct DeckVO;
class EventMasterDTO;

/// One of the four decks of a series, each of which plays the songs of one feel type.
class SeriesDeckDTO : public DeckDTO {
 public:
  static constexpr int SERIES_DECK_LIMIT = 4;

  static Shared<SeriesDeckDTO> CreateEmptySeriesDeck(int deckIndex, bool isMain, Shared<Parameters> roomObjectRates);
  static MusicFeelTypes GetDeckFeelType(int deckIndex);
  static ERecommendedFeelType GetRecommendedFeelType(int deckIndex);
  /// The deck for all types comes first, with 0.
  static int GetDeckFeelTypeOrderIndex(MusicFeelTypes deckFeelType);
  static int GetDeckFeelTypeOrderIndex(int deckIndex) { return GetDeckFeelTypeOrderIndex(GetDeckFeelType(deckIndex)); }

  using DeckDTO::SetVO;
  // Sets the event rates and then calls the base overload, which the using-declaration keeps
  // visible; without it, this declaration would hide the base's SetVO.
  void SetVO(Shared<DeckVO> vo, IMasterFinder& finder, const CardFinder& findCard, Shared<Parameters> roomObjectRates,
             const EventMasterDTO& eventMaster);
  // Replaces m_EventRates and nothing else; it does not call UpdateParams itself.
  void CreateEventRates(const EventMasterDTO& eventMaster);
  using DeckDTO::UpdateParams;
  // Passes the deck's own feel type to the base overload, so a caller without a song still gets
  // parameters for the songs this deck is meant for.
  void UpdateParams() override { UpdateParams(DeckFeelType()); }

  MusicFeelTypes DeckFeelType() const { return GetDeckFeelType(DeckIndex()); }
  ERecommendedFeelType RecommendedFeelType() const { return GetRecommendedFeelType(DeckIndex()); }
  int DeckFeelTypeOrderIndex() const { return GetDeckFeelTypeOrderIndex(DeckFeelType()); }
  CardIndex GetCardIndex(int64_t cardId) const;
  int GetEventBonusA(CardIndex index) const { return BonusAt(index, m_EventRates).A; }
  int GetEventBonusB(CardIndex index) const { return BonusAt(index, m_EventRates).B; }
  int GetEventBonusC(CardIndex index) const { return BonusAt(index, m_EventRates).C; }
  int TotalEventA() const { return GetTotalParamA(TotalParamsTypes::Event); }
  int TotalEventB() const { return GetTotalParamB(TotalParamsTypes::Event); }
  int TotalEventC() const { return GetTotalParamC(TotalParamsTypes::Event); }
};

}  // namespace tunora
