/*
 * Ties the global menu to its fields and click actions, and turns a set of marks into shown or
 * hidden labels. It opens nothing itself: the click handlers only send view events.
 */
#include "scenes/menu/menu_dialog.h"

namespace tunora {

DESCRIBE(MenuDialog) {
  REQUIRED_FIELDS(m_MusicNewLabel, m_RoomNewLabel, m_CharacterNewLabel, m_CharacterButton, m_CardNewLabel,
                  m_StoryNewLabel, m_FriendNewLabel, m_ShopNewLabel, m_ShopSaleLabel, m_ShopBonusLabel);
  REQUIRED_FIELDS(m_GameButton, m_CardButton, m_StoryButton, m_RoomButton);
  ACTIONS(OnClickSceneButton, OnClickShop, OnClickItemBox, OnClickSystemSetting, OnClickGameSetting,
          OnClickInheritanceSetting, OnClickBackToTitle, OnClickSupport, OnClickHelp, OnClickFriend, OnClickProfile);
}

void MenuDialog::SetUp(const Marks& marks) {
  // Every label is set either way, so another call also takes down marks that no longer hold.
  m_MusicNewLabel->SetActive(marks.music);
  m_RoomNewLabel->SetActive(marks.room);
  m_CharacterNewLabel->SetActive(marks.character);
  m_CardNewLabel->SetActive(marks.card);
  m_StoryNewLabel->SetActive(marks.story);
  m_FriendNewLabel->SetActive(marks.friends);
  m_ShopNewLabel->SetActive(marks.shop);
  m_ShopSaleLabel->SetActive(marks.shopSale);
  m_ShopBonusLabel->SetActive(marks.shopBonus && !marks.shopSale);
}

}  // namespace tunora
