#pragma once

#include <functional>
#include <string>

#include "scenes/view/base_view.h"
#include "screens/room/world/figures/camp_chibi_chara_manager.h"

namespace engine {
class Button;
class Image;
class Text;
class Texture;
}  // namespace engine

namespace tunora {

class CharacterDTO;
class CharacterMasterDTO;
class UIIconBuilder;

/// The card of one of the player's characters in the character setting: rank, rank gauge, school label and the
/// figure's picture in its costume. The select list holds one card for each character; each slot holds a copy.
class CampChibiCharaMiniInfo : public BaseView {
  COMPONENT(CampChibiCharaMiniInfo, BaseView);

 public:
  /// Takes the record and loads the picture of its costume; `done` runs once, with or without a picture.
  void Setup(const Shared<CampChibiCharaManager::CampCharacterData>& data, const Ref<UIIconBuilder>& icons,
             Action<> done);
  /// A copy for a slot: the record and the picture of `card`, without the selection frames.
  void CopyFrom(const CampChibiCharaMiniInfo& card);
  void UpdateInfo(const Shared<tunora::CharacterDTO>& character);
  /// The icon of that costume instead of the one shown; `callback` runs in every case.
  void CostumeChange(const Ref<UIIconBuilder>& icons, const std::string& costumeCode, Action<> callback);
  void UpdateStatusFrame();
  /// A number of 1 or more marks the card as the batch's pick of that slot; below 1 unmarks it.
  void SetBatchSelectFrameActive(int number);
  /// What a tap on the card does; the select list sets it.
  void SetOnTap(Action<Ref<CampChibiCharaMiniInfo>> onTap) { m_OnTap = std::move(onTap); }
  void OnTap();

  std::string CharacterName() const;
  std::string SchoolName() const;
  std::string CharacterCode() const;
  Shared<tunora::CharacterMasterDTO> CharacterMasterDTO() const;
  const Shared<tunora::CharacterDTO>& CharacterDTO() const { return m_CharacterDTO; }
  /// The picture's name, for its large form.
  const std::string& IconName() const { return m_IconName; }
  bool IsRemoveChara() const { return m_IsRemoveChara; }
  void SetIsRemoveChara(bool value) { m_IsRemoveChara = value; }
  bool IsSelectedChara() const { return m_IsSelectedChara; }
  void SetIsSelectedChara(bool value) { m_IsSelectedChara = value; }
  bool IsBatchSelectedChara() const { return m_IsBatchSelectedChara; }
  int SelectedIndex() const { return m_SelectedIndex; }
  void SetSelectedIndex(int index) { m_SelectedIndex = index; }
  const Ref<Image>& SchoolLabel() const { return m_SchoolLabel; }
  bool CostumeChangeEnable() const { return m_CostumeChangeEnable; }

 private:
  void SetTrustGaugeValue();
  void ShowIcon(const Ref<UIIconBuilder>& icons, const std::string& iconName, Action<> done);

  bool m_IsRemoveChara = false;
  bool m_IsSelectedChara = false;
  bool m_IsBatchSelectedChara = false;
  int m_SelectedIndex = -1;
  Ref<GameObject> m_SelectFrames;
  Ref<GameObject> m_RemoveFrame;
  Ref<GameObject> m_SelectedFrame;
  Ref<GameObject> m_BatchSelectFrame;
  Ref<Text> m_BatchSelectIndex;
  Ref<GameObject> m_TrustGauge;
  Ref<Text> m_ChibiCharaRank;
  Ref<Image> m_SchoolLabel;
  Ref<GameObject> m_IconNode;
  Shared<Texture> m_ChibiCharaTexture;
  Shared<tunora::CharacterDTO> m_CharacterDTO;
  Ref<Button> m_ContentButton;
  bool m_CostumeChangeEnable = false;
  std::string m_IconName;
  Action<Ref<CampChibiCharaMiniInfo>> m_OnTap;
};

}  // namespace tunora
