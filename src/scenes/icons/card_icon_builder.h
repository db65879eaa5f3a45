/*
 * Declares the holders that carry the objects and frames for cards, and the builder that makes
 * finished icons and thumbnails from them. Icon and thumbnail holders share CardFrameHolder, so
 * one lookup serves both while each size keeps its own frames. The builder chooses a holder by
 * size, and its overloads differ in whether they take an owned card or master data and, for icons,
 * in whether the caller names the binder.
 */
#pragma once

#include "scenes/icons/icon_family.h"
#include "scenes/icons/icon_holders.h"
#include "scenes/icons/scene_card_icon.h"
#include "scenes/icons/scene_card_thumbnail.h"
#include "scenes/icons/situation_card_thumbnail.h"

namespace tunora {

/// A frame for each rarity and feel type.
class CardFrameHolder : public Component {
  COMPONENT(CardFrameHolder, Component);

 public:
  Ref<GameObject> GetFrame(CardMasterDTO::RarityEnum rarity, CardFeelTypes feelType) const;

 private:
  // One list for each rarity, filled in the order of the feel types: index 0 belongs to feel type
  // 1. The lookup goes by position alone, so reordering a list changes which frame a card gets.
  IconPieces m_FrameN;
  IconPieces m_FrameR;
  IconPieces m_FrameSR;
  IconPieces m_FrameSSR;
};

// Everything one size of icon needs. The builder holds one for M and one for S and reads the
// fields directly.
class UICardIcon : public CardFrameHolder {
  COMPONENT(UICardIcon, CardFrameHolder);

 public:
  /// Only the lowest rarity has a base plate.
  Ref<GameObject> GetBase(CardMasterDTO::RarityEnum rarity, CardFeelTypes feelType) const;

  // Instantiated anew for each icon, and asked for its SceneCardIcon.
  Ref<GameObject> m_SceneCardIcon;
  // In the same feel type order as the frames.
  IconPieces m_BaseN;
  // Reaches icons of owned cards only; those made from master data do without it.
  std::vector<Shared<Sprite>> m_Sp;
};

// Adds only the thumbnail object to the frames, as thumbnails have no base plate.
class UICardThumbnail : public CardFrameHolder {
  COMPONENT(UICardThumbnail, CardFrameHolder);

 public:
  Ref<GameObject> m_SceneCard;
};

// Not a CardFrameHolder, because situation cards are built without a frame by rarity or feel type.
class UISituationCardThumbnail : public Component {
  COMPONENT(UISituationCardThumbnail, Component);

 public:
  IconPieces m_Number;
  Ref<GameObject> m_Thumbnail;
};

/// Cards, in the frame of their rarity and feel type, and situation cards. A binder that is not given is the current
/// scene's.
class CardIconBuilder : public IconFamily {
  COMPONENT(CardIconBuilder, IconFamily);

 public:
  using CardMode = SceneCardIcon::Mode;

  // Card icons: M is 100 or 110, S looks 70.
  Ref<SceneCardIcon> CreateCardM(Binder binder, Parent parent, const Shared<CardDTO>& card, bool cache,
                                 bool shouldCheckNew, CardMode mode = CardMode::CARD100);
  Ref<SceneCardIcon> CreateCardM(Parent parent, const Shared<CardDTO>& card, bool cache, bool shouldCheckNew,
                                 CardMode mode = CardMode::CARD100);
  Ref<SceneCardIcon> CreateCardM(Binder binder, Parent parent, bool isAwake, const Shared<CardMasterDTO>& master,
                                 int limitBreak, CardMode mode = CardMode::CARD100);
  Ref<SceneCardIcon> CreateCardM(Parent parent, bool isAwake, const Shared<CardMasterDTO>& master, int limitBreak,
                                 CardMode mode = CardMode::CARD100);
  // Icons of owned cards take a cache flag instead, so they need no method of their own for this.
  Ref<SceneCardIcon> CreateCardMCache(Parent parent, bool isAwake, const Shared<CardMasterDTO>& master, int limitBreak,
                                      CardMode mode = CardMode::CARD100);
  // Takes no mode, unlike the M icons.
  Ref<SceneCardIcon> CreateCardS(Binder binder, Parent parent, const Shared<CardDTO>& card, bool cache,
                                 bool shouldCheckNew);
  Ref<SceneCardIcon> CreateCardS(Parent parent, const Shared<CardDTO>& card, bool cache, bool shouldCheckNew);
  Ref<SceneCardIcon> CreateCardS(Binder binder, Parent parent, bool isAwake, const Shared<CardMasterDTO>& master,
                                 int limitBreak);
  Ref<SceneCardIcon> CreateCardS(Parent parent, bool isAwake, const Shared<CardMasterDTO>& master, int limitBreak);

  // Card thumbnails: M is 512x288; S and the stand-in are 256x144.
  Ref<SceneCardThumbnail> CreateCardThumbnailM(Parent parent, const Shared<CardDTO>& card, bool cache,
                                               bool shouldCheckNew);
  Ref<SceneCardThumbnail> CreateCardThumbnailS(Parent parent, const Shared<CardDTO>& card, bool cache,
                                               bool shouldCheckNew);
  // Takes no cache flag and no check for new cards; both belong to the overloads for owned cards.
  Ref<SceneCardThumbnail> CreateCardThumbnailM(Parent parent, const Shared<CardMasterDTO>& master, bool isAwake,
                                               int limitBreak);
  Ref<SceneCardThumbnail> CreateCardThumbnailS(Parent parent, const Shared<CardMasterDTO>& master, bool isAwake,
                                               int limitBreak);
  Ref<SceneCardThumbnail> CreateCardThumbnailS2(Parent parent, const Shared<CardMasterDTO>& master, bool isAwake,
                                                int limitBreak, Action<> callback);
  Ref<CharacterCardIcon> CreateCharacterCard(Parent parent);

  /// 256x144.
  Ref<SituationCardThumbnail> CreateSituationCardThumbnail(Parent parent, const Shared<SituationCardMasterDTO>& master,
                                                           bool isNew, bool isLocked);

 private:
  // Both private methods take the holder as an argument, which is what lets M and S share them.
  Ref<SceneCardIcon> CreateOwnedCard(const Ref<UICardIcon>& holder, Binder binder, Parent parent,
                                     const Shared<CardDTO>& card, bool cache, bool shouldCheckNew, CardMode mode);
  Ref<SceneCardIcon> CreateMasterCard(const Ref<UICardIcon>& holder, Binder binder, Parent parent, bool isAwake,
                                      const Shared<CardMasterDTO>& master, int limitBreak, bool cache, CardMode mode);

  // M and S holders have the same type, so assigning them the wrong way round compiles and shows
  // only in the size of the icons.
  Ref<UICardIcon> m_CardIconM, m_CardIconS;
  Ref<UICardThumbnail> m_CardThumbnailM, m_CardThumbnailS;
  Ref<UICommonIcon> m_CharacterCard;
  Ref<UISituationCardThumbnail> m_SituationCardThumbnail;
};

}  // namespace tunora
