#pragma once

#include "engine/core/component.h"
#include "records/card/card_master_dto.h"

namespace engine {
class Sprite;
}

namespace tunora {

// The parts of the icon builder's layout. Each holds the template of one kind of icon, and what is copied into it.

using IconPieces = std::vector<Ref<GameObject>>;

/// A frame for each rarity and feel type.
class CardFrameHolder : public Component {
  COMPONENT(CardFrameHolder, Component);

 public:
  Ref<GameObject> GetFrame(CardMasterDTO::RarityEnum rarity, CardFeelTypes feelType) const;

 private:
  IconPieces m_FrameN;
  IconPieces m_FrameR;
  IconPieces m_FrameSR;
  IconPieces m_FrameSSR;
};

class UICardIcon : public CardFrameHolder {
  COMPONENT(UICardIcon, CardFrameHolder);

 public:
  /// Only the lowest rarity has a base plate.
  Ref<GameObject> GetBase(CardMasterDTO::RarityEnum rarity, CardFeelTypes feelType) const;

  Ref<GameObject> m_SceneCardIcon;
  IconPieces m_BaseN;
  std::vector<Shared<Sprite>> m_Sp;
};

class UICardThumbnail : public CardFrameHolder {
  COMPONENT(UICardThumbnail, CardFrameHolder);

 public:
  Ref<GameObject> m_SceneCard;
};

class UICommonIcon : public Component {
  COMPONENT(UICommonIcon, Component);

 public:
  Ref<GameObject> GetDataList(int index) const { return m_DataList.at(index); }

  Ref<GameObject> m_Icon;
  IconPieces m_DataList;
};

class UICharacterListIcon : public Component {
  COMPONENT(UICharacterListIcon, Component);

 public:
  /// None for a school without a badge.
  Ref<GameObject> GetSchoolLineObject(int schoolType) const;

  Ref<GameObject> m_CharacterListIcon;
  IconPieces m_ShcoolLine;
};

class UISituationCardThumbnail : public Component {
  COMPONENT(UISituationCardThumbnail, Component);

 public:
  IconPieces m_Number;
  Ref<GameObject> m_Thumbnail;
};

}  // namespace tunora
