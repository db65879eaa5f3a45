#pragma once

#include "screens/home/settings/home_setting_popup.h"

namespace engine {
class Text;
}

namespace tunora {

class CharacterDTO;
class CostumeIcon;
class CostumeMasterDTO;

/// One costume in the list: worn, there to be chosen, or locked.
class HomeCostumeList : public UIBasePage {
  COMPONENT(HomeCostumeList, UIBasePage);

 public:
  /// Bind the callback.
  void SetData(Shared<CostumeMasterDTO> costume, bool isNew, bool isLock, Action<> onClick);
  const Shared<CostumeMasterDTO>& GetCostume() const { return m_CostumeDTO; }
  void SelectChange(bool isSelected);
  void onclick();

 private:
  /// The mark goes once the server has taken it; the choice is made then.
  Task MarkSeenAndChoose();

  Ref<GameObject> m_Icon;
  Ref<Text> m_CostumeName;
  Ref<GameObject> m_SelectButton;
  Ref<GameObject> m_SelectIcon;
  Ref<GameObject> m_LockObject;
  Ref<Text> m_LockText;

  Action<> m_onClick;
  Shared<CostumeMasterDTO> m_CostumeDTO;
  bool m_New = false;
  Ref<CostumeIcon> m_CostumeIcon;
};

/// Chooses the costume of a home character. It changes the player's record of the character; the server learns of it
/// when the home settings are saved.
class HomeCostumeSelect : public HomeSettingPopup {
  COMPONENT(HomeCostumeSelect, HomeSettingPopup);

 public:
  /// With the character.
  static constexpr ViewEvent<Shared<CharacterDTO>> CHANGE_EVENT{"CostumeChange"};

  void SetData(Shared<CharacterDTO> character);
  void RemoveData();
  void PushCostume(Ref<HomeCostumeList> row);
  void Change();
  void Close();

 private:
  Task BuildList();
  Ref<HomeCostumeList> AddRow(const Shared<CostumeMasterDTO>& costume, bool isNew, bool isLock);
  void Select(const Ref<HomeCostumeList>& row);

  Ref<GameObject> m_Content;
  Ref<HomeCostumeList> m_HomeCostumeList;

  Shared<CharacterDTO> m_CharaDTO;
  /// Whether the rows can be used again.
  bool m_Reset = false;
  Ref<HomeCostumeList> m_SelectCsotumeList;
};

}  // namespace tunora
