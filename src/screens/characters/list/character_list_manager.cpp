/*
 * Builds one icon per owned character and moves the list in and out together with its background.
 * SetData must run before InPage, which goes through the icons it made. Taps are sent out as view
 * events, so the scene decides what follows.
 */
#include "screens/characters/list/character_list_manager.h"

#include "proxies/user/user_proxy.h"
#include "records/character/character_dto.h"
#include "records/character/character_master_dto.h"
#include "records/user/login_dto.h"
#include "scenes/header/ui_back_image.h"
#include "scenes/icons/character_icons.h"
#include "scenes/icons/ui_icon_builder.h"

namespace tunora {

DESCRIBE(CharacterListManager) { REQUIRED_FIELDS(m_ScrollView, m_Slide); }

void CharacterListManager::SetData() {
  // A copy, so sorting leaves the order in the login data alone.
  std::vector<Shared<CharacterDTO>> characters = GetProxy<UserProxy>().LoginInfo()->Characters();
  std::ranges::sort(characters, {},
                    [](const Shared<CharacterDTO>& character) { return character->CharacterMaster()->OrderIndex(); });
  // The list is emptied before its icons are destroyed, so a repeated SetData leaves no old icon
  // in it. The tutorial target is reset too, as it points into one of them.
  for (const auto& icon : std::exchange(m_IconList, {})) icon->Owner().Destroy();
  m_TutorialObj = nullptr;
  for (const auto& character : characters) {
    const Ref<CharacterListIcon> icon = IconBuilder()->CreateCharacter(m_ScrollView, character);
    icon->SetOnClick(Bind(this, [this, character] { DispatchViewEvent(GOTO_CHARACTER_DETAIL, character); }));
    m_IconList.push_back(icon);
    if (character->CharacterMaster()->Code() == TUTORIAL_CHARACTER) m_TutorialObj = &icon->Owner();
  }
}

Answer<> CharacterListManager::InPage() {
  BgImage()->CharaListBgIn();
  const Answer<> slideIn = m_Slide->RequestRightIn();
  const Shared<LoginDTO>& login = GetProxy<UserProxy>().LoginInfo();
  for (const auto& icon : m_IconList) {
    // Looked up afresh by code, because the icon still holds the record from when it was built.
    // Marks are only taken off here, never put on.
    const auto current = login->GetCharacter(icon->GetCharacterDTO()->CharacterMaster()->Code());
    if (current && !current->IsNew()) icon->NewOff();
  }
  return slideIn;
}

void CharacterListManager::OutPage() {
  BgImage()->CharaListBgOut();
  m_Slide->onRightOut();
}

}  // namespace tunora
