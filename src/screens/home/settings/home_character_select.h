#pragma once

#include "scenes/view/view_event.h"
#include "screens/home/settings/home_setting_popup.h"

namespace engine {
class Text;
}

namespace tunora {

class CharacterDTO;
class CharacterListIconHome;
class CharacterMasterDTO;
class LoginDTO;

/// One school's section of the character list.
class HomeSchoolCharacterList : public UIBasePage {
  COMPONENT(HomeSchoolCharacterList, UIBasePage);

 public:
  /// With the icon of an owned character that was tapped.
  static constexpr ViewEvent<Ref<CharacterListIconHome>> PUSH_EVENT{"pushCharacter"};

  std::vector<Ref<CharacterListIconHome>> SetData(const std::string& schoolName, const LoginDTO& login,
                                                  std::vector<Shared<CharacterMasterDTO>> masters);

 private:
  Ref<GameObject> m_Content;
  Ref<Text> m_SchoolName;
};

/// Picks the character for one slot from those that the player owns. The other slot's character cannot be picked.
class HomeCharacterSelect : public HomeSettingPopup {
  COMPONENT(HomeCharacterSelect, HomeSettingPopup);

 public:
  /// NONE until the list has been built.
  enum class STATE { NONE, SELECT1, SELECT2 };

  /// By slot, with the picked character or none.
  static constexpr ViewEvent<Shared<CharacterDTO>> CHANGE_EVENTS[] = {{"CharacterChange1"}, {"CharacterChange2"}};

  void SetData(STATE selectno, Shared<CharacterDTO> selectchara1, Shared<CharacterDTO> selectchara2);
  /// Takes the covers and the frame off.
  void ResetData();
  void onChange();
  void onClose();

 private:
  Task Show(STATE selectno, Shared<CharacterDTO> chara1, Shared<CharacterDTO> chara2);
  Task BuildList();
  Ref<CharacterListIconHome> IconOf(const Shared<CharacterDTO>& character) const;
  void Cover(const Ref<GameObject>& cover, const Shared<CharacterDTO>& character, bool canBePicked);
  void OnPush(Ref<CharacterListIconHome> icon);

  Ref<GameObject> m_SelectFrame;
  Ref<GameObject> m_SelectCover1;
  Ref<GameObject> m_SelectCover2;
  Ref<HomeSchoolCharacterList> m_HomeSchoolCharacterList;
  Ref<ScrollView> m_ScrollRect;
  Ref<Text> m_TitleName;

  Shared<CharacterDTO> m_SelectCharacter;
  STATE m_State = STATE::NONE;
  std::vector<Ref<CharacterListIconHome>> m_IconList;
};

}  // namespace tunora
