#pragma once

#include "scenes/ui_scene/ui_base_page.h"

namespace engine {
class Text;
}

namespace tunora {

class CardDTO;
class CardDetailManager;
class PopUp;
class SceneCardIcon;

/// Raises a card's support skill one level for growth points; the server decides whether the attempt succeeds.
class CardDetailSkillLvUp : public UIBasePage {
  COMPONENT(CardDetailSkillLvUp, UIBasePage);

 public:
  void SetData(const Shared<CardDTO>& card);
  void onLvUp();
  void onClose();

 private:
  /// The detail page that the panel lies in.
  Ref<CardDetailManager> Manager() const;
  Task LevelUp();
  void UpdatePoint();
  /// What the next level costs; none at the highest.
  std::optional<int> Cost() const;

  Ref<PopUp> m_PopUp;
  Ref<GameObject> m_Icon;
  Ref<Text> m_CharacterName;
  /// Name, level and description.
  std::vector<Ref<Text>> m_BeforeSkill, m_AfterSkill;
  Ref<Text> m_UsePointText, m_HavePointText;
  Ref<GameObject> m_Warring;
  Ref<GameObject> m_LvUpButton;

  int m_HavePoint = 0;
  Shared<CardDTO> m_CardDTO;
  Ref<SceneCardIcon> m_SceneCardIcon;
  bool m_isSending = false;
};

}  // namespace tunora
