#pragma once

#include "screens/room/characters/setting/camp_chibi_chara_mini_info.h"

namespace engine {
class Text;
}  // namespace engine

namespace tunora {

class PopUpController;
class UIIcon;
class UIIconBuilder;

/// What the confirmation, the warning and the information about a character show: name, school, large picture, rank
/// and rank gauge.
class CampChibiCharaDetailPopup : public BaseView {
  COMPONENT(CampChibiCharaDetailPopup, BaseView);

 public:
  void SetIcons(Ref<UIIconBuilder> icons) { m_icons = std::move(icons); }
  void OpenPopUp();
  void ClosePopUp();
  bool IsActive() const;

 protected:
  void FillDetails(const CampChibiCharaMiniInfo& card);

  Ref<PopUpController> m_PopupController;
  Ref<UIIconBuilder> m_icons;

 private:
  Ref<GameObject> m_IconNode;
  Ref<Text> m_CharacterName;
  Ref<Text> m_SchoolName;
  Ref<Text> m_CharacterLevel_Text;
  Ref<Text> m_CharacterLevel_Star;
  Ref<GameObject> m_TrustLevelGauge;
  Ref<Text> m_TrustLevelText;
  Ref<UIIcon> m_ChibiCharaIcon;
};

}  // namespace tunora
