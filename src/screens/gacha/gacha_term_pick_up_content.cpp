/*
 * Fills the sliding page of a term pick-up gacha with a character picture, card thumbnails and a
 * text logo. Setup stores the records first, then the name of the logo's picture, and lays out the
 * cards last, because the layout methods read both. The three layouts share PlaceCards, and each
 * supplies only the way a thumbnail goes into its holder. The character and the logo load
 * asynchronously and are switched on when their picture arrives.
 */
#include "screens/gacha/gacha_term_pick_up_content.h"

#include "engine/graphics/image.h"
#include "engine/graphics/masks.h"
#include "engine/graphics/sprite.h"
#include "records/gacha/gacha_dto.h"
#include "records/gacha/gacha_info_dto.h"
#include "scenes/icons/ui_icon_builder.h"

namespace tunora {

using Pattern = GachaTermPickUpDTO::LayoutPattern;

DESCRIBE(GachaTermPickUpContent) {
  REQUIRED_FIELDS(m_charaImage, m_layoutPattern1Cards, m_layoutPattern1TextLogo, m_layoutPattern2Cards,
                  m_layoutPattern2TextLogo, m_layoutPattern3Cards, m_layoutPattern3TextLogo, m_cardShadows,
                  m_cardShadow);
  FIELDS(m_layoutPattern2Masks);
}

void GachaTermPickUpContent::Setup(const Shared<GachaDTO>& gacha, const Ref<UIIconBuilder>& builder,
                                   const Shared<IAssetsBinder>& binder) {
  m_gachaInfo = gacha->gacha();
  m_gachaTermPickUp = gacha->TermPickUp();
  m_builder = builder;
  // Without a term pick-up record the pattern is INVALID, and SetupLayoutPattern then places
  // neither cards nor a logo.
  const Pattern pattern = m_gachaTermPickUp ? m_gachaTermPickUp->TargetLayoutPattern() : Pattern::INVALID;
  SetupTargetTextImageFileName(static_cast<int>(pattern), *binder);
  SetupCharaImage(*binder);
  SetupLayoutPattern();
}

void GachaTermPickUpContent::SetupTargetTextImageFileName(int layoutPattern, const IAssetsBinder& binder) {
  m_TextImageFileName = m_gachaInfo->GetTextTextureName(layoutPattern, binder);
}

void GachaTermPickUpContent::SetupCharaImage(const IAssetsBinder& binder) {
  if (!m_gachaInfo->IsNeedCharaImage(binder)) return;
  LoadAssetAsync<Sprite>(m_gachaInfo->CharaTextureName(), [this](const Shared<Sprite>& picture) {
    if (!picture) return;
    m_charaImage->SetSprite(picture);
    m_charaImage->SetEnabled(true);
  });
}

void GachaTermPickUpContent::SetupLayoutPattern() {
  switch (m_gachaTermPickUp ? m_gachaTermPickUp->TargetLayoutPattern() : Pattern::INVALID) {
    // The methods are numbered one below the card count: two cards use pattern 1, four cards
    // pattern 3.
    case Pattern::TWO_CARDS: SetupLayoutPattern1(); break;
    case Pattern::THREE_CARDS: SetupLayoutPattern2(); break;
    case Pattern::FOUR_CARDS: SetupLayoutPattern3(); break;
    case Pattern::INVALID: break;
  }
}

template <class Place>
void GachaTermPickUpContent::PlaceCards(const std::vector<Ref<GameObject>>& holders, Place place) {
  const auto cards = m_gachaTermPickUp->GetGachaTopPagePlacingCards();
  // A layout with fewer holders than cards shows what fits.
  for (size_t k = 0; k < cards.size() && k < holders.size(); ++k) {
    // A card without a master leaves its holder empty and without a shadow, and later cards keep
    // their own places. If only card 1 of three lacks one, holders 0 and 2 are filled.
    if (!cards[k]->CardMaster()) continue;
    // The card is placed before its shadow is made, since the second layout turns the holder here
    // and the shadow copies that rotation.
    place(*cards[k], holders[k]);
    CreateCardShadow(holders[k]);
  }
}

void GachaTermPickUpContent::SetupLayoutPattern1() {
  PlaceCards(m_layoutPattern1Cards, [this](const GachaTermPickUpCardDTO& card, const Ref<GameObject>& holder) {
    m_builder->CreateCardThumbnailM(holder, card.CardMaster(), card.IsAwakeIllust(), 0);
  });
  SetupTextLogoImage(m_layoutPattern1TextLogo);
}

void GachaTermPickUpContent::SetupLayoutPattern2() {
  PlaceCards(m_layoutPattern2Cards, [this](const GachaTermPickUpCardDTO& card, const Ref<GameObject>& holder) {
    // The callback gets only the holder, so its index is searched for to find the mask of the same
    // index. With fewer masks than holders, the remaining cards go straight into their holders.
    const auto at =
        static_cast<size_t>(std::ranges::find(m_layoutPattern2Cards, holder) - m_layoutPattern2Cards.begin());
    const Ref<GameObject> mask = at < m_layoutPattern2Masks.size() ? m_layoutPattern2Masks[at] : nullptr;
    m_builder->CreateCardThumbnailS(mask ? mask : holder, card.CardMaster(), card.IsAwakeIllust(), 0);
    if (mask) {
      // The card is cut to the tilted shape of the holder's picture rather than to an upright rectangle.
      if (const Ref<RectMask> rectangle = mask->GetComponent<RectMask>()) rectangle->RemoveComponentImmediate();
      if (!mask->GetComponent<Mask>()) mask->AddComponent<Mask>();
    }
    // The angle is set rather than added, so running the layout again does not tilt the holder
    // further.
    holder->GetTransform().SetLocalRotation(PATTERN2_ROTATION);
  });
  SetupTextLogoImage(m_layoutPattern2TextLogo);
}

void GachaTermPickUpContent::SetupLayoutPattern3() {
  PlaceCards(m_layoutPattern3Cards, [this](const GachaTermPickUpCardDTO& card, const Ref<GameObject>& holder) {
    m_builder->CreateCardThumbnailS(holder, card.CardMaster(), card.IsAwakeIllust(), 0);
  });
  SetupTextLogoImage(m_layoutPattern3TextLogo);
}

void GachaTermPickUpContent::SetupTextLogoImage(const Ref<Image>& logo) {
  if (m_TextImageFileName.empty()) return;
  // The callback holds the logo itself instead of this page, and tests it again when the picture
  // arrives.
  LoadAssetAsync<Sprite>(m_TextImageFileName, [logo](const Shared<Sprite>& picture) {
    if (!picture || !logo) return;
    logo->SetSprite(picture);
    // The native size comes from the sprite, so this has to follow SetSprite.
    logo->SetNativeSize();
    logo->SetEnabled(true);
  });
}

void GachaTermPickUpContent::CreateCardShadow(const Ref<GameObject>& holder) {
  const Ref<GameObject> shadow = Clone(m_cardShadow, m_cardShadows);
  const Transform& from = holder->GetTransform();
  Transform& to = shadow->GetTransform();
  // With an offset of 12, a holder at (100, 50) gets its shadow at (112, 38).
  const Vec3 local = from.LocalPosition() + Vec3(SHADOW_POSITION, -SHADOW_POSITION, 0);
  // The shadow hangs under m_cardShadows, so the point goes through world space. The holder's
  // local position is read as a point in this page's space.
  to.SetWorldPosition(GetTransform().TransformPoint(local));
  to.SetLocalRotation(from.LocalRotation());
  to.SetSize(from.Size());
  to.SetLocalScale(from.LocalScale());
  shadow->SetActive(true);
}

}  // namespace tunora
