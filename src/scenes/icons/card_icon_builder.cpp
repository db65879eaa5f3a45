/*
 * Builds card icons and thumbnails: a call picks the holder for the wanted size, instantiates its
 * object under the parent and passes the data to the new component before returning it. Icons come
 * from an owned card or from master data alone, and the M and S overloads of each kind end in one
 * private method. Card thumbnails follow the same two kinds but go straight to the component's own
 * setter for their size. Frames are looked up by rarity, then by feel type; character and
 * situation cards are built without one.
 */
#include "scenes/icons/card_icon_builder.h"

#include "engine/graphics/sprite.h"
#include "records/card/situation_card_master_dto.h"

namespace tunora {
namespace {

// Feel types count from 1 and pieces from 0, so feel type 1 takes piece 0. A feel type of 0 would
// ask for piece -1.
Ref<GameObject> PieceOf(const IconPieces& pieces, CardFeelTypes feelType) {
  return PieceAt(pieces, static_cast<int>(feelType) - 1);
}

// Takes the base type, so icon and thumbnail holders both fit. Pass the holder that the object
// itself came from, since each size has frames of its own. Neither argument may be null.
Ref<GameObject> FrameOf(const Ref<CardFrameHolder>& holder, const Shared<CardMasterDTO>& master) {
  return holder->GetFrame(master->Rarity(), master->FeelType());
}

}  // namespace

DESCRIBE(CardFrameHolder) { REQUIRED_FIELDS(m_FrameN, m_FrameR, m_FrameSR, m_FrameSSR); }
DESCRIBE(UICardIcon) {
  REQUIRED_FIELDS(m_SceneCardIcon, m_BaseN);
  // Not among the required fields: an empty list is handed to SetData as it is.
  FIELDS(m_Sp);
}
DESCRIBE(UICardThumbnail) { REQUIRED_FIELDS(m_SceneCard); }
DESCRIBE(UISituationCardThumbnail) { REQUIRED_FIELDS(m_Number, m_Thumbnail); }
DESCRIBE(CardIconBuilder) {
  // The create methods use these holders without a check, so all six have to be assigned.
  REQUIRED_FIELDS(m_CardIconM, m_CardIconS, m_CardThumbnailM, m_CardThumbnailS, m_CharacterCard,
                  m_SituationCardThumbnail);
}

Ref<GameObject> CardFrameHolder::GetFrame(CardMasterDTO::RarityEnum rarity, CardFeelTypes feelType) const {
  switch (rarity) {
    case CardMasterDTO::RarityEnum::N: return PieceOf(m_FrameN, feelType);
    case CardMasterDTO::RarityEnum::R: return PieceOf(m_FrameR, feelType);
    case CardMasterDTO::RarityEnum::SR: return PieceOf(m_FrameSR, feelType);
    case CardMasterDTO::RarityEnum::SSR: return PieceOf(m_FrameSSR, feelType);
  }
  // The switch has no default, so a compiler can warn when a rarity is added. A value that matches
  // no case ends here, without a frame.
  return nullptr;
}

Ref<GameObject> UICardIcon::GetBase(CardMasterDTO::RarityEnum rarity, CardFeelTypes feelType) const {
  // Null is a regular result for the higher rarities, and the builder passes it on to SetData
  // unchanged.
  return rarity == CardMasterDTO::RarityEnum::N ? PieceOf(m_BaseN, feelType) : nullptr;
}

Ref<SceneCardIcon> CardIconBuilder::CreateOwnedCard(const Ref<UICardIcon>& holder, Binder binder, Parent parent,
                                                    const Shared<CardDTO>& card, bool cache, bool shouldCheckNew,
                                                    CardMode mode) {
  // The master is read without a check, so a card has to have one before it comes here.
  const Shared<CardMasterDTO>& master = card->CardMaster();
  const auto icon = Create<SceneCardIcon>(holder->m_SceneCardIcon, parent);
  icon->SetData(binder, card, cache, shouldCheckNew, holder->GetBase(master->Rarity(), master->FeelType()),
                FrameOf(holder, master), holder->m_Sp, mode);
  return icon;
}

// With no owned card to read from, the caller has to state awakening and limit break itself. There
// is no check for new cards on this path, and the holder's sprites are not passed.
Ref<SceneCardIcon> CardIconBuilder::CreateMasterCard(const Ref<UICardIcon>& holder, Binder binder, Parent parent,
                                                     bool isAwake, const Shared<CardMasterDTO>& master, int limitBreak,
                                                     bool cache, CardMode mode) {
  const auto icon = Create<SceneCardIcon>(holder->m_SceneCardIcon, parent);
  icon->SetData(binder, isAwake, master, holder->GetBase(master->Rarity(), master->FeelType()), FrameOf(holder, master),
                limitBreak, cache, mode);
  return icon;
}

Ref<SceneCardIcon> CardIconBuilder::CreateCardM(Binder binder, Parent parent, const Shared<CardDTO>& card, bool cache,
                                                bool shouldCheckNew, CardMode mode) {
  return CreateOwnedCard(m_CardIconM, binder, parent, card, cache, shouldCheckNew, mode);
}

Ref<SceneCardIcon> CardIconBuilder::CreateCardM(Parent parent, const Shared<CardDTO>& card, bool cache,
                                                bool shouldCheckNew, CardMode mode) {
  // The binder is looked up at the time of the call. For an icon that should load through another
  // one, use the overload that takes a binder.
  return CreateCardM(AssetsBinder(), parent, card, cache, shouldCheckNew, mode);
}

Ref<SceneCardIcon> CardIconBuilder::CreateCardM(Binder binder, Parent parent, bool isAwake,
                                                const Shared<CardMasterDTO>& master, int limitBreak, CardMode mode) {
  // Caching is off for icons made from master data; CreateCardMCache is the one method that turns
  // it on.
  return CreateMasterCard(m_CardIconM, binder, parent, isAwake, master, limitBreak, false, mode);
}

Ref<SceneCardIcon> CardIconBuilder::CreateCardM(Parent parent, bool isAwake, const Shared<CardMasterDTO>& master,
                                                int limitBreak, CardMode mode) {
  return CreateCardM(AssetsBinder(), parent, isAwake, master, limitBreak, mode);
}

Ref<SceneCardIcon> CardIconBuilder::CreateCardS(Binder binder, Parent parent, const Shared<CardDTO>& card, bool cache,
                                                bool shouldCheckNew) {
  // The mode is fixed at CARD100, so the difference from M comes from the holder, not from the
  // mode.
  return CreateOwnedCard(m_CardIconS, binder, parent, card, cache, shouldCheckNew, CardMode::CARD100);
}

Ref<SceneCardIcon> CardIconBuilder::CreateCardS(Parent parent, const Shared<CardDTO>& card, bool cache,
                                                bool shouldCheckNew) {
  return CreateCardS(AssetsBinder(), parent, card, cache, shouldCheckNew);
}

Ref<SceneCardIcon> CardIconBuilder::CreateCardS(Binder binder, Parent parent, bool isAwake,
                                                const Shared<CardMasterDTO>& master, int limitBreak) {
  return CreateMasterCard(m_CardIconS, binder, parent, isAwake, master, limitBreak, false, CardMode::CARD100);
}

Ref<SceneCardIcon> CardIconBuilder::CreateCardS(Parent parent, bool isAwake, const Shared<CardMasterDTO>& master,
                                                int limitBreak) {
  return CreateCardS(AssetsBinder(), parent, isAwake, master, limitBreak);
}

Ref<SceneCardIcon> CardIconBuilder::CreateCardMCache(Parent parent, bool isAwake, const Shared<CardMasterDTO>& master,
                                                     int limitBreak, CardMode mode) {
  // Differs from the other M icons for master data only in the cache flag, and always uses the
  // current scene's binder.
  return CreateMasterCard(m_CardIconM, AssetsBinder(), parent, isAwake, master, limitBreak, true, mode);
}

Ref<SceneCardThumbnail> CardIconBuilder::CreateCardThumbnailM(Parent parent, const Shared<CardDTO>& card, bool cache,
                                                              bool shouldCheckNew) {
  // Object and frame are taken from the same holder; mixing M and S here would put a frame of the
  // wrong size on the thumbnail.
  const auto icon = Create<SceneCardThumbnail>(m_CardThumbnailM->m_SceneCard, parent);
  icon->SetDataM(card, cache, shouldCheckNew, FrameOf(m_CardThumbnailM, card->CardMaster()));
  return icon;
}

Ref<SceneCardThumbnail> CardIconBuilder::CreateCardThumbnailM(Parent parent, const Shared<CardMasterDTO>& master,
                                                              bool isAwake, int limitBreak) {
  // Here isAwake follows the master, while in CreateCardM it comes before it. A bool and an int
  // convert to each other silently, so swapping isAwake and limitBreak would still compile.
  const auto icon = Create<SceneCardThumbnail>(m_CardThumbnailM->m_SceneCard, parent);
  icon->SetDataM(master, FrameOf(m_CardThumbnailM, master), isAwake, limitBreak);
  return icon;
}

Ref<SceneCardThumbnail> CardIconBuilder::CreateCardThumbnailS(Parent parent, const Shared<CardDTO>& card, bool cache,
                                                              bool shouldCheckNew) {
  const auto icon = Create<SceneCardThumbnail>(m_CardThumbnailS->m_SceneCard, parent);
  // SetDataS goes with the S holder as SetDataM goes with the M one; the setter and the holder
  // have to be changed together.
  icon->SetDataS(card, cache, shouldCheckNew, FrameOf(m_CardThumbnailS, card->CardMaster()));
  return icon;
}

Ref<SceneCardThumbnail> CardIconBuilder::CreateCardThumbnailS(Parent parent, const Shared<CardMasterDTO>& master,
                                                              bool isAwake, int limitBreak) {
  const auto icon = Create<SceneCardThumbnail>(m_CardThumbnailS->m_SceneCard, parent);
  icon->SetDataS(master, FrameOf(m_CardThumbnailS, master), isAwake, limitBreak);
  return icon;
}

Ref<SceneCardThumbnail> CardIconBuilder::CreateCardThumbnailS2(Parent parent, const Shared<CardMasterDTO>& master,
                                                               bool isAwake, int limitBreak, Action<> callback) {
  // Uses the same object and frames as the plain S thumbnail. Only the setter differs, and it
  // takes over the callback.
  const auto icon = Create<SceneCardThumbnail>(m_CardThumbnailS->m_SceneCard, parent);
  icon->SetDataS2(master, FrameOf(m_CardThumbnailS, master), isAwake, limitBreak, std::move(callback));
  return icon;
}

Ref<CharacterCardIcon> CardIconBuilder::CreateCharacterCard(Parent parent) {
  const auto icon = Create<CharacterCardIcon>(m_CharacterCard->m_Icon, parent);
  // No card goes in, so the result does not depend on rarity, feel type or ownership.
  icon->SetData();
  return icon;
}

Ref<SituationCardThumbnail> CardIconBuilder::CreateSituationCardThumbnail(Parent parent,
                                                                          const Shared<SituationCardMasterDTO>& master,
                                                                          bool isNew, bool isLocked) {
  const auto icon = Create<SituationCardThumbnail>(m_SituationCardThumbnail->m_Thumbnail, parent);
  // The whole list of number pieces is handed over; no piece is chosen here.
  icon->SetData(master, isNew, isLocked, m_SituationCardThumbnail->m_Number);
  return icon;
}

}  // namespace tunora
