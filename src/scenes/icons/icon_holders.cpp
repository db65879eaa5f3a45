#include "scenes/icons/icon_holders.h"

#include "engine/graphics/sprite.h"

namespace tunora {
namespace {

Ref<GameObject> PieceAt(const IconPieces& pieces, int index) {
  return index >= 0 && index < std::ssize(pieces) ? pieces[index] : nullptr;
}

Ref<GameObject> PieceOf(const IconPieces& pieces, CardFeelTypes feelType) {
  return PieceAt(pieces, static_cast<int>(feelType) - 1);
}

}  // namespace

DESCRIBE(CardFrameHolder) { REQUIRED_FIELDS(m_FrameN, m_FrameR, m_FrameSR, m_FrameSSR); }
DESCRIBE(UICardIcon) {
  REQUIRED_FIELDS(m_SceneCardIcon, m_BaseN);
  FIELDS(m_Sp);
}
DESCRIBE(UICardThumbnail) { REQUIRED_FIELDS(m_SceneCard); }
DESCRIBE(UICommonIcon) {
  REQUIRED_FIELDS(m_Icon);
  FIELDS(m_DataList);
}
DESCRIBE(UICharacterListIcon) { REQUIRED_FIELDS(m_CharacterListIcon, m_ShcoolLine); }
DESCRIBE(UISituationCardThumbnail) { REQUIRED_FIELDS(m_Number, m_Thumbnail); }

Ref<GameObject> CardFrameHolder::GetFrame(CardMasterDTO::RarityEnum rarity, CardFeelTypes feelType) const {
  switch (rarity) {
    case CardMasterDTO::RarityEnum::N: return PieceOf(m_FrameN, feelType);
    case CardMasterDTO::RarityEnum::R: return PieceOf(m_FrameR, feelType);
    case CardMasterDTO::RarityEnum::SR: return PieceOf(m_FrameSR, feelType);
    case CardMasterDTO::RarityEnum::SSR: return PieceOf(m_FrameSSR, feelType);
  }
  return nullptr;
}

Ref<GameObject> UICardIcon::GetBase(CardMasterDTO::RarityEnum rarity, CardFeelTypes feelType) const {
  return rarity == CardMasterDTO::RarityEnum::N ? PieceOf(m_BaseN, feelType) : nullptr;
}

Ref<GameObject> UICharacterListIcon::GetSchoolLineObject(int schoolType) const {
  return PieceAt(m_ShcoolLine, schoolType);
}

}  // namespace tunora
