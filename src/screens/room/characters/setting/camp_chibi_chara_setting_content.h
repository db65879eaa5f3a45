#pragma once

#include <string>

#include "screens/room/characters/setting/camp_character_slots.h"
#include "screens/room/characters/setting/camp_chibi_chara_mini_info.h"

namespace engine {
class Text;
}  // namespace engine

namespace tunora {

/// One of the ten slots of the character setting: locked (with the rank that opens it) or open, and then empty or
/// holding its own copy of a card, with buttons to choose its character, see the character and change its costume.
class ChibiCharaSettingContent : public BaseView {
  COMPONENT(ChibiCharaSettingContent, BaseView);

 public:
  void Initialize(const CampCharacterSlots& slots, int contentIndex);
  void SetupLockStatus(bool isLock, int unlockRank);
  void SetupContent(int idx, const Ref<CampChibiCharaMiniInfo>& card, bool isCostumeChange);
  void Remove();
  void UpdateContent();
  const Ref<CampChibiCharaMiniInfo>& GetInfo() const { return m_MiniInfo; }

  int ContentIndex() const { return m_ContentIndex; }

  // Bound to buttons.
  void OnSelect();
  void OnInfomation();
  void OnCostumeChange();

 private:
  CampCharacterSlots m_slots;
  Ref<GameObject> m_MiniInfoNode;
  Ref<GameObject> m_EnableContent;
  Ref<GameObject> m_DisableContent;
  Ref<Text> m_LockText;
  Ref<GameObject> m_CostumeChangeMask;
  int m_ContentIndex = 0;
  Ref<CampChibiCharaMiniInfo> m_MiniInfo;
};

}  // namespace tunora
